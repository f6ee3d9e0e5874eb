// A random user works on from each entry of the list of screens, on the sample catalogue. It
// first tours the entry's frame or screen, giving every control in reach a turn with hostile input
// (every page of a tab control, every option of an array), then takes its random steps. Each walk
// prints what it toured and worked, by kind of control, and on how many screens.
//
//   LUMIVAR_WALK_SEED=7 LUMIVAR_WALK_STEPS=2000 ctest --preset dev -j8 -R RandomWalk
//
// takes other and longer walks. LUMIVAR_WALK_TRACE=1 prints every step.

#include <unistd.h>

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <csignal>

#include "platform/forms/file_lists.h"
#include "platform/forms/pictures.h"
#include "support/folders.h"
#include "support/screen_list.h"
#include "support/screen_test.h"
#include "whole/database_check.h"
#include "whole/random_user.h"

namespace lumivar::test {
namespace {

using testing::IsEmpty;

#ifdef __SANITIZE_ADDRESS__
constexpr int kUsualSteps = 150;
constexpr std::array kFatalSignals = {SIGABRT};  // the sanitizers report the others, then abort
#else
constexpr int kUsualSteps = 25;  // this build is for the quick round
constexpr std::array kFatalSignals = {SIGABRT, SIGSEGV, SIGFPE};
#endif

int Setting(const char* variable, int usual) {
  return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : usual;
}

/// The seed and the last steps, which are printed even when the process dies.
class Trail {
 public:
  explicit Trail(QString heading) : heading_(std::move(heading)) {
    for (const int signal : kFatalSignals) std::signal(signal, PrintAndDie);
  }
  ~Trail() {
    for (const int signal : kFatalSignals) std::signal(signal, SIG_DFL);
    if (testing::Test::HasFailure()) std::cout << text_;
  }

  void Add(const QString& step) {
    constexpr int kKeptSteps = 40;
    if (qEnvironmentVariableIsSet("LUMIVAR_WALK_TRACE")) std::cout << step.toStdString() << '\n';
    steps_ << step;
    if (steps_.size() > kKeptSteps) steps_.removeFirst();
    text_ = (heading_ + "; the last steps:\n  " + steps_.join("\n  ") + '\n').toStdString();
  }

 private:
  static void PrintAndDie(int signal) {
    std::ignore = write(STDERR_FILENO, text_.data(), text_.size());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }

  static inline std::string text_;
  QString heading_;
  QStringList steps_;
};

/// Whether a message shows a fault of the program rather than of what was typed.
bool BetraysFault(const QString& message) {
  static const QRegularExpression kPlace("%[0-9]");
  static const QRegularExpression kFieldWithoutCaption(R"(«(Text|Combo|List)\d+(\(\d+\))?»)");
  const auto says = [&](const QString& key) {
    const QStringList parts = Translate(key).split(kPlace);
    return std::ranges::all_of(parts, [&](const QString& part) { return message.contains(part); });
  };
  const QStringList never = {
      "Something unexpected happened: %1",
      "Error in the database %1: %2",
      "The database is not open.",
      "The table %1 has no column %2.",
      // There is no other user.
      "The database %1 is locked by another user. Try again in a moment.",
      "The record no longer exists.",
      ChangedByAnotherUser().Key(),
  };
  return std::ranges::any_of(never, says) || message.contains(kFieldWithoutCaption);
}

/// Lets the screens' timers do their work, so that the walk does not depend on the machine's speed.
void AwaitTimers() {
  const auto is_waiting = [](const Form* screen) {
    const auto timers = screen->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
    return std::ranges::any_of(timers, &QTimer::isActive);
  };
  const QDeadlineTimer deadline(3000);
  while (std::ranges::any_of(Form::LoadedForms(), is_waiting) && !deadline.hasExpired()) Wait(10);
}

class RandomWalk : public testing::TestWithParam<std::string> {
 protected:
  RandomWalk() {
    BeginAfresh();
    // A file dialog gets a picture, a file that is none, or nothing.
    const QStringList files = {picture_, kProjectFolder + "/README.md", ""};
    for (int count = 0; count < 100; ++count) user_.dialogs.ExpectFileDialog(files[count % 3]);
  }

  /// Whether the walk is at its own screen, or in one opened from there.
  bool IsAtHome() const { return home_ && home_->isVisible(); }

  void GoHome() {
    trail_.Add("go to " + screen_.name);
    try {
      ReturnToMenu();
      GoTo(screen_);
    } catch (const DriverError&) {  // the walk has renamed or deleted something on the way
      BeginAfresh();
      GoTo(screen_);
    }
    AwaitTimers();
    home_ = &FindWidget(screen_.shows);
    home_screen_ = TourScreen().objectName();
  }

  /// The screen of the walk's own entry.
  const QWidget& TourScreen() const {
    const QWidget* screen = home_;
    while (!dynamic_cast<const Form*>(screen)) screen = screen->parentWidget();
    return *screen;
  }

  /// The frame or screen whose controls the tour works.
  const QWidget& TourPlace() const {
    const QWidget* place = home_;
    while (!dynamic_cast<const Form*>(place) && !dynamic_cast<const Frame*>(place)) {
      place = place->parentWidget();
    }
    return *place;
  }

  void TakeStep() {
    user_.TakeStep();
    AfterStep();
  }

  /// False once the tour is over.
  bool TakeTourStep() {
    tour_place_ = TourPlace().objectName();
    if (!user_.TourStep(TourPlace())) return false;
    AfterStep();
    return true;
  }

  /// Says where the walk went and what it worked, for the log, and that this was its own screen.
  void CheckCoverage(int toured) {
    EXPECT_TRUE(user_.Screens().contains(home_screen_))
        << "nothing was worked on " << home_screen_.toStdString();
    QStringList worked;
    for (const auto& [kind, times] : user_.Worked()) {
      worked << QString("%1 %2").arg(kind).arg(times);
    }
    const int screens = static_cast<int>(user_.Screens().size());
    std::cout << QString(
                     "%1: toured %2 controls of %3, then %4 steps; worked controls of %5 "
                     "screens (%6), %7 saves; worked %8\n")
                     .arg(QString::fromStdString(GetParam()), NumberText(toured), tour_place_,
                          NumberText(steps_), NumberText(screens),
                          QStringList(user_.Screens().begin(), user_.Screens().end()).join(' '),
                          NumberText(saves_), worked.join(", "))
                     .toStdString();
    RecordProperty("toured", toured);
    RecordProperty("screens", screens);
  }

  void AfterStep() {
    AwaitTimers();
    KeepFolderListsInside();
    for (; messages_seen_ < user_.dialogs.Shown().size(); ++messages_seen_) {
      const QString message = user_.dialogs.Shown()[messages_seen_].text;
      EXPECT_FALSE(BetraysFault(message)) << message.toStdString();
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stays";
    if (database_->HasChanged()) {
      trail_.Add("  stored");
      ++saves_;
      EXPECT_THAT(database_->PackingFaults(), IsEmpty());
    }
    if (std::exchange(suite_->ended, false)) suite_->Start();
  }

  void CheckSuiteFolder() {
    EXPECT_THAT(database_->IntegrityFaults(), IsEmpty());
    // It reads every text, which takes too long to do after every save.
    EXPECT_THAT(database_->ControlCharacterFaults(), IsEmpty());
    QStringList beside = QDir(suite_->Root() + "/..").entryList(QDir::AllEntries);
    for (const char* known : {".", "..", "suite", "config"}) beside.removeAll(known);
    EXPECT_THAT(beside, IsEmpty()) << "written outside the suite folder";
  }

  const int seed_ = Setting("LUMIVAR_WALK_SEED", 1);
  const int steps_ = Setting("LUMIVAR_WALK_STEPS", kUsualSteps);
  int saves_ = 0;
  QString tour_place_;
  QString home_screen_;

 private:
  void BeginAfresh() {
    trail_.Add("begin on a new sample catalogue");
    if (suite_) CheckSuiteFolder();
    database_.reset();
    suite_.emplace(kModelSuite);
    suite_->UseSampleCatalogue();
    const QString data_folder = suite_->Root() + kDataFolder;
    QFile::remove(data_folder + kSampleDatabase);  // the switcher would lead out of sight
    suite_->SetLanguage(1 + user_.Below(2));
    suite_->Start();
    TheDesktop().grab_screen = [this](QScreen*) {
      return LoadPicture(picture_, {1920, 1080}).toImage();
    };
    database_.emplace(data_folder);
  }

  void ReturnToMenu() {
    while (Form::LoadedForms().size() > 1) Form::LoadedForms().back()->Unload();
    Settle();
  }

  /// What lies outside differs between machines, and is not the walk's to open.
  void KeepFolderListsInside() {
    for (Control* control : ControlsIn(FrontScreen())) {
      auto* folders = dynamic_cast<FolderList*>(control);
      if (folders && !folders->Path().startsWith(suite_->Root())) folders->SetPath(suite_->Root());
    }
  }

  std::seed_seq SeedOfThisWalk() const {
    const std::string text = std::to_string(seed_) + GetParam();
    return std::seed_seq(text.begin(), text.end());
  }

  const ListedScreen& screen_ = ScreenNamed(QString::fromStdString(GetParam()));
  const QString picture_ = kProjectFolder + "/data/pictures/splash.svg";
  Trail trail_{QString("LUMIVAR_WALK_SEED=%1 LUMIVAR_WALK_STEPS=%2").arg(seed_).arg(steps_)};
  std::seed_seq user_seed_ = SeedOfThisWalk();
  RandomUser user_{user_seed_, [this](const QString& step) { trail_.Add(step); }};
  std::optional<ScratchSuite> suite_;
  std::optional<DatabaseCheck> database_;
  QPointer<QWidget> home_;
  size_t messages_seen_ = 0;
};

TEST_P(RandomWalk, LeavesTheProgramUsableAndTheDatabaseSound) {
  constexpr int kLongestOuting = 15;
  GoHome();

  // First every control of the screen in turn, so that none is left to chance.
  constexpr int kLongestTour = 800;
  int toured = 0;
  for (; toured < kLongestTour && !HasFailure(); ++toured) {
    if (!IsAtHome()) GoHome();
    if (!TakeTourStep()) break;
  }
  EXPECT_LT(toured, kLongestTour) << "the tour does not end";
  for (int step = 0, away = 0; step < steps_ && !HasFailure(); ++step) {
    away = IsAtHome() ? 0 : away + 1;
    if (away > kLongestOuting || (away > 0 && FrontScreen().objectName() == "Form3")) GoHome();
    TakeStep();
  }

  // A walk that stores nothing proves little, so it roams on, past a screen that cannot store.
  constexpr int kMostFurtherSteps = 3000;
  for (int step = 0; step < kMostFurtherSteps && saves_ == 0 && !HasFailure(); ++step) TakeStep();
  EXPECT_TRUE(saves_ > 0 || HasFailure()) << "the database never changed";
  CheckSuiteFolder();

  CheckCoverage(toured);
}

std::vector<std::string> StartingPoints() {
  std::vector<std::string> names;
  for (const ListedScreen& screen : ScreenList()) {
    if (screen.name != "splash") names.push_back(screen.name.toStdString());  // takes no input
  }
  return names;
}

INSTANTIATE_TEST_SUITE_P(, RandomWalk, testing::ValuesIn(StartingPoints()));

class DatabaseCheckTest : public SuiteTest {};

TEST_F(DatabaseCheckTest, PassesTheSampleAndNoticesOneShiftedCharacter) {
  suite.UseSampleCatalogue();
  DatabaseCheck check(suite.Root() + kDataFolder);
  EXPECT_THAT(check.PackingFaults(), IsEmpty());
  EXPECT_FALSE(check.HasChanged());

  const Connection other = suite.Connect(kMainDatabase);
  // The first character moves to the end, so the length alone does not tell.
  const auto shifted = [](const QString& column) {
    return QString("substr(%1, 2) || substr(%1, 1, 1)").arg(column);
  };
  const struct {
    QString field;
    QString changed_to;
    QString rows = "1";
  } kCases[] = {
      {"ETAIRIES_PROFIL.Seira1", shifted("Seira1")},
      {"XROMATA_PROFIL.SynTim", shifted("SynTim")},
      {"DIAFORA.YLIKO3", shifted("YLIKO3")},
      {"PROFIL.Xromata", shifted("Xromata")},
      {"PROFIL.MaziTou", shifted("MaziTou")},
      {"R_Ylika.seires", "substr(seires, 2)"},
      {"PANEL.Axies11", shifted("Axies11")},
      // A sliding series' addition, whose two flags have no slots around them to shift.
      {"PROFIL.AdData50", "'1'", "EidosKoufomatos = 2 and EidosProfil = 8"},
  };
  for (const auto& [field, changed_to, rows] : kCases) {
    other.RunScript(QString("update %1 set %2 = %3 where %4")
                        .arg(field.section('.', 0, 0), field.section('.', 1), changed_to, rows));
    EXPECT_TRUE(check.HasChanged()) << field.toStdString();
    EXPECT_THAT(check.PackingFaults().filter(field + " of row"), testing::Not(IsEmpty()))
        << field.toStdString();
  }
}

// Read as bytes, as another program reads them: a NUL would end its text early.
TEST_F(DatabaseCheckTest, NoticesAStoredControlCharacterUnlessItsLayoutWritesIt) {
  suite.UseSampleCatalogue();
  DatabaseCheck check(suite.Root() + kDataFolder);
  EXPECT_THAT(check.ControlCharacterFaults(), IsEmpty());

  const Connection other = suite.Connect(kMainDatabase);
  other.RunScript(
      "update DIAFORA set Perigrafi = cast(x'610062' as text) where ID = 2;"
      "update PROFIL set Kodikos = cast(x'610962' as text) where ID = 3;"
      "update TZAMIA set Kodikos = 'a' || char(13) || char(10) || 'b';"
      "update Syromena set PaniString = cast(x'0000' as text)");
  EXPECT_THAT(check.ControlCharacterFaults(),
              testing::ElementsAre("DIAFORA.Perigrafi of row 2: 0", "PROFIL.Kodikos of row 3: 9"));
}

}  // namespace
}  // namespace lumivar::test
