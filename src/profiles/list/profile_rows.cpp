#include "profiles/list/profile_rows.h"

#include "core/form_helpers.h"
#include "core/program_state.h"
#include "platform/values/number.h"

namespace lumivar {
namespace {

QString NumberCell(const Value& value, std::string_view mask) {
  if (const auto* single = std::get_if<float>(&value.Held())) return Format(*single, mask);
  const std::optional<double> number = value.ToNumber();
  return number ? Format(*number, mask) : QString();
}

QStringList CellsOf(const Record& profile) {
  using namespace profile_column;
  return {Format(profile[kId].ToInteger(), "00000"),
          FieldText(profile[kCode]),
          FieldText(profile[kDescription]),
          NumberCell(profile[kDimensionA], "0.00"),
          NumberCell(profile[kDimensionB], "0.00"),
          NumberCell(profile[kWeight], "0"),
          NumberCell(profile[kLength], "0"),
          profile[kDefault].ToBool() ? QStringLiteral("1") : QStringLiteral("0")};
}

}  // namespace

Query ProfileListQuery(const ProfileFilter& filter) {
  Query query("PROFIL");
  query.Columns({"Kodikos", "Perigrafi", "Dia1", "Dia2", "GrM", "Mikos", "Proepilogi"})
      .Where("Etairia = ? and Katigoria = ? and EidosProfil = ?", filter.company, filter.catalogue,
             filter.kind);
  if (filter.catalogue == CatalogueKind::kProfiles) {
    query.Where("EidosKoufomatos = ?", filter.window_system);
  }
  if (filter.series != 0) {
    // A mask that is short of its full length puts the profile in no series.
    query.Where("substr(trim(seires), ?, 1) = '1' and length(trim(seires)) >= ?", filter.series,
                kMostSeries);
  }
  return query;
}

std::vector<QStringList> ReadProfileRows(const ProfileFilter& filter) {
  std::vector<QStringList> rows;
  MainConnection().ForEach(ProfileListQuery(filter),
                           [&](const Record& profile) { rows.push_back(CellsOf(profile)); });
  return rows;
}

}  // namespace lumivar
