#pragma once

#include "core/screen.h"
#include "series_hardware/item_line_boxes.h"

namespace lumivar {

/// Shows a stored position in a list of numbers and gives it back for the save. A position that
/// the list does not have shows no entry, and stays what is saved until the user picks one.
class StoredPosition {
 public:
  explicit StoredPosition(ComboBox& combo);
  void Show(int position);
  int Position() const { return not_listed_.value_or(std::max(combo_.ListIndex(), 0)); }

 private:
  ComboBox& combo_;
  std::optional<int> not_listed_;
};

/// The lock catalogue: the locks of the mechanism companies with their item lines, the special
/// accessories of each lock per profile company and series group, and, beside the list, the
/// series groups of the profile companies.
class Form40 : public Form {
 public:
  Form40();

 private:
  void OnLoad() override;
  void LayOutList();
  void LayOutEditor();
  // lock_catalogue.cpp
  void InitLockScreen();
  void LoadLockList();
  void SelectLock(int index);
  void NewLock();
  void EditLock();
  void DeleteLock();
  void OkLock();
  void CancelLock();
  void StepLock(int step);
  void CloseEditor();
  void ClearLockEditor();
  void LoadLock();
  void SaveLock();
  void ShowFirstAccessoryCompany();
  // lock_special_accessories.cpp
  void ShowAllSeriesAccessories();
  void ChooseAccessoryGroup();
  void LoadSpecialAccessories();
  /// Refuses a price that is no number or does not fit, unless `skip_refused`, which passes over
  /// such a slot and stores the others.
  void SaveSpecialAccessories(bool skip_refused);
  bool HasAccessoryKey() const;
  // lock_series_group_panel.cpp
  void ListGroupSeries();
  void ShowSeriesGroup();
  void SaveSeriesGroup();

  static constexpr int kLockLines = 6;
  static constexpr int kFirstSpecial = 12;
  static constexpr int kLastSpecial = 27;
  const ItemLineBoxes& Slot(int slot) const { return slots_.at(slot); }

  // The list view.
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{0, "~Etairia"}, {1, "~Lista"}});
  ComboBox& Combo10 = Add<ComboBox>("Combo10");  // all companies, or one
  ListBox& List1 = Add<ListBox>("List1");        // its locks
  XPButton& Command3 = Add<XPButton>("Command3", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command4 = Add<XPButton>("Command4", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  // The series-group panel beside the list.
  Frame& Frame4 = Add<Frame>("Frame4", "~Symvatotita me seires profil");
  ComboBox& Combo7 = Add<ComboBox>("Combo7");    // profile company
  ComboBox& Combo13 = Add<ComboBox>("Combo13");  // group 1 to 3
  ListBox& List2 =
      Add<ListBox>("List2", ListBox::kTicked);         // its 40 series, ticked if in the group
  ControlArray<CommandButton> Command13{"Command13"};  // tick all, tick none
  XPButton& Command14 = Add<XPButton>("Command14", "~Sosimo", icons::kSave);

  // The editor, over all of the above while it is shown.
  Frame& Frame2 = Add<Frame>("Frame2", "~Metavoli");
  ControlArray<Frame> Frame3{"Frame3"};
  ComboBox& Combo6 = Add<ComboBox>("Combo6");  // the lock's company
  ComboBox& Combo1 = Add<ComboBox>("Combo1");  // currency and discount of its six lines
  ComboBox& Combo2 = Add<ComboBox>("Combo2");
  CheckBox& Check2 = Add<CheckBox>("Check2", "On");  // active
  TextBox& Text1 = Add<TextBox>("Text1");            // name, and the description of line 1
  ComboBox& Combo11 = Add<ComboBox>("Combo11");      // type
  CheckBox& Check3 = Add<CheckBox>("Check3", "~Asfaleias");
  ComboBox& Combo5 = Add<ComboBox>("Combo5");    // strike plates
  ComboBox& Combo12 = Add<ComboBox>("Combo12");  // the second strike-plate figure
  ComboBox& Combo8 = Add<ComboBox>("Combo8");    // screws, single and double sash
  ComboBox& Combo9 = Add<ComboBox>("Combo9");
  ControlArray<Frame> Frame6{"Frame6"};           // the three pairs of options
  ControlArray<OptionButton> Option2{"Option2"};  // simple or electric lock
  ControlArray<OptionButton> Option3{"Option3"};  // right or left
  ControlArray<OptionButton> Option4{"Option4"};  // single or double sash
  ComboBox& Combo3 = Add<ComboBox>("Combo3");     // profile company of the special accessories
  ComboBox& Combo4 = Add<ComboBox>("Combo4");     // their series group, 0 all
  ControlArray<TextBox> Text2{"Text2"};  // description, code, store code and price of each slot
  ControlArray<TextBox> Text3{"Text3"};
  ControlArray<TextBox> Text4{"Text4"};
  ControlArray<TextBox> Text5{"Text5"};
  ControlArray<Label> Label5{"Label5"};  // the headings of the line frames
  XPButton& Command2 = Add<XPButton>("Command2", "OK", icons::kOk);
  XPButton& Command6 = Add<XPButton>("Command6", "~Efarmogi", icons::kApply);
  ControlArray<XPButton> ve{"ve"};  // previous, next
  XPButton& Command5 = Add<XPButton>("Command5", "~Akyro", icons::kCancel);

  std::map<int, ItemLineBoxes> slots_;  // 0 to 4, 12 to 27
  /// The description of line 1, never shown: it follows the name as that is typed, so a lock whose
  /// stored description differs from its name keeps it until the name is edited.
  QString first_description_;
  /// Slot 5, which has no boxes: its description, codes and price are written back byte for
  /// byte as read, whatever another program stored there.
  QString hidden_line_;
  StoredChoice company_{Combo6};
  StoredChoice currency_{Combo1};
  StoredChoice discount_{Combo2};
  StoredPosition plates_{Combo5};
  StoredPosition second_plates_{Combo12};
  StoredPosition single_screws_{Combo8};
  StoredPosition double_screws_{Combo9};
  StoredPosition type_{Combo11};

  /// Label2, never shown: the lock of the list, or the one that the editor edits; 0 for none.
  int lock_id_ = 0;
  /// Option1(1) of the hidden mode frame: the editor edits a stored lock.
  bool editing_ = false;
  std::optional<Record> edited_;  // the lock's row, once loaded or added
};

}  // namespace lumivar
