#pragma once

#include "core/screen.h"
#include "excel_import/mechanism_matching.h"
#include "excel_import/price_list.h"

namespace lumivar {

class Form14;
class Form19;
class Form15;

/// Reads a price list from a workbook into a grid of lines (code, description, price, store code)
/// and writes them into the catalogue of the screen that opened it. It is a window of its own, and
/// the main window takes no input while it is open.
class Form31 : public Form {
 public:
  /// For new accessories or accessory prices of the accessory screen's company and category.
  explicit Form31(Form15& accessories);
  /// For new panels of the panel screen's company and kind.
  explicit Form31(Form14& panels);
  /// For the prices, names and store codes of the mechanisms that the list shows.
  explicit Form31(Form19& mechanisms);
  ~Form31() override;

 private:
  enum class Mode { kAccessories, kPanels, kMechanisms };
  explicit Form31(Mode mode);

  // import_screen.cpp
  void Layout();
  void Connect();
  void OnLoad() override;
  QString SettingsPath() const;
  void LoadImportSettings();
  void SaveImportSettings();
  void ChooseWorkbook();
  void ReadExcelPriceList();
  void ShowLines(const std::vector<PriceLine>& lines);
  std::vector<PriceLine> GridLines() const;
  void DeleteMarkedLines();
  void Return();

  // panel_import.cpp
  void WriteNewPanels();

  // mechanism_import.cpp
  /// A run of one of the three changes; with its test box ticked it only marks the list.
  void ChangeMechanisms(MechanismChange change);

  // accessory_import.cpp
  void OfferCategories();
  void ChooseCategory();
  void WriteNewAccessories();
  void WriteAccessoryPrices();

  /// Adds to a counter label.
  static void Count(Label& counter, int more = 1);

  const Mode mode_;
  Form15* accessories_ = nullptr;
  Form14* panels_ = nullptr;
  Form19* mechanisms_ = nullptr;
  QPointer<QWidget> main_window_;  // disabled while the import is open

  Grid& MSFlexGrid1 = Add<Grid>("MSFlexGrid1", kColumns);  // the lines read
  enum { kGridCode, kGridDescription, kGridPrice, kGridStore, kColumns };

  // The settings, one box for each line of the settings file (see ImportSetting).
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kImportSettings);
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{0, "Αρχείο"},
                                                          {1, "Περιγραφή"},
                                                          {2, "Κωδικός"},
                                                          {3, "Αξία"},
                                                          {4, "Στήλη"},
                                                          {5, "Κείμενο αρχή"},
                                                          {6, "Εξαίρεση"},
                                                          {7, "Αφαίρεση"},
                                                          {8, "Μορφή"},
                                                          {9, "Αποθήκη"}});
  CommandButton& Command1 = Add<CommandButton>("Command1", "", icons::kSave);  // saves the settings

  Frame& Frame1 = Add<Frame>("Frame1", "Αρχείο: Γραμμές / Στοιχεία");
  // Rows read and lines taken; then the two counters of the accessory writers.
  ControlArray<Label> Label3 = AddArray<Label>("Label3", 4, "0");
  TextBox& Text2 = Add<TextBox>("Text2");  // how many rows the next reading reads at most
  XPButton& Command2 = Add<XPButton>("Command2", "Ανάγνωση", icons::kImport);
  XPButton& Command9 = Add<XPButton>("Command9", "Διαγραφή γραμμών", icons::kDelete);

  // Accessories: prices or whole new rows, one button at a time.
  Frame& Frame2 = Add<Frame>("Frame2", "Εγγραφή: Νέα / Μεταβολή");
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{1, "Αξία"}, {0, "Στοιχεία"}});
  XPButton& Command8 = Add<XPButton>("Command8", "Εγγραφή αξίας", icons::kApply);
  XPButton& Command3 = Add<XPButton>("Command3", "Εγγραφή νέων", icons::kNew);
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // the accessory screen's categories
  CheckBox& Check1 = Add<CheckBox>("Check1", "Χωρίς έλεγχο διπλοεγγραφών");

  // Panels: each line a new panel. Covers the accessories' controls.
  Frame& Frame6 = Add<Frame>("Frame6", "Πάνελ");
  XPButton& Command10 = Add<XPButton>("Command10", "Εγγραφή νέων", icons::kNew);
  Label& panels_added_ = Add(Label3, 4, "0");

  // Mechanisms: prices, names and store codes, one change at a time. Each double click brings the
  // next frame over the one before.
  struct MechanismRun {
    Frame& frame;
    XPButton& button;
    CheckBox& test_only;
    Label& counter;
    Label& result;
  };
  MechanismRun MechanismRunOf(MechanismChange change);
  Frame& Frame3 = Add<Frame>("Frame3", "Μηχανισμοί");
  XPButton& Command4 = Add<XPButton>("Command4", "Ανανέωση τιμών", icons::kApply);
  CheckBox& Check2 = Add<CheckBox>("Check2", "<Test only>", true);
  Label& Label5 = Add<Label>("Label5", "0");
  Label& Label4 = Add<Label>("Label4", "....");
  Frame& Frame4 = Add<Frame>("Frame4", "Μηχανισμοί");
  XPButton& Command6 = Add<XPButton>("Command6", "Αλλαγή περιγραφής", icons::kApply);
  CheckBox& Check3 = Add<CheckBox>("Check3", "<Test only>", true);
  Label& Label6 = Add<Label>("Label6", "0");
  Label& Label7 = Add<Label>("Label7", "....");
  Frame& Frame5 = Add<Frame>("Frame5", "Μηχανισμοί");
  XPButton& Command7 = Add<XPButton>("Command7", "Αλλαγή αποθήκης", icons::kApply);
  CheckBox& Check4 = Add<CheckBox>("Check4", "<Test only>", true);
  Label& Label9 = Add<Label>("Label9", "0");
  Label& Label8 = Add<Label>("Label8", "....");

  XPButton& ReturnB = Add<XPButton>("ReturnB", "Epistrofi", icons::kReturn);
};

/// Opens the import over the main window, which takes no input until the import returns.
Form31& OpenPriceListImport(Form15& accessories);
Form31& OpenPriceListImport(Form14& panels);
Form31& OpenPriceListImport(Form19& mechanisms);

}  // namespace lumivar
