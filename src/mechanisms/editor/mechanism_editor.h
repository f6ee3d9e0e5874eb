#pragma once

#include "core/screen.h"
#include "mechanisms/editor/basics_boxes.h"
#include "mechanisms/editor/group_labels.h"
#include "mechanisms/mechanism_variant.h"

namespace lumivar {

/// One hinged (Form20), sliding or folding-door (Form25) mechanism, new or of the list's current
/// row: its codes and price, pieces per category, sash ranges, the opening modes or closing modes
/// it serves, its colour variants and what it suits. It steps through the list and copies the
/// shown mechanism into a new one.
class Form20 : public Form {
 public:
  explicit Form20(MechanismEditorContext context);

 private:
  void OnLoad() override;
  void LayOut();
  Item BasicsArea();
  Item RangesArea();
  Item PiecesArea();
  Item ColoursArea();
  Item SashArea();
  Item AdditionsArea();
  void ShowCompanyNames();
  void FillEditorGroupList();
  void ShowModeButtons();
  void ColourPiecesBox(int category);
  void ApplyWeightsRule();
  void ShowMark(int mode);
  void ShowGroup();
  void Step(int step);
  void CopyMechanism();
  bool Hinged() const { return !context_.variant->sliding; }
  bool FoldingDoor() const { return context_.variant->family == MechanismFamily::kFoldingDoor; }

  // mechanism_record.cpp
  /// Every control at the value that a new mechanism starts with.
  void ShowStartingValues();
  void LoadMechanism();
  /// False when the name is empty, and nothing was written. Refuses, changing nothing, what does
  /// not fit.
  bool SaveMechanism();
  int CurrencyToStore() const;
  int DiscountToStore() const;

  MechanismEditorContext context_;
  bool editing_ = false;           // Option1: a new mechanism, or the one of `Label2`
  bool copy_in_progress_ = false;  // the save stores a copy

  using enum basics::Box;
  Frame& Frame9 = Add<Frame>("Frame9", "~Vasika");
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kBasics);
  ControlArray<ComboBox> Combo4 = AddArray<ComboBox>("Combo4", 2);  // currency, discount
  Label& Label2 = Add<Label>("Label2", "ID");                       // the mechanism's `ID`

  ControlArray<Frame> Frame8 = AddArray<Frame>("Frame8", {{0, ""}, {1, ""}});
  CheckBox& Check1 = Add<CheckBox>("Check1", "~Exartatai apo tis diastaseis fyllou");
  Frame& Frame2 = Add<Frame>("Frame2");
  ControlArray<CheckBox> Check2 = AddArray<CheckBox>("Check2", {{0, "~Platos"}, {1, "~Ypsos"}});
  ControlArray<Frame> Frame3 = AddArray<Frame>("Frame3", 2);
  ControlArray<TextBox> Text2 = AddArray<TextBox>("Text2", 4, "0");  // width, height: from, to

  Frame& Frame4 = Add<Frame>("Frame4", "~Temaxia");    // categories 0 to 13, or all of them
  Frame& Frame14 = Add<Frame>("Frame14", "~Temaxia");  // categories 15 and 16 of hinged ones
  ControlArray<TextBox> Text3{"Text3"};
  ControlArray<ImageBox> Image1{"Image1"};  // the category above each box

  CheckBox& Check4 = Add<CheckBox>("Check4", "~Xromata");
  Frame& Frame7 = Add<Frame>("Frame7");                                       // the colour variants
  ControlArray<Label> Label4 = AddArray<Label>("Label4", kColourVariants);    // colour names
  ControlArray<TextBox> Text5 = AddArray<TextBox>("Text5", kColourVariants);  // codes
  ControlArray<TextBox> Text6 = AddArray<TextBox>("Text6", kColourVariants);  // store codes
  ControlArray<TextBox> Text7 = AddArray<TextBox>("Text7", kColourVariants, "0");  // prices
  ControlArray<OptionButton> Option3{"Option3"};  // the hand of hinged ones' variants

  Frame& Frame5 = Add<Frame>("Frame5");
  Label& Label1_24 = Add<Label>("Label1(24)", "~Fylla");
  ControlArray<CheckBox> Check3{"Check3"};                     // sash 1, sash 2
  Frame& Frame6 = Add<Frame>("Frame6", "~Tropoi");             // opening modes, or closing modes
  ControlArray<Label> Label3 = AddArray<Label>("Label3", 12);  // the modes, then the weights
  ControlArray<TextBox> Text4 = AddArray<TextBox>("Text4", 6, "0");
  Panel& Frame13 = Add<Panel>("Frame13");           // the weight classes over the opening modes
  Frame& Frame12 = Add<Frame>("Frame12", "~Vari");  // over the sashes, with weights

  Frame& Frame10 = Add<Frame>("Frame10", "~Prostheta");
  ControlArray<CheckBox> Check5{"Check5"};  // gap and axis classes
  ControlArray<CheckBox> Check6 = AddArray<CheckBox>("Check6", {{0, "~Mesa"}, {1, "~Exo"}});
  ControlArray<CheckBox> Check7 = AddArray<CheckBox>("Check7", {{0, "Const."}, {1, "Variable"}});
  ControlArray<CheckBox> Check8 = AddArray<CheckBox>("Check8", {{0, "~Nai"}, {1, "~Oxi"}});
  ControlArray<CheckBox> Check9 = AddArray<CheckBox>("Check9", {{0, "15mm"}, {1, "7,5mm"}});
  ControlArray<TextBox> Text8 = AddArray<TextBox>("Text8", 2);  // commands
  Panel& Compass = Add<Panel>("Frame11");
  ControlArray<OptionButton> Option2 =
      AddArray<OptionButton>("Option2", 4);  // bottom, left, top, right
  enum { kBottom, kLeft, kTop, kRight };

  CommandButton& Command1 = Add<CommandButton>("Command1", "OK", icons::kOk);
  CommandButton& Command2 = Add<CommandButton>("Command2", "~Apothikeysi", icons::kSave);
  ControlArray<CommandButton> Command3{"Command3"};  // previous, next
  CommandButton& Command4 = Add<CommandButton>("Command4", "~Antigrafo", icons::kCopy);
  Panel& Label7Box = Add<Panel>("Panel7");    // the company box
  Label& Label7 = Add<Label>("Label7");       // the company's name
  Label& Label5 = Add<Label>("Label5", "0");  // the group's `ID`
  Label& Label6 = Add<Label>("Label6", "0");  // the place in it
  Label& Label8 = Add<Label>("Label8");       // the group's name
  CommandButton& ReturnB = Add<CommandButton>("ReturnB", "~Akyro", icons::kCancel);

  StoredChoice currency_{Combo4[0]};
  StoredChoice discount_{Combo4[1]};
  /// Of a sliding mechanism, the stored list positions, where the lists do not reach them.
  std::optional<int> unlisted_currency_;
  std::optional<int> unlisted_discount_;
  GroupNames groups_;  // List1
  int group_ = 0;
  int place_ = 0;
  std::optional<Record> edited_;
};

}  // namespace lumivar
