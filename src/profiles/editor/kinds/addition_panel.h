#pragma once

#include "profiles/editor/kinds/kind_panel.h"

namespace lumivar {

/// An addition: what it is for.
class AdditionPanel : public KindPanel {
 public:
  explicit AdditionPanel(const ProfileEditorContext& context);

  void Load(const Record& profile) override;
  void Save(Record& profile) const override;

 private:
  Options Option1 = AddArray<OptionButton>("Option1", {{0, "~Enosi me alli kataskevi"},
                                                       {1, "~Pseytokases"},
                                                       {2, "~Allo"},
                                                       {3, "~Ensomatosi se profil"},
                                                       {4, "~Ypodomi kounoupieras"},
                                                       {5, "~Rampote"},
                                                       {6, "~Tablas"}});  // by AdditionKind
  Panel& Frame20 = Add<Panel>("Frame20");                                 // where a subframe runs
  enum { kTop, kSides };
  ControlArray<CheckBox> Check13 =
      AddArray<CheckBox>("Check13", {{kTop, "~pano"}, {kSides, "~katheta"}});
  const bool has_sides_ = context_.list_type == SeriesListType::kFoldingDoor;
};

}  // namespace lumivar
