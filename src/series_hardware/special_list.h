#pragma once

#include "core/screen.h"
#include "mechanisms/list/mechanism_grid.h"
#include "series_hardware/special_variant.h"

namespace lumivar {

/// The special mechanisms that a mechanism company has for a profile company, hinged (Form22) or
/// sliding (Form42), narrowed to a series and a category. From here they are added, edited,
/// deleted and copied to another profile company.
class Form22 : public Form {
 public:
  explicit Form22(const SpecialVariant& variant);

  void SelectFirstMechanismCompany() { Combo1.SetListIndex(0); }

 private:
  void OnLoad() override;
  void LayOut();
  void InitSpecialList();
  void LoadSpecialProfileCompanies();
  void LoadSpecialSeries();
  void LoadSpecialList();
  void ChooseCategory(int icon);
  void OpenEditor(bool edit);
  SpecialEditorContext EditorContext(int record_id);
  void DeleteSpecial();
  // special_copy.cpp
  void CopySpecialMechanisms();

  using enum MechanismGrid::Column;

  const SpecialVariant& variant_;
  ControlArray<Label> Label1 =
      AddArray<Label>("Label1", {{0, "~Mixanismos"}, {1, "~Profil"}, {2, "~Seira"}});
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // mechanism company
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // profile company
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // all series, then series 1 to 40
  ControlArray<ImageBox> Image1{"Image1"};     // the categories; Image1(14) is all of them
  MechanismGrid& MSFlexGrid1 = Add<MechanismGrid>("MSFlexGrid1");
  XPButton& Command1 = Add<XPButton>("Command1", "~Neo", icons::kNew);
  XPButton& Command2 = Add<XPButton>("Command2", "~Metavoli", icons::kEdit);
  XPButton& Command3 = Add<XPButton>("Command3", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);
  Panel& Panel1 = Add<Panel>("Panel1");        // the bottom band, whose places are given
  ImageBox& Image2 = Add<ImageBox>("Image2");  // shows nothing; a double click shows the copy
  Frame& Frame2 = Add<Frame>("Frame2");        // the copy to another profile company
  CommandButton& Command4 = Add<CommandButton>("Command4", "ANTIGRAFO SE >>", icons::kCopy);
  ComboBox& Combo4 = Add<ComboBox>("Combo4");  // its target

  /// The icon chosen; kAllCategoriesIcon for all categories.
  int selected_category_ = kAllCategoriesIcon;
};

}  // namespace lumivar
