// The sample's rates, companies, series and colours.

#include "core/rates.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

// The scale of `value` depends on `kind`: a currency holds a rate such as 1.17, a discount holds
// whole percent, so 18 stands for "18%".
struct Rate {
  RateKind kind;
  int id;
  const char* symbol;
  const char* description;
  double value;
};

// The ids are fixed constants because other writers store them directly, for example
// `kQuantityDiscount` in built-up glass and `kDollar` in a net axle. `kEuro` and `kNoDiscount` are
// also used there but have no row in this table.
constexpr Rate kRates[] = {
    {RateKind::kCurrencies, kDollar, "$", "Δολάριο ΗΠΑ", 0.92},
    {RateKind::kCurrencies, kPound, "£", "Λίρα Αγγλίας", 1.17},
    {RateKind::kCurrencies, kFranc, "CHF", "Φράγκο Ελβετίας", 1.0425},
    {RateKind::kDiscounts, kCashDiscount, "5%", "Πληρωμή μετρητοίς", 5},
    {RateKind::kDiscounts, kQuantityDiscount, "10%", "Παραγγελία κιβωτίου", 10},
    {RateKind::kDiscounts, kPartnerDiscount, "18%", "Ετήσια συμφωνία", 18},
    {RateKind::kDiscounts, kClearanceDiscount, "35%", "Εκποίηση αποθέματος", 35},
};

// Gives a series the sample's common overlaps and gaps. A caller that omits `uf` and `glass`
// leaves both at 0, as the louvred shutter "Απόσκιο 40" does.
SeriesRecord Series(const QString& name, SeriesType type, double uf = 0, int glass = 0) {
  return {.active = true,
          .name = name,
          .type = type,
          .initial_glass = glass,
          .window_overlap = 6,
          .door_overlap = 6,
          .glass_gap = 4,
          .hardware_gap = 11.5,
          .gap_without_sill = 8,
          .uf = uf,
          .corner_joint = 1};
}

// Works on its own copy, so it can wrap a call to `Series`. It must come after it, since it
// replaces the `corner_joint` of 1 set there with 0.
SeriesRecord Welded(SeriesRecord series) {
  series.joint = 3;
  series.corner_joint = 0;
  return series;
}

// An inactive series stays in the company's list and is passed on for writing like the others;
// just its flag differs.
SeriesRecord Discontinued(SeriesRecord series) {
  series.active = false;
  return series;
}

// For shutters and nets, whose series set no gaps or overlaps: the other members keep the defaults
// of `SeriesRecord`.
SeriesRecord Named(const QString& name) { return {.active = true, .name = name}; }

using enum SeriesType;

// The two arguments are row ids from the glass table. They are passed in because the database
// assigns them when the glass is added, so they can't be constants here.
NewCompany AluminiumCompany(int plain_glass, int energy_glass) {
  // The third value of a colour is a zero-based position in `colour_groups`: "Ιβουάρ" has 1, which
  // is "Έγχρωμο", and "Φυσική ανοδίωση" has 4, which is "Ανοδίωση". Reordering the groups would
  // move colours to another group. The last colour also lists two variants with codes of their
  // own.
  return {
      .id = 1,
      .name = "Κυανίτης Αλουμίνια",
      .details = "Βιομηχανική περιοχή, οικοδομικό τετράγωνο 14\r\nΠαραδόσεις Τρίτη και Παρασκευή",
      .series = {Series("Μελτέμι 45", kHinged, 5.6, plain_glass),
                 Series("Μελτέμι 62 θερμοδιακοπή", kHinged, 2.1, energy_glass),
                 Series("Γαρμπής 32", kSliding, 6.1, plain_glass),
                 Series("Γαρμπής 38 θερμοδιακοπή", kSlidingAndLiftSlide, 3.4, energy_glass),
                 Series("Λεβάντες 50 ανασηκούμενο", kLiftSlide, 2.8, energy_glass),
                 Series("Τραμουντάνα 120", kHeavyDuty, 3.1, energy_glass),
                 Series("Όστρια 52 με παντζούρι", kHingedWithLouvres, 3, plain_glass),
                 Series("Απόσκιο 40", kLouvredShutter),
                 Series("Σιρόκος 70 φυσούνα", kFoldingDoor, 2.6, energy_glass),
                 Series("Πουνέντες S", kTypeS, 5.8, plain_glass),
                 Discontinued(Series("Μελτέμι 40 (παλαιά)", kHinged, 5.9))},
      .colour_groups = {"Λευκό", "Έγχρωμο", "Σαγρέ", "Απομίμηση ξύλου", "Ανοδίωση"},
      .colours = {{"Λευκό γυαλιστερό", "100", 0, 6.4},
                  {"Ιβουάρ", "115", 1, 6.9},
                  {"Κυπαρισσί", "160", 1, 6.9},
                  {"Μπλε νησιώτικο", "150", 1, 6.9},
                  {"Ανθρακί σαγρέ", "270", 2, 7.4},
                  {"Καφέ σαγρέ", "280", 2, 7.4},
                  {"Χρυσή δρυς", "310", 3, 8.8},
                  {"Καρυδιά", "320", 3, 8.8},
                  {"Φυσική ανοδίωση", "400", 4, 7.9},
                  {"Διχρωμία, μέσα λευκό",
                   "500",
                   1,
                   8.2,
                   {{"Έξω ανθρακί", "570", "A570"}, {"Έξω χρυσή δρυς", "531", "A531"}}}}};
}

// Both series start with the same glass, and both go through `Welded`. The id continues the
// numbering of the aluminium company, as both leave `catalogue` at its default.
NewCompany PvcCompany(int glass) {
  return {.id = 2,
          .name = "Λευκάνθη Συνθετικά",
          .details = "Ελάχιστη παραγγελία: μία παλέτα",
          .material = NewCompany::kPvc,
          .series = {Welded(Series("Θαλπωρή 70", kHinged, 1.3, glass)),
                     Welded(Series("Θαλπωρή 76 συρόμενο", kSliding, 1.8, glass))},
          .colour_groups = {"Λευκό", "Επένδυση μίας όψης", "Επένδυση δύο όψεων"},
          .colours = {{"Λευκό", "10", 0, 3.1},
                      {"Δρυς έξω", "21", 1, 4.2},
                      {"Δρυς μέσα και έξω", "22", 2, 4.9},
                      {"Γκρι μέσα και έξω", "32", 2, 4.9}}};
}

// The company is disabled as a whole while its series keeps `active` true, which gives the sample
// a case where the two flags differ. The series names no initial glass, so that id is 0.
NewCompany WoodCompany() {
  return {.id = 3,
          .name = "Δρυμώνας Ξυλουργική",
          .details = "Η συνεργασία έχει διακοπεί",
          .material = NewCompany::kWood,
          .enabled = false,
          .series = {Series("Αρχοντικό 68", kHinged, 1.5)},
          .colour_groups = {"Άβαφο", "Βερνίκι"},
          .colours = {{"Άβαφο", "00", 0, 4.5}, {"Βερνίκι μελί", "12", 1, 5.6}}};
}

// Id 1 repeats that of the aluminium company, so a company id identifies a company only together
// with its `catalogue`. The net company relies on the same rule.
NewCompany ShutterCompany() {
  return {.catalogue = CatalogueKind::kRollingShutters,
          .id = 1,
          .name = "Ισκιάδα Ρολά",
          .details = "Τα μοτέρ έχουν εγγύηση πέντε ετών",
          .series = {Named("Επικαθήμενο 185"), Named("Εξωτερικό 165")},
          .colour_groups = {"Λευκό", "Έγχρωμο"},
          .colours = {{"Λευκό", "01", 0, 6.8}, {"Γκρι", "07", 1, 7.3}, {"Καφέ", "08", 1, 7.3}}};
}

NewCompany NetCompany() {
  return {.catalogue = CatalogueKind::kNets,
          .id = 1,
          .name = "Αραχνοΰφαντη Σίτες",
          .series = {Named("Κάθετη 42"), Named("Ανοιγόμενη πόρτα")},
          .colour_groups = {"Λευκό", "Έγχρωμο"},
          .colours = {{"Λευκό", "W", 0, 6.6}, {"Ασημί", "S", 1, 7.1}, {"Καφέ", "B", 1, 7.1}}};
}

}  // namespace

// The kind selects the table and the fixed id selects the row. `Get` is used here and not
// `AddNew`, because the ids that other writers store must match these rows.
void WriteRates(const Connection& database) {
  for (const Rate& rate : kRates) {
    WriteRow(database.Get(RateTableName(rate.kind), rate.id),
             {{"Symbolo", rate.symbol}, {"Perirafi", rate.description}, {"Isotimia", rate.value}});
  }
}

// Needs the rows of `WriteGlass`: without these two codes `IdOf` throws before a company is
// written.
Suppliers WriteCompanies(const Connection& database) {
  const int plain_glass = IdOf(database, "TZAMIA", "Y-4.12.4");
  const int energy_glass = IdOf(database, "TZAMIA", "Y-4.16.5E");
  // Writes a company and hands it back, so the `Suppliers` returned below describe the same data
  // that went to the database.
  const auto written = [&](const NewCompany& company) {
    WriteCompany(database, company);
    return company;
  };
  // A braced list is evaluated from left to right, so the companies are written in the order
  // shown. The PVC company gets the energy glass for both of its series.
  return {.aluminium = written(AluminiumCompany(plain_glass, energy_glass)),
          .pvc = written(PvcCompany(energy_glass)),
          .wood = written(WoodCompany()),
          .shutters = written(ShutterCompany()),
          .nets = written(NetCompany())};
}

}  // namespace lumivar::sample_catalogue
