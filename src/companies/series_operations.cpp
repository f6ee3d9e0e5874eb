#include "companies/series_operations.h"

#include "companies/series_mask.h"
#include "companies/series_record.h"
#include "core/program_state.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

/// A series record, cut around the run of fields that the series of one type can share.
struct RecordParts {
  static constexpr int kSurchargeWidth = 3;
  static constexpr int kSharedWidth = 29;  // from the gap axis class to the gap without sill

  explicit RecordParts(const QString& record) {
    SlotReader reader(record);
    flag_and_name = reader.Raw(1 + SeriesRecord::kNameWidth);
    type = reader.Raw(1);
    surcharge = reader.Raw(kSurchargeWidth);
    shared = reader.Raw(kSharedWidth);
    rest = reader.Raw(reader.Remaining());
  }

  /// An old record may end inside the shared run; the default record supplies its end.
  static RecordParts Completed(const QString& record) {
    const RecordParts parts(record);
    if (Len(parts.shared) == kSharedWidth) return parts;
    return RecordParts(record + Mid(RebuildSeriesRecord({}), Len(record) + 1));
  }

  QString Packed() const { return flag_and_name + type + surcharge + shared + rest; }

  QString flag_and_name, type, surcharge, shared, rest;
};

}  // namespace

QStringList CopySeriesToSameType(QStringList records, int source) {
  const RecordParts model = RecordParts::Completed(records.at(source));
  for (QString& record : records) {
    RecordParts parts = RecordParts::Completed(record);
    if (parts.type != model.type) continue;
    parts.shared = model.shared;
    record = parts.Packed();
  }
  return records;
}

ProfileDeletion DeleteSeriesProfiles(CatalogueKind kind, int company, int series) {
  const Query profiles =
      Query("PROFIL").Columns({"seires"}).Where("Katigoria = ? and Etairia = ?", kind, company);
  ProfileDeletion count;
  for (Record& profile : MainConnection().Open(profiles)) {
    SeriesMask mask(Left(profile.Text("seires"), kMostSeries));
    if (Len(mask.Packed()) < kMostSeries || !mask.Has(series)) continue;
    if (mask == SeriesMask::Only(series)) {
      profile.Delete();
      ++count.deleted;
    } else {
      profile["seires"] = mask.Set(series, false).Packed();
      profile.Update();
      ++count.changed;
    }
  }
  return count;
}

}  // namespace lumivar
