// The sample's special mechanisms, sliding and folding-door settings, guide rails and locks.

#include "core/material_line.h"
#include "mechanisms/mechanism_formats.h"
#include "platform/values/number.h"
#include "series_hardware/packed_columns.h"
#include "setup/catalogues/sample_parts.h"

namespace lumivar::sample_catalogue {
namespace {

constexpr int kAtlas = 1;  // the main mechanism company

struct NewSpecial {
  QString name;
  int kind;  ///< 0 to 5
  QString code;
  float price;
  std::vector<std::pair<int, int>> pieces = {};  ///< category and pieces
  QString series = QString(40, '1');
  int group = 0;
  int member = 0;
};

void WriteSpecial(const Connection& database, const char* table, int company,
                  const NewSpecial& special) {
  Record row = database.AddNew(table);
  CategoryPieces pieces{};
  for (const auto& [category, count] : special.pieces) pieces[category] = count;
  VariantCodes codes{};
  codes[0] = special.code;
  VariantPrices prices{};
  prices[0] = special.price;
  row["EtairiaMix"] = kAtlas;
  row["EtairiaPRO"] = company;
  row["SeiraProf"] = special.series;
  row["EidosSpe"] = special.kind;
  row["onoma"] = special.name;
  row["Kodikos"] = special.code;
  row["Axia"] = special.price;
  row["NomID"] = 1;
  row["EkpID"] = 1;
  row["Temaxia"] = PackCategoryPieces(pieces, "pieces");
  row["TemaxiaGiaF2"] = PackModePieces({}, "modes");
  row["XRKodikos"] = PackVariantCodes(codes, "codes");
  row["XRStore"] = PackVariantCodes({}, "store codes");
  row["XRAxia"] = PackVariantPrices(prices, "prices");
  row["ProfilKatig"] = PackGapAxisClasses({true, true, true, true, true, true});
  for (const char* flag : {"Constant", "Variable", "ProsTaMesa", "ProsTaExo", "KatokasiNai",
                           "KatokasiOxi", "Vathos15", "Vathos75"}) {
    row[flag] = true;
  }
  row["Omada"] = special.group;
  row["SeOmadaAA"] = special.member;
  row.Update();
}

QString Line(const QString& description, const QString& code, float price, int currency = 1,
             int discount = 1, int quantity = 0) {
  return PackMaterialLine({.description = description,
                           .code = code,
                           .price = price,
                           .currency = currency,
                           .discount = discount,
                           .quantity = quantity});
}

void WriteGuide(const Connection& database, int kind, const QString& name, const QString& code,
                float price) {
  Record guide = database.AddNew("Odigoi");
  guide["Eidos"] = kind;
  guide["Etairia"] = kAtlas;
  guide["onoma"] = name;
  guide["AfaiKato"] = 1.5f;
  guide["AfaiPano"] = 2.0f;
  QString lengths;
  for (int length = 1; length <= 12; ++length) lengths += Format(length * 500, "0000");
  guide["Eos12"] = lengths;
  for (const char* column : {"Eos12DB", "Eos12DC", "Eos12DS", "Eos12UB", "Eos12UC", "Eos12US"}) {
    QString lines;
    for (int length = 1; length <= 12; ++length) {
      lines +=
          Line("#" + name + "#", code + "-" + QString::number(length), price * length, 1, 1, 1);
    }
    guide[column] = lines;
  }
  if (kind == 1) guide["ExeiVW"] = "111111000000";
  guide.Update();
}

}  // namespace

void WriteSeriesHardware(const Connection& database, const Suppliers& suppliers) {
  const int aluminium = suppliers.aluminium.id;
  const std::optional<Record> group =
      database.First(Query("My_MixOmades").Where("onoma = ?", QString("Κρυφός μηχανισμός")));
  const int group_id = group ? group->Id() : 0;
  for (const NewSpecial& special : {
           NewSpecial{"Αντίκρισμα απλό", 0, "ST-01", 1.8f},
           NewSpecial{"Αντίκρισμα ασφαλείας",
                      1,
                      "ST-02",
                      3.4f,
                      {},
                      "1100000000000000000000000000000000000000"},
           NewSpecial{"Κλείστρο ανοιγοανακλινόμενου", 4, "SP-10", 12.5f, {{0, 2}, {1, 1}}},
           NewSpecial{"Κρυφός μηχανισμός ειδικός",
                      5,
                      "SP-K1",
                      22,
                      {{0, 1}, {11, 1}},
                      QString(40, '1'),
                      group_id,
                      1},
       }) {
    WriteSpecial(database, "My_MixSpecial", aluminium, special);
  }
  for (const NewSpecial& special : {
           NewSpecial{"Αντίκρισμα συρόμενου", 0, "SS-01", 2.1f},
           NewSpecial{"Ράουλο ειδικό", 5, "SS-20", 9.6f, {{0, 4}, {14, 2}}},
       }) {
    WriteSpecial(database, "My_SyMixSpecial", aluminium, special);
  }

  Record sliding = database.Get("Syromena", aluminium);
  const QString no_description(MaterialLine::kDescriptionWidth, QChar(0));
  sliding["PaniString"].AssignPacked(Line(no_description, "NET-60", 14.2f), SlidingSettingLine());
  sliding["Temp01"].AssignPacked(Line(no_description, "SP-SL", 3.1f), SlidingSettingLine());
  sliding["MaxParathyro"] = 2400;
  sliding.Update();

  Record folding = database.Get("PROM_ROL", aluminium);
  QString options = QString(40, '0') + "XXXXXYYYYY";
  options[kFoldingDoorSeries - 1] = '1';
  folding["Etairia"] = options;
  QString values = QString(240, '0') + "ZZZZZYYYYY";
  values.replace(3 * kFoldingDoorSeries - 3, 3, "125");
  values.replace(120 + 3 * kFoldingDoorSeries - 3, 3, "080");
  folding["DataEt"] = values;
  folding.Update();

  WriteGuide(database, 1, "Οδηγός ανακλινόμενου", "GD-T", 4.5f);
  WriteGuide(database, 2, "Οδηγός φυσούνας", "GD-F", 6);

  Record lock = database.AddNew("Kleidaries");
  lock["onoma"] = "Κλειδαριά 25 απλή";
  lock["Etairia"] = kAtlas;
  lock["Aplo1"] = Line("Κλειδαριά 25 απλή", "LK-25", 18);
  lock["Aplo2"] = Line("Κύλινδρος", "LK-C1", 7.5f);
  for (const char* column : {"Aplo3", "Aplo4", "Aplo5", "Aplo6"}) lock[column] = Line("", "", 0);
  lock["AntikrNum"] = 2;
  lock["BidesMono"] = 8;
  lock["BidesDif"] = 12;
  lock["Energo"] = true;
  lock.Update();
  Record accessory = database.AddNew("Kleid_H1");
  accessory["KleidiID"] = lock.Id();
  accessory["KleidiAA"] = 12;
  accessory["EtairiaPRO"] = aluminium;
  accessory["SeiraPRO"] = 0;
  accessory["KoinoTEXT"] = Line("Αντίκρισμα δεξί", "LK-S1", 2.2f, 0, 0);
  accessory["MySeires"] = "";
  accessory.Update();

  Record company = database.Get("ETAIRIES_PROFIL", aluminium);
  company["Sxolia"] =
      QString(40, '1') + "1110000000" + QString(30, '0') + QString(40, '1') + QString(30, '0');
  company.Update();
}

}  // namespace lumivar::sample_catalogue
