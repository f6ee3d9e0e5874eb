#pragma once

#include "setup/catalogues/catalogue_writer.h"

// What the files of the sample catalogue share.

namespace lumivar::sample_catalogue {

/// The `ID`s of its rates.
enum { kDollar = 2, kPound, kFranc };
enum { kCashDiscount = 2, kQuantityDiscount, kPartnerDiscount, kClearanceDiscount };

struct Suppliers {
  NewCompany aluminium;
  NewCompany pvc;
  NewCompany wood;  ///< switched off
  NewCompany shutters;
  NewCompany nets;
};

/// The numbers of the aluminium company's series.
enum {
  kHingedSeries = 1,
  kThermalHingedSeries,
  kSlidingSeries,
  kThermalSlidingSeries,
  kLiftSlideSeries,
  kHeavyDutySeries,
  kHingedWithLouvresSeries,
  kLouvreSeries,
  kFoldingDoorSeries,
  kTypeSSeries,
  kDiscontinuedHingedSeries,
};

/// The `ID` of the row with this code. Codes are unique in each table of the sample.
int IdOf(const Connection& database, const char* table, const QString& code,
         const char* condition = "Kodikos = ?");

// In the order in which they run: each names rows that those before it wrote.
void WriteRates(const Connection& database);
void WriteGlass(const Connection& database);
Suppliers WriteCompanies(const Connection& database);
void WriteDrivesAndAxles(const Connection& database, const Suppliers& suppliers);
void WriteAccessories(const Connection& database, const Suppliers& suppliers);
/// A built-up glass and two glazing bars, of the accessories written before.
void WriteGlazing(const Connection& database);
void WriteOfferMaterials(const Connection& database, const Suppliers& suppliers);
void WriteStructureSets(const Connection& database, const Suppliers& suppliers);
void WriteProfiles(const Connection& database, const Suppliers& suppliers);
void WriteKindData(const Connection& database);
void WriteDoorAdditions(const Connection& database, const Suppliers& suppliers);
void WriteMechanisms(const Connection& database);
void WriteShutterParts(const Connection& database, const Suppliers& suppliers);
void WritePanels(const Connection& database);
void WriteNets(const Connection& database, const Suppliers& suppliers);
void WriteSpecialConstructions(const Connection& database);
void WriteSeriesHardware(const Connection& database, const Suppliers& suppliers);

}  // namespace lumivar::sample_catalogue
