#include "louvred_shutters/type_quantities.h"
#include "setup/catalogues/sample_parts.h"

// The rolling-shutter boxes and the louvred-shutter parts of the sample.

namespace lumivar::sample_catalogue {
namespace {

void WriteLouvredShutterAccessories(const Connection& database, const Suppliers& suppliers) {
  const struct {
    const char* code;
    const char* description;
    double price;
    TypeQuantities pieces;
    int currency = kEuro;
  } rows[] = {
      {"PZ-101", "Κλειδαριά πατόπορτας πατζουριού", 6.8, {0, 1, 1, 0, 1}},
      {"PZ-204", "Μάνταλο οριζόντιο", 2.4, {2, 2, 4, 4, 2}},
      {"PZ-310", "Στοπ ανοίγματος τοίχου", 1.15, {2, 2, 3, 4, 12}, kDollar},
  };
  for (const auto& row : rows) {
    WriteRow(database.AddNew("Pantz_Exartimata"), {{"Etairia", suppliers.aluminium.id},
                                                   {"onoma", row.description},
                                                   {"Kodikos", row.code},
                                                   {"Store", QString(row.code).remove('-')},
                                                   {"Axia", row.price},
                                                   {"Domika", PackTypeQuantities(row.pieces)},
                                                   {"Nomisma", row.currency},
                                                   {"Ekptosi", kNoDiscount}});
  }
}

}  // namespace

void WriteShutterParts(const Connection& database, const Suppliers& suppliers) {
  WriteLouvredShutterAccessories(database, suppliers);
}

}  // namespace lumivar::sample_catalogue
