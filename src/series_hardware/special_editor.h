#pragma once

#include "core/screen.h"
#include "mechanisms/editor/basics_boxes.h"
#include "mechanisms/editor/group_labels.h"
#include "mechanisms/mechanism_formats.h"
#include "series_hardware/special_variant.h"

namespace lumivar {

/// One special mechanism, hinged (Form23) or sliding (Form43), new or of the list's current row:
/// its kind, codes and price, pieces per category and opening mode, sash ranges, fitting settings
/// and series.
class Form23 : public Form {
 public:
  explicit Form23(SpecialEditorContext context);

 private:
  void OnLoad() override;
  void LayOut();
  Item BasicsArea();
  Item SashArea();
  Item AdditionsArea();
  void InitSpecialEditor();
  void LoadSpecialGroups();
  void SetUpNew();
  void ApplyKindRule(int kind);
  void ColourPiecesBox(int category);
  void ApplyWeightsRule();
  void ShowGroup();
  void Step(int step);
  void Leave();
  // special_record.cpp
  void LoadSpecialMechanism();
  /// False when the name is empty, and nothing was written.
  bool SaveSpecialMechanism();

  bool Hinged() const { return !context_.variant->sliding; }

  SpecialEditorContext context_;

  using enum basics::Box;
  Frame& Frame9 = Add<Frame>("Frame9", "~Vasika");
  ControlArray<TextBox> Text1 = AddArray<TextBox>("Text1", kBasics);
  ControlArray<ComboBox> Combo4 = AddArray<ComboBox>("Combo4", 2);  // currency, discount
  Label& Label2 = Add<Label>("Label2", "ID");                       // the record's ID

  ControlArray<Frame> Frame12 = AddArray<Frame>(
      "Frame12", {{0, "~Eidos"}, {1, ""}, {4, "~Vari"}});  // kind, series, weights heading
  ControlArray<OptionButton> Option3 =
      AddArray<OptionButton>("Option3", {{0, "~Antikrisma aplo"},
                                         {1, "~aantikrisma asfaleias"},
                                         {2, "~Antikrisma mpiniou aplo"},
                                         {3, "~Antikrisma mpiniou asfaleias"},
                                         {4, "~Aplos"},
                                         {5, "~Eidikos"}});

  Frame& Frame4 = Add<Frame>("Frame4", "~Temaxia");  // pieces per category
  ControlArray<TextBox> Text3{"Text3"};
  ControlArray<ImageBox> Image1{"Image1"};  // the category above each box

  Frame& Frame5 = Add<Frame>("Frame5");  // the sashes
  ControlArray<Label> Label1 = AddArray<Label>("Label1", {{24, "~Fylla"}, {28, "~Seires"}});
  ControlArray<CheckBox> Check3 = AddArray<CheckBox>("Check3", {{0, "1"}, {1, "2"}});
  Frame& Frame6 = Add<Frame>("Frame6", "~Tropoi");  // pieces per opening mode of sash 2
  ControlArray<TextBox> Text4 = AddArray<TextBox>("Text4", 6, "0");
  ControlArray<Label> Label3 = AddArray<Label>("Label3", 12);  // opening modes, then weights
  Frame& Frame13 = Add<Frame>("Frame13");                      // the weight classes

  ControlArray<Frame> Frame8 = AddArray<Frame>("Frame8", {{1, ""}});  // sash dimensions
  CheckBox& Check1 = Add<CheckBox>("Check1", "~Exartatai apo tis diastaseis fyllou");
  Frame& Frame2 = Add<Frame>("Frame2");
  ControlArray<CheckBox> Check2 = AddArray<CheckBox>("Check2", {{0, "~Platos"}, {1, "~Ypsos"}});
  ControlArray<Frame> Frame3 = AddArray<Frame>("Frame3", 2);
  ControlArray<TextBox> Text2 = AddArray<TextBox>("Text2", 4, "0");  // width, height from, to

  Frame& Frame10 = Add<Frame>("Frame10", "~Prostheta");
  ControlArray<CheckBox> Check5{"Check5"};  // gap/axis classes
  ControlArray<CheckBox> Check7 = AddArray<CheckBox>("Check7", {{0, "Const."}, {1, "Variable"}});
  ControlArray<TextBox> Text8 = AddArray<TextBox>("Text8", 2);  // instructions
  ControlArray<CheckBox> Check9{"Check9"};  // groove depths, shown on sliding ones only

  ListBox& List2 = Add<ListBox>("List2", ListBox::kTicked);  // the series
  ControlArray<CommandButton> Picture1{"Picture1"};          // tick all, none

  Label& Label6 = Add<Label>("Label6", "A.A.");  // member number in the group
  Label& Label5 = Add<Label>("Label5", "Om");    // the group
  Label& Label8 = Add<Label>("Label8");          // its name

  CommandButton& Command1 = Add<CommandButton>("Command1", "OK", icons::kOk);
  CommandButton& Command2 = Add<CommandButton>("Command2", "~Apothikeysi", icons::kSave);
  ControlArray<CommandButton> Command3{"Command3"};  // previous, next
  CommandButton& ReturnB = Add<CommandButton>("ReturnB", "~Epistrofi", icons::kReturn);
  Timer& Timer1 = AddTimer("Timer1", 200);

  StoredChoice currency_{Combo4[0]};
  StoredChoice discount_{Combo4[1]};
  /// The kind that is stored when it is none of the options.
  std::optional<int> unlisted_kind_;
  // Never shown, so kept as loaded: directions, sill, position, the groove depths of a hinged one,
  // the colour variants (slot 1 repeats the code, store code and price), and the group.
  bool inward_ = true, outward_ = true, with_sill_ = true, without_sill_ = true;
  bool depth_15_ = true, depth_75_ = true;
  std::optional<int> position_;
  bool has_colours_ = false;
  VariantCodes colour_codes_{};
  VariantCodes colour_stores_{};
  std::array<QString, kColourVariants> colour_prices_;  ///< as typed, "0" each at first
  GroupNames groups_;                                   // List1
  int group_ = 0;
  int member_ = 0;
  std::optional<Record> edited_;
};

}  // namespace lumivar
