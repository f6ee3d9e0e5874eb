/*
 * Makes the tables and first rows of a suite folder's databases from scripts built into the
 * program as Qt resources. The folders' schemas are joined into one text, which is run whole for a
 * materials database and searched for two table definitions for a transfer database. Parameters go
 * through one helper, both when the resource database is made and when it is renewed. The
 * functions work on the connection they are given and keep no state between calls.
 */
#include "setup/databases.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

#include "core/parameters.h"
#include "platform/system/files.h"
#include "setup/catalogues/large_catalogue.h"
#include "setup/catalogues/sample_catalogue.h"

namespace lumivar {
namespace {

// Sorting by name gives the scripts the same order each time. Folders without a schema.sql add
// nothing.
QString MaterialsSchema() {
  // The companies come first, because other folders deliver a row for each of their slots.
  QStringList folders = QDir(":/").entryList(QDir::Dirs, QDir::Name);
  // Needs a folder "companies" among the resources, since the move takes a valid place.
  folders.move(folders.indexOf("companies"), 0);
  QString sql;
  for (const QString& folder : folders) {
    const QString file = ":/" + folder + "/schema.sql";
    // Nothing is put between the files, so each must finish its last statement and its last line:
    // CreateTransferTables finds a definition only at the start of a line.
    if (QFile::exists(file)) sql += QString::fromUtf8(ReadFile(file));
  }
  return sql;
}

void SetParameter(const Connection& database, int id, ParameterTable table, const Value& value) {
  const char* name = ParameterTableName(table);
  Record row = database.Find(name, id).value_or(database.AddNew(name));
  row["ID"] = id;
  row["Timi"] = value;
  row.Update();
}

// Keeps the two parameters in step: an empty file switches the network database off and clears its
// path.
void SetNetworkDatabase(const Connection& database, const QString& file) {
  SetParameter(database, parameters::kUseNetworkDatabase, ParameterTable::kYesNo, !file.isEmpty());
  SetParameter(database, parameters::kNetworkDatabase, ParameterTable::kLongText, file);
}

void SetLanguage(const Connection& database, int language) {
  SetParameter(database, parameters::kUiLanguage, ParameterTable::kInteger, language);
}

// The table is emptied first, so a text that was dropped from the file disappears here too.
void ReplaceTranslations(const Connection& database) {
  database.Delete(Query("glossa"));
  const QString lines = QString::fromUtf8(ReadFile(":/translations.tsv"));
  for (const QString& line : lines.split('\n', Qt::SkipEmptyParts)) {
    const QStringList texts = line.split('\t');
    Record row = database.AddNew("glossa");
    // A line with too few columns gives empty texts for the missing ones: "a", tab, "b" leaves
    // `english` empty.
    row["greeklish"] = texts.value(0);
    row["greek"] = texts.value(1);
    row["english"] = texts.value(2);
    row.Update();
  }
}

}  // namespace

void CreateMaterialsTables(const Connection& database) {
  Transaction transaction(database);
  database.RunScript(MaterialsSchema());
  transaction.Commit();
}

// The tables are committed before the catalogue is filled in. kEmpty matches neither line and
// leaves just the delivered rows.
void CreateCatalogue(Catalogue catalogue, const Connection& database) {
  CreateMaterialsTables(database);
  if (catalogue == Catalogue::kSample) sample_catalogue::Fill(database);
  if (catalogue == Catalogue::kLarge) large_catalogue::Fill(database);
}

// The pattern runs from "create table" at the start of a line to the first line that begins with
// ");", so the layout of the schema files matters. Statements that insert rows are not matched,
// which keeps both tables empty.
void CreateTransferTables(const Connection& database) {
  static const QRegularExpression kDefinition(
      R"(^create table (PROFIL|DIAFORA) \(.*?^\);)",
      QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
  for (const QRegularExpressionMatch& definition : kDefinition.globalMatch(MaterialsSchema())) {
    database.RunScript(definition.captured());
  }
}

void CreateDrawingsTables(const Connection& database) {
  constexpr int kSpecialConstruction = 10;
  constexpr int kDoubleSash = 2;  // drawn by the drawing program too, and not listed here
  // The double sash stands third on purpose of the numbering: the trapezium is the fourth row but
  // has place 2 in the list of special constructions, so a place cannot be worked out from an
  // `ID`.
  const std::pair<int, const char*> kDesigns[] = {
      {kSpecialConstruction, "Τοξωτό παράθυρο"},
      {kSpecialConstruction, "Τριγωνικό σταθερό"},
      {kDoubleSash, "Δίφυλλο ανοιγόμενο"},
      {kSpecialConstruction, "Τραπεζοειδής βιτρίνα"},
      {kSpecialConstruction, "Στρογγυλός φεγγίτης"},
      {kSpecialConstruction, "Πεντάγωνο με παντζούρι"},
      {kSpecialConstruction, "Τοξωτή μπαλκονόπορτα με σίτα"},
  };
  Transaction transaction(database);
  database.RunScript(QString::fromUtf8(ReadFile(":/special/drawings.sql")));
  for (const auto& [kind, name] : kDesigns) {
    Record design = database.AddNew("Kufomata");
    design["Katigoria"] = kind;
    design["Perigrafi"] = QString(name);
    design.Update();
  }
  transaction.Commit();
}

void CreateResourceTables(const Connection& database) {
  Transaction transaction(database);
  database.RunScript(QString::fromUtf8(ReadFile(":/setup/resources.sql")));
  SetNetworkDatabase(database, "");
  SetLanguage(database, QLocale::system().language() == QLocale::Greek ? 1 : 2);
  SetParameter(database, parameters::kFontCharset, ParameterTable::kInteger, 0);
  transaction.Commit();
}

// An option that was not given leaves its parameter alone. An empty network_database does count as
// given and goes back to the local database.
void RenewResources(const Connection& database, const SuiteOptions& options) {
  Transaction transaction(database);
  ReplaceTranslations(database);
  if (options.language) SetLanguage(database, *options.language);
  if (options.network_database) SetNetworkDatabase(database, *options.network_database);
  transaction.Commit();
}

}  // namespace lumivar
