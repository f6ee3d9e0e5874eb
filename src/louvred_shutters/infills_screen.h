#pragma once

#include "core/screen.h"

namespace lumivar {

/// The louvred-shutter infills of each profile company: their type, the slat profile, the
/// glazing beads, additions and steps on their sides, and the series that may use them.
class Form35 : public Form {
 public:
  Form35();

 private:
  void OnLoad() override;
  void LoadInfillCompanies();
  void LoadInfillSeries();
  void SeriesChanged();
  void LoadInfillList();
  /// The company's hinged-window profiles of one kind in the chosen series, each with its `ID`.
  void FillInfillProfileCombo(ComboBox& combo, int kind, bool with_none);
  void ShowInfill();
  void NewInfill();
  void DeleteInfill();
  void SaveInfill();
  void OpenInfillEditor();
  void CloseInfillEditor();
  /// 0 for "-", all series.
  int ChosenSeries() const { return Combo1[kSeries].SelectedData(); }

  // The list.
  Frame& Frame1 = Add<Frame>("Frame1");
  enum { kCompany, kSeries };
  ControlArray<Label> Label1 =
      AddArray<Label>("Label1", {{kCompany, "~Etairia"}, {kSeries, "~Seira"}});
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 2);
  ListBox& List1 = Add<ListBox>("List1");  // the infills of the company and series
  XPButton& Command3 = Add<XPButton>("Command3", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command2 = Add<XPButton>("Command2", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  // The editor, over the list.
  Frame& Frame2 = Add<Frame>("Frame2");
  TextBox& Text1 = Add<TextBox>("Text1", "Text1", 50);  // description
  Frame& Frame3 = Add<Frame>("Frame3", "~Eidos");
  enum { kSlats, kLouvres, kPanel, kFourthKind };  // Typos
  ControlArray<OptionButton> Option1 =
      AddArray<OptionButton>("Option1", {{kSlats, "~Fyllaraki"},
                                         {kLouvres, "~Persides"},
                                         {kPanel, "~Panel"},
                                         {kFourthKind, "[Option4]"}});
  Frame& Frame4 = Add<Frame>("Frame4", "~Fyllaraki");
  ComboBox& Combo2 = Add<ComboBox>("Combo2");  // the slat profile
  // Beads, then additions: left, right, top, bottom; then steps: left, right.
  enum { kFirstBead = 0, kFirstAddition = 4, kFirstStep = 8, kSides = 10 };
  ControlArray<ComboBox> Combo3 = AddArray<ComboBox>("Combo3", kSides);
  ListBox& List2 = Add<ListBox>("List2", ListBox::kTicked);  // the series that may use it
  MemoBox& Text2 = Add<MemoBox>("Text2");                    // notes that are not kept
  CommandButton& Command5 = Add<CommandButton>("Command5", "OK", icons::kOk);
  CommandButton& Command4 = Add<CommandButton>("Command4", "~Akyro", icons::kCancel);

  StoredChoice slat_{Combo2};
  std::optional<Record> edited_;  // Label2: the infill in the editor, new or stored
};

}  // namespace lumivar
