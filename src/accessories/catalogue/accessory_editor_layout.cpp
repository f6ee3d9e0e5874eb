/*
 * Builds the editor's controls, arranges them and connects them to each other. The constructor
 * adds the boxes first, then LayOut places them, and the handlers come last. Controls that take
 * turns share one place in a stack, and TurnTo or Introduce later shows the right one. Which
 * detail frames and unit options exist or show is settled here by the catalogue, while the
 * sub-code list changes with the category.
 */
#include "accessories/catalogue/accessory_editor.h"
#include "accessories/catalogue/rolling_links_frame.h"

namespace lumivar {

AccessoryEditor::AccessoryEditor(AccessoryCatalogue catalogue, MaterialGrid& list)
    : MaterialEditor("DIAFORA", list), catalogue_(catalogue) {
  // The boxes and the two arrow buttons must exist before LayOut, which places them by index.
  AddNumberBox(kSubCode, "Timi3");
  AddTextBox(kText1, "Text1");
  AddTextBox(kText2, "Text2");
  for (const int code : {kCode, kStoreCode}) Text1[code].SetMaxLength(MaterialLine::kCodeWidth);
  for (const int text : std::initializer_list<int>{kDescription, kText1, kText2}) {
    Text1[text].SetMaxLength(MaterialLine::kDescriptionWidth);
  }
  Add(ve, kPrevious, "~prin", icons::kPrevious);
  Add(ve, kNext, "~meta", icons::kNext);
  LayOut();
  ConnectBoxes();
  ConnectButtons(Command3, Command7, Command4, ve);
  Saved += [this] {
    if (edited_) Label8.SetCaption(NumberText(edited_->Id()));  // a new one has its ID now
  };
}

void AccessoryEditor::LayOut() {
  constexpr int kBetweenGroups = 14;
  // Frame6 shares the place of the basic data, and Frame2 that of Command7 and the arrows, so
  // showing either one covers what lies there.
  Lay(Tight(Column({
                Row({Grow(Stack({BasicData(), Frame17.Frame6})), PriceData()}),
                Grow(DetailFrames()),
                Frame17,
                Row({Command3, Stack({Row({Command7, Gap(18), ve[kPrevious], ve[kNext]}), Frame2}),
                     Stretch(), Command4}),
            }),
            kBetweenGroups));
  SetVisible(false);
}

Item AccessoryEditor::BasicData() {
  Frame11.Lay(Row({"~Unit", Option3[kPieces], Option3[kMillimetres]}));
  // Runs before ConnectBoxes, so no handler is attached yet and unit_ stays empty.
  Option3[kPieces].SetValue(true);
  Frame11.SetVisible(catalogue_ != AccessoryCatalogue::kProfiles &&
                     catalogue_ != AccessoryCatalogue::kStructures);
  // The supplier follows the screen's choice; StartNew and Show select it here from code.
  Combo3.SetEnabled(false);
  return Group("~Vasika stoixeia",
               Table({
                   {"~Kodikos", Grow(Text1[kCode]), "~Apothiki", Grow(Text1[kStoreCode]), "ID",
                    Grow(Label8)},
                   {"~Perigrafi", Span(Text1[kDescription], 3), "~Etairia", Combo3},
                   {"Timi1", Text1[kValue1], value2_caption_,
                    Stack({Text1[kValue2], Combo9, Combo10}), "Timi3", Text1[kSubCode]},
                   {"Text1", Text1[kText1], "Text2", Text1[kText2], Span(Frame11, 2)},
               }));
}

Item AccessoryEditor::PriceData() {
  Text1[kPrice].SetBold(true);
  discount_caption_.SetToolTipText("Click here to give this discount to every listed accessory");
  return Group("~Pricing", Table({{"~Axia", Width(Text1[kPrice], 110)},
                                  {"~Nomisma", Width(Combo1, 110)},
                                  {discount_caption_, Width(Combo2, 110)}}));
}

Item AccessoryEditor::DetailFrames() {
  // The contained items are present in every catalogue, as TurnTo falls back on them. The other
  // two pointers stay null outside their own catalogue, and TurnTo tests them for that.
  Items frames = {contained_items_};
  if (catalogue_ == AccessoryCatalogue::kStructures) {
    FrameDOMIs = &Add<StructureFrame>("FrameDOMIs");
    frames.emplace_back(*FrameDOMIs);
  } else if (catalogue_ == AccessoryCatalogue::kRollingShutters) {
    Frame18 = &Add<RollingLinksFrame>("Frame18");
    frames.emplace_back(*Frame18);
  }
  return Stack(frames);
}

void AccessoryEditor::ConnectBoxes() {
  // The Timi3 box holds the value and the two lists mirror it. A text that is no number becomes
  // -1, not 0, as 0 is the first entry.
  Text1[kSubCode].Change += [this] {
    const int index = ParseInteger(Text1[kSubCode].Text()).value_or(-1);
    for (ComboBox* list : {&Combo9, &Combo10}) list->SetListIndex(index);
  };
  for (ComboBox* list : {&Combo9, &Combo10}) {
    // Writes the choice back as its index. In Combo10 entry 0 is the heading, so "Lefko" stores 1
    // and "Egxromo" 2.
    list->Chosen += [this, list] { Text1[kSubCode].SetText(NumberText(list->ListIndex())); };
  }
  // Pieces are stored as an empty text, not as "TMX".
  Option3.On(&OptionButton::Chosen, [this](int unit) { unit_ = unit == kMillimetres ? "mm" : ""; });
  discount_caption_.Click += [this] { GiveDiscountToAll(); };
}

// At most one of the two lists shows. With neither, the plain second value takes the place and its
// caption returns to "Timi2".
void AccessoryEditor::ShowSubCodeList() {
  const bool corner = category_ == AccessoryCategory::kCornerJoints;
  const bool colour = category_ == AccessoryCategory::kPvcReinforcements;
  Combo9.SetVisible(corner);
  Combo10.SetVisible(colour);
  Text1[kValue2].SetVisible(!corner && !colour);
  value2_caption_.SetCaption(TranslateCaption(corner ? "~Gonia" : colour ? "~Xroma" : "Timi2"));
}

}  // namespace lumivar
