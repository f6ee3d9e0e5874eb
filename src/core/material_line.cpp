/*
 * Converts an item line to and from its fixed-width text, in which only position tells the slots
 * apart. Packing and unpacking go through the slots in the same order with the same masks, and the
 * merge and the patterns repeat that layout, so a change to one slot has to be made in all of
 * them.
 */
#include "core/material_line.h"

#include <utility>

#include "core/form_helpers.h"
#include "platform/values/packed_layout.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

// A mask's length is also its slot's width: 7 for the price, 2 for each rate and 5 for the
// quantity make 16, which with 50 + 20 + 20 gives the 106 of kLength.
constexpr std::string_view kPriceMask = "0000.00";
constexpr std::string_view kRateMask = "00";
constexpr std::string_view kQuantityMask = "00000";

int ReadRateId(SlotReader& slots) {
  const int id = slots.Integer(kRateMask);
  return id < 0 ? 0 : id;
}

}  // namespace

QString PackMaterialLine(const MaterialLine& line, const MaterialLineNames& names) {
  constexpr int kWide = MaterialLine::kDescriptionWidth;
  constexpr int kNarrow = MaterialLine::kCodeWidth;
  return SlotWriter()
      .Text(Left(line.description, kWide), kWide, "~Perigrafi")
      .Text(Left(line.code, kNarrow), kNarrow, "~Kodikos")
      .Text(Left(line.store_code, kNarrow), kNarrow, "~Apothiki")
      .Number(line.price, kPriceMask, names.price)
      .Number(line.currency, kRateMask, "~Nomisma")
      .Number(line.discount, kRateMask, "~Ekptosi")
      .Number(line.quantity, kQuantityMask, names.quantity)
      .Packed();
}

QString PackMaterialLineOver(const MaterialLine& line, const QString& read, KeptSlots kept,
                             const MaterialLineNames& names) {
  // Kept slots are packed too, so a number that does not fit is refused even where the stored slot
  // would replace it.
  const QString packed = PackMaterialLine(line, names);
  SlotReader fresh(packed);
  SlotReader stored(read);
  if (stored.Remaining() < MaterialLine::kLength) return packed;
  SlotWriter merged;
  // Both readers advance whichever side is taken; otherwise the following slots would be read from
  // the wrong place.
  const auto take = [&](int width, bool keep) {
    const QString typed = fresh.Raw(width);
    const QString as_read = stored.Raw(width);
    merged.Literal(keep ? as_read : typed);
  };
  constexpr int kQuantityWidth = static_cast<int>(kQuantityMask.size());
  take(MaterialLine::kDescriptionWidth, kept.description);
  constexpr int kRatesWidth = 2 * static_cast<int>(kRateMask.size());
  take(2 * MaterialLine::kCodeWidth + static_cast<int>(kPriceMask.size()), kept.codes_and_price);
  take(kRatesWidth, false);
  take(kQuantityWidth, kept.quantity);
  return merged.Packed();
}

MaterialLine UnpackMaterialLine(const QString& packed) {
  SlotReader slots(packed);
  if (slots.Remaining() < MaterialLine::kLength) return {};
  // Members in a braced list are initialised from left to right, which keeps these reads in slot
  // order.
  return {.description = slots.Text(MaterialLine::kDescriptionWidth),
          .code = slots.Text(MaterialLine::kCodeWidth),
          .store_code = slots.Text(MaterialLine::kCodeWidth),
          .price = SafeSingle(slots.Number(kPriceMask)),
          .currency = ReadRateId(slots),
          .discount = ReadRateId(slots),
          .quantity = slots.Integer(kQuantityMask)};
}

namespace patterns {

QString MaterialLineEnd() { return Decimal(4, 2) + "0000" + Digits(5); }
QString MaterialCodes() { return Text(20) + Text(20); }
QString PackedMaterialLine() { return Text(50) + MaterialCodes() + MaterialLineEnd(); }

}  // namespace patterns
}  // namespace lumivar
