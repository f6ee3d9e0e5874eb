#include "glazing/glazing_types.h"

#include "core/form_helpers.h"
#include "core/program_state.h"
#include "glazing/glass_record.h"

namespace lumivar {

QString DefaultGlazingTypeName(int type) { return "Τύπος υάλωσης " + QString::number(type); }

QStringList LoadGlazingTypeNames() {
  QStringList names;
  for (int type = 1; type <= kGlazingTypes; ++type) names << DefaultGlazingTypeName(type);
  const Query all = Query(kGlazingTypeTable)
                        .Columns({"Anak_Psalidi"})
                        .Where("ID between ? and ?", 1, kGlazingTypes);
  for (const Record& row : MainConnection().Open(all)) {
    const QString name = row.Text("Anak_Psalidi");
    if (!name.isEmpty()) names[row.Id() - 1] = name;
  }
  return names;
}

void RenameGlazingType(int type, const TextBox& name) {
  Record row = MainConnection().Get(kGlazingTypeTable, type);
  Store(row["Anak_Psalidi"], name);
  row.Update();
}

}  // namespace lumivar
