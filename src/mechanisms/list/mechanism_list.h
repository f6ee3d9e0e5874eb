#pragma once

#include "core/screen.h"
#include "mechanisms/list/mechanism_grid.h"
#include "mechanisms/mechanism_variant.h"

namespace lumivar {

/// The hinged (Form19), sliding or folding-door (Form24) mechanisms of one mechanism company,
/// narrowed by a category chosen from its icons, by gap and axis class, by groove depth and, for
/// hinged ones, to the first member of each group. From here they are added, edited and deleted,
/// and the groups of hinged ones kept.
class Form19 : public Form {
 public:
  explicit Form19(const MechanismVariant& variant);

  /// The main menu's preset: the first company, which lists its mechanisms.
  void SelectFirstCompany() { Combo1.SetListIndex(0); }
  /// Lists the mechanisms again under the current company, category and filters.
  void ReloadList() { LoadMechanismList(); }

  /// The company of the list: its `M_Etairies` row and its name. 0 when there is none.
  int CompanyId() const { return Combo1.SelectedData() - variant_.key_offset; }
  QString CompanyName() const { return Combo1.Text(); }

  // For the price-list import, which marks the rows whose codes it finds.
  /// Enables the price-list button, which calls this.
  void OfferPriceListImport(std::function<void()> open_import);
  bool Sliding() const { return variant_.sliding; }
  const char* Table() const { return variant_.table; }
  /// Lists every member of each hinged group too, not only the first.
  void ShowEveryMember() { Check2.SetValue(0); }
  struct ListedRow {
    int id = 0;
    QString loaded_code;        ///< as read from the table, whatever the cell shows since
    QString name, code, price;  ///< the cells as they read now
    bool marked = false;        ///< the code cell is yellow
  };
  /// The rows of the list, from row 1.
  std::vector<ListedRow> ListedRows() const;
  /// Shows other texts in a row until the list is read again; a marked row's code cell turns
  /// yellow and becomes the current cell.
  void ShowInRow(int row, const ListedRow& texts);

 private:
  void OnLoad() override;
  void LayOut();
  void InitMechanismList();
  void LoadMechanismList();
  void ChooseCategory(int icon);
  void OpenEditor(bool edit);
  MechanismEditorContext EditorContext(int mechanism_id);
  void DeleteMechanism();
  void OpenGroups();
  bool Hinged() const { return !variant_.sliding; }

  using enum MechanismGrid::Column;
  /// The icons 15 to 17 of the side panel: categories 15 and 16 of hinged mechanisms, and on the
  /// sliding list, where they are hidden, 14 to 16.
  static constexpr int kSideIcons = 15;

  const MechanismVariant& variant_;
  Label& Label1_1 = Add<Label>("Label1(1)", "~Etairia");
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // the company; item data = its key in `Etairia`
  CheckBox& Check2 = Add<CheckBox>("Check2", "~Mono to 1o stoixeio kathe omadas");
  ControlArray<ImageBox> Image1{"Image1"};  // the categories; Image1(14) is all of them
  Frame& Frame1 = Add<Frame>("Frame1");     // the side panel
  ControlArray<Label> Label2 = AddArray<Label>("Label2", {{0, "Profil"}, {1, "Vathos"}});
  ComboBox& Combo2 = Add<ComboBox>("Combo2");                   // gap and axis class, or "-----"
  ComboBox& Combo3 = Add<ComboBox>("Combo3");                   // groove depth, or "-----"
  ImageBox& Image2 = Add<ImageBox>("Image2", "edit-copy", 32);  // the grid to the clipboard
  Label& Label3 = Add<Label>("Label3", "14");                   // the category
  MechanismGrid& MSFlexGrid1 = Add<MechanismGrid>("MSFlexGrid1");
  XPButton& Command1 = Add<XPButton>("Command1", "~Neo", icons::kNew);
  XPButton& Command2 = Add<XPButton>("Command2", "~Metavoli", icons::kEdit);
  XPButton& Command3 = Add<XPButton>("Command3", "~Diagrafi", icons::kDelete);
  XPButton& Command13 = Add<XPButton>("Command13", "Excel Input", icons::kImport);
  XPButton& Command4 = Add<XPButton>("Command4", "~Omades", "menu/mechanisms");
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  std::vector<QString> loaded_codes_;  // of the listed rows, in their order
  /// The icon chosen; 14 for all categories.
  int current_category_ = kAllCategories;
  bool list_loading_ = false;
};

}  // namespace lumivar
