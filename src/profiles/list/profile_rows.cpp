/*
 * Turns the choices of the profile list into one query and each record found into a row of display
 * texts. ReadProfileRows runs what ProfileListQuery builds and passes each record through CellsOf,
 * which reads the fields by position. The columns of the query, the enum profile_column and the
 * order of the cells must therefore change together.
 */
#include "profiles/list/profile_rows.h"

#include "core/form_helpers.h"
#include "core/program_state.h"
#include "platform/values/number.h"

namespace lumivar {
namespace {

QStringList CellsOf(const Record& profile) {
  using namespace profile_column;
  // The query delivers the ID ahead of the columns it names, so kCode = 1 is Kodikos. ID 42 shows
  // as 00042.
  return {Format(profile[kId].ToInteger(), "00000"),
          FieldText(profile[kCode]),
          FieldText(profile[kDescription]),
          FormatField(profile[kDimensionA], "0.00"),
          FormatField(profile[kDimensionB], "0.00"),
          FormatField(profile[kWeight], "0"),
          FormatField(profile[kLength], "0"),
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
  // Series count from 1, as substr does: series 3 tests the third character.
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
