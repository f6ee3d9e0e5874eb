/*
 * Declares a panel of tick boxes that Load sets from a profile record and Save writes back to it.
 */
#pragma once

#include "profiles/editor/kinds/kind_panel.h"

namespace lumivar {

/// A sliding meeting stile or mullion: the sashes that it serves.
class StilePanel : public KindPanel {
 public:
  explicit StilePanel(const ProfileEditorContext& context);

  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  // A box's index is also its index in StileData::uses, so renumbering the boxes would change what
  // stored profiles mean.
  ControlArray<CheckBox> Check20 = AddArray<CheckBox>("Check20", {{0, "~Me tzami"},
                                                                  {1, "~Kounoupieras"},
                                                                  {2, "~Pantzouriou"},
                                                                  {3, "Special type 1"},
                                                                  {4, "Special type 2"}});
};

}  // namespace lumivar
