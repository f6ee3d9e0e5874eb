#pragma once

#include "profiles/editor/kinds/kind_panel.h"

namespace lumivar {

/// The sill of a hinged construction.
class SillPanel : public KindPanel {
 public:
  explicit SillPanel(const ProfileEditorContext& context);

  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  Options Option3 = AddNumberedOptions("Option3", 2);  // the variant
  Options Option4 = AddNumberedOptions("Option4", 6);  // the shape
};

}  // namespace lumivar
