/*
 * Sets up a suite folder, or completes one that exists: folders and pictograms first, then the
 * password, then the databases. The password is settled before any database is made because every
 * connection string carries it. Each database is created only where its file is missing, so the
 * setup can be repeated on a folder in use. Only the resource database is also renewed on every
 * run.
 */
#include "setup/suite_setup.h"

#include <QDir>
#include <QRandomGenerator>

#include "core/suite_folder.h"
#include "platform/system/files.h"
#include "platform/values/text.h"
#include "setup/databases.h"
#include "setup/pictograms.h"

namespace lumivar {
namespace {

// The message in SettlePassword and the help of --password-file state this length in words.
constexpr int kPasswordLength = 16;
/// What reveals the tools of the mechanism companies screen until the owner chooses another.
constexpr char kDefaultMechanismToolsCode[] = "907153";

// Parents are made along with a folder, so "ppic" needs no entry of its own.
constexpr std::array kFolders = {"ini",        "compdata",         "panel",
                                 "original",   "ppic/PlomrasProf", "ppic/Deigmata",
                                 "ppic/Micro", "ppic/Micro2",      "Plomraskuf"};

QString RandomPassword() {
  // Without the letters that are mistaken for one another when it is copied by hand.
  constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
  QString password;
  while (password.size() < kPasswordLength) {
    // The string has 57 characters and bounded gives 0 to 56, so the index stays inside it.
    password += kLetters[QRandomGenerator::system()->bounded(static_cast<int>(kLetters.size()))];
  }
  return password;
}

// Gives the stored password when there is a settings file. Otherwise it takes the given or a
// random one, tries it on the databases found and stores it.
QString SettlePassword(const QString& data_folder, const std::optional<QString>& given) {
  if (FileExists(data_folder + kSettingsFile)) {
    const QString stored = ReadDatabasePassword(data_folder);
    // Giving the stored password again is accepted, so the same command can be repeated.
    if (given && *given != stored) {
      throw Error("This suite folder already has another password, which is never replaced.");
    }
    return stored;
  }

  if (given && (Len(*given) != kPasswordLength || given->contains('\n') || given->contains('\r'))) {
    throw Error("The password must be one line of 16 characters.");
  }
  const QString password = given.value_or(RandomPassword());
  // Databases that are here already, from a backup perhaps, decide which password is right.
  for (const char* name : {kResourceDatabase, kMainDatabase}) {
    const QString file = ResolvePath(data_folder + name);
    if (!FileExists(file)) continue;
    // A random password could not open a database that exists, so without a given one the setup
    // stops here.
    if (!given) {
      throw Error(
          "The file %1, which holds the password of every database here, is missing. Restore it "
          "from a backup, or give the password with --password-file.",
          {ResolvePath(data_folder + kSettingsFile)});
    }
    // Opened only to try the password; a failure leaves the function before anything is stored.
    Connection(ConnectionString(file, password)).Close();
  }
  WriteDatabasePassword(data_folder, password);
  return password;
}

/// Makes a database that is not there yet. It appears whole or not at all.
void CreateMissing(const ConnectionString& target,
                   const std::function<void(const Connection&)>& fill) {
  // An existing database is left as it is, even when its contents differ from what `fill` would
  // write.
  if (FileExists(target.File())) return;
  ReplaceFile(target.File(), [&](const QString& temporary) {
    fill(Connection::Create(target.WithFile(temporary)));
  });
}

}  // namespace

QStringList SetUpSuite(const QString& suite_root, const SuiteOptions& options) {
  // Tested before anything is made: SuiteRootOf has to lead from the folder's "bin" back to this
  // same folder.
  if (SuiteRootOf(suite_root + "/bin") != suite_root) {
    throw Error("A suite folder cannot lie inside a folder named «bin»: %1", {suite_root});
  }
  const QString data_folder = ResolvePath(suite_root + kDataFolder);
  for (const char* name : kFolders) {
    const QString folder = ResolvePath(data_folder + '/' + name);
    if (!QDir().mkpath(folder)) throw Error("The folder %1 could not be made.", {folder});
  }
  WritePictograms(data_folder);

  const ConnectionString suite({}, SettlePassword(data_folder, options.password));
  AddMissingMechanismToolsCode(data_folder, kDefaultMechanismToolsCode);
  const auto database = [&](const char* name) {
    return suite.WithFile(ResolvePath(data_folder + name));
  };
  // A new database first gets its language from the locale; RenewResources then puts the given one
  // over it.
  CreateMissing(database(kResourceDatabase), CreateResourceTables);
  RenewResources(Connection(database(kResourceDatabase)), options);
  CreateMissing(database(kTransferTemplate), CreateTransferTables);
  // The drawing program's, shared by every materials database of the folder.
  CreateMissing(database(kDrawingsDatabase), CreateDrawingsTables);
  CreateMissing(database(kSampleDatabase), std::bind_front(CreateCatalogue, Catalogue::kSample));

  const ConnectionString main = database(kMainDatabase);
  // The other databases are finished by now, so the option that came too late is reported as a
  // note and not thrown as an error.
  if (options.catalogue && FileExists(main.File())) {
    return {"--catalogue has no effect: " + main.File() + " exists and is never replaced."};
  }
  CreateMissing(main,
                std::bind_front(CreateCatalogue, options.catalogue.value_or(Catalogue::kEmpty)));
  return {};
}

}  // namespace lumivar
