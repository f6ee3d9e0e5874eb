/*
 * Opens the databases of the suite and holds the state that other code reads through the
 * accessors. StartUp settles the folders, opens the resource database, then the main one, from the
 * network if that is wanted and works, else from the data folder; only then does it read language
 * and character set. Every change of the main database goes through SwitchMainDatabase, which
 * replaces the state only when the new one has proved usable. Errors that might come from a wrong
 * password pass through WhyNotOpened on their way to the caller.
 */
#include "core/startup.h"

#include <QFileInfo>
#include <limits>

#include "core/parameters.h"
#include "core/program_state.h"
#include "core/rates.h"
#include "core/suite_folder.h"
#include "core/translation.h"
#include "platform/forms/dialogs.h"
#include "platform/system/desktop.h"
#include "platform/system/files.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

// The accessors return references to these members, so whoever keeps the result of MainConnection
// works on the new database after a switch. Until StartUp has run, the folders are empty and the
// language is 1.
struct {
  QString suite_root;
  QString data_folder;
  QString database_folder;
  Connection main_connection;
  ConnectionString main_connection_string;
  Connection resource_connection;
  int ui_language = 1;
  int font_charset = 0;
} state;

// Needs the data folder to be set already, since the message names it. A reason brings its own
// line breaks at its end.
void ReportLocalFallback(const QString& network_path, const QString& reason = {}) {
  MessageBox("No connection to network! (dorvo) \n[ " + network_path + " ]\n\n" + reason +
                 "Opening from:\n[ " + DataFolder() + " ]",
             "Error", Sign::kCritical);
}

/// False when the local database is to be used instead.
bool OpenNetworkDatabase() {
  if (!ReadParameter(parameters::kUseNetworkDatabase, ParameterTable::kYesNo).ToBool()) {
    return false;
  }
  const QString path =
      ReadParameter(parameters::kNetworkDatabase, ParameterTable::kLongText).ToText();
  if (!FileExists(path)) {
    // A network database that is switched on but has no path falls back to the local one without a
    // message.
    if (!path.isEmpty()) ReportLocalFallback(path);
    return false;
  }
  if (!EqualNoCase(Right(Trim(path), 3), u"mdb")) return false;
  try {
    SwitchMainDatabase(path);
  } catch (const Error& error) {
    ReportLocalFallback(path, QString(error.what()) + "\n\n");
    return false;
  }
  // The database folder follows the network file, while DataFolder stays the local one.
  state.database_folder = QFileInfo(ResolvePath(path)).absolutePath();
  return true;
}

void OpenDatabases() {
  // The order matters: the root gives the data folder, and that gives the settings file with the
  // password and the resource database.
  state.suite_root = SuiteRootOf(ProgramFolder());
  state.data_folder = SuiteRoot() + kDataFolder;
  const ConnectionString resources(ResolvePath(DataFolder() + kResourceDatabase),
                                   ReadDatabasePassword(DataFolder()));
  try {
    state.resource_connection = Connection(resources);
  } catch (const Error& error) {
    throw WhyNotOpened(resources, error);
  }

  // Keeps the password but names no file yet. SwitchMainDatabase derives its source from this
  // string, so it must be set before the first switch.
  state.main_connection_string = resources.WithFile({});
  if (OpenNetworkDatabase()) return;
  state.database_folder = DataFolder();
  const QString local = DataFolder() + kMainDatabase;
  try {
    SwitchMainDatabase(local);
  } catch (const Error& error) {
    throw WhyNotOpened(MainConnectionString().WithFile(ResolvePath(local)), error);
  }
}

void ResetModeFlags() {
  MechanismImportMode = false;
  CurrencyMode = false;
}

/// The parameter if it lies from 1 to `highest`, else `fallback`.
int PositiveParameter(int id, int highest, int fallback) {
  // With a highest value of 255 and a fallback of 1, the parameters 0 and 256 both give 1, and 255
  // stays 255.
  const int number = ReadParameter(id, ParameterTable::kInteger).ToInteger();
  return number >= 1 && number <= highest ? number : fallback;
}

}  // namespace

const QString& SuiteRoot() { return state.suite_root; }
const QString& DataFolder() { return state.data_folder; }
const QString& DatabaseFolder() { return state.database_folder; }
Connection& MainConnection() { return state.main_connection; }
const ConnectionString& MainConnectionString() { return state.main_connection_string; }
Connection& ResourceConnection() { return state.resource_connection; }
int UiLanguage() { return state.ui_language; }
int FontCharset() { return state.font_charset; }

void StartUp() {
  OpenDatabases();
  ResetModeFlags();
  state.ui_language =
      PositiveParameter(parameters::kUiLanguage, std::numeric_limits<uint8_t>::max(), 1);
  state.font_charset =
      PositiveParameter(parameters::kFontCharset, std::numeric_limits<int16_t>::max(), 0);
  LoadingForCaptionsOnly = false;
  // Comes last, because Translate needs the open resource connection and the language.
  SetDialogTranslator(Translate);
}

// Works on a local connection until the rate tables have loaded. An exception before that leaves
// both the current connection and its string as they were, and the two change together. The
// database folder is left to the caller.
void SwitchMainDatabase(const QString& file) {
  const ConnectionString source = MainConnectionString().WithFile(ResolvePath(file));
  Connection chosen(source);
  LoadRateTables(chosen);  // fails for a database of the suite that holds no materials
  state.main_connection = std::move(chosen);
  state.main_connection_string = source;
}

// Tries the same password on the other databases of the data folder. If one opens, the file is
// damaged; if none opens and at least one refuses in the same way, the password is to blame; if
// there is nothing to compare with, the first error is returned unchanged.
Error WhyNotOpened(const ConnectionString& source, const Error& error) {
  // Other errors say nothing about the password or the content, so they are passed on as they are.
  if (!IsNotADatabase(error)) return error;
  bool others_refuse = false;
  for (const char* other :
       {kResourceDatabase, kMainDatabase, kDrawingsDatabase, kSampleDatabase, kTransferTemplate}) {
    const QString file = ResolvePath(DataFolder() + other);
    if (file == source.File() || !FileExists(file)) continue;
    try {
      Connection{source.WithFile(file)};
      return Error(
          "The database %1 is damaged. The password that opens the other databases of the suite, "
          "such as %2, does not open it. Restore it from a backup.",
          {source.File(), file});
    } catch (const Error& refusal) {
      // Only a refusal of the same kind counts against the password; another failure of that file
      // proves nothing.
      others_refuse = others_refuse || IsNotADatabase(refusal);
    }
  }
  if (!others_refuse) return error;
  // An editor may have left a blank at the end of the line, which is then part of the password.
  return Error(
      "The password in %1 does not open the database %2. A blank at the end of its line counts as "
      "part of the password.",
      {ResolvePath(DataFolder() + kSettingsFile), source.File()});
}

void CloseDatabases() {
  // Removed before the connections close, because Translate queries the resource connection and a
  // later dialog would find it closed.
  SetDialogTranslator(nullptr);
  state.main_connection.Close();
  state.resource_connection.Close();
}

}  // namespace lumivar
