/*
 * Drives the export and import screens of company transfer through menus, typing and clicks,
 * against a catalogue that the fixture fills. The fixture also writes a transfer file to import,
 * and its helpers walk through the import wizard in the order OpenImport, ChooseFile, ChooseSlot,
 * WaitForTransfer. Captions, button visibility, files on disk and stored rows show the result, and
 * an expected message is announced before the click that brings it up. Some tests make a transfer
 * fail, by a killed process, a limit on file size or a damaged file, and check what is left
 * behind.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <csignal>

#include "company_transfer/company_export.h"
#include "platform/forms/file_lists.h"
#include "platform/system/files.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

using enum CatalogueKind;
using testing::Contains;
using testing::ElementsAre;

class TransferScreens : public ScreenTest {
 protected:
  // Alpha takes slot 3 with two profiles and three accessories. The checks rely on these numbers:
  // the row counters end at 2 and 3, and the marker row after the exported profiles is row 3.
  TransferScreens() {
    AddCompany(kProfiles, 3, "Alpha", {ActiveSeries("Comfort 60")});
    for (const char* code : {"P1", "P2"}) AddRow("PROFIL", {{"Kodikos", code}, {"Etairia", 3}});
    for (const char* code : {"A", "B", "C"}) AddRow("DIAFORA", {{"Kodikos", code}, {"IDProm", 3}});
    WriteCompanyTransferFile(inbox + "/BETA_METAF.MDB", kProfiles, 3);
  }

  static void OpenExport() {
    OpenFromMenu(MenuButton::kProfileCompanies);
    Click("Command6");
  }
  static void OpenImport(MenuButton companies = MenuButton::kProfileCompanies) {
    OpenFromMenu(companies);
    Click("Command7");
  }
  static void ChooseFile() {
    Choose("File1", "BETA_METAF.MDB");
    Click("Option1(1)");
    Click("Command1(0)");
  }
  static void ChooseSlot() {
    Choose("List1", "#05-");
    Click("Command1(1)");
  }
  // Polls every 20 milliseconds for at most a minute. On a timeout the assertion leaves this
  // function alone, so the calling test still goes on to its next line.
  static void WaitFor(const std::function<bool()>& done) {
    for (const QDeadlineTimer deadline(60'000); !done(); Wait(20)) {
      ASSERT_FALSE(deadline.hasExpired());
    }
  }
  static void WaitForTransfer() {
    WaitFor([] { return IsShown("Command1(2)"); });
  }
  /// Notes every caption that a label takes from now on.
  static void Watch(const QString& name, QStringList& captions) {
    // The handler keeps a reference to the list, so the list must last as long as the label can
    // change its caption.
    Label& label = Find<Label>(name);
    label.Change += [&] { captions << label.Caption(); };
  }

  const QString inbox = DataFolder() + "/compdata";
  QStringList profile_counts, accessory_counts, phases;
};

TEST_F(TransferScreens, ExportTakesOnlyAPlainNameAndCountsItsRows) {
  OpenExport();
  EXPECT_EQ(TextOf("Form37"), "Export profile company file >> Alpha");
  EXPECT_EQ(TextOf("Text1"), "Alpha_METAF.mdb");
  Type("Text1", " a ");
  Click("Command1");
  for (const auto& [typed, why] : {std::pair{"dataloc/alpha", "cannot be the name of a file"},
                                   {" _B", "must begin with the name of the company"}}) {
    Type("Text1", typed);
    ExpectMessage(why);
    Click("Command1");
  }
  EXPECT_THAT(ListFiles(suite.Root(), "*"), ElementsAre());

  Watch("Label2", profile_counts);
  Watch("Label3", accessory_counts);
  Type("Text1", "alpha");
  ExpectMessage("Save to: " + suite.Root() + "/ALPHA_METAF.mdb");
  Click("Command1");
  EXPECT_THAT(profile_counts, ElementsAre("1", "2"));
  // The first and the last count are joined, "1" and "3", so the check does not depend on whether
  // the 2 between them was shown.
  EXPECT_EQ(accessory_counts.value(0) + accessory_counts.last(), "13");
  EXPECT_THAT(ListFiles(suite.Root(), "*"), ElementsAre("ALPHA_METAF.mdb"));
  EXPECT_EQ(FrontScreen().objectName(), "Form2");
}

TEST_F(TransferScreens, TheListsBrowseTheDiskAndNextNeedsAFileAndAWork) {
  QDir(inbox).mkdir("old");
  for (const char* name : {"/notes", "/old/Gamma.mdb"}) WriteFile(inbox + name, "");
  OpenImport();
  for (const char* not_offered : {"Option1(2)", "Option1(3)"}) {
    EXPECT_THROW(Click(not_offered), DriverError);
  }
  EXPECT_THAT(Entries("File1"), ElementsAre("BETA_METAF.MDB"));
  Click("Check1");
  EXPECT_THAT(Entries("File1"), ElementsAre("BETA_METAF.MDB", "notes"));
  Click("Option1(1)");
  EXPECT_FALSE(IsShown("Command1(0)"));
  Choose("File1", 0);
  EXPECT_TRUE(IsShown("Command1(0)"));

  FolderList& folders = Find<FolderList>("Dir1");
  // The list shows the open folder below its parents and above its subfolders: the row after it is
  // "old", and the row before it is the data folder, where dorvo.mdb lies.
  const int open = folders.ListIndex();
  DoubleClickAt(*folders.viewport(),
                folders.visualRect(folders.model()->index(open + 1, 0)).center());
  EXPECT_THAT(Entries("File1"), ElementsAre("Gamma.mdb"));
  EXPECT_FALSE(IsShown("Command1(0)"));  // the chosen file is not in this folder
  EXPECT_EQ(TextOf("Label1(3)"), ".");

  Choose("Dir1", open - 1);
  Press(Qt::Key_Return);
  EXPECT_THAT(Entries("File1"), Contains("dorvo.mdb"));
  Choose("Drive1", "/");
  EXPECT_EQ(folders.Path(), "/");
}

TEST_F(TransferScreens, OnlyAFreeSlotIsAccepted) {
  // Slot 4 gets a name alone and counts as taken, while slot 5, named with a small x, is offered
  // as free. A company called X, and one whose name begins with # like a free slot's label, must
  // still count as taken.
  AddCompany(kProfiles, 1, "X");
  AddCompany(kProfiles, 2, "#1 Systems");
  SetRow("ETAIRIES_PROFIL", 4, {{"onoma", "Dormant"}});
  SetRow("ETAIRIES_PROFIL", 5, {{"onoma", "x"}});
  OpenImport();
  ChooseFile();
  for (const char* taken : {"X", "#1 Systems", "Alpha", "Dormant"}) {
    Choose("List1", "#05-");
    EXPECT_TRUE(IsShown("Command1(1)"));
    Choose("List1", taken);
    EXPECT_FALSE(IsShown("Command1(1)")) << taken;
    EXPECT_EQ(TextOf("List1") + TextOf("Label1(5)"), "-");
  }

  Press(Qt::Key_Down);  // must not stick at the first slot, which is taken
  EXPECT_EQ(TextOf("Label1(5)"), "#05-");
}

TEST_F(TransferScreens, TheCompaniesScreenShowsTheImportWhicheverButtonClosesTheWizard) {
  for (const bool cancel : {false, true}) {
    // The first round fills slot 5, so it is emptied before the screens start again; otherwise the
    // second round would find it taken.
    SetRow("ETAIRIES_PROFIL", 5, {{"onoma", ""}, {"Enable", false}});
    suite.Start();
    OpenImport();
    ChooseFile();
    ChooseSlot();
    EXPECT_EQ(TextOf("Label1(6)"), "Εισαγωγή νέας εταιρίας προφίλ Στην θέση: #05-");
    phases.clear();
    Watch("Label1(7)", phases);
    WaitForTransfer();
    EXPECT_THAT(phases, ElementsAre("Μεταφορά προφίλ", "Μεταφορά εξαρτημάτων",
                                    "Ρυθμίσεις εξαρτημάτων και χρωμάτων", "Ολοκλήρωση"));
    EXPECT_EQ(TextOf("Label4") + TextOf("Label5"), "23");
    // The import is complete by now: leaving through Command8 keeps the company just as the two
    // remaining clicks do.
    if (!cancel) Click("Command1(2)");
    Click(cancel ? "Command8" : "Command1(3)");
    EXPECT_EQ(FrontScreen().objectName(), "Form2");
    EXPECT_THAT(Entries("List1"), ElementsAre("Alpha", "BETA"));
  }
}

TEST_F(TransferScreens, AFailedTransferSaysSoAndLeavesOnlyCancel) {
  // The file was exported from the profile companies, so opening the import from the net companies
  // makes the kinds disagree. The refusal comes with the transfer itself, after a slot is chosen.
  OpenImport(MenuButton::kNetCompanies);
  ChooseFile();
  ExpectMessage("another catalogue");
  ChooseSlot();
  WaitFor([this] { return !dialogs.Shown().empty(); });
  EXPECT_EQ(TextOf("Label1(7)"), "Nothing was imported.");
  EXPECT_FALSE(IsShown("Command1(2)"));
  Click("Command8");
  EXPECT_EQ(FrontScreen().objectName(), "Form2");
}

/// Exports in a process of its own, which is killed at its second report.
void ExportAndDie(const QString& path) {
  MainConnection().Close();  // an open database must not be carried across a fork
  const pid_t child = fork();
  if (child == 0) {
    // An exception cannot pass the noexcept lambda: it would end the child with SIGABRT, which the
    // parent's check of the signal reports, instead of unwinding into the test runner.
    [&]() noexcept {
      MainConnection() = Connection(MainConnectionString());
      int reports = 0;
      WriteCompanyTransferFile(path, kProfiles, 3, [&](const TransferProgress&) {
        if (++reports == 2) raise(SIGKILL);
      });
    }();
    // Reached if the export ends before a second report; the child must not go on to run the
    // parent's tests.
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  MainConnection() = Connection(MainConnectionString());
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST_F(TransferScreens, AnExportRemovesWhatAKilledOneLeftAndNamesItsFileWhenTheDiskIsFull) {
  const QString file = suite.Root() + "/ALPHA_METAF.mdb";
  ExportAndDie(file);
  EXPECT_THAT(FilesIn(suite.Root()), testing::SizeIs(2));  // the temporary and its journal
  WriteFile(suite.Root() + "/.profile", "someone else's");

  // A file may grow to the template's size and a little more, as on a disk that is nearly full.
  for (int n = 0; n < 40; ++n) {
    // Forty rows of 50,000 characters make two million, ten times the 200,000 bytes allowed beyond
    // the template. They are stored before the limit is set, because it holds for each file this
    // process writes.
    AddRow("PROFIL", {{"Etairia", 3}, {"Xromata", QString(50'000, '@')}});
  }
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit before = limit;
  // Only the soft limit changes, so the process can raise it again without privileges.
  limit.rlim_cur = QFileInfo(DataFolder() + kTransferTemplate).size() + 200'000;
  const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &before); });
  // By default this signal ends the process; ignored, it lets the write fail with an error that
  // the export can report.
  signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  OpenExport();
  Type("Text1", "alpha");
  ExpectMessage("database " + file + ':');
  Click("Command1");
  // Gone are the two files of the killed export and whatever the failed one wrote, while the
  // unrelated hidden file stays.
  EXPECT_THAT(FilesIn(suite.Root()), ElementsAre(".profile"));
  setrlimit(RLIMIT_FSIZE, &before);

  Type("Text1", "alpha");
  ExpectMessage("Save to: " + file);
  Click("Command1");
  EXPECT_THAT(FilesIn(suite.Root()), ElementsAre(".profile", "ALPHA_METAF.mdb"));
}

// The series block cut short, as a crash or a copy may leave it, once became a series record.
TEST_F(TransferScreens, ADamagedFileIsRefusedByTableRowAndFieldAndNothingIsImported) {
  // Etairia 111 marks the row that carries the series and colours. Cut to 37 characters, it does
  // not hold even one series of 80.
  Connection(MainConnectionString().WithFile(inbox + "/BETA_METAF.MDB"))
      .RunScript("update PROFIL set MaziTou = substr(MaziTou, 1, 37) where Etairia = 111");
  const int profiles = MainConnection().Count(Query("PROFIL"));
  OpenImport();
  ChooseFile();
  ExpectMessage("in the table PROFIL, row 3, the field MaziTou does not hold what it should");
  ChooseSlot();
  WaitFor([this] { return !dialogs.Shown().empty(); });
  EXPECT_EQ(TextOf("Label1(7)"), "Nothing was imported.");
  EXPECT_EQ(MainConnection().Count(Query("PROFIL")), profiles);
  EXPECT_EQ(StoredRow("ETAIRIES_PROFIL", 5).RawText("Seira1"), "");
}

}  // namespace
}  // namespace lumivar::test
