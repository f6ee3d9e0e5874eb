// The sample's panel companies with a panel of each kind, and two panels of slat profiles.

#include "panels/panel_record.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

// Used both as row ids of the panel companies and in the `Etairia` column of their panels, which
// ties the two together. Slat panels use `kSlatPanelCompany` instead.
constexpr int kCompany = 1;
constexpr int kSecondCompany = 2;

// A shorter price list is filled up with zeros: `{58}` gives 58, 0 and 0.
struct Variant {
  const char* description;
  const char* code;
  std::array<double, 3> prices;  ///< in the first three price columns
};

// `default_variant` is a zero-based position in `variants`: the value 1 of "ΠΝ-28Κ" picks
// "Καθρέπτες δύο". It must stay below the number of variants.
struct Panel {
  int company;
  PanelKind kind;
  const char* code;
  const char* description;
  float thickness;
  float u_value;
  std::vector<Variant> variants;
  int default_variant = 0;
};

// The price positions match the company's price columns. The second company names one column, so
// its variants have a price in the first position and 0 in the others.
const Panel kPanels[] = {
    {kCompany,
     PanelKind::kNormal,
     "ΠΝ-24",
     "Πάνελ λείο 24 mm",
     24,
     1.2f,
     {{"Λείο λευκό", "ΠΝ-24-01", {38.5, 46.2, 52}},
      {"Λείο ανάγλυφο", "ΠΝ-24-02", {41, 49.2, 55.5}}}},
    {kCompany,
     PanelKind::kNormal,
     "ΠΝ-28Κ",
     "Πάνελ καθρέπτης 28 mm",
     28,
     1.05f,
     {{"Καθρέπτης ένας", "ΠΝ-28-01", {62, 74.4, 81}},
      {"Καθρέπτες δύο", "ΠΝ-28-02", {68, 81.6, 88}},
      {"Καθρέπτες τρεις", "ΠΝ-28-03", {73.5, 88.2, 95}}},
     1},
    {kCompany,
     PanelKind::kSide,
     "ΠΛ-24",
     "Πλαϊνό πάνελ 24 mm",
     24,
     1.2f,
     {{"Πλαϊνό λείο", "ΠΛ-24-01", {29, 34.8, 0}}}},
    {kCompany,
     PanelKind::kSmallBoard,
     "ΤΜ-18",
     "Ταμπλαδάκι πόρτας 18 mm",
     18,
     1.4f,
     {{"Ταμπλαδάκι λείο", "ΤΜ-18-01", {16.5, 19.8, 23}},
      {"Ταμπλαδάκι με αυλάκια", "ΤΜ-18-02", {18, 21.6, 25}}}},
    {kCompany,
     PanelKind::kShutter,
     "ΠΤ-20",
     "Πάνελ παντζουριού",
     20,
     1.6f,
     {{"Περσίδα", "ΠΤ-20-01", {45, 0, 0}}}},
    {kSecondCompany,
     PanelKind::kNormal,
     "ΞΠ-32",
     "Ξύλινο πάνελ δρυς 32 mm",
     32,
     1.8f,
     {{"Δρυς βερνικωμένη", "ΞΠ-32-01", {96, 0, 0}}, {"Δρυς άβαφη", "ΞΠ-32-02", {82, 0, 0}}}},
};

// Lays the variants out as rows from the top and packs them into the columns of a panel row. The
// rows that aren't filled keep their initial values. There must be no more variants than
// `PanelVariantRows` has rows.
NewFields VariantFields(const std::vector<Variant>& variants) {
  PanelVariantRows rows;
  for (int row = 0; row < std::ssize(variants); ++row) {
    rows[row].description = variants[row].description;
    rows[row].code = variants[row].code;
    // The store code is the variant's code with an "A" in front, so "ΠΝ-24-01" becomes
    // "AΠΝ-24-01".
    rows[row].store_code = QString("A") + variants[row].code;
    for (int column = 0; column < 3; ++column)
      rows[row].prices[0][column] = variants[row].prices[column];
  }
  NewFields fields;
  // The callback can rename a column; here it returns the name as it is, so the packed values go
  // under their default names.
  for (const auto& [column, packed] :
       PackVariantRows(rows, [](int, const QString& name) { return name; })) {
    fields.emplace_back(column, packed);
  }
  return fields;
}

/// The company's fields as its screen stores them: the price columns and colours that it does not
/// name are empty.
void WritePanelCompany(const Connection& database, int id, const NewFields& fields) {
  // Starts with empty texts and appends the given fields, so a column such as `Stili1` can occur
  // twice. The given value has to come last to replace the empty one.
  NewFields all;
  for (int column = 1; column <= kPriceColumns; ++column)
    all.emplace_back(QString("Stili%1").arg(column), "");
  // Neither caller names an `Xroma` colour, so the six stay empty for both companies. The
  // `XromaEpiva` columns are different ones.
  for (int colour = 1; colour <= 6; ++colour) all.emplace_back(QString("Xroma%1").arg(colour), "");
  all.insert(all.end(), fields.begin(), fields.end());
  WriteRow(database.Get(kPanelCompanyTable, id), all);
}

}  // namespace

void WritePanels(const Connection& database) {
  // The charge kind says how to read the number beside it: 12 is a percentage for the second price
  // column, 25 an amount for the third. The first column has no charge.
  WritePanelCompany(database, kCompany,
                    {{"onoma", "Θερμοπάνελ"},
                     {"stoixeia", "Πάνελ πόρτας αλουμινίου"},
                     {"Enable", true},
                     {"Stili1", "Λευκό"},
                     {"Stili2", "Έγχρωμο"},
                     {"EidosXreosis2", static_cast<int>(ChargeKind::kPercentage)},
                     {"XromaEpiva2a", 12.0f},
                     {"Stili3", "Απομίμηση ξύλου"},
                     {"EidosXreosis3", static_cast<int>(ChargeKind::kAmount)},
                     {"XromaEpiva3a", 25.0f}});
  WritePanelCompany(database, kSecondCompany,
                    {{"onoma", "Δρυάδα Ξυλοπάνελ"},
                     {"stoixeia", "Πάνελ εισόδου από μασίφ ξύλο, κατά παραγγελία"},
                     {"Enable", true},
                     {"Stili1", "Τιμή καταλόγου"}});
  for (const Panel& panel : kPanels) {
    // `Axia` holds the thermal value here, not a price as in the glass and net tables; the prices
    // are inside the packed variant columns. The size limits are the same for the whole sample,
    // with 300 as the minimum both ways.
    NewFields fields = {{"Kodikos", panel.code},
                        {"Perirafi", panel.description},
                        {"Paxos", panel.thickness},
                        {"Axia", panel.u_value},
                        {"Etairia", panel.company},
                        {"Eidos", panel.kind},
                        {"Proepilogi", panel.default_variant},
                        {"Platos", 1200.0f},
                        {"Ypsos", 2400.0f},
                        {"PlatosMin", 300.0f},
                        {"YpsosMin", 300.0f},
                        {"NomID", kEuro},
                        {"EkpID1", kCashDiscount},
                        {"EkpID2", kNoDiscount}};
    const NewFields rows = VariantFields(panel.variants);
    fields.insert(fields.end(), rows.begin(), rows.end());
    WriteRow(database.AddNew(kPanelTable), fields);
  }

  // Stored as 0 and 1 in `EkpID1`, so the order of the two names is part of the data.
  enum { kHorizontal, kVertical };
  const struct {
    const char* code;
    const char* description;
    int direction;
    Variant variant;
  } slat_panels[] = {
      {"ΡΜ-100", "Ραμποτέ οριζόντιο 100 mm", kHorizontal, {"Ραμποτέ λευκό", "ΡΜ-100-01", {58}}},
      {"ΡΜ-100Κ", "Ραμποτέ κάθετο 100 mm", kVertical, {"Ραμποτέ λευκό", "ΡΜ-100-02", {61}}},
  };
  // Slat panels share the table with ordinary panels but give three columns another meaning:
  // `NomID` holds a profile id instead of a currency, `EkpID1` the direction and `EkpID2` a mark
  // instead of discounts. Code that reads a panel must know which sort it has before using them.
  // The profile "K-4563" must already exist.
  for (const auto& panel : slat_panels) {
    NewFields slats = {{"Kodikos", panel.code},
                       {"Perirafi", panel.description},
                       {"Paxos", 20.0f},
                       {"Etairia", kSlatPanelCompany},
                       {"Eidos", PanelKind::kNormal},
                       {"Platos", 1200.0f},
                       {"Ypsos", 2400.0f},
                       {"NomID", IdOf(database, "PROFIL", "K-4563")},
                       {"EkpID1", panel.direction},
                       {"EkpID2", kSlatPanelMark}};
    // A slat panel has a single variant, wrapped in a list so that it is packed the same way as
    // the others.
    const NewFields rows = VariantFields({panel.variant});
    slats.insert(slats.end(), rows.begin(), rows.end());
    WriteRow(database.AddNew(kPanelTable), slats);
  }
}

}  // namespace lumivar::sample_catalogue
