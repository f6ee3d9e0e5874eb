// What can only be measured on the installed program in a process of its own.

#include <QProcess>
#include <algorithm>
#include <limits>

#include "bench/measurements.h"
#include "core/suite_folder.h"
#include "platform/system/files.h"

namespace lumivar::bench {
namespace {

constexpr int kStarts = 15;
// The longest wait for further output, not for a whole measurement: each wait in ReadLine starts
// it anew.
constexpr int kPatienceMs = 60'000;

// With the limit of 32 kB below, 100 openings may leave 320 bytes each.
constexpr int kOpenings = 100;
constexpr int kOpeningsToFillCaches = 20;
/// The allocator's own lists make its count waver by up to some 100 kB, now up and now down. A leak
/// grows in every window of openings; the wavering does not, so the least of a few windows counts,
/// and the first window below the limit ends the count.
constexpr int kGrowthWindows = 3;
/// Less than this is less than one widget for each opening.
constexpr int kHeapNoiseKb = 32;

/// The screens that list rows, each opened from the menu and closed by one button.
struct ListScreen {
  const char* name;
  MenuButton button;
  const char* form;
  // Looked up on the form above, as "Form2/Command8"; the screens that name no button close by
  // ReturnB.
  const char* close = "ReturnB";
};
// A form such as Form15 stands here several times, because the menu button decides what it lists.
// Each entry is measured by itself.
const ListScreen kListScreens[] = {
    {"profile companies", MenuButton::kProfileCompanies, "Form2", "Command8"},
    {"mechanism companies", MenuButton::kMechanismCompanies, "Form12"},
    {"panel companies", MenuButton::kPanelCompanies, "Form13"},
    {"profile colours", MenuButton::kProfileColours, "Form5", "Command8"},
    {"currencies", MenuButton::kCurrencies, "Form11"},
    {"discounts", MenuButton::kDiscounts, "Form11"},
    {"glazing bars", MenuButton::kGlazingBars, "Form39"},
    {"cutting machines", MenuButton::kCuttingMachines, "Form26"},
    {"profile list", MenuButton::kProfiles, "Form6"},
    {"accessory screen", MenuButton::kProfileAccessories, "Form15"},
    {"hinged mechanisms", MenuButton::kHingedMechanisms, "Form19"},
    {"sliding settings", MenuButton::kSlidingSettings, "Form44"},
    {"structural accessories", MenuButton::kStructuralAccessories, "Form15"},
    {"folding-door options", MenuButton::kFoldingDoorOptions, "Form45"},
    {"glazing beads", MenuButton::kGlazingBeads, "Form38"},
    {"guide rails", MenuButton::kGuideRails, "Form46"},
    {"shutter companies", MenuButton::kShutterCompanies, "Form2", "Command8"},
    {"net companies", MenuButton::kNetCompanies, "Form2", "Command8"},
    {"shutter colours", MenuButton::kShutterColours, "Form5", "Command8"},
    {"net colours", MenuButton::kNetColours, "Form5", "Command8"},
    {"shutter profiles", MenuButton::kShutterProfiles, "Form6"},
    {"net profiles", MenuButton::kNetProfiles, "Form6"},
    {"shutter boxes", MenuButton::kShutterBoxes, "Form8"},
    {"shutter drives", MenuButton::kShutterDrives, "Form9"},
    {"shutter axles", MenuButton::kShutterAxles, "Form9"},
    {"glasses", MenuButton::kGlass, "Form10"},
    {"panels", MenuButton::kPanels, "Form14"},
    {"offer materials", MenuButton::kOfferMaterials, "Form16"},
    {"special mechanisms", MenuButton::kSpecialMechanisms, "Form22"},
    {"sliding mechanisms", MenuButton::kSlidingMechanisms, "Form24"},
    {"net constructions", MenuButton::kNetConstructions, "Form28"},
    {"net axles", MenuButton::kNetAxles, "Form29"},
    {"net meshes", MenuButton::kNetMeshes, "Form29"},
    {"net accessories", MenuButton::kNetAccessories, "Form30"},
    {"louvred-shutter settings", MenuButton::kLouvreSettings, "Form32"},
    {"louvred-shutter accessories", MenuButton::kLouvreAccessories, "Form33"},
    {"louvred-shutter hinges", MenuButton::kLouvreHinges, "Form34"},
    {"net profile accessories", MenuButton::kNetProfileAccessories, "Form15"},
    {"shutter accessories", MenuButton::kShutterAccessories, "Form15"},
    {"louvred-shutter infills", MenuButton::kLouvreInfills, "Form35"},
    {"accessory sets", MenuButton::kAccessorySets, "Form47"},
    {"locks", MenuButton::kLocks, "Form40"},
    {"plain accessories", MenuButton::kPlainAccessories, "Form15"},
    {"sliding special mechanisms", MenuButton::kSpecialSlidingMechanisms, "Form42"},
    {"special constructions", MenuButton::kSpecialConstructions, "Form48"},
    {"folding-door mechanisms", MenuButton::kFoldingDoorMechanisms, "Form24"},
};

// The other built programs and the probe lie beside the benchmark's own executable.
QString BuiltFile(const QString& name) { return QApplication::applicationDirPath() + '/' + name; }

/// A program that is spoken to in lines, and killed at the end.
class Child {
 public:
  // The environment must be set before the start, as the child takes it over then. LD_PRELOAD is
  // set even when nothing is to be preloaded: the empty value replaces one that the benchmark
  // itself may have inherited.
  Child(const QString& program, const QStringList& arguments, const QString& preloaded = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", preloaded);
    process_.setProcessEnvironment(environment);
    process_.start(program, arguments);
  }
  // Killed rather than asked to close, so no closing dialog can hold it up. The wait lets the
  // process end before its QProcess is destroyed.
  ~Child() {
    process_.kill();
    process_.waitForFinished();
  }

  // Waits until a whole line is there, since output can arrive in pieces. When nothing comes in
  // time, or the child has ended, it fails with what the child wrote to its error stream.
  QString ReadLine() {
    while (!process_.canReadLine()) {
      const bool answered = process_.waitForReadyRead(kPatienceMs);
      Require(answered,
              "a line from " + process_.program() + '\n' + process_.readAllStandardError());
    }
    return process_.readLine().trimmed();
  }
  // One line out, one line back. An answer left unread would be taken for the answer to the next
  // question.
  QString Ask(const QString& line) {
    process_.write(line.toUtf8() + '\n');
    return ReadLine();
  }
  // Needs the process to be still running, as /proc has its status only until then. The kernel's
  // kB are 1,024 bytes, so 150,000 kB come out as 153.6 MB.
  double PeakMegabytes() const {
    const QString status = ReadFile(QString("/proc/%1/status").arg(process_.processId()));
    return status.section("VmHWM:", 1).section("kB", 0, 0).toDouble() * 1024 / 1e6;
  }

 private:
  QProcess process_;
};

/// The suite folder's program with probe.cpp inside, from the moment that its splash screen shows.
class InstalledProgram : public Child {
 public:
  // Can be called by each measurement that needs it, whichever runs first: QFile::copy does not
  // overwrite, so a second call leaves the files as they are.
  static void Install() {
    QDir(SuiteRoot()).mkdir("bin");
    for (const QString name : {"lumivar-materials", "lumivar-probe.so"}) {
      QFile::copy(BuiltFile(name), SuiteRoot() + "/bin/" + name);
    }
  }

  // Returns only when the probe reports the splash screen, so making one of these takes exactly
  // the time that TimeStart is after.
  InstalledProgram()
      : Child(SuiteRoot() + "/bin/lumivar-materials", {}, SuiteRoot() + "/bin/lumivar-probe.so") {
    AwaitWindow("Form4");
  }

  // Takes the very next line and skips none, so windows have to be awaited in the order in which
  // they are reported.
  void AwaitWindow(const QString& name) { Require(ReadLine() == "shown " + name, name); }
  // Sends the commands one at a time and stops at the first that is not answered with "done", so a
  // later click never lands on the wrong screen.
  void Do(const QStringList& commands) {
    for (const QString& command : commands) {
      const QString answer = Ask(command);
      Require(answer == "done", "to " + command + ", but the program said: " + answer);
    }
  }

  /// By how much the heap grows while the commands are repeated kOpenings times, in kB: the least
  /// of up to kGrowthWindows such windows in a row.
  double GrowthOver(const QStringList& commands) {
    // These openings are not counted: they fill the caches, whose first growth would look like a
    // leak.
    for (int i = 0; i < kOpeningsToFillCaches; ++i) Do(commands);
    // Starts above any limit, so that at least one window is measured. If the first grows by 90 kB
    // and the second by 20 kB, the loop ends after two and gives 20.
    double least = std::numeric_limits<double>::infinity();
    for (int window = 0; window < kGrowthWindows && least >= kHeapNoiseKb; ++window) {
      // Read anew for each window, so that growth in an earlier window does not count in a later
      // one. The heap may also shrink, and a negative growth ends the count as well.
      const double before = Ask("heap").toDouble();
      for (int i = 0; i < kOpenings; ++i) Do(commands);
      least = std::min(least, (Ask("heap").toDouble() - before) / 1000);
    }
    return least;
  }
};

// The program is declared outside the timed function, so that killing it comes after the time is
// taken.
double TimeStart() {
  std::optional<InstalledProgram> program;
  return Time([&] { program.emplace(); });
}

// The floor for a start. The password is read before the clock starts and then sent as the child's
// first line; the child opens both databases before it says "ready", which ends the time.
double TimeBareStart() {
  const QString password = ReadDatabasePassword(DataFolder());
  const QStringList databases = {DataFolder() + kResourceDatabase, DataFolder() + kMainDatabase};
  std::optional<Child> program;
  return Time([&] {
    program.emplace(BuiltFile("lumivar-bare-start"), databases);
    Require(program->Ask(password) == "ready", "the bare start to open the databases");
  });
}

}  // namespace

void MeasureStartUp(Results& results) {
  // Done once, before the rounds, so that copying the files is in none of the times.
  InstalledProgram::Install();
  results.AddTimes("start up until the splash is painted",
                   BestOf(kStarts, TimeStart, TimeBareStart), 2,
                   "Floor: a process that makes a QApplication and opens the two databases "
                   "through the C API.");
}

// One process serves all the steps, so that its peak at the end covers them all. No click is sent
// until the main window is reported, since the splash screen comes first.
void MeasureMemory(Results& results) {
  InstalledProgram::Install();
  InstalledProgram program;
  program.AwaitWindow("MDIForm1");
  // The commands must lead back to where they started, because GrowthOver repeats them up to 320
  // times: 20 to fill the caches and three windows of 100.
  const auto add_growth = [&](const QString& screen, const QStringList& commands) {
    results.AddAmount("growth over 100 openings: " + screen, program.GrowthOver(commands),
                      kHeapNoiseKb, "kB",
                      "The installed program's allocated heap, after 20 openings that fill the "
                      "caches: the least of up to\nthree windows of 100 in a row. The limit stands "
                      "for none: the allocator's count wavers.");
  };
  for (const ListScreen& screen : kListScreens) {
    // Brings the group's buttons into view once, outside the counted commands, which then only
    // open the screen and close it.
    program.Do({"click " + MenuHeaderName(screen.button)});
    add_growth(screen.name, {"click " + MenuButtonName(screen.button),
                             QString("click %1/%2").arg(screen.form, screen.close)});
  }

  const QString open_profiles = "click " + MenuButtonName(MenuButton::kProfiles);
  const QString open_accessories = "click " + MenuButtonName(MenuButton::kProfileAccessories);
  // The profile list is left open, as the editor is opened from it and returns to it on each
  // round.
  program.Do({"click " + MenuHeaderName(MenuButton::kProfiles), open_profiles});
  add_growth("profile editor", {"click Form6/Command1", "click Form7/Command6",
                                "click Form7/Command10", "click Form7/Command1"});
  // Done once and after the growth is taken: it types into the editor and saves, which the peak is
  // to include. The last click closes the profile list and leads back to the menu.
  program.Do({"click Form6/Command1", "click Form7/Text1(1)", "type edited", "click Form7/Command1",
              "click Form6/ReturnB"});
  // No header is clicked here, so the accessory button must still be in view from the header that
  // was clicked for the profiles.
  add_growth("accessory editor", {open_accessories, "click Form15/Command1",
                                  "click Form15/Command3", "click Form15/ReturnB"});
  program.Do({open_accessories, "click Form15/Command1", "click Form15/Text1(1)", "type edited",
              "click Form15/Command3", "click Form15/ReturnB"});

  // Taken last: the kernel's high-water mark only rises while nothing resets it, so one reading
  // covers all that the program did before.
  results.AddAmount("peak memory, listing and editing", program.PeakMegabytes(), 150, "MB",
                    "The most that was resident in the installed program during all those "
                    "openings, which show every\nlist screen and save a profile with its colour "
                    "slots and an accessory.");
}

}  // namespace lumivar::bench
