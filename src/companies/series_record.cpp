/*
 * Converts a series between SeriesRecord and a text of fixed-width fields without separators. Only
 * its position identifies a field, so the encoder and the decoder must go through the same fields
 * in the same order and widths. RebuildSeriesRecord uses the encoder to turn a bare name into a
 * record.
 */
#include "companies/series_record.h"

#include "core/translation.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {

// The position in the list is the stored code, so reordering would relabel existing records; the
// three numbered captions are codes 5 to 7.
QStringList CornerJointCaptions() {
  const QString other = Translate("Alli");
  return {"- " + Translate("Gonia") + " -",
          Translate("Pressaristi"),
          Translate("Vidoti"),
          Translate("Xyti"),
          Translate("Epipedotitas"),
          other + "1",
          other + "2",
          other + "3"};
}

QString EncodeSeriesRecord(const SeriesRecord& series) {
  return SlotWriter()
      .Flag(series.active)
      .Text(series.name, SeriesRecord::kNameWidth, "~Onomasia")
      .Number(static_cast<int>(series.type), "0", "~Eidos")
      .Number(series.surcharge, "000", "~prosayxisi axias %")
      .Number(series.gap_axis_class, "0", "~aeras")
      .Flag(series.mechanism_system == 1)
      .Number(series.initial_glass, "000", "~tzami arxiko")
      .Number(series.joint, "00.0", "~kolisi")
      .Number(series.window_overlap, "00.0", "~Parathyra")
      .Number(series.door_overlap, "00.0", "~Exoportes")
      .Number(series.glass_gap, "00.0", "~aeras tzamiou")
      .Number(series.hardware_gap, "00.0", "~aeras")
      .Number(series.gap_without_sill, "00.0", "~Keno xoris katokasi")
      .Number(series.order, "00", "~Seira")
      .Number(series.uf, "0.00", "Uf")
      .Flag(series.groove_depth == 1)
      .Number(series.corner_joint, "0", "~Gonia")
      .Number(series.lock, "00", "lock")
      .Packed();
}

SeriesRecord DecodeSeriesRecord(const QString& record) {
  SlotReader slots(record);
  // Each call moves the reader on, and a braced initialiser is evaluated from left to right, so
  // this order is what matches the stored one.
  return {.active = slots.Flag(),
          .name = slots.Text(SeriesRecord::kNameWidth),
          .type = static_cast<SeriesType>(slots.Integer("0")),
          .surcharge = slots.Integer("000"),
          .gap_axis_class = slots.Integer("0"),
          .mechanism_system = slots.Flag(),
          .initial_glass = slots.Integer("000"),
          .joint = slots.Number("00.0"),
          .window_overlap = slots.Number("00.0"),
          .door_overlap = slots.Number("00.0"),
          .glass_gap = slots.Number("00.0"),
          .hardware_gap = slots.Number("00.0"),
          .gap_without_sill = slots.Number("00.0"),
          .order = slots.Integer("00"),
          .uf = slots.Number("0.00"),
          .groove_depth = slots.Flag(),
          .corner_joint = slots.Integer("0"),
          .lock = slots.Integer("00")};
}

QString RebuildSeriesRecord(const QString& stored) {
  constexpr int kShortestRecord = 60;
  constexpr int kDefaultLength = 65;
  if (Len(stored) >= kShortestRecord) return stored;
  const SeriesRecord series = {.active = !stored.isEmpty(),
                               .name = Left(stored, SeriesRecord::kNameWidth)};
  // Cutting 73 characters to 65 drops uf, groove depth, corner joint and lock, which then decode
  // as 0. The result must reach past character 63, because RecordParts::Completed fills short
  // records from it.
  return Left(EncodeSeriesRecord(series), kDefaultLength);
}

}  // namespace lumivar
