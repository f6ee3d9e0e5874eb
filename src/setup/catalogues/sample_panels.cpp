// The sample's panel company with its panels, and a panel of slat profiles.

#include "panels/panel_record.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

constexpr int kCompany = 1;

struct Variant {
  const char* description;
  const char* code;
  std::array<double, 3> prices;  ///< in the first three price columns
};

struct Panel {
  PanelKind kind;
  const char* code;
  const char* description;
  float thickness;
  float u_value;
  std::vector<Variant> variants;
};

const Panel kPanels[] = {
    {PanelKind::kNormal,
     "ΠΝ-24",
     "Πάνελ λείο 24 mm",
     24,
     1.2f,
     {{"Λείο λευκό", "ΠΝ-24-01", {38.5, 46.2, 52}},
      {"Λείο ανάγλυφο", "ΠΝ-24-02", {41, 49.2, 55.5}}}},
    {PanelKind::kNormal,
     "ΠΝ-28Κ",
     "Πάνελ καθρέπτης 28 mm",
     28,
     1.05f,
     {{"Καθρέπτης ένας", "ΠΝ-28-01", {62, 74.4, 81}},
      {"Καθρέπτες δύο", "ΠΝ-28-02", {68, 81.6, 88}},
      {"Καθρέπτες τρεις", "ΠΝ-28-03", {73.5, 88.2, 95}}}},
    {PanelKind::kSide,
     "ΠΛ-24",
     "Πλαϊνό πάνελ 24 mm",
     24,
     1.2f,
     {{"Πλαϊνό λείο", "ΠΛ-24-01", {29, 34.8, 0}}}},
    {PanelKind::kShutter,
     "ΠΤ-20",
     "Πάνελ παντζουριού",
     20,
     1.6f,
     {{"Περσίδα", "ΠΤ-20-01", {45, 0, 0}}}},
};

NewFields VariantFields(const std::vector<Variant>& variants) {
  PanelVariantRows rows;
  for (int row = 0; row < std::ssize(variants); ++row) {
    rows[row].description = variants[row].description;
    rows[row].code = variants[row].code;
    rows[row].store_code = QString("A") + variants[row].code;
    for (int column = 0; column < 3; ++column)
      rows[row].prices[0][column] = variants[row].prices[column];
  }
  NewFields fields;
  for (const auto& [column, packed] :
       PackVariantRows(rows, [](int, const QString& name) { return name; })) {
    fields.emplace_back(column, packed);
  }
  return fields;
}

}  // namespace

void WritePanels(const Connection& database) {
  WriteRow(database.Get(kPanelCompanyTable, kCompany),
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
  for (const Panel& panel : kPanels) {
    NewFields fields = {{"Kodikos", panel.code},    {"Perirafi", panel.description},
                        {"Paxos", panel.thickness}, {"Axia", panel.u_value},
                        {"Etairia", kCompany},      {"Eidos", panel.kind},
                        {"Platos", 1200.0f},        {"Ypsos", 2400.0f},
                        {"PlatosMin", 300.0f},      {"YpsosMin", 300.0f},
                        {"NomID", kEuro},           {"EkpID1", kCashDiscount},
                        {"EkpID2", kNoDiscount}};
    const NewFields rows = VariantFields(panel.variants);
    fields.insert(fields.end(), rows.begin(), rows.end());
    WriteRow(database.AddNew(kPanelTable), fields);
  }

  NewFields slats = {{"Kodikos", "ΡΜ-100"},
                     {"Perirafi", "Ραμποτέ οριζόντιο 100 mm"},
                     {"Paxos", 20.0f},
                     {"Etairia", kSlatPanelCompany},
                     {"Eidos", PanelKind::kNormal},
                     {"NomID", IdOf(database, "PROFIL", "K-4563")},
                     {"EkpID1", 0},
                     {"EkpID2", kSlatPanelMark}};
  const NewFields rows = VariantFields({{"Ραμποτέ λευκό", "ΡΜ-100-01", {58, 0, 0}}});
  slats.insert(slats.end(), rows.begin(), rows.end());
  WriteRow(database.AddNew(kPanelTable), slats);
}

}  // namespace lumivar::sample_catalogue
