/*
 * Translates between the packed texts of an accessory's database fields and plain structures. Most
 * formats are digits of fixed width without separators, so a value is known by its position alone.
 * Writers and readers come in pairs that share a mask, and a width must change in both together.
 * The readers accept short or empty texts and fall back to defaults.
 */
#include "accessories/accessory_formats.h"

#include <ranges>

#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr std::string_view kTwoDigits = "00";
constexpr std::string_view kRowIdMask = "00000";
constexpr char kStructureEnding[] = "DOMI#";

QString PackNumbers(const auto& numbers, std::string_view mask, const QString& field) {
  SlotWriter slots;
  for (const int number : numbers) slots.Number(number, mask, field);
  return slots.Packed();
}

std::vector<int> UnpackNumbers(const QString& packed, std::string_view mask) {
  std::vector<int> numbers;
  // Stops when less than a full number is left: "01020" with two digits gives 1 and 2, and the
  // last "0" is ignored.
  for (SlotReader slots(Trim(packed)); slots.Remaining() >= std::ssize(mask);) {
    numbers.push_back(slots.Integer(mask));
  }
  return numbers;
}

}  // namespace

QString ItemLineColumn(int line) { return "YLIKO" + QString::number(line + 1); }

QString PackStructureQuantities(const StructureQuantities& quantities) {
  // Gives 32 digits and then "@DOMI#". The readers look for the ending without the "@", so they
  // recognise the text with or without it.
  return PackNumbers(quantities, kTwoDigits, "~Temaxia") + '@' + kStructureEnding;
}

StructureQuantities UnpackStructureQuantities(const QString& description) {
  StructureQuantities quantities = {};
  // Without this check an ordinary description would be read as quantities.
  if (!HoldsStructureQuantities(description)) return quantities;
  SlotReader slots(Trim(description));
  for (int& quantity : quantities) quantity = slots.Integer(kTwoDigits);
  return quantities;
}

bool HoldsStructureQuantities(const QString& description) {
  return Trim(description).endsWith(kStructureEnding);
}

QString PackStructureSeries(const std::vector<int>& series) {
  return PackNumbers(series, kTwoDigits, "~Seires");
}

std::vector<int> UnpackStructureSeries(const QString& packed) {
  return UnpackNumbers(packed, kTwoDigits);
}

void PackRollingLinks(const RollingAccessoryLinks& links, MaterialLine& line) {
  // With five digits to an ID, ten IDs fill 50 characters; an eleventh is left out without an
  // error.
  line.description =
      PackNumbers(links.ids | std::views::take(RollingAccessoryLinks::kMost), kRowIdMask, "ID");
  line.code = SlotWriter().Flag(links.in_use).Packed();
}

RollingAccessoryLinks UnpackRollingLinks(const MaterialLine& line) {
  return {.in_use = Trim(line.code) == "1", .ids = UnpackNumbers(line.description, kRowIdMask)};
}

QString PackRollingPieceCounts(const RollingPieceCounts& counts) {
  const int numbers[] = {counts.each, counts.joint, counts.independent, counts.per_division};
  return PackNumbers(numbers, kTwoDigits, "~Temaxia");
}

RollingPieceCounts UnpackRollingPieceCounts(const QString& store_code) {
  constexpr int kLength = 8;
  const QString packed = Trim(store_code);
  if (Len(packed) < kLength) return {};
  SlotReader slots(packed);
  // The braces evaluate in order, so the slots are read from left to right. "02010301" gives each
  // 2, joint 1, independent 3 and per_division true, since its last character is not "0".
  return {.each = slots.Integer(kTwoDigits),
          .joint = slots.Integer(kTwoDigits),
          .independent = slots.Integer(kTwoDigits),
          .per_division = !packed.endsWith('0')};
}

QString PackSeriesValidity(const SeriesValidity& validity) {
  SlotWriter slots;
  slots.Flag(validity.everywhere);
  for (int series = 1; series <= SeriesValidity::kSeries; ++series) {
    // Valid everywhere writes "1" for all 20 series too, 21 characters in all, whatever the series
    // mask holds.
    slots.Flag(validity.everywhere || validity.series.Has(series));
  }
  return slots.Packed();
}

SeriesValidity UnpackSeriesValidity(const QString& packed) {
  SlotReader slots(Trim(packed));
  // Only a leading "0" restricts the series. Any other start returns the default, which is valid
  // everywhere.
  if (slots.Raw(1) != "0") return {};
  return {.everywhere = false, .series = SeriesMask(slots.Raw(SeriesValidity::kSeries))};
}

bool IsSetInMask(const QString& mask, int position) {
  constexpr int kShortestMask = 5;
  const QString flag = Mid(mask, position, 1);
  // An empty flag sorts below "0" and so counts as set. In "10110" position 2 is cleared, but in
  // "1011" nothing is, because the mask is shorter than five.
  return Len(mask) < kShortestMask || flag == "1" || flag < "0" || flag > "9";
}

}  // namespace lumivar
