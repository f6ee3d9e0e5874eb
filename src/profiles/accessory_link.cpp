/*
 * Converts accessory links between their packed 50-character form and AccessoryLink.
 * PackAccessoryLink and UnpackAccessoryLink must walk the same slots in the same order, since
 * position alone tells what a character means. SplitAccessoryLinks and RemapLinkedAccessories cut
 * a longer text into entries; remapping edits the packed characters in place of unpacking and
 * repacking.
 */
#include "profiles/accessory_link.h"

#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr std::string_view kCategoryMask = "00";
constexpr std::string_view kIdMask = "000000";
constexpr std::string_view kPiecesMask = "000";
constexpr std::string_view kDeductionMask = "000.0";
constexpr char kFiller[] = "~~~~~";
// 50 less the five filler characters: the values take 45, and the "*" is the 25th.
constexpr int kValuesLength = AccessoryLink::kLength - (std::size(kFiller) - 1);
constexpr int kIdOffset = kCategoryMask.size() + 1;
constexpr int kIdEnd = kIdOffset + kIdMask.size();

QString RemapEntry(const QString& entry, const std::map<int, int>& new_ids) {
  const AccessoryLink link = UnpackAccessoryLink(entry);
  const auto new_id = new_ids.find(link.item_id);
  // An entry that ends before its ID does has no complete ID to replace, so it stays as it is.
  if (Len(entry) < kIdEnd || link.NamesProfile() || new_id == new_ids.end()) return entry;
  // For "01|000345|…" this keeps "01|", writes the new six digits, and goes on from the 10th
  // character, the second "|".
  return SlotWriter()
      .Literal(Left(entry, kIdOffset))
      .Number(new_id->second, kIdMask, "ID")
      .Literal(Mid(entry, kIdEnd + 1))
      .Packed();
}

}  // namespace

QString PackAccessoryLink(const AccessoryLink& link, const QString& deduction_name) {
  SlotWriter slots;
  slots.Number(link.category, kCategoryMask, "~Eidos").Literal("|");
  slots.Number(link.item_id, kIdMask, "ID").Literal("|");
  slots.Literal("<").Number(link.pieces, kPiecesMask, "~Temaxia").Literal(">");
  slots.SignedNumber(link.deduction, kDeductionMask, deduction_name);
  for (const bool applies : link.sides) slots.Flag(applies);
  slots.Literal("*");
  slots.Text(link.q1, AccessoryLink::kQuantityWidth, "Q1");
  slots.Text(link.q2, AccessoryLink::kQuantityWidth, "Q2");
  return slots.Literal(kFiller).Packed();
}

AccessoryLink UnpackAccessoryLink(const QString& entry) {
  SlotReader slots(entry);
  AccessoryLink link;
  link.category = slots.Integer(kCategoryMask);
  slots.Skip(1);  // |
  link.item_id = slots.Integer(kIdMask);
  slots.Skip(2);  // |<
  link.pieces = slots.Integer(kPiecesMask);
  slots.Skip(1);  // >
  link.deduction = slots.Number(kDeductionMask);
  for (bool& applies : link.sides) applies = slots.Flag();
  slots.Skip(1);  // *
  link.q1 = slots.Text(AccessoryLink::kQuantityWidth);
  link.q2 = slots.Text(AccessoryLink::kQuantityWidth);
  return link;
}

QStringList SplitAccessoryLinks(const QString& packed) {
  SlotReader slots(packed);
  if (slots.Remaining() < AccessoryLink::kLength) return {};
  // 130 characters are 2.6 entries and give 3; 125 are 2.5 and give 2, dropping the half; 175 are
  // 3.5 and give 4.
  const int count = *RoundToEven(static_cast<double>(slots.Remaining()) / AccessoryLink::kLength);
  QStringList entries;
  while (entries.size() < count) {
    // Half an entry reaches to its "*", so only the two quantities can be cut off.
    const QString values = Left(slots.Raw(AccessoryLink::kLength), kValuesLength);
    // A whole entry gets no "@" here; a cut one is filled up to 45 characters, and either way the
    // filler is written anew.
    entries << values + QString(kValuesLength - Len(values), '@') + kFiller;
  }
  return entries;
}

// Unlike SplitAccessoryLinks, this runs until no character remains, so a last piece of any length
// is carried over.
QString RemapLinkedAccessories(const QString& packed, const std::map<int, int>& new_ids) {
  SlotReader slots(packed);
  if (slots.Remaining() < AccessoryLink::kLength) return packed;
  QString remapped;
  while (slots.Remaining() > 0) remapped += RemapEntry(slots.Raw(AccessoryLink::kLength), new_ids);
  return remapped;
}

}  // namespace lumivar
