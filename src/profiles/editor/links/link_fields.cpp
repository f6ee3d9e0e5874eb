/*
 * Holds the inputs for one link's pieces, deduction, sides and quantities, and converts between
 * them and the packed text. The owner constructs it, arranges the panels with Lay or Place, fills
 * the inputs with Show where a link exists, and reads them with Entry.
 */
#include "profiles/editor/links/link_fields.h"

#include "core/packed_text.h"

namespace lumivar {
namespace {

constexpr int kMostPieces = 99;
// The low byte is red and the high byte blue, so 0x0000C0 is a dark red and 0xC00000 a dark blue.
constexpr Colour32 kRed = 0x0000C0;
constexpr Colour32 kBlue = 0xC00000;
constexpr Colour32 kLightGrey = 0xF0F0F0;

/// The two rows of the sides and the quantities in the dialogs, in twips.
constexpr int kRowTops[] = {120, 480};
constexpr int kRowHeight = 315;

}  // namespace

LinkFields::LinkFields(Container& owner)
    : Frame4(owner.Add<Panel>("Frame4")), Frame5(owner.Add<Panel>("Frame5")) {
  Frame4.Add(Label1, kPieces, "~Temaxia");
  Frame4.Add(Label1, kDeduction, "~Afairesi");
  Frame5.Add(Label1, kFirstQuantity, "Q1").SetForeColor(colours::kMuted);
  Frame5.Add(Label1, kSecondQuantity, "Q2").SetForeColor(colours::kMuted);

  // The item data is the number itself, so selecting by data selects a count. Index 0, which
  // ResetAmounts picks, is one piece.
  for (int pieces = 1; pieces <= kMostPieces; ++pieces) Combo2.AddItem(NumberText(pieces), pieces);
  Combo2.SetForeColor(kRed);
  Text3.SetForeColor(kRed);
  Text3.setAlignment(Qt::AlignRight);
  ResetAmounts();
  // All four sides start ticked, so a link applies to each until the user unticks it.
  for (auto& [side, box] : Check3) box.SetValue(1);
  for (auto& [index, box] : Text4) {
    box.setAlignment(Qt::AlignRight);
    box.SetBackColor(kLightGrey);
    box.SetForeColor(kBlue);
  }
}

void LinkFields::Lay() {
  using enum AccessoryLink::Side;
  Frame4.Lay(Row({Label1[kPieces], Width(Combo2, 56), Label1[kDeduction], Width(Text3, 56)}));
  Frame5.Lay(Table({
      {Check3[kTop], Check3[kLeft], Gap(20), Label1[kFirstQuantity], Width(Text4[0], 105)},
      {Check3[kBottom], Check3[kRight], Gap(20), Label1[kSecondQuantity], Width(Text4[1], 105)},
  }));
}

void LinkFields::Place() {
  Label1[kPieces].Place(0, 0, 960, 330);
  Combo2.Place(960, 0, 735, 330);
  Combo2.AddLabel(Label1[kPieces]);
  Label1[kDeduction].Place(1740, 0, 900, kRowHeight);
  Text3.Place(2640, 0, 735, kRowHeight);
  Text3.AddLabel(Label1[kDeduction]);
  for (auto& [side, box] : Check3) {
    // A side's number gives its place: those below kLeft go in the first column, and an even
    // number goes in the row at 120, an odd one in the row at 480.
    const bool first_column = side < AccessoryLink::kLeft;
    box.Place(first_column ? 0 : 1080, kRowTops[side % 2], first_column ? 1080 : 1260, kRowHeight);
  }
  for (auto& [row, box] : Text4) {
    // Rows 0 and 1 belong to labels 10 and 11, so the two quantity labels must keep consecutive
    // indices.
    Label1[kFirstQuantity + row].Place(2340, kRowTops[row], 300, kRowHeight);
    box.Place(2640, kRowTops[row], 1575, kRowHeight);
    box.AddLabel(Label1[kFirstQuantity + row]);
  }
}

void LinkFields::Show(const AccessoryLink& link) {
  // A stored number that the list does not offer stays until the user picks another.
  if (Combo2.IndexOfData(link.pieces) < 0) Combo2.AddItem(NumberText(link.pieces), link.pieces);
  SelectByItemData(Combo2, link.pieces);
  // Entry parses this text again, so a deduction that the user leaves alone is packed with the one
  // decimal shown here.
  Text3.SetText(Format(link.deduction, "0.0"));
  for (auto& [side, box] : Check3) box.SetValue(BoolToBit(link.sides[side]));
  Text4[0].SetText(link.q1);
  Text4[1].SetText(link.q2);
}

// Reads the inputs without changing them, so the chooser can also call it merely to check them
// before it opens the screen for a new accessory.
QString LinkFields::Entry(int category, int item_id) const {
  AccessoryLink link{.category = category,
                     .item_id = item_id,
                     .pieces = Combo2.SelectedData(),
                     .deduction = ParseNumber(Text3.Text()).value_or(0),
                     // filled up with "@", and read back without any
                     .q1 = RequireNoFillAt(Text4[0].Text(), Text4[0].FieldName()),
                     .q2 = RequireNoFillAt(Text4[1].Text(), Text4[1].FieldName())};
  for (auto& [side, box] : Check3) link.sides[side] = box.Ticked();
  return PackAccessoryLink(link, Text3.FieldName());
}

void LinkFields::ResetAmounts() {
  Combo2.SetListIndex(0);
  Text3.SetText("0");
}

void LinkFields::NameQuantities(const QString& first, const QString& second) {
  for (int row = 0; const QString& caption : {first, second}) {
    Label& label = Label1[kFirstQuantity + row];
    label.SetCaption(caption);
    label.setIndent(3);
    // The boxes end at 2640 + 1575 = 4215, so a label at 4240 stands just behind them and ends at
    // 5650, within the dialog's panel of 5655. The row advances here, after its last use in the
    // pass.
    label.Place(4240, kRowTops[row++], 1410, kRowHeight);
  }
}

}  // namespace lumivar
