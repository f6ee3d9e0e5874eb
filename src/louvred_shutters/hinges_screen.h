#pragma once

#include "louvred_shutters/shutter_item_editor.h"

namespace lumivar {

/// The editor of a louvred-shutter hinge: three lines of code, store code and price under one
/// currency and discount, the pieces per type, and what the hinge suits.
class HingeEditor : public ShutterItemEditor {
 public:
  explicit HingeEditor(TypeQuantityGrid& grid);

  /// The company's lampas types, in the order of the hinge's flags; the others are unnamed.
  void NameLampasTypes(const QStringList& names);
  /// The heights and seatings, as the filters name them.
  void NameSuitabilities(const QStringList& heights, const QStringList& seatings);

 private:
  void Show(const Record& record) override;
  void StoreIn(Record& record) const override;

  // Of Text1 after the base's: code, store code and price of lines 2 and 3.
  enum { kCode2 = 4, kStoreCode2, kPrice2, kCode3, kStoreCode3, kPrice3 };
  ControlArray<Frame> Frame4 = AddArray<Frame>("Frame4", 1);  // description, lines and rates
  ControlArray<Frame> Frame5 = AddArray<Frame>("Frame5", {{0, "~Epiloges"}});
  TextBox& Text2 = Add<TextBox>("Text2", "0", 2);  // extra pieces for a door
  ControlArray<TextBox> Text4 = AddArray<TextBox>("Text4", 5, QString("0"), 2);  // Text01
  ControlArray<CheckBox> Check1 = AddArray<CheckBox>("Check1", 7);               // the lampas types
  enum { kWindow, kBalconyDoor };
  ControlArray<CheckBox> Check2 = AddArray<CheckBox>("Check2", 2);
  enum { kRebated, kFlush };
  ControlArray<CheckBox> Check3 = AddArray<CheckBox>("Check3", 2);
};

/// The louvred-shutter hinges of the mechanism companies that supply them, filtered by lampas type,
/// height and sash seating.
class Form34 : public Form {
 public:
  Form34();

  /// What the hidden code list would offer: the codes of the company's hinges.
  std::vector<std::pair<QString, int>> LoadHingeCodes() const;

 private:
  void OnLoad() override;
  void InitHingeScreen();
  void FilterChanged(int filter);
  void LoadLampasTypes();
  void LoadHingeGrid();
  void NewHinge();
  void DeleteHinge();
  int SelectedCompany() const { return Combo1[kCompany].SelectedData(); }

  enum { kCompany, kLampas, kHeight, kSeating };  // of Combo1 and Label1
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{kCompany, "~Etairia"},
                                                          {kLampas, "~Lampas"},
                                                          {kHeight, "~Ypsos"},
                                                          {kSeating, "~Patima fyllou"}});
  ControlArray<ComboBox> Combo1 = AddArray<ComboBox>("Combo1", 4);
  TypeQuantityGrid& MSFlexGrid1 = Add<TypeQuantityGrid>("MSFlexGrid1", kLouvredShutterTypes);
  XPButton& Command3 = Add<XPButton>("Command3", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command4 = Add<XPButton>("Command4", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);
  HingeEditor& Frame1 = Add<HingeEditor>("Frame1", MSFlexGrid1);

  bool lists_loading_ = false;  // ListsLoading: the filters are being filled, not chosen
};

}  // namespace lumivar
