/*
 * Converts the glass columns that need more than a plain read or write, and adds the column of
 * glazing types to an older table. Optical values and type flags are each packed into one text by
 * position, so the pack and unpack functions must keep the same order and widths.
 */
#include "glazing/glass_record.h"

#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kShortestOptical = 9;
// One short of a full mask, so a text that lacks a single character is still read; anything
// shorter counts as no mask.
constexpr int kShortestMask = kGlazingTypes - 1;
constexpr int kOlderGlassColumns = 23;
constexpr float kLargestEdgeCoefficient = 0.12f;
constexpr float kUsualEdgeCoefficient = 0.08f;

}  // namespace

QString PackGlassOpticalValues(const GlassOpticalValues& optical,
                               const std::array<QString, GlassOpticalValues::kCount>& names) {
  SlotWriter writer;
  for (int i = 0; i < GlassOpticalValues::kCount; ++i) {
    writer.Text(optical.values[i], GlassOpticalValues::kWidth, names[i], ' ');
  }
  return writer.Packed();
}

GlassOpticalValues UnpackGlassOpticalValues(const QString& packed) {
  GlassOpticalValues optical;
  if (Len(packed) < kShortestOptical) return optical;
  SlotReader reader(packed);
  // Raw, not Text: a blank inside a value is part of it.
  for (QString& value : optical.values) value = Trim(reader.Raw(GlassOpticalValues::kWidth));
  return optical;
}

QString PackGlazingTypeMask(const GlazingTypeMask& mask) {
  SlotWriter writer;
  for (int type = 0; type < kGlazingTypes; ++type) writer.Flag(mask[type]);
  return writer.Packed();
}

GlazingTypeMask UnpackGlazingTypeMask(const QString& packed) {
  GlazingTypeMask mask;
  const QString text = Trim(packed);
  if (Len(text) < kShortestMask) return mask;
  SlotReader reader(text);
  for (int type = 0; type < kGlazingTypes; ++type) mask[type] = reader.Flag();
  return mask;
}

float ClampEdgeCoefficient(const QString& text) {
  const std::optional<double> number = ParseNumber(text);
  if (!number || *number < 0) return 0;
  // Narrowed before the comparison: 0.12 as a float is slightly below 0.12 as a double, so
  // comparing the double would turn a typed 0.12 into 0.08. As it is, 0.12 is kept and 0.2 becomes
  // 0.08.
  const auto single = static_cast<float>(*number);
  return single > kLargestEdgeCoefficient ? kUsualEdgeCoefficient : single;
}

void UpgradeGlassTable(const Connection& database) {
  // The new record serves only to count the columns and is not stored. Once the column is added
  // the count no longer matches, so repeated calls do nothing.
  if (database.AddNew(kGlassTable).ColumnCount() != kOlderGlassColumns) return;
  database.RunScript("alter table TZAMIA add column SeKatig VARCHAR(50) collate nocase");
}

}  // namespace lumivar
