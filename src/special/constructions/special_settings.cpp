/*
 * Converts the settings of special constructions between arrays and fixed-width texts in which a
 * value is known only by its position. Each Pack function writes its slots in one order and its
 * Unpack partner reads them in the same order, so widths, masks and order have to change together.
 * Texts too short to hold all slots are replaced by zeros before reading. The design blocks
 * differ: they stand one after another in a single text and are found by a three-digit key at the
 * start of each.
 */
#include "special/constructions/special_settings.h"

#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kBlockWidth = 30;
constexpr std::string_view kKeyMask = "000";
// Five characters with the decimal point, so eight rows fill 8 * 5 = 40, which is kRowsWidth.
// Eight digits and a closing "00" make the 50 of kRowsAndDigitsWidth.
constexpr std::string_view kRowMask = "000.0";
constexpr int kRowsWidth = 40;
constexpr int kRowsAndDigitsWidth = 50;

/// A text shorter than `shortest` stands for so many zeros.
QString OrZeros(const QString& packed, int shortest, int zeros) {
  return Len(packed) < shortest ? QString(zeros, '0') : packed;
}

// Takes the reader by reference and leaves it just after the eighth value, where
// UnpackDesignRowsAndDigits goes on with the digits.
DesignRowValues ReadRows(SlotReader& slots) {
  DesignRowValues values = {};
  for (double& value : values) value = slots.Number(kRowMask);
  return values;
}

// A name missing from a shorter list becomes an empty text and does not stop the writing.
void WriteRows(SlotWriter& packed, const DesignRowValues& values, bool signed_values,
               const QStringList& names) {
  for (int row = 0; row < kDesignRows; ++row) {
    if (signed_values) {
      packed.SignedNumber(values[row], kRowMask, names.value(row));
    } else {
      packed.Number(values[row], kRowMask, names.value(row));
    }
  }
}

}  // namespace

std::optional<DesignBlock> FindDesignBlock(const QString& blocks, int position) {
  // Rounding lets a last block that lost some characters still count: 55 / 30 is 1.83, so two
  // blocks are searched.
  const int count = RoundToEven(static_cast<double>(Len(blocks)) / kBlockWidth).value_or(0);
  const QString key = Format(position, kKeyMask);
  for (int k = 0; k < count; ++k) {
    SlotReader block(Mid(blocks, k * kBlockWidth + 1, kBlockWidth));
    // Raw moves the reader past the key, so the sash entry, the net flag and the shutter flag have
    // to be read next in just this order. When two blocks share a key, the first one wins.
    if (block.Raw(3) != key) continue;
    const int sash_entry = block.Integer("00");
    const bool net = block.Flag();
    const bool louvred_shutter = block.Flag();
    return DesignBlock{.position = position,
                       .sash_entry = sash_entry >= 0 && sash_entry <= 5 ? sash_entry : 0,
                       .net = net,
                       .louvred_shutter = louvred_shutter};
  }
  return std::nullopt;
}

// Packs first, so a refused value leaves no half-changed text. The key 3, the entry 2 and the two
// flags take 7 characters, and the filler brings the block to 30.
QString PutDesignBlock(const QString& blocks, const DesignBlock& block) {
  const QString packed = SlotWriter()
                             .Number(block.position, kKeyMask, "~Fylla")
                             .Number(block.sash_entry, "00", "~Fylla")
                             .Flag(block.net)
                             .Flag(block.louvred_shutter)
                             .Literal(QString(kBlockWidth - 7, '@'))
                             .Packed();
  const int count = RoundToEven(static_cast<double>(Len(blocks)) / kBlockWidth).value_or(0);
  const QString key = Left(packed, 3);
  for (int k = 0; k < count; ++k) {
    const int start = k * kBlockWidth + 1;
    if (Mid(blocks, start, 3) != key) continue;
    // Positions count from 1. For the second block start is 31, so the first 30 characters are
    // kept and the rest resumes at 61, leaving the other blocks where they were.
    return Left(blocks, start - 1) + packed + Mid(blocks, start + kBlockWidth);
  }
  // The search steps by whole blocks, so the added one is found again only if the text before it
  // is a multiple of 30 long.
  return blocks + packed;
}

// Seven slots of two and six zeros make 20 characters, the least that the unpacking accepts. The
// opening ends give twelve zeros, "99" and six more zeros.
QString PackGlassRangeEnds(const std::array<int, kGlassRanges>& ends, const QString& field) {
  SlotWriter packed;
  for (const int end : ends) packed.Number(end, "00", field);
  return packed.Literal("000000").Packed();
}

std::array<int, kGlassRanges> UnpackGlassRangeEnds(const QString& packed) {
  SlotReader slots(OrZeros(packed, 20, 22));
  std::array<int, kGlassRanges> ends = {};
  for (int& end : ends) end = slots.Integer("00");
  return ends;
}

// Seven slots of five and fifteen zeros make 50 characters; an id above 99999 has no room in its
// slot.
QString PackGlassRangeBeads(const std::array<int, kGlassRanges>& beads, const QString& field) {
  SlotWriter packed;
  for (const int bead : beads) packed.Number(bead, "00000", field);
  return packed.Literal(QString(15, '0')).Packed();
}

std::array<int, kGlassRanges> UnpackGlassRangeBeads(const QString& packed) {
  SlotReader slots(OrZeros(packed, 50, 54));
  std::array<int, kGlassRanges> beads = {};
  for (int& bead : beads) bead = slots.Integer("00000");
  return beads;
}

QString PackDesignRows(const DesignRowValues& values, bool signed_values,
                       const QStringList& names) {
  SlotWriter packed;
  WriteRows(packed, values, signed_values, names);
  return packed.Packed();
}

DesignRowValues UnpackDesignRows(const QString& packed) {
  SlotReader slots(OrZeros(packed, kRowsWidth, kRowsWidth));
  return ReadRows(slots);
}

QString PackDesignRowsAndDigits(const DesignRowValues& values, const DesignRowDigits& digits,
                                const QStringList& names, const QStringList& digit_names) {
  SlotWriter packed;
  WriteRows(packed, values, false, names);
  for (int row = 0; row < kDesignRows; ++row)
    packed.Number(digits[row], "0", digit_names.value(row));
  return packed.Literal("00").Packed();
}

std::pair<DesignRowValues, DesignRowDigits> UnpackDesignRowsAndDigits(const QString& packed) {
  SlotReader slots(OrZeros(packed, kRowsAndDigitsWidth, kRowsAndDigitsWidth));
  const DesignRowValues values = ReadRows(slots);
  DesignRowDigits digits = {};
  for (int& digit : digits) {
    const int read = slots.Integer("0");
    // Applies to a short text too: its zeros give values of 0 but digits of 1.
    digit = read >= 1 && read <= 9 ? read : 1;
  }
  return {values, digits};
}

// The ten zeros stand where the other 50-character texts keep their digits, which is why the
// unpacking tests for the same width.
QString PackDesignCharges(const DesignRowValues& values, const QStringList& names) {
  SlotWriter packed;
  WriteRows(packed, values, false, names);
  return packed.Literal(QString(10, '0')).Packed();
}

DesignRowValues UnpackDesignCharges(const QString& packed) {
  SlotReader slots(OrZeros(packed, kRowsAndDigitsWidth, kRowsAndDigitsWidth));
  return ReadRows(slots);
}

}  // namespace lumivar
