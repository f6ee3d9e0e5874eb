/*
 * Moves one row of `Odigoi` into the edit frame and back. ShowGuide unpacks the length classes,
 * the six line columns and the compatibility flags into the boxes, then keeps the record in
 * `edited_`. SaveGuide packs the boxes in the same order and updates that record, or a new one
 * when no guide is being edited. Both number a slot as column * 12 + row, which must match the
 * boxes that LayOutPages makes.
 */
#include "core/packed_text.h"
#include "series_hardware/guide_rail_screen.h"

namespace lumivar {
namespace {

constexpr char kTable[] = "Odigoi";
/// The packed columns of item lines, in the order of the slots.
constexpr const char* kLineColumns[] = {"Eos12DB", "Eos12DC", "Eos12DS",
                                        "Eos12UB", "Eos12UC", "Eos12US"};
constexpr int kTiltAndSlide = 1;

}  // namespace

void Form46::ShowGuide() {
  const Record guide = MainConnection().Get(kTable, selected_guide_);
  Text1.SetText(guide.Text("onoma"));
  Text3[kBottom].SetText(NumberText(SafeSingle(guide["AfaiKato"])));
  Text3[kTop].SetText(NumberText(SafeSingle(guide["AfaiPano"])));
  const LengthClasses lengths = UnpackLengthClasses(guide.Text("Eos12"));
  for (auto& [row, box] : Text7) box.SetText(NumberText(lengths[row]));

  QString last_column;
  // Afterwards `last_column` still holds the text of "Eos12US", from whose last line the rates are
  // taken.
  for (int column = 0; column < std::ssize(kLineColumns); ++column) {
    last_column = guide.Text(kLineColumns[column]);
    const GuideLines lines = UnpackGuideLines(last_column);
    for (int row = 0; row < kLengthClasses; ++row) {
      // Column 3 ("Eos12UB") and row 2 give slot 38, the third row of the white page in the top
      // group.
      const int slot = column * kLengthClasses + row;
      Text2[slot].SetText(Trim(lines[row].code));
      Text4[slot].SetText(Trim(lines[row].store_code));
      Text21[slot].SetText(NumberText(lines[row].price));
    }
  }
  // The rates of all lines are those of the last one; without it, the opening ones.
  const MaterialLine last = UnpackGuideLines(last_column).back();
  currency_.Show(last.currency);
  discount_.Show(last.discount);
  // The length of the text is tested because an unpacked line that was missing is merely empty and
  // looks like a stored one.
  if (Len(last_column) < MaterialLine::kLength * kLengthClasses) {
    currency_.Forget();
    discount_.Forget();
  }

  if (Kind() == kTiltAndSlide) {
    const GuideCompatibility flags = UnpackGuideCompatibility(guide.Text("ExeiVW"));
    // ShowCompatibilityList must have filled the list first: with no entries, nothing would be
    // ticked here.
    for (int entry = 0; entry < List2.ListCount(); ++entry) List2.SetTicked(entry, flags[entry]);
  }
  company_.Show(guide.Integer("Etairia"));
  edited_ = guide;
}

void Form46::SaveGuide() {
  // An empty name is a name too: the suite's programs list such guides as they are.
  Record guide = editing_ && edited_ ? *edited_ : MainConnection().AddNew(kTable);
  guide["onoma"] = Left(Trim(Text1.Text()), 50);
  // With no company selected and none stored, the column is left alone instead of being set to 0.
  if (Combo3.HasSelection() || company_.Id() != 0) {
    guide["Etairia"] = company_.Id();
  }
  StoreEmptyAsZero(guide["AfaiKato"], Text3[kBottom]);
  StoreEmptyAsZero(guide["AfaiPano"], Text3[kTop]);
  guide["Eidos"] = Kind();

  // A length or a price that is mistyped counts as 0, as the suite has always stored it; one
  // that does not fit its slot is refused.
  LengthClasses lengths{};
  std::array<QString, kLengthClasses> length_fields;
  for (auto& [row, box] : Text7) {
    const std::optional<double> typed = ParseNumber(box.Text());
    // A number too large for an int becomes the largest int, so that PackLengthClasses refuses it
    // as above 9999 instead of storing 0.
    lengths[row] = typed ? RoundToEven(*typed).value_or(std::numeric_limits<int>::max()) : 0;
    length_fields[row] = box.FieldName();
  }
  guide["Eos12"] = PackLengthClasses(lengths, length_fields);

  // The 72 lines differ only in codes and price; the name between "#" signs, the rates and the
  // quantity are shared.
  const MaterialLine common = {.description = "#" + Trim(Text1.Text()) + "#",
                               .currency = currency_.Id(),
                               .discount = discount_.Id(),
                               .quantity = 1};
  for (int column = 0; column < std::ssize(kLineColumns); ++column) {
    GuideLines lines;
    std::array<QString, kLengthClasses> price_fields;
    for (int row = 0; row < kLengthClasses; ++row) {
      const int slot = column * kLengthClasses + row;
      lines[row] = common;
      lines[row].code = RequireNoFillAt(Text2[slot].Text(), Text2[slot].FieldName());
      lines[row].store_code = RequireNoFillAt(Text4[slot].Text(), Text4[slot].FieldName());
      lines[row].price = SafeSingle(ParseNumber(Text21[slot].Text()).value_or(0));
      price_fields[row] = Text21[slot].FieldName();
    }
    guide[kLineColumns[column]] = PackGuideLines(lines, price_fields);
  }

  if (Kind() == kTiltAndSlide) {
    GuideCompatibility flags{};
    for (int entry = 0; entry < kLengthClasses; ++entry) {
      // An entry that the list lacks counts as on, just as an empty stored text is read.
      flags[entry] = entry >= List2.ListCount() || List2.Ticked(entry);
    }
    guide["ExeiVW"] = PackGuideCompatibility(flags);
  }
  // The row is written only here, after all packing, so a refused length, code or price leaves the
  // table as it was.
  guide.Update();
  edited_ = std::move(guide);
}

}  // namespace lumivar
