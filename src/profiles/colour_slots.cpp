/*
 * Packs a profile's colour slots into material lines and reads them back. A bar length has no
 * place of its own in such a line, so PackCode hides it in the code and UnpackColourSlot takes it
 * out again; the two must agree on widths, fill and mark. The plural functions join and cut the
 * lines by position, one for each colour.
 */
#include "profiles/colour_slots.h"

#include "core/material_line.h"
#include "core/packed_text.h"
#include "platform/values/error.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kCodeWidthBesideLength = 15;
constexpr QChar kCodeFill = u'^';
constexpr QChar kLengthMark = u'~';
constexpr std::string_view kLengthMask = "0000";
constexpr int kNoBarUpTo = 100;
constexpr int kShortestUsableText = 10000;

QString PackCode(const ColourSlot& slot, const ColourSlotNames& names) {
  if (!slot.bar_length) {
    // Every reader takes a "~" in that place for the mark of a bar length, and the characters
    // after it for the length, so such a code would come back shorter and with a length.
    const QString code = Left(Trim(slot.code), MaterialLine::kCodeWidth);
    if (Mid(code, kCodeWidthBesideLength + 1, 1) == kLengthMark) {
      throw Error("The field «%1» cannot have «~» as its 16th character, which marks a bar length.",
                  {names.code});
    }
    return code;
  }
  // Reading a line drops every "@", which would move the mark from its place.
  return SlotWriter()
      .Text(StripAt(slot.code), kCodeWidthBesideLength, names.code, kCodeFill)
      .Literal(kLengthMark)
      .Number(*slot.bar_length, kLengthMask, names.bar_length)
      .Packed();
}

}  // namespace

QString PackColourSlot(const ColourSlot& slot, const ColourSlotNames& names) {
  MaterialLine line;
  line.code = PackCode(slot, names);
  line.store_code = Trim(slot.store_code);
  line.price = slot.price;
  line.currency = slot.currency;
  line.discount = slot.discount;
  return PackMaterialLine(line, {.price = names.price});
}

ColourSlot UnpackColourSlot(const QString& packed) {
  const MaterialLine line = UnpackMaterialLine(packed);
  ColourSlot slot = {.code = Trim(line.code),
                     .store_code = Trim(line.store_code),
                     .price = line.price,
                     .currency = line.currency,
                     .discount = line.discount};
  // The code is read a second time, as if it held a length. Only a "~" in 16th place confirms
  // that; otherwise the whole code set above stands.
  SlotReader parts(line.code);
  const QString code_beside_length = parts.Text(kCodeWidthBesideLength, kCodeFill);
  if (parts.Raw(1) == kLengthMark) {
    slot.code = Trim(code_beside_length);
    // A length such as "0100" is dropped, but the code has already lost its fill and mark.
    if (const double length = parts.Number(kLengthMask); length > kNoBarUpTo) {
      slot.bar_length = length;
    }
  }
  return slot;
}

QString PackColourSlots(const ColourSlots& slots) {
  QString packed;
  for (const ColourSlot& slot : slots) packed += PackColourSlot(slot);
  return packed;
}

ColourSlots UnpackColourSlots(const QString& packed) {
  ColourSlots slots;
  SlotReader lines(packed);
  // The array fixes the number of turns, so a text that ends early still yields a slot for each
  // colour.
  for (ColourSlot& slot : slots) slot = UnpackColourSlot(lines.Raw(MaterialLine::kLength));
  return slots;
}

// The slots come from the member defaults, so they carry price 1 and currency 1, which reading an
// empty text would not give.
QString EmptyColourSlots() { return PackColourSlots({}); }

QString UsableColourSlots(const QString& stored) {
  // At 106 characters a slot, the limit lies between 94 and 95 slots.
  return Len(stored) < kShortestUsableText ? EmptyColourSlots() : stored;
}

}  // namespace lumivar
