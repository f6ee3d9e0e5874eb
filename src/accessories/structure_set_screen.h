#pragma once

#include "accessories/construction_pictures.h"
#include "accessories/structure_set.h"
#include "companies/series_record.h"
#include "core/screen.h"

namespace lumivar {

/// Edits the structural accessory set of one series of a profile company: a quantity for windows
/// and one for doors under the drawing of each kind of construction.
class Form47 : public Form {
 public:
  Form47();

 private:
  using SetRow = StructureSetQuantities::Row;

  Item LayQuantityTable();
  Items Pictures(ConstructionFamily family, int first_column, int last_column);
  Items Boxes(SetRow row, int first_column, int last_column) const;

  void OnLoad() override;
  void LoadStructureSetCompanies();
  void LoadStructureSetSeries();
  void ShowPictures();
  void LoadStructureSet();
  void ShowSet(bool switched_on, const StructureSetQuantities& quantities);
  void SaveStructureSet();

  TextBox& Box(SetRow row, int column) const;
  Query ChosenSet() const;

  ComboBox& Combo4 = Add<ComboBox>("Combo4");  // profile company
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // its named series, by number
  std::vector<SeriesType> List1;               // the type of each of those; never shown
  enum { kCompany, kSeries };
  ControlArray<Label> Label4 =
      AddArray<Label>("Label4", {{kCompany, "~Etairia"}, {kSeries, "~Seira"}});
  CheckBox& Check1 = Add<CheckBox>("Check1", "~Energopoiisi");  // the set is switched on

  ControlArray<ImageBox> DomiPic{"DomiPic"};                    // see ConstructionPicture
  ControlArray<Panel> Frame14 = AddArray<Panel>("Frame14", 2);  // sliding pictures; (0) holds (1)
  ControlArray<Panel> Frame20 = AddArray<Panel>("Frame20", 2);  // the halves of the door row
  ControlArray<TextBox> DomiTem =                               // the quantities; see Box
      AddArray<TextBox>("DomiTem", 2 * StructureSetQuantities::kColumns, "0");
  enum { kDoorHeightLabel = 0, kDoorsLabel = 33, kWindowsLabel = 34 };
  ControlArray<Label> Label3 = AddArray<Label>("Label3", {{kWindowsLabel, "~Parathyra"},
                                                          {kDoorsLabel, "~Portes"},
                                                          {kDoorHeightLabel, "( Y>1700mm )"}});

  CommandButton& Command1 = Add<CommandButton>("Command1", "~Apothikeysi", icons::kSave);
  CommandButton& ReturnB = Add<CommandButton>("ReturnB", "~Epistrofi", icons::kReturn);

  std::optional<Record> shown_;        // none without a series; new until the first save
  std::optional<Error> load_failure_;  // why the zeros that are shown must not be saved
};

}  // namespace lumivar
