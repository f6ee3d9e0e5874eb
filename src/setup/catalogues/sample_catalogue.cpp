/*
 * Writes the sample catalogue in one transaction, so a throw from a step skips the commit. The
 * order of the calls matters: glass rows must exist before the companies, whose series find them
 * by code through `IdOf`. The `Suppliers` from that step then carry the company data to later
 * writers.
 */
#include "setup/catalogues/sample_catalogue.h"

#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {

// Takes the first match, so codes should be unique within a table. An unknown code throws here,
// before an empty reference can be stored.
int IdOf(const Connection& database, const char* table, const QString& code,
         const char* condition) {
  const std::optional<Record> row = database.First(Query(table).Where(condition, code));
  if (!row) throw Error("The sample catalogue has no %1 in %2.", {code, table});
  return row->Id();
}

void Fill(const Connection& database) {
  Transaction transaction(database);
  WriteRates(database);
  WriteGlass(database);
  const Suppliers suppliers = WriteCompanies(database);
  WriteDrivesAndAxles(database, suppliers);
  WriteAccessories(database, suppliers);
  WriteGlazing(database);
  WriteOfferMaterials(database, suppliers);
  WriteStructureSets(database, suppliers);
  WriteProfiles(database, suppliers);
  WriteKindData(database);
  WriteDoorAdditions(database, suppliers);
  WriteMechanisms(database);
  WriteCuttingMachines(database);
  WriteShutterParts(database, suppliers);
  WritePanels(database);
  WriteNets(database, suppliers);
  WriteSpecialConstructions(database);
  WriteSeriesHardware(database, suppliers);
  transaction.Commit();
}

}  // namespace lumivar::sample_catalogue
