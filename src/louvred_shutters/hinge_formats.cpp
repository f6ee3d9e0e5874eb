#include "louvred_shutters/hinge_formats.h"

#include "platform/values/error.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kShortestLampasMask = 2;
constexpr int kShortestValues = 6;

}  // namespace

QString PackLampasMask(const LampasMask& mask) {
  SlotWriter writer;
  for (const bool flag : mask) writer.Flag(flag);
  return writer.Packed();
}

LampasMask UnpackLampasMask(const QString& packed) {
  LampasMask mask;
  if (Len(packed) < kShortestLampasMask) {
    mask.fill(true);
    return mask;
  }
  SlotReader reader(packed);
  for (bool& flag : mask) flag = reader.Flag();
  return mask;
}

QString PackHingeValues(const HingeValues& values, const std::array<QString, 5>& fields) {
  SlotWriter writer;
  for (size_t k = 0; k < values.size(); ++k) {
    // A mask takes a minus sign in place of a digit.
    if (values[k] < 0) throw OutOfRange(fields[k], "0", "99");
    writer.Number(values[k], "00", fields[k]);
  }
  return writer.Packed();
}

HingeValues UnpackHingeValues(const QString& packed) {
  HingeValues values = {};
  if (Len(packed) < kShortestValues) return values;
  SlotReader reader(packed);
  for (int& value : values) value = reader.Integer("00");
  return values;
}

}  // namespace lumivar
