#pragma once

#include "core/screen.h"
#include "special/constructions/settings_panel.h"

// The bill of materials of a special construction: its lines in `VareosYlika`, each in one section
// of the construction.

namespace lumivar {

/// `BillSection`, also the index of the grids and options of a section.
enum BillSection { kUnit = 0, kNet = 1, kLouvredShutter = 2 };
constexpr int kSections = 3;

/// `DimensionBase` of a line without one.
constexpr int kNoBase = 99;

/// The texts of the dimension bases 0 to 8, in the current language.
QStringList DimensionBaseLabels();

/// A combo box in which any text may be typed besides the entries that it offers.
class TypedCombo : public ComboBox {
 public:
  TypedCombo();
  QString Typed() const { return currentText(); }
  void SetTyped(const QString& text) { setEditText(text); }
};

/// The grid of one section's lines, with the columns that a line is shown in.
class LineGrid : public Grid {
 public:
  enum { kNumber, kItem, kText, kBase, kDeduction, kPieces, kAngle1, kAngle2, kId, kColumns };
  explicit LineGrid(bool angles);
  /// Shows the lines of a query, and makes the last one current.
  void ShowLines(const std::vector<Record>& lines, const QStringList& base_labels);
  int LineId() const;

 private:
  bool angles_;
};

/// `Frame2`: the profile company and series, and the profile lines of the chosen design for them.
class ProfilePanel : public Frame {
 public:
  ProfilePanel();

  Event<> CompanyChosen;
  Event<> SeriesChosen;
  /// The `ID` of the design whose lines the buttons change.
  std::function<int()> chosen_design = [] { return 0; };

  /// 0 when there is none.
  int CompanyId() const { return Combo3[0].SelectedData(); }
  int Series() const { return Combo3[1].SelectedData(); }
  ComboBox& CompanyList() { return Combo3[0]; }
  /// All 40 series of the chosen company, and the first chosen.
  void FillSeriesList();

  void PrepareGrids();
  void FillPieces();
  void FillBaseList();
  /// The company's profiles in the chosen series; gives the glazing beads among them.
  std::vector<BeadEntry> FillCandidates();
  /// For the design with this `ID`, 0 for none.
  void LoadLines(int design);
  void SaveLine(int design, bool new_line);
  void DeleteLine(int design);

  void OfferSection(int section, bool offered);
  int Section() const { return ProfileSection; }
  /// Of the language in which the screen was prepared.
  const QStringList& BaseLabels() const { return base_labels_; }

 private:
  void LayOut();
  void ShowSection(int section);
  void ShowLine(int section);
  LineGrid& ShownGrid() const { return MSFlexGrid1[ProfileSection]; }

  ControlArray<ComboBox> Combo3 = AddArray<ComboBox>("Combo3", 2);  // company, series
  ListBox& List1 = Add<ListBox>("List1");  // the candidates: code * description, data the `ID`
  ControlArray<OptionButton> Option2 = AddArray<OptionButton>(
      "Option2", {{kUnit, "~Koufoma"}, {kNet, "~Kounoupiera"}, {kLouvredShutter, "~Pantzouri"}});
  ComboBox& Combo4 = Add<ComboBox>("Combo4");                             // DimensionBase
  TextBox& Text2 = Add<TextBox>("Text2", "0");                            // deduction
  TypedCombo& Combo8 = Add<TypedCombo>("Combo8");                         // pieces
  ControlArray<TypedCombo> Combo10 = AddArray<TypedCombo>("Combo10", 2);  // the two cut angles
  ControlArray<LineGrid> MSFlexGrid1{"MSFlexGrid1"};
  XPButton& Command1 = Add<XPButton>("Command1", "", "list-add", 16);      // adds a line
  XPButton& Command8 = Add<XPButton>("Command8", "", icons::kEdit, 16);    // changes it
  XPButton& Command2 = Add<XPButton>("Command2", "", icons::kDelete, 16);  // deletes it

  QStringList base_labels_;  // DimensionBaseLabels
  uint8_t ProfileSection = kUnit;
  std::array<int16_t, kSections> SelectedGridRow = {};  // the line last made current, 0 for none
};

/// `Frame3`, the accessory lines of the design, which the screen never shows: they are read into
/// its grids all the same, and kept as the suite's other programs wrote them.
class AccessoryLines {
 public:
  /// The supplier companies and the categories; the first of each chosen.
  void FillLists();
  void ChooseCompany(int index);
  void ChooseCategory(int index);
  void Load(int design);
  /// Adds or changes the current line of the shown section. Nothing for all categories.
  void Save(int design, bool new_line);
  void Delete(int design);
  void OfferSection(int section, bool offered);

  struct Entry {
    QString text;
    int data = 0;
  };
  std::vector<Entry> Combo5;                        // the supplier companies
  std::vector<Entry> Combo6;                        // the 19 categories and all of them (data 999)
  std::vector<Entry> List2;                         // the candidates
  int company = -1, category = -1, candidate = -1;  // chosen entries
  bool Frame4 = false;      // the base and deduction apply to the chosen category
  QStringList base_labels;  // DimensionBaseLabels, which the profile panel prepares
  int Combo7 = 0;           // DimensionBase
  QString Text3 = "0";      // deduction
  QString Combo9 = "1";     // pieces
  int AccessorySection = kUnit;
  std::array<bool, kSections> Option3 = {true, false, false};   // sections offered
  std::array<std::vector<QStringList>, kSections> MSFlexGrid2;  // each section's lines
  std::array<int, kSections> current_row = {};                  // from 1, 0 for none
  std::array<int16_t, kSections> SelectedGridRow = {};

 private:
  void FillCandidates();
};

}  // namespace lumivar
