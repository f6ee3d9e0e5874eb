#pragma once

#include <optional>

#include "core/screen.h"
#include "mechanisms/mechanism_formats.h"

namespace lumivar {

/// Edits the mechanism companies, which live in the delivered slots 1 to 99 of `M_Etairies`. Every
/// change is stored at once; there is no save button. An access code from the settings reveals a
/// strip of tools that copies a whole company into another slot or database, or clears a slot.
class Form12 : public Form {
 public:
  Form12();

  /// 0 when no entry is selected.
  int SelectedCompanyId() const { return List1.SelectedData(); }

 private:
  void LayOut();
  void Connect();
  void OnLoad() override;

  void ListMechanismCompanies();
  void ChooseCompany();
  void LoadMechanismCompany();
  void SaveMechanismCompany();
  /// Every column of the company as the controls show it; refuses what does not fit.
  void AssignShownCompany(Record& row) const;
  /// The kept record with the columns that the controls show otherwise, and only those, so that
  /// another user's change of the others stays and one of the same is refused by Update. What the
  /// screen only tidies as it stores (a trimmed text, a padded list, the screw's caption in this
  /// language) gives way to another user's change of that column instead, and another user's
  /// tidying of a column alike is no change to refuse.
  Record ChangedRow() const;
  /// Keeps `row` as the shown company, which the controls show as they do now.
  void KeepShown(Record row);
  void MarkOpeningMode(int mode);
  void MarkClosingMode(int mode);
  void ShowMarks();
  void RevealTools();
  void ChooseOtherDatabase();
  void OfferEverySlot();
  /// Lists the companies of the current database again and shows this slot, with "A" where the
  /// enabled ones would leave it out.
  void ShowSlot(int id);

  // company_copy.cpp and company_clearing.cpp
  void CopyMechanismCompany();
  void ClearMechanismCompany();

  Frame& Frame1 = Add<Frame>("Frame1", "~Etairies mixanismou");
  ListBox& List1 = Add<ListBox>("List1");  // the slots; item data = `ID`
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{0, "A"}, {1, "E"}});  // all, enabled only
  enum { kAllSlots, kEnabledOnly };

  Frame& Frame2 = Add<Frame>("Frame2", "~Epilegmeni etairia");
  Label& Label2 = Add<Label>("Label2");  // the selected entry
  ControlArray<OptionButton> Option3 =
      AddArray<OptionButton>("Option3", {{0, "Var"}, {1, "Const"}});

  // The check boxes and the fields that they show.
  enum {
    kPerimeter = 0,
    kEspagnolette = 1,
    kEnabled = 2,
    kConcealed = 3,
    kSliding = 4,  // to kFoldingDoors: `Kolisi1`
    kShutterHinges = 5,
    kFoldingDoors = 6,
    kForPvc = 7,  // and kForAluminium: `AddText2`
    kForAluminium = 8,
  };
  ControlArray<CheckBox> Check1 = AddArray<CheckBox>("Check1", {{kPerimeter, "~Perimetrikos"},
                                                                {kEspagnolette, "~Ntizas"},
                                                                {kEnabled, "~Energo"},
                                                                {kConcealed, "~Anasikomeno"},
                                                                {kSliding, "~Syromena"},
                                                                {kShutterHinges, "~Maskoula"},
                                                                {kFoldingDoors, "~Fysounes"},
                                                                {kForPvc, "~Synthetiko"},
                                                                {kForAluminium, "~Alouminio"}});

  Frame& Frame3 = Add<Frame>("Frame3", "~Vasika");
  TextBox& Text1 = Add<TextBox>("Text1");  // name
  enum { kScrewLabel = 41 };
  Label& Label1_41 = Add<Label>("Label1(41)", "~Vida");         // its caption is stored too
  ControlArray<TextBox> Text4 = AddArray<TextBox>("Text4", 3);  // screw code, store code, price
  enum { kScrewCode, kScrewStore, kScrewPrice };

  static constexpr int kNames = 7;
  Frame& Frame4 = Add<Frame>("Frame4", "~Onomasies tropon anoigmatos 2ou fyllou");
  ControlArray<Label> OpeningModeLabels{"Label1"};  // Label1(3) to Label1(9): "1" to "7"
  ControlArray<TextBox> Text5 = AddArray<TextBox>("Text5", kNames);      // `TropoiOnoma`
  ControlArray<CheckBox> Check2 = AddArray<CheckBox>("Check2", kNames);  // `OxiAntMpiniou`
  Frame& Frame5 = Add<Frame>("Frame5", "~Syromena kleisimo tropoi");
  ControlArray<Label> ClosingModeLabels{"Label1"};                   // Label1(17) to Label1(23)
  ControlArray<TextBox> Text7 = AddArray<TextBox>("Text7", kNames);  // `SyrKleisimo`
  Frame& Frame6 = Add<Frame>("Frame6", "~Onomasies lambadon");
  ControlArray<TextBox> Text8 = AddArray<TextBox>("Text8", kNames);  // `AddText1`
  Frame& Frame7 = Add<Frame>("Frame7", "~VW onomasies vari");
  ControlArray<TextBox> Text6 = AddArray<TextBox>("Text6", kNames);  // `VWVari`
  Frame& Frame8 = Add<Frame>("Frame8", "~Xromata");
  ControlArray<TextBox> Text3 = AddArray<TextBox>("Text3", kColourVariants);  // `Xromata`

  /// `stoixeia`, which no control shows: kept as it was loaded, and stored trimmed.
  QString details_;

  TextBox& Text9 = Add<TextBox>("Text9");      // the access code, shown as "*"
  Frame& Frame10 = Add<Frame>("Frame10", "");  // the tools
  CommandButton& Command2 = Add<CommandButton>("Command2", "~Antigrafo", icons::kCopy);
  Label& Label1_31 = Add<Label>("Label1(31)", "{ ==> στην θέση }");  // double click: all slots
  ComboBox& Combo3 = Add<ComboBox>("Combo3");  // the target slot, "001" to "099"
  CommandButton& Command3 = Add<CommandButton>("Command3", "~Diagrafi", icons::kDelete);
  Label& Label1_44 = Add<Label>("Label1(44)", ">CLICK<  file name (write to other database!)");
  TextBox& Text10 = Add<TextBox>("Text10");  // another materials database, or empty
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  bool loading_ = false;  // no change is stored while a company is shown
  /// The shown company as it was read and as this screen stored it since, which is what tells
  /// another user's change; none while no company could be read.
  std::optional<Record> shown_;
  /// Each column as the controls gave it when the company was read or last stored: a column that
  /// differs from it now is one that the person changed since.
  std::vector<Value> untouched_;
  /// A write failed and has been reported: nothing more is stored, and nothing more is said, until
  /// a company is chosen again.
  bool held_ = false;
  CompanyMarks marks_;  // `AddText3`
};

}  // namespace lumivar
