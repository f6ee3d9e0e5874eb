/*
 * Cuts a stored accessory text into ten-character entries, reads each entry on its own so that a
 * damaged one does not spoil its neighbours, and packs pieces and ID back into the same form.
 */
#include "rolling_shutters/extra_accessories.h"

#include <cmath>

#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

std::optional<int> Digits(const QString& text, int count) {
  // Mid gives a shorter piece at the end of a cut entry, and toInt alone would accept a sign or
  // blanks, so length and characters are both checked first.
  if (Len(text) != count) return std::nullopt;
  for (const QChar character : text) {
    if (character < u'0' || character > u'9') return std::nullopt;
  }
  return text.toInt();
}

}  // namespace

QStringList SplitExtraAccessories(const QString& stored) {
  const QString text = Trim(stored);
  if (text.contains("@@")) return {};
  // A text whose length is no multiple of ten counts its entries to the nearest whole number.
  const int entries = static_cast<int>(std::nearbyint(Len(text) / double(kExtraAccessoryWidth)));
  QStringList split;
  // With 26 characters, 2.6 rounds to 3 entries and the last has six characters; with 24 the last
  // four are left out.
  for (int entry = 0; entry < entries; ++entry) {
    split << Mid(text, entry * kExtraAccessoryWidth + 1, kExtraAccessoryWidth);
  }
  return split;
}

std::optional<ExtraAccessoryEntry> ReadExtraAccessory(const QString& entry) {
  const QString text = Trim(entry);
  // In "03-001234A" characters 1 to 2 give 3 and 4 to 9 give 1234; the dash and the A are not
  // checked.
  const std::optional<int> pieces = Digits(Mid(text, 1, 2), 2);
  const std::optional<int> accessory = Digits(Mid(text, 4, 6), 6);
  if (!pieces || !accessory) return std::nullopt;
  return ExtraAccessoryEntry{*pieces, *accessory};
}

QString PackExtraAccessory(const ExtraAccessoryEntry& entry, const QString& name) {
  if (entry.accessory < 0 || entry.accessory > 999999) {
    throw Error("The accessory «%1» has an ID of more than six digits, which its list cannot hold.",
                {name});
  }
  return SlotWriter()
      .Number(entry.pieces, "00", "~Temaxia")
      .Literal("-")
      .Number(entry.accessory, "000000", name)
      .Literal("A")
      .Packed();
}

}  // namespace lumivar
