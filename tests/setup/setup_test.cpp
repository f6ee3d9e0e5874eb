/*
 * Checks what the setup leaves on disk and what a repeated setup may change. The installation
 * tests share a data folder and the password read from it; they look at the databases from
 * outside, through the stock sqlcipher shell, and from inside, through the suite's own
 * connections. Several of them run the setup again over the same folder and compare files or
 * stored values before and after. The last test needs no installation: it reads the translation
 * table, then searches the program's sources for keys that the table lacks.
 */
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

#include "platform/system/files.h"
#include "setup/suite_setup.h"
#include "support/folders.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

/// What the stock shell prints, errors included.
QString AskStockShell(const QString& file, const QString& password, const QString& sql) {
  QProcess shell;
  shell.setProcessChannelMode(QProcess::MergedChannels);
  shell.start("sqlcipher", {file});
  const QString key = "pragma key = '" + password + "'; pragma cipher_page_size = 4096;\n";
  shell.write(((password.isEmpty() ? "" : key) + sql).toUtf8());
  // The end of its input makes the shell quit; without it the wait below would last until its
  // timeout.
  shell.closeWriteChannel();
  shell.waitForFinished();
  return QString::fromUtf8(shell.readAll()).trimmed();
}

class Installation : public SuiteTest {
 protected:
  // Members are initialised in the order of their declaration, and the password is read from this
  // folder, so this line must stay above the next.
  QString data = suite.Root() + kDataFolder;
  QString password = ReadDatabasePassword(data);
};

TEST_F(Installation, TheStockShellChecksEveryDatabaseButOnlyWithThePassword) {
  EXPECT_EQ(password.size(), 16);
  suite.Start();
  // Accented and mixed-case Greek gives the integrity check something to disagree about: the
  // shell's own nocase folds ASCII letters alone, so an index sorted by another rule would be
  // reported as out of order.
  for (const char* code : {"ώρα", "Βίδα", "άκρο", "ΒΆΣΗ"}) {
    for (const char* table : {"DIAFORA", "PROFIL"}) {
      AddRow(table, {{"Kodikos", code}, {"Perigrafi", code}});
    }
  }
  for (const char* name :
       {kMainDatabase, kSampleDatabase, kResourceDatabase, kTransferTemplate, kDrawingsDatabase}) {
    EXPECT_EQ(AskStockShell(data + name, password, "pragma integrity_check;"), "ok") << name;
    // A shared folder may not serve the memory map that a write-ahead log needs.
    EXPECT_EQ(AskStockShell(data + name, password, "pragma journal_mode;"), "delete") << name;
    EXPECT_TRUE(AskStockShell(data + name, "", "pragma integrity_check;").contains("encrypted"));
  }
}

TEST_F(Installation, EveryColumnHasATypeThatTheProgramKnowsAndNoIdIsGivenTwice) {
  // A column is an autoincrementing ID, a number with a default of digits, or a text that ignores
  // case. "Timi INTEGER default 0" passes, while "Timi INTEGER" and "Timi REAL default 0" fail.
  // With autoincrement SQLite does not give a deleted row's ID to a later one.
  static const QRegularExpression kKnown(
      R"(^\S+\s+(INTEGER primary key autoincrement|)"
      R"((BOOLEAN|TINYINT|SMALLINT|INTEGER|FLOAT|DOUBLE)\s+default \d+|)"
      R"((VARCHAR\(\d+\)|TEXT)\s+collate nocase( default '')?)$)");
  // SQLite creates sqlite_sequence by itself for the autoincrementing IDs, and its columns have no
  // types, so it would fail the pattern.
  QString sql = AskStockShell(data + kMainDatabase, password,
                              "select sql from sqlite_master where sql like 'create table%' and "
                              "name <> 'sqlite_sequence';");
  // Comments go before the split, because a comma inside one would be taken for the end of a
  // column.
  sql.remove(QRegularExpression("--.*|CREATE TABLE \\S+ \\("));
  // This also brings a default such as 'a,b' to the empty form that the pattern accepts.
  sql.replace(QRegularExpression("'[^']*'"), "''");  // a default may hold commas
  // A table's closing bracket stands on a new line, which tells it from the bracket in
  // VARCHAR(50).
  const QStringList columns = sql.split(QRegularExpression(",|\n\\)"), Qt::SkipEmptyParts);
  // Without this bound an empty answer from the shell would pass, as the loop would have nothing
  // to check.
  EXPECT_GT(columns.size(), 200);
  for (const QString& column : columns) {
    EXPECT_TRUE(kKnown.match(column.trimmed()).hasMatch()) << column.toStdString();
  }
}

TEST_F(Installation, DeliversFreeSlotsWithTheirColoursAndAMatchingTemplate) {
  const Connection main = suite.Connect(kMainDatabase);
  for (const auto kind :
       {CatalogueKind::kProfiles, CatalogueKind::kRollingShutters, CatalogueKind::kNets}) {
    EXPECT_EQ(main.Count(Query(CompanyTable(kind)).Where("onoma is null and Enable = 0")), 99);
    // The last slot has its 100 colours and the number after it has none, so the colours end where
    // the slots do.
    EXPECT_EQ(main.Count(ColoursOf(kind, 99)), 100);
    EXPECT_EQ(main.Count(ColoursOf(kind, 100)), 0);
  }
  for (const char* table : {"ETAIRIES_PROFIL2", "NOMISMATA", "EKPTOSEIS"}) {
    EXPECT_EQ(main.Count(Query(table).Where("ID between 1 and 99")), 99) << table;
    // The same count without the ID condition shows that no row lies outside 1 to 99.
    EXPECT_EQ(main.Count(Query(table)), 99) << table;
  }
  EXPECT_EQ(main.Count(Query("PROM_KOU")), 6);  // one for each machining operation

  const Record euro = main.Get("NOMISMATA", 1);
  EXPECT_EQ(euro.Text("Symbolo"), "€");
  EXPECT_EQ(euro.Number("Isotimia"), 1);
  const Record no_discount = main.Get("EKPTOSEIS", 1);
  EXPECT_EQ(no_discount.Text("Symbolo"), "0%");
  EXPECT_EQ(no_discount.Number("Isotimia"), 0);
  for (const char* table : {"NOMISMATA", "EKPTOSEIS"}) {
    // The 99 rows less the first, which is filled in.
    EXPECT_EQ(main.Count(Query(table).Where("ID > 1 and Symbolo is null")), 98) << table;
  }

  const QString definitions =
      "select sql from sqlite_master where name in ('PROFIL', 'DIAFORA') order by name;";
  EXPECT_EQ(AskStockShell(data + kTransferTemplate, password, definitions),
            AskStockShell(data + kMainDatabase, password, definitions));
}

TEST_F(Installation, ASecondRunRenewsTheTranslationsAndKeepsEverythingElse) {
  suite.Connect(kMainDatabase).RunScript("update NOMISMATA set Symbolo = 'own'");
  suite.Connect(kResourceDatabase).RunScript("update glossa set english = 'stale'");
  suite.Connect(kDrawingsDatabase)
      .RunScript("update Kufomata set Perigrafi = 'drawn' where ID = 1");
  // Read after the edits above, so equal bytes later mean that the edits survived. The resource
  // database is left out because its translations are meant to change.
  const QByteArray catalogue = ReadFile(data + kMainDatabase);
  const QByteArray designs = ReadFile(data + kDrawingsDatabase);
  const QString drawing = data + "/ppic/PlomrasProf/00001.JPG";
  WriteFile(drawing, "the user's drawing");

  // The refused run comes first, so the comparisons below cover it as well as the two that
  // succeed.
  EXPECT_THROW(SetUpSuite(suite.Root(), {.password = "another password"}), Error);
  EXPECT_THAT(SetUpSuite(suite.Root(), {}), testing::IsEmpty());
  EXPECT_THAT(SetUpSuite(suite.Root(), {.catalogue = Catalogue::kSample}), testing::SizeIs(1));
  EXPECT_EQ(ReadFile(data + kMainDatabase), catalogue);
  EXPECT_EQ(ReadFile(data + kDrawingsDatabase), designs);
  EXPECT_EQ(ReadFile(drawing), "the user's drawing");
  EXPECT_EQ(ReadDatabasePassword(data), password);
  suite.Start();
  // Every English text was set to 'stale' above, so this one can only come from the renewal.
  EXPECT_EQ(Translate("Ylika"), "Materials");
}

TEST_F(Installation, SetsTheParametersThatItIsGivenAndKeepsTheOthers) {
  struct Parameters {
    bool use_network_database;
    QString network_database;
    int language;
    int font_charset;
  };
  // Connects anew at each call, to read what the latest setup has stored.
  const auto stored = [&] {
    const Connection resources = suite.Connect(kResourceDatabase);
    const auto value = [&](const char* table, int id) {
      return resources.Get(table, id).ValueIfAny("Timi");
    };
    return Parameters{value("pm_boolean", 3).ToBool(), value("pm_keimeno250", 8).ToText(),
                      value("pm_integer", 11).ToInteger(), value("pm_integer", 15).ToInteger()};
  };
  const auto expect = [&](const Parameters& wanted) {
    const Parameters parameters = stored();
    EXPECT_EQ(parameters.use_network_database, wanted.use_network_database);
    EXPECT_EQ(parameters.network_database, wanted.network_database);
    EXPECT_EQ(parameters.language, wanted.language);
    EXPECT_EQ(parameters.font_charset, wanted.font_charset);
  };

  expect({false, "", 2, 0});  // the model suite was set up with --language en
  SetUpSuite(suite.Root(), {.language = 1, .network_database = "/mnt/office/dorvo.mdb"});
  expect({true, "/mnt/office/dorvo.mdb", 1, 0});
  SetUpSuite(suite.Root(), {});
  expect({true, "/mnt/office/dorvo.mdb", 1, 0});
  // An option given without text differs from one left out: the call before keeps the path, this
  // one clears it and turns the flag off, and the language stays 1 in both.
  SetUpSuite(suite.Root(), {.network_database = ""});
  expect({false, "", 1, 0});
}

TEST_F(Installation, ALostPasswordIsNotReplacedByANewOne) {
  // The fixture read the password before this removal, which is why it can still be handed back
  // below.
  QFile::remove(data + kSettingsFile);
  const QByteArray resources = ReadFile(data + kResourceDatabase);
  EXPECT_THAT([&] { SetUpSuite(suite.Root(), {}); },
              testing::ThrowsMessage<Error>(testing::AllOf(
                  testing::HasSubstr("The file " + (data + kSettingsFile).toStdString() +
                                     ", which holds the password of every database here, is "
                                     "missing"),
                  testing::HasSubstr("--password-file"))));
  // The refused run must leave neither a new settings file nor a changed database, or the old
  // password would no longer fit what is on disk.
  EXPECT_FALSE(FileExists(data + kSettingsFile));
  EXPECT_EQ(ReadFile(data + kResourceDatabase), resources);

  SetUpSuite(suite.Root(), {.password = password});
  EXPECT_FALSE(QFile::permissions(data + kSettingsFile) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST(Translations, HaveBothTextsForEachKeyOnceAndCoverTheKeysInTheSources) {
  static const QRegularExpression kPlace("%[1-9]");
  QSet<QString> keys;
  const QString file = QString::fromUtf8(ReadFile(kProjectFolder + "/data/translations.tsv"));
  for (const QString& line : file.split('\n', Qt::SkipEmptyParts)) {
    SCOPED_TRACE(line.toStdString());
    // Empty parts are dropped, so a line that lacks a text yields fewer than three and stops the
    // test before the indexing below.
    const QStringList texts = line.split('\t', Qt::SkipEmptyParts);
    ASSERT_EQ(texts.size(), 3);
    // Keys are compared in lower case, so two that differ only in case count as one given twice.
    EXPECT_FALSE(keys.contains(texts[0].toLower()));
    // A character outside Latin-1 does not survive the round trip: "é" comes back as it was, "ώ"
    // does not.
    EXPECT_EQ(QString::fromLatin1(texts[0].toLatin1()), texts[0]) << "see the index of glossa";
    // Only the number of placeholders is compared, so a translation may put %2 before %1.
    EXPECT_EQ(texts[1].count(kPlace), texts[0].count(kPlace));
    EXPECT_EQ(texts[2].count(kPlace), texts[0].count(kPlace));
    keys << texts[0].toLower();
  }

  // Many messages come only when something goes wrong, so no screen test would miss them.
  static const QRegularExpression kKey(
      R"re((?:"~(?!~)|\b(?:Translate|Error)\(\s*")([^"]+)"(?!\s*\+))re");
  // Joins a literal continued on the next line, so that a key written in two pieces is looked up
  // whole. Comments are dropped so that a key quoted in one is not taken for a use.
  static const QRegularExpression kCommentOrJoint(R"(//.*|"\s*\n\s*")");
  for (QDirIterator sources(kProjectFolder + "/src", {"*.cpp", "*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
       sources.hasNext();) {
    const QString path = sources.next();
    if (path.contains("/src/setup/")) continue;  // it speaks English, at the command line
    const QString code = QString::fromUtf8(ReadFile(path)).remove(kCommentOrJoint);
    // A key is the text after an opening "~ or the first literal given to Translate or Error. A
    // literal followed by + is passed over, being just the beginning of a text put together at run
    // time.
    for (const QRegularExpressionMatch& use : kKey.globalMatch(code)) {
      const QString key = use.captured(1);
      if (key.contains('\n')) continue;  // the "~" was a text of its own
      // Blanks around a key are forgiven: " Ylika " is found if the table has "Ylika".
      EXPECT_TRUE(keys.contains(key.toLower()) || keys.contains(key.trimmed().toLower()))
          << key.toStdString() << " in " << path.toStdString();
    }
  }
}

}  // namespace
}  // namespace lumivar::test
