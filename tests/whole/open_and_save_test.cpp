// Opening a stored record and saving it without a change must leave every stored byte as it was:
// the costing and cutting programs read these rows, and a shifted character, a Null turned into an
// empty text or a number rounded on the way through a box would change what they compute.
//
// Each case opens an editor of the sample catalogue through the real screens, presses its OK, Apply
// or Save, and compares every table of every database of the data folder, and every other file
// there, with what they held before the screen was opened.

#include <QDirIterator>

#include "core/suite_folder.h"
#include "core/translation.h"
#include "platform/database/query.h"
#include "platform/database/session.h"
#include "platform/system/files.h"
#include "support/screen_list.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using Steps = std::vector<Step>;

/// A stored value, as the test compares it: Null, or the text (a number as its digits).
using Stored = std::optional<QString>;

/// A column that a save writes whatever the screen showed.
struct Rewritten {
  QString table;
  QString column;
  /// Whether a change is the one that the save makes; any change when there is none.
  std::function<bool(const Stored& before, const Stored& after)> allowed = {};
};

struct Case {
  std::string name;
  /// Before anything is compared: what the sample lacks for this editor.
  std::function<void(const QString& data_folder)> prepare;
  /// From the menu to the editor showing a stored record: an entry of the list of screens, then
  /// any further steps.
  const char* screen;
  Steps open;
  Steps save;
  std::vector<Rewritten> rewritten = {};
};

void PrintTo(const Case& test_case, std::ostream* out) { *out << test_case.name; }

/// Every stored value of a data folder, exactly: the type that SQLite holds, and the bytes of a
/// text or the full precision of a number.
class StoredBytes {
 public:
  explicit StoredBytes(const QString& data_folder) {
    const QString password = ReadDatabasePassword(data_folder);
    for (QDirIterator files(data_folder, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
      const QString file = files.next();
      const QString name = file.mid(data_folder.size());
      if (name.endsWith("-journal")) continue;
      if (name.endsWith(".mdb", Qt::CaseInsensitive)) {
        ReadDatabase(name, Session(file, password, /*create=*/false));
      } else {
        files_[name] = ReadFile(file);
      }
    }
  }

  /// Each difference, as "file TABLE row ID column: before → after", but for the listed columns.
  QStringList ChangesSince(const StoredBytes& before,
                           const std::vector<Rewritten>& rewritten) const {
    QStringList changes;
    const auto listed = [&](const QString& table, const QString& column, const QString& old_value,
                            const QString& new_value) {
      return std::ranges::any_of(rewritten, [&](const Rewritten& field) {
        return field.table.compare(table, Qt::CaseInsensitive) == 0 &&
               field.column.compare(column, Qt::CaseInsensitive) == 0 &&
               (!field.allowed || field.allowed(Decoded(old_value), Decoded(new_value)));
      });
    };
    for (const auto& [table, rows] : tables_) {
      const auto earlier = before.tables_.find(table);
      const TableRows none;
      const TableRows& old_rows = earlier == before.tables_.end() ? none : earlier->second;
      const QStringList& columns = columns_.at(table);
      for (const auto& [id, values] : rows) {
        const auto old_row = old_rows.find(id);
        if (old_row == old_rows.end()) {
          changes << QString("%1 row %2 added").arg(table).arg(id);
          continue;
        }
        for (int position = 0; position < std::ssize(values); ++position) {
          const QString& old_value = old_row->second.value(position);
          if (values[position] == old_value ||
              listed(table.section(' ', 1), columns[position], old_value, values[position])) {
            continue;
          }
          changes << QString("%1 row %2 %3: %4 → %5")
                         .arg(table)
                         .arg(id)
                         .arg(columns[position], Readable(old_value), Readable(values[position]));
        }
      }
      for (const auto& [id, values] : old_rows) {
        if (!rows.contains(id)) changes << QString("%1 row %2 deleted").arg(table).arg(id);
      }
    }
    for (const auto& [file, bytes] : files_) {
      const auto earlier = before.files_.find(file);
      if (earlier == before.files_.end()) {
        changes << file + " written";
      } else if (earlier->second != bytes) {
        changes << file + " changed";
      }
    }
    for (const auto& [file, bytes] : before.files_) {
      if (!files_.contains(file)) changes << file + " removed";
    }
    return changes;
  }

 private:
  using TableRows = std::map<qint64, QStringList>;

  void ReadDatabase(const QString& database, Session&& session) {
    QStringList tables;
    for (Statement row(session,
                       "select name from sqlite_master where type = 'table' and name "
                       "not like 'sqlite%' order by name");
         row.Step();) {
      tables << row.Read(0, TableColumn::Type::kText).ToText();
    }
    for (const QString& table : tables) {
      const QString key = database + ' ' + table;
      QStringList& columns = columns_[key];
      for (Statement column(session, "pragma table_info(" + QuoteName(table) + ")");
           column.Step();) {
        columns << column.Read(1, TableColumn::Type::kText).ToText();
      }
      QStringList exact;
      for (const QString& column : columns) {
        // The type, then a real to more digits than a double holds, and anything else in hex so
        // that a NUL, a trailing blank or a text that reads as a number shows.
        exact << QString(
                     "typeof(%1) || ':' || case typeof(%1) when 'real' then "
                     "printf('%!.20e', %1) else hex(%1) end")
                     .arg(QuoteName(column));
      }
      TableRows& rows = tables_[key];
      for (Statement row(
               session,
               QString("select rowid, %1 from %2").arg(exact.join(", "), QuoteName(table)));
           row.Step();) {
        QStringList& values = rows[row.Read(0, TableColumn::Type::kLong).ToInteger()];
        for (int position = 1; position <= std::ssize(columns); ++position) {
          values << row.Read(position, TableColumn::Type::kText).ToText();
        }
      }
    }
  }

  static Stored Decoded(const QString& exact) {
    const QString type = exact.section(':', 0, 0);
    const QString held = exact.section(':', 1);
    if (type == "null") return std::nullopt;
    if (type == "real") return held;
    return QString::fromUtf8(QByteArray::fromHex(held.toLatin1()));
  }

  /// A stored value as a person reads it: Null, a number, or a text in quotes.
  static QString Readable(const QString& exact) {
    const QString type = exact.section(':', 0, 0);
    const QString held = exact.section(':', 1);
    if (type == "null") return "Null";
    if (type == "real") return held;
    const QString text = *Decoded(exact);
    if (type == "integer") return text;
    constexpr int kShown = 160;
    return QString("%1 \"%2\" (%3 bytes)")
        .arg(type, text.left(kShown).replace(QChar(0), "\\0"))
        .arg(held.size() / 2);
  }

  std::map<QString, TableRows> tables_;  ///< by "file TABLE"
  std::map<QString, QStringList> columns_;
  std::map<QString, QByteArray> files_;
};

/// A value that its reader takes for a default may be written as that default.
auto WhenShorterThan(int length) {
  return
      [length](const Stored& before, const Stored&) { return !before || before->size() < length; };
}

/// The series records of a company: a Null or short one reads as the default record, and the
/// companies screen writes all of them back as it holds them.
std::vector<Rewritten> SeriesRecords(const QString& table, int count) {
  std::vector<Rewritten> columns;
  for (int series = 1; series <= count; ++series) {
    columns.push_back({table, "Seira" + QString::number(series), WhenShorterThan(60)});
  }
  return columns;
}

/// A profile's accessory links are written in the editor's order, by category and item, so a list
/// stored in another order comes back sorted, each link as it was.
const std::vector<Rewritten> kSortedLinks = {
    {"PROFIL", "MaziTou", [](const Stored& before, const Stored& after) {
       constexpr int kLink = 50;
       const auto links = [](const Stored& text) {
         QStringList entries;
         for (int at = 0; text && at < text->size(); at += kLink) entries << text->mid(at, kLink);
         return entries;
       };
       QStringList sorted = links(before);
       sorted.sort();
       return sorted == links(after);
     }}};

/// An accessory's company mask reads Null, short, or past its end as every named company, and the
/// editor writes it whole, one character per company slot.
const std::vector<Rewritten> kWholeCompanyMask = {{"DIAFORA", "ETAIRIESPRO", WhenShorterThan(99)}};

/// Chooses the first entry that contains the text.
Step Pick(const char* list, const char* part) {
  return [=] { Choose(list, Entries(list).filter(part).value(0)); };
}

Step Cell(const QString& grid, int row, int column) {
  return [=] { ClickCell(grid, row, column); };
}

/// A screen that stores on every change: the box typed over with what it holds.
Step Retype(const char* box) {
  return [=] { Type(box, TextOf(box)); };
}

/// On the profile list: the first profile of a kind, of every series of the family of `series`.
Steps FirstProfile(const char* series, int family_option, int kind) {
  return {Pick("Combo3", series), [] { Choose("Combo3", Entries("Combo3").size() - 1); },
          [=] { Click(QString("Option%1(%2)").arg(family_option).arg(kind - 1)); },
          Cell("MSFlexGrid1", 1, 2), "Command1"};
}

/// The first row of a grid that shows this text in one of its first columns.
Step RowShowing(const char* grid, const char* text) {
  return [=] {
    for (int column = 0; column < 4; ++column) {
      const qsizetype row = ColumnTexts(grid, column).indexOf(text);
      if (row >= 0) return ClickCell(grid, static_cast<int>(row) + 1, column);
    }
    throw DriverError(QString(grid) + " shows no " + text);
  };
}

/// On an accessory list: the current accessory of a category.
Steps AccessoryOf(int category) {
  return {[=] { Click(QString("Option1(%1)").arg(category - 1)); }, "Command1"};
}

std::vector<Case> Cases() {
  const auto ce_file = [](const QString& data_folder) {
    WriteTextLines(data_folder + "/ini/CE002S01.ini",
                   {"E 1200", "C5", "Κλάση 4", "Rw 38 dB", "g 0,62", "τv 0,78", ""});
  };
  // Values that no box shows, stored by another program as no screen would store them: they are
  // written back as they were read, and stop no save.
  const auto odd_unshown_prices = [](const QString&) {
    MainConnection().RunScript(
        "update PANEL set Axies17 = '-0001,50' || substr(Axies17, 9),"
        " Axies21 = '-0002,50' || substr(Axies21, 9) where length(Axies17) = 144");
    ASSERT_GT(MainConnection().Count(Query("PANEL").Where("Axies17 like '-%'")), 0);
  };
  const auto odd_variant_description = [](const QString&) {
    MainConnection().RunScript(
        "update DIAFORA set YLIKO7 = 'Br' || char(1) || substr(YLIKO7, 4)"
        " where length(YLIKO7) = 106");
    ASSERT_GT(MainConnection().Count(Query("DIAFORA").Where("YLIKO7 like 'Br%'")), 0);
  };
  // A hook's entries for series of another type, which its editor does not offer, as no box would
  // write them: out of range, with a blank for a zero, and with a control character.
  const auto odd_unoffered_hook_entries = [](const QString&) {
    MainConnection().RunScript(
        "update PROFIL set seires = '11' || substr(seires, 3), AdData50 = substr(AdData50, 1, 14)"
        " || '0112345' || '02 12,5' || '01' || char(1) || '1,50' || substr(AdData50, 36)"
        " where Kodikos = 'K-3241'");
    ASSERT_EQ(MainConnection().Count(Query("PROFIL").Where("AdData50 like '%0112345%'")), 1);
  };
  const std::vector<Rewritten> profile_companies = SeriesRecords("ETAIRIES_PROFIL", 40);
  // clang-format off
  std::vector<Case> cases = {
    // name, what the sample lacks, list entry, further steps, save, rewritten columns
    {"currency", {}, "currency-editor", {}, {"Command6"}},
    {"discount", {}, "discount-editor", {}, {"Command6"}},

    {"profile-company", {}, "companies", {}, {"Command1"}, profile_companies},
    {"profile-company-sliding-series", {}, "companies-sliding-series", {}, {"Command1"}, profile_companies},
    {"shutter-company", {}, "shutter-companies", {}, {"Command1"}, SeriesRecords("ETAIRIES_ROLLA", 20)},
    {"net-company", {}, "net-companies", {}, {"Command1"}, SeriesRecords("ETAIRIES_SITES", 20)},
    {"colour-groups", {}, "colour-groups", {}, {"Image2"}},
    {"ce-data", ce_file, "ce-data", {}, {"Command1"}},
    {"profile-colours", {}, "colours", {}, {"Command1"}},
    {"shutter-colours", {}, "shutter-colours", {}, {"Command1"}},
    {"net-colours", {}, "net-colours", {}, {"Command1"}},
    {"entrance-doors", {}, "entrance-doors", {}, {"Command1"}},

    {"hinged-mechanism", {}, "hinged-mechanism-editor", {}, {"Command1"}},
    {"hinged-mechanism-apply", {}, "hinged-mechanism-editor", {}, {"Command2"}},
    {"sloped-hinged-mechanism", {}, "hinged-mechanism-sloped", {}, {"Command1"}},
    {"mechanism-group", {}, "mechanism-groups", {}, {"Command1"}},
    {"sliding-mechanism", {}, "sliding-mechanism-editor", {}, {"Command1"}},
    {"folding-door-mechanism", {}, "folding-door-mechanism-editor", {}, {"Command1"}},

    {"glass", {}, "glass-editor", {}, {"Command6"}},
    {"glass-apply", {}, "glass-editor", {}, {"Command3"}},
    {"glazing-beads", {}, "glazing-beads", {}, {"Command3"}},
    {"glazing-bar", {}, "glazing-bar-editor", {}, {"Command6"}},

    {"accessory", {}, "accessory-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"accessory-apply", {}, "accessory-editor", {}, {"Command7"}, kWholeCompanyMask},
    {"accessory-odd-variant-description", odd_variant_description, "accessory-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"pvc-reinforcement", {}, "pvc-reinforcement-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"corner-joint", {}, "corner-joint-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"hinged-structure", {}, "hinged-structure-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"sliding-structure", {}, "sliding-structure-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"shutter-accessory", {}, "shutter-accessory-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"net-profile-accessory", {}, "net-accessory-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"plain-accessory", {}, "plain-accessory-editor", {}, {"Command3"}, kWholeCompanyMask},
    {"offer-material", {}, "offer-material-editor", {}, {"Command3"}},
    {"accessory-set", {}, "accessory-sets", {}, {"Command1"}},
    {"sliding-accessory-set", {}, "accessory-sets-sliding", {}, {"Command1"}},

    {"profile-frame", {}, "profile-frame", {}, {"Command1"}, kSortedLinks},
    {"profile-frame-apply", {}, "profile-frame", {}, {"Command3"}, kSortedLinks},
    {"profile-sash", {}, "profile-sash", {}, {"Command1"}, kSortedLinks},
    {"profile-mullion", {}, "profile-mullion", {}, {"Command1"}, kSortedLinks},
    {"profile-meeting-stile", {}, "profile-meeting-stile", {}, {"Command1"}, kSortedLinks},
    {"profile-bead", {}, "profile-bead", {}, {"Command1"}, kSortedLinks},
    {"profile-addition", {}, "profile-addition", {}, {"Command1"}, kSortedLinks},
    {"profile-sill", {}, "profile-sill", {}, {"Command1"}, kSortedLinks},
    {"profile-guide", {}, "profile-guide", {}, {"Command1"}, kSortedLinks},
    {"profile-sliding-sash", {}, "profile-sliding-sash", {}, {"Command1"}, kSortedLinks},
    {"profile-hook", {}, "profile-hook", {}, {"Command1"}, kSortedLinks},
    {"profile-hook-odd-unoffered-entries", odd_unoffered_hook_entries, "profile-hook", {}, {"Command1"}, kSortedLinks},
    {"profile-sliding-stile", {}, "profile-sliding-stile", {}, {"Command1"}, kSortedLinks},
    {"profile-subframe", {}, "profile-subframe", {}, {"Command1"}, kSortedLinks},
    {"profile-heavy-duty", {}, "profile-heavy-duty", {}, {"Command1"}, kSortedLinks},
    {"shutter-profile", {}, "shutter-profile-editor", {}, {"Command1"}, kSortedLinks},
    {"net-profile", {}, "net-profile-editor", {}, {"Command1"}, kSortedLinks},
    {"profile-link", {}, "profile-link", {}, {"Command1"}},

    {"sliding-settings", {}, "sliding-settings", {}, {"Command3"}},
    {"folding-door-options", {}, "folding-door-options", {}, {"Command3"}},
    {"guide-rail", {}, "guide-rails", {"Command1"}, {"Command2"}},
    {"guide-rail-apply", {}, "guide-rails", {"Command1"}, {"Command6"}},
    {"special-mechanism", {}, "special-mechanism-editor", {}, {"Command1"}},
    {"special-mechanism-apply", {}, "special-mechanism-editor", {}, {"Command2"}},
    {"sliding-special-mechanism", {}, "sliding-special-mechanism-editor", {}, {"Command1"}},
    {"lock", {}, "locks", {"Command1"}, {"Command2"}},
    {"lock-apply", {}, "locks", {"Command1"}, {"Command6"}},
    {"lock-series-groups", {}, "locks", {}, {"Command14"}},

    {"net-construction", {}, "net-constructions", {}, {"Command3"}},
    {"net-construction-fixed", {}, "net-construction-fixed", {}, {"Command3"}},
    {"net-construction-double-sash", {}, "net-construction-double-sash", {}, {"Command3"}},
    {"net-construction-half-width", {}, "net-construction-half-width", {}, {"Command3"}},
    {"net-construction-two-guides", {}, "net-construction-two-guides", {}, {"Command3"}},
    {"net-mesh", {}, "net-mesh-editor", {}, {"Command2"}},
    {"net-mesh-apply", {}, "net-mesh-editor", {}, {"Command6"}},
    {"net-axle", {}, "net-axle-editor", {}, {"Command2"}},
    {"net-accessory", {}, "net-construction-accessory-editor", {}, {"Command2"}},

    {"panel-companies", {}, "panel-companies", {}, {"Command3"}},
    {"panel", {}, "panel-editor", {}, {"Command6"}},
    {"panel-apply", {}, "panel-editor", {}, {"Command3"}},
    {"panel-odd-unshown-prices", odd_unshown_prices, "panel-editor", {}, {"Command6"}},
    {"slat-panel", {}, "slat-panel-editor", {}, {"Command6"}},

    {"cutting-machines", {}, "cutting-machines", {}, {"Command5"}},
    {"special-construction-settings", {}, "special-construction-settings", {}, {"Command7"}},

    {"shutter-boxes", {}, "shutter-boxes", {}, {"Command3"}},
    {"shutter-drives", {}, "shutter-drives", {}, {"Command3"}},
    {"shutter-axles", {}, "shutter-axles", {}, {"Command3"}},
    {"louvre-settings", {}, "louvre-settings", {}, {"Command3"}},
    {"louvre-accessory", {}, "louvre-accessory-editor", {}, {"Command2"}},
    {"louvre-hinge", {}, "louvre-hinge-editor", {}, {"Command2"}},
    {"louvre-infill", {}, "louvre-infill-editor", {}, {"Command5"}},
    {"macros", {}, "macros", {}, {"XPButton1"}},

    // The screw's description is the caption of its label, in the language of the screen.
    {"mechanism-company-name", {}, "mechanism-companies", {}, {Retype("Text1")},
     {{"M_Etairies", "VidaPerigrafi", [](const Stored&, const Stored& after) {
        return after == Translate("Vida");
      }}}},
    {"glazing-type-name", {}, "glazing-types", {Cell("MSFlexGrid2", 3, 1)}, {"Command9"}},
    {"guide-rail-heavy-duty", {}, "guide-rails", {"Option1(2)", "Command1"}, {"Command2"}},
    {"built-up-glass", {}, "glass", {RowShowing("MSFlexGrid1", "Y-4.16.4K"), "Command1"}, {"Command6"}},
    {"electric-security-lock", {}, "locks", {[] { Choose("List1", 1); }, "Command1"}, {"Command2"}},
    {"sliding-special-mechanism-apply", {}, "sliding-special-mechanism-editor", {}, {"Command2"}},
    {"second-cutting-machine", {}, "cutting-machines", {[] { Choose("List1", 1); }}, {"Command5"}},
    {"sliding-settings-second-company", {}, "sliding-settings", {[] { Choose("Combo3", 1); }}, {"Command3"}},
    {"net-construction-type-10", {}, "net-construction-unbuilt", {}, {"Command3"}},
    {"bill-of-materials-line", {}, "special-constructions", {Cell("MSFlexGrid1(0)", 3, 1)}, {"Command8"}},
    {"bill-of-materials-net-line", {}, "special-constructions", {[] { Choose("List5", 5); }, "Option2(1)", Cell("MSFlexGrid1(1)", 1, 1)}, {"Command8"}},
  };
  // clang-format on
  for (const int type : {2, 4, 6, 8}) {
    const QString picture = QString("Image1(%1)").arg(type);
    cases.push_back({"net-construction-type-" + std::to_string(type),
                     {},
                     "net-constructions",
                     {[=] { Click(picture); }},
                     {"Command3"}});
  }
  for (const int kind : {2, 3, 4}) {
    cases.push_back({"panel-kind-" + std::to_string(kind),
                     {},
                     "panels",
                     {[=] { Choose("Combo3", kind - 1); }, "Command1"},
                     {"Command6"}});
  }
  struct Kinds {
    const char* family;
    const char* list;
    const char* series;
    int option;
    std::vector<int> kinds;
  };
  const Kinds profile_kinds[] = {
      {"hinged", "profiles", "Μελτέμι 45", 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"sliding", "profiles", "Γαρμπής 32", 2, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"heavy-duty", "profiles", "Τραμουντάνα", 5, {1, 4}},
      {"shutter", "shutter-profiles", "", 3, {1, 2, 3, 4, 5, 6, 7}},
      {"net", "net-profiles", "", 4, {1, 3, 5, 6, 7, 8}},
  };
  for (const Kinds& family : profile_kinds) {
    for (const int kind : family.kinds) {
      cases.push_back({std::string("profile-") + family.family + "-" + std::to_string(kind),
                       {},
                       family.list,
                       FirstProfile(family.series, family.option, kind),
                       {"Command1"},
                       kSortedLinks});
    }
  }
  const std::pair<const char*, std::vector<int>> accessory_kinds[] = {
      {"accessories", {1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 16, 19, 22}},
      {"plain-accessories", {10, 17, 18, 20, 21, 23}},
      {"shutter-accessories", {81, 82, 83, 84}},
  };
  for (const auto& [list, categories] : accessory_kinds) {
    for (const int category : categories) {
      cases.push_back({std::string(list) + "-category-" + std::to_string(category),
                       {},
                       list,
                       AccessoryOf(category),
                       {"Command3"},
                       kWholeCompanyMask});
    }
  }
  // Mechanism screws and sealing glue have no choice of their own: the list shows them with all.
  for (const auto& [category, code] : {std::pair(15, "VM-425"), std::pair(24, "KS-01")}) {
    cases.push_back({"accessories-category-" + std::to_string(category),
                     {},
                     "accessories",
                     {"Option1(40)", RowShowing("MSFlexGrid1", code), "Command1"},
                     {"Command3"},
                     kWholeCompanyMask});
  }
  cases.push_back({"pvc-accessories-category-14",
                   {},
                   "accessories",
                   {Pick("Combo4", "Λευκάνθη"), AccessoryOf(14)[0], "Command1"},
                   {"Command3"},
                   kWholeCompanyMask});
  return cases;
}

class OpenAndSave : public SuiteTest, public testing::WithParamInterface<Case> {};

TEST_P(OpenAndSave, ChangesNoStoredByte) {
  const Case& test_case = GetParam();
  suite.UseSampleCatalogue();
  suite.Start();
  const QString data_folder = suite.Root() + kDataFolder;
  if (test_case.prepare) test_case.prepare(data_folder);
  const StoredBytes before(data_folder);
  GoTo(ScreenNamed(test_case.screen));
  for (const Step& step : test_case.open) step.run();
  for (const Step& step : test_case.save) step.run();
  Settle();
  EXPECT_THAT(StoredBytes(data_folder).ChangesSince(before, test_case.rewritten),
              testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , OpenAndSave, testing::ValuesIn(Cases()), [](const testing::TestParamInfo<Case>& info) {
      return QString::fromStdString(info.param.name).replace('-', '_').toStdString();
    });

}  // namespace
}  // namespace lumivar::test
