#pragma once

#include "core/screen.h"
#include "series_hardware/guide_rail_formats.h"

namespace lumivar {

/// The guide rails of each mechanism company, by kind: their deductions, twelve length classes
/// and, for each class, the item lines of the bottom and the top rail in three colour classes.
class Form46 : public Form {
 public:
  Form46();

 private:
  void OnLoad() override;
  void LayOutEditFrame();
  void LayOutPages();
  void NameSlotFields();
  void InitGuideScreen();
  void LoadGuideList();
  void ShowCompatibilityList();
  void SelectGuide(int index);
  void EditGuide();
  void NewGuide();
  void OkGuide();
  void CancelGuide();
  void DeleteGuide();
  void StepGuide(int step);
  void CloseEditFrame();
  void ShowColourClass(int colour);
  void ShowPositionGroup(int position);
  // guide_rail_record.cpp: between a row of Odigoi and the edit frame.
  void ShowGuide();
  void SaveGuide();

  /// The current GuideKind, 1 to 4.
  int Kind() const { return Option1.Chosen() + 1; }

  // The list.
  ControlArray<OptionButton> Option1 = AddArray<OptionButton>(
      "Option1", {{0, "~Syromena anaklinomena"}, {1, "~Fysounes"}, {2, "~Vareos typou"}, {3, "-"}});
  ControlArray<Label> Label3 = AddArray<Label>("Label3", {{0, "~Etairia"}, {4, "~Elaxisto"}});
  ComboBox& Combo6 = Add<ComboBox>("Combo6");  // the company whose guides are listed
  ListBox& List1 = Add<ListBox>("List1");      // its guides of the kind
  XPButton& Command3 = Add<XPButton>("Command3", "~Neo", icons::kNew);
  XPButton& Command1 = Add<XPButton>("Command1", "~Metavoli", icons::kEdit);
  XPButton& Command4 = Add<XPButton>("Command4", "~Diagrafi", icons::kDelete);
  XPButton& ReturnB = Add<XPButton>("ReturnB", "~Epistrofi", icons::kReturn);

  // The edit frame, over all of the above while it is shown.
  Frame& Frame2 = Add<Frame>("Frame2", "~Metavoli");
  ControlArray<Frame> Frame3{"Frame3"};  // the pages and the small frames
  ControlArray<Frame> Frame5{"Frame5"};  // the bottom and the top group of pages
  Frame& Frame4 = Add<Frame>("Frame4");  // colour class
  ControlArray<OptionButton> Option2{"Option2"};
  Frame& Frame6 = Add<Frame>("Frame6");  // position group
  ControlArray<OptionButton> Option5{"Option5"};
  TextBox& Text1 = Add<TextBox>("Text1", "", 50);  // name
  ComboBox& Combo3 = Add<ComboBox>("Combo3");      // the guide's company
  ComboBox& Combo1 = Add<ComboBox>("Combo1");      // currency and discount of all its lines
  ComboBox& Combo2 = Add<ComboBox>("Combo2");
  enum { kBottom, kTop };
  ControlArray<TextBox> Text3 = AddArray<TextBox>("Text3", 2, "0");  // deductions
  ControlArray<Label> Label4 = AddArray<Label>("Label4", {{kBottom, "~Kato"}, {kTop, "~Pano"}});
  ListBox& List2 = Add<ListBox>("List2", ListBox::kTicked);  // compatibility
  ControlArray<TextBox> Text7{"Text7"};                      // length classes
  static constexpr int kSlots = 6 * kLengthClasses;
  ControlArray<TextBox> Text2{"Text2"};    // the code of each slot
  ControlArray<TextBox> Text4{"Text4"};    // its store code
  ControlArray<TextBox> Text21{"Text21"};  // its price
  ControlArray<Label> Label5{"Label5"};    // the headings of the pages
  Panel& Panel1 = Add<Panel>("Panel1");    // the length classes beside the pages
  XPButton& Command2 = Add<XPButton>("Command2", "OK", icons::kOk);
  XPButton& Command6 = Add<XPButton>("Command6", "~Efarmogi", icons::kApply);
  ControlArray<XPButton> ve{"ve"};  // previous, next
  XPButton& Command5 = Add<XPButton>("Command5", "~Akyro", icons::kCancel);

  /// Label2, never shown: the ID of the list's current guide, 0 for none.
  int selected_guide_ = 0;
  /// OptionX(1) of the hidden mode frame: the edit frame edits the selected guide.
  bool editing_ = false;
  StoredChoice company_{Combo3};
  StoredChoice currency_{Combo1};
  StoredChoice discount_{Combo2};
  std::optional<Record> edited_;  // the guide that the frame shows, once loaded or added
};

}  // namespace lumivar
