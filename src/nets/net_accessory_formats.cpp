/*
 * Converts a net accessory's piece counts and box ids to and from digit text; each writer has a
 * reader that expects the same layout.
 */
#include "nets/net_accessory_formats.h"

#include "platform/values/slots.h"

namespace lumivar {
namespace {

constexpr char kBoxMask[] = "00000";

}  // namespace

QString PackDomika(const TypeQuantities& pieces) {
  // Copies the first ten entries, so `pieces` must hold at least ten.
  return PackTypeQuantities({pieces.begin(), pieces.begin() + kNetAccessoryTypes - 1});
}

TypeQuantities UnpackNetPieces(const QString& domika, const Value& num3) {
  TypeQuantities pieces = UnpackTypeQuantities(domika.trimmed(), kNetAccessoryTypes - 1);
  // Null or non-numeric text still adds a 0, so type 11 keeps its place.
  pieces.push_back(num3.ToNumber().has_value() ? num3.ToInteger() : 0);
  return pieces;
}

QString PackBoxIds(const std::vector<int>& ids) {
  SlotWriter slots;
  for (const int id : ids) slots.Number(id, kBoxMask, "Koytia");
  return slots.Packed();
}

std::vector<int> UnpackBoxIds(const QString& packed) {
  std::vector<int> ids;
  SlotReader slots(packed);
  // Rounds a nearly whole last group up: 13 characters give 3 entries, 12 give 2.
  for (int entries = (static_cast<int>(packed.size()) + 2) / 5; entries > 0; --entries) {
    if (const std::optional<double> id = slots.TryNumber(kBoxMask)) {
      ids.push_back(static_cast<int>(*id));
    }
  }
  return ids;
}

}  // namespace lumivar
