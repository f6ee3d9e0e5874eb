#include "whole/database_check.h"

#include <QRegularExpression>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/suite_folder.h"
#include "platform/database/query.h"

namespace lumivar::test {
namespace {

/// A packed column, which is either Null or matches the pattern as a whole.
struct Layout {
  QStringList tables;
  QStringList columns;
  QString pattern;
  /// In SQL, for a column whose layout depends on the row.
  QString rows = "1";
};

QString Digits(int count) { return QString("[0-9]{%1}").arg(count); }
QString Flags(int count) { return QString("[01]{%1}").arg(count); }
QString Decimal(int whole, int decimals) { return Digits(whole) + ',' + Digits(decimals); }
/// Trimmed, and filled up on the right with something other than blanks.
QString Text(int width) { return QString("[^ ].{%1}[^ ]").arg(width - 2); }
QString Either(const QString& one, const QString& other) { return "(?:" + one + '|' + other + ')'; }
QString AnyNumberOf(const QString& slot) { return "(?:" + slot + ")*"; }
QString Slots(int count, const QString& slot) { return QString("(?:%1){%2}").arg(slot).arg(count); }

/// For runs so long that counting the slots would make the pattern too large to compile.
QString LongRun(int length, const QString& slot) {
  return QString("(?=.{%1}\\z)").arg(length) + AnyNumberOf(slot);
}

QStringList Numbered(const QString& stem, int first, int last) {
  QStringList names;
  for (int number = first; number <= last; ++number) names << stem + QString::number(number);
  return names;
}

std::vector<Layout> MakeLayouts() {
  const QString id = Digits(5);
  const QString price = Decimal(4, 2);

  // A series that was never shown in the editor ends after its 65th character, and the
  // import leaves an unused one empty.
  const QString series = Flags(1) + Text(29) + Digits(4) + "[0-5][01]" + Digits(3) +
                         Slots(6, Decimal(2, 1)) + Digits(2) +
                         Either(Decimal(1, 2) + "[01][0-7]" + Digits(2), "");
  const QStringList series_codes = {"KodeAnaSeira", "StoreAnaSeira"};
  const QStringList series_values = {"BarosSeirasProfil", "SynTim", "SynTimPatz"};
  const QStringList companies = {"ETAIRIES_PROFIL", "ETAIRIES_ROLLA", "ETAIRIES_SITES"};
  const QStringList colours = {"XROMATA_PROFIL", "XROMATA_ROLLA", "XROMATA_SITES"};

  const QString line_end = price + "0000" + Digits(5);
  const QString codes = Text(20) + Text(20);
  const QString line = Text(50) + codes + line_end;
  const QString structure_line = Digits(32) + "@DOMI#@{12}" + codes + line_end;
  const QString rolling_start = "(?=.{50}[01]@{19})" + AnyNumberOf(id) + "(?:@{5})*[01]@{19}";
  const QString structural = "Eidos in (42, 43)";
  const QString rolling = "Eidos between 81 and 84";

  const QString colour_slot = "@{50}" + codes + price + Digits(4) + "00000";
  const QString link = Digits(2) + "\\|" + Digits(6) + "\\|<0(?!00)" + Digits(2) + ">[-0-9]" +
                       Decimal(2, 1) + Flags(4) + "\\*" + Text(10) + Text(10) + "~{5}";
  const QString hook_value = Digits(2) + Either(Decimal(3, 1), '-' + Digits(4));
  const auto hinged = [](const QString& kinds) {
    return "(EidosKoufomatos = 1 and EidosProfil in (" + kinds + "))";
  };
  const auto sliding = [](const QString& kinds) {
    return "(EidosKoufomatos = 2 and EidosProfil in (" + kinds + "))";
  };

  // clang-format off
  return {
    {companies, Numbered("Seira", 1, 20), Either(series, "")},
    {{"ETAIRIES_PROFIL"}, Numbered("Seira", 21, 40), Either(series, "")},
    {companies, {"OmadesColor"}, Slots(10, Text(20))},

    {colours, {"MyCOmada"}, "[0-9]", "MyCOmada <> 199"},
    {colours.first(1), series_codes, Slots(40, Text(20))},
    {colours.last(2), series_codes, Slots(20, Text(20))},
    {colours.first(1), series_values, Slots(40, Decimal(6, 3))},
    {colours.last(2), series_values, Slots(20, Decimal(6, 3))},
    {colours, {"ColorlistPlus"}, LongRun(299 * 50, Text(50))},
    {colours, {"KodeListPlus", "StoreListPlus"}, LongRun(299 * 20, Text(20))},

    {{"ETAIRIES_PROFIL2"}, {"KenoKato"}, Slots(40, Decimal(2, 1))},
    {{"ETAIRIES_PROFIL2"}, {"PortaPano1", "PortaKato1", "PortaPano2", "PortaKato2"}, Slots(40, id)},

    {{"DIAFORA", "YlikaProsf"}, Numbered("YLIKO", 1, 8), line},
    {{"DIAFORA", "YlikaProsf"}, {"ETAIRIESPRO"}, Flags(99)},
    {{"DIAFORA"}, {"YLIKO1", "YLIKO2"}, structure_line, structural},
    {{"DIAFORA"}, {"Text3"}, AnyNumberOf(Digits(2)), structural},
    {{"DIAFORA"}, {"YLIKO1"}, rolling_start + Digits(6) + "0[01]@{12}" + line_end, rolling},
    {{"DIAFORA"}, {"YLIKO2"}, rolling_start + Text(20) + line_end, rolling},
    {{"DIAFORA"}, {"YLIKO8"}, "[01]@{49}" + codes + line_end},
    {{"DIAFORA"}, {"YLIKO9"}, Either("1{21}", '0' + Flags(20))},
    {{"YlikaProsf"}, {"KATASKEVES"}, Flags(24)},
    {{"M_GenExa"}, {"Eos12LB", "Eos12RB"}, Slots(16, Decimal(3, 1))},
    {{"M_GenExa"}, {"Eos12LC"}, Slots(2, Decimal(3, 1))},
    {{"R_Ylika"}, {"seires"}, Flags(20)},

    {{"PROFIL"}, {"seires"}, Flags(40)},
    {{"PROFIL"}, {"seires"}, Flags(20) + "0{20}", "Katigoria <> 0"},
    {{"PROFIL"}, {"KATASKEVES"}, Flags(10)},
    {{"PROFIL"}, {"Xromata"}, LongRun(100 * 106, colour_slot)},
    {{"PROFIL"}, {"MaziTou"}, AnyNumberOf(link)},
    {{"PROFIL"}, {"AdData50"}, Flags(3) + Decimal(2, 1) + "0{10}", hinged("1")},
    {{"PROFIL"}, {"AdData50"}, Flags(3) + "0{10}", hinged("2, 9")},
    {{"PROFIL"}, {"AdData50"}, "[0-4]" + Flags(2) + id + "0{5}", hinged("5") + " or " + sliding("3")},
    {{"PROFIL"}, {"AdData50"}, Flags(2), hinged("7") + " or " + sliding("8")},
    {{"PROFIL"}, {"AdData50"}, Slots(3, id) + "[0-3]" + Decimal(2, 1), sliding("1")},
    {{"PROFIL"}, {"AdData50"}, Slots(9, id) + Flags(4) + "[0-3]", sliding("2")},
    {{"PROFIL"}, {"Sxima"}, Slots(2, id) + Flags(2) + "000XXXXX", sliding("2")},
    {{"PROFIL"}, {"AdData50"}, Slots(7, hook_value) + '0', sliding("4")},
    {{"PROFIL"}, {"AdData50"}, Flags(5) + "0{23}", sliding("5, 6")},
  };
  // clang-format on
}

/// One query for all columns of a layout in a table: the `ID`, then the columns.
QString SelectWritten(const Layout& layout, const QString& table) {
  QStringList names;
  for (const QString& column : layout.columns) names << QuoteName(column);
  return QString("select ID, %1 from %2 where (%3) and coalesce(%1, null) is not null")
      .arg(names.join(", "), QuoteName(table), layout.rows);
}

}  // namespace

DatabaseCheck::DatabaseCheck(const QString& data_folder)
    : session_(data_folder + kMainDatabase, ReadDatabasePassword(data_folder), /*create=*/false) {
  session_.RunScript("pragma cache_size = -32000");  // the whole file, so it is decrypted once
  HasChanged();
}

bool DatabaseCheck::HasChanged() {
  const QStringList before = std::exchange(version_, FirstColumn("pragma data_version"));
  return version_ != before;
}

QStringList DatabaseCheck::PackingFaults() {
  constexpr int kShownCharacters = 220;
  static const std::vector<Layout> kLayouts = MakeLayouts();
  QStringList faults;
  for (const Layout& layout : kLayouts) {
    const QRegularExpression whole(QRegularExpression::anchoredPattern(layout.pattern),
                                   QRegularExpression::DotMatchesEverythingOption);
    for (const QString& table : layout.tables) {
      for (Statement row(session_, SelectWritten(layout, table)); row.Step();) {
        const auto read = [&](int position) {
          return row.Read(position, TableColumn::Type::kText);
        };
        for (int position = 0; const QString& column : layout.columns) {
          const Value field = read(++position);
          if (field.IsNull() || whole.match(field.ToText()).hasMatch()) continue;
          faults << QString("%1.%2 of row %3: %4")
                        .arg(table, column, read(0).ToText(),
                             field.ToText().left(kShownCharacters));
        }
      }
    }
  }
  return faults;
}

QStringList DatabaseCheck::IntegrityFaults() {
  QStringList faults = FirstColumn("pragma integrity_check");
  faults.removeAll("ok");
  return faults;
}

QStringList DatabaseCheck::FirstColumn(const QString& sql) {
  QStringList texts;
  for (Statement row(session_, sql); row.Step();) {
    texts << row.Read(0, TableColumn::Type::kText).ToText();
  }
  return texts;
}

}  // namespace lumivar::test
