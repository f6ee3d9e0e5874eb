/*
 * Measures how long the catalogue screens take to fill their lists and to change series, each
 * against a floor that does the least work for the same rows. LongLists describes the lists;
 * AgainstReading sets each beside a bare SQL read of the main database, and AgainstSmallerFile
 * beside the same listing on a smaller file. The series choices have timers of their own. In all
 * of them an untimed step first moves the screen to something else, the timed step moves it back,
 * and a check outside the clock proves that the expected rows came. Each comparison opens its
 * screen from the menu and returns there, and the main database is in use again at the end.
 */
#include "bench/measurements.h"
#include "core/startup.h"
#include "core/suite_folder.h"
#include "setup/catalogues/large_catalogue.h"

namespace lumivar::bench {
namespace {

using namespace large_catalogue;
using namespace test;

// Rounds for the cheap comparisons; the dearer ones divide it, so it should stay a multiple of
// both 6 and 3.
constexpr int kRounds = 60;
constexpr int kListingsPerOpening = 6;  // changing the file takes far longer than listing

// One list to time and what it is compared with. The two functions belong together: list_other
// must leave the screen on something else, or list would choose what is already chosen and there
// would be nothing to time.
struct LongList {
  QString name;
  MenuButton screen;
  std::function<double()> list;      ///< lists it, and gives the time that took
  std::function<void()> list_other;  ///< lists something else
  // Checked twice, against the grid's data rows and against the rows that plain_sql reads, so the
  // filter on the screen and the one in the SQL have to agree.
  int rows;
  QString plain_sql;  ///< selects the same rows, and the columns that the grid holds
};

using Listing = std::pair<std::function<double()>, std::function<void()>>;

/// By the option of this code, after that of another.
template <typename Code>
Listing ByOption(Code code, std::type_identity_t<Code> other) {
  // The codes count from 1 and the option buttons from 0, so code 3 is Option1(2). The cast lets
  // the same template take plain int codes and enum codes. The returned functions capture by value
  // because they are called long after this one has returned.
  const auto option = [](Code of) { return QString("Option1(%1)").arg(static_cast<int>(of) - 1); };
  return {[=] { return TimeClick(option(code)); }, [=] { Click(option(other)); }};
}

/// By the first entry of a combo box, after the second, as the Up key chooses it.
Listing ByFirstEntry(const QString& combo) {
  // The focus is taken before the clock starts. Up leads to the first entry only because the other
  // function has left the box on index 1; from index 0 it would have nowhere to go.
  return {[=] {
            Find<ComboBox>(combo).SetFocus();
            return Time([] { Press(Qt::Key_Up); });
          },
          [=] { Choose(combo, 1); }};
}

/// By a click on one control, after one on another.
Listing ByClick(const QString& control, const QString& other) {
  return {[=] { return TimeClick(control); }, [=] { Click(other); }};
}

LongList MakeList(QString name, MenuButton screen, const Listing& listing, int rows,
                  QString plain_sql) {
  return {std::move(name), screen, listing.first, listing.second, rows, std::move(plain_sql)};
}

// Each screen has to open in the state that its SQL describes, apart from what the listing itself
// sets. The hinged mechanisms show why: both of their functions click Check2, so one call of each
// brings the box back to where it was when the screen opened, and the rows counted are those of
// that opening state.
std::vector<LongList> LongLists() {
  return {
      MakeList("1,000 profiles", MenuButton::kProfiles, ByOption(kListedKind, hinged_kind::kSash),
               kListedProfiles,
               QString("select ID, Kodikos, Perigrafi, Dia1, Dia2, GrM, Mikos, Proepilogi "
                       "from PROFIL where Etairia = %1 and Katigoria = %2 and EidosProfil = %3")
                   .arg(kListedCompany)
                   .arg(static_cast<int>(CatalogueKind::kProfiles))
                   .arg(kListedKind)),
      MakeList("5,000 accessories", MenuButton::kProfileAccessories,
               ByOption(kListedCategory, AccessoryCategory::kGlazingGaskets), kListedAccessories,
               QString("select ID, Kodikos, Perigrafi, Axia from DIAFORA "
                       "where IDProm = %1 and Eidos = %2")
                   .arg(kListedCompany)
                   .arg(static_cast<int>(kListedCategory))),
      // The first company, which the menu chooses, with one member of each group.
      MakeList("1,000 hinged mechanisms", MenuButton::kHingedMechanisms,
               {[] { return TimeClick("Check2"); }, [] { Click("Check2"); }}, kListedMechanisms,
               QString("select ID, onoma, Kodikos, Axia, Omada, SeOmadaAA from My_Mixanismoi "
                       "where Etairia = %1 and SeOmadaAA < 2")
                   .arg(kListedCompany)),
      // The company is the first of the list, and so chosen when the screen opens.
      MakeList("1,000 louvred-shutter accessories", MenuButton::kLouvreAccessories,
               ByFirstEntry("Combo1(0)"), kListedLouvreAccessories,
               QString("select ID, onoma, Domika from Pantz_Exartimata where Etairia = %1")
                   .arg(kListedCompany)),
      // So is this one.
      MakeList("1,000 panels", MenuButton::kPanels, ByFirstEntry("Combo3"), kListedPanels,
               QString("select ID, Kodikos, Perirafi, Paxos from PANEL "
                       "where Etairia = %1 and Eidos = %2")
                   .arg(kListedCompany)
                   .arg(kListedPanelKind)),
      // All categories, after one in which they have no pieces.
      MakeList("500 special mechanisms", MenuButton::kSpecialMechanisms,
               ByClick("Image1(14)", "Image1(1)"), kListedSpecialMechanisms,
               QString("select ID, onoma, Kodikos, Axia, Omada, SeOmadaAA, Temaxia, SeiraProf "
                       "from My_MixSpecial where EtairiaMix = %1 and EtairiaPRO = %2")
                   .arg(kSpecialMechanismCompany)
                   .arg(kSpecialProfileCompany))};
}

// Gives the time of one listing. The other listing comes first and is not timed, and the rows are
// counted once the time is taken, so that neither adds to the result.
double TimeListing(const LongList& list) {
  list.list_other();
  const double time = list.list();
  Require(Find<Grid>("MSFlexGrid1").DataRows() == list.rows, "a list of " + list.name);
  return time;
}

// The floor for a list: steps through the select and keeps each column as a QString. The statement
// is prepared anew for each call but before the clock starts, so only stepping and converting are
// timed.
double TimeReading(const LongList& list, const PlainDatabase& database) {
  const PlainDatabase::Statement select = database.Prepare(list.plain_sql.toStdString());
  const int columns = sqlite3_column_count(select.get());
  std::vector<QString> texts;
  const double time = Time([&] {
    while (database.Step(select)) {
      for (int column = 0; column < columns; ++column) {
        // The text is fetched before its length is asked for: sqlite3_column_text may convert the
        // value, and sqlite3_column_bytes then gives the length of that UTF-8 text. The pointer
        // holds only until the next step, so the QString takes a copy at once. A NULL column gives
        // a null pointer and length 0, which becomes an empty entry and still counts.
        const void* text = sqlite3_column_text(select.get(), column);
        texts.push_back(QString::fromUtf8(static_cast<const char*>(text),
                                          sqlite3_column_bytes(select.get(), column)));
      }
    }
  });
  // One text for each row and column: a list of 1,000 profiles with the eight columns of its
  // select must give 8,000. Fewer or more would mean that the floor reads other rows than the grid
  // shows.
  Require(std::ssize(texts) == list.rows * columns, "to read " + list.name);
  return time;
}

// The screen stays open for all rounds, and so does the second connection, which reads the same
// file beside the program's own. Neither the opening of the screen nor that of the database is in
// the times.
Times AgainstReading(const LongList& list) {
  const PlainDatabase database = OpenPlain(DataFolder() + kMainDatabase);
  OpenFromMenu(list.screen);
  const Times times = BestOf(
      kRounds, [&] { return TimeListing(list); }, [&] { return TimeReading(list, database); });
  Click("ReturnB");
  return times;
}

// Shows whether a listing slows down with rows that it does not list: both files must give the
// same number of listed rows, as TimeListing checks, while the smaller one has fewer of the
// others.
Times AgainstSmallerFile(const LongList& list) {
  // The screen is opened after the switch, so that it reads the new file, and closed before the
  // next switch. The least of the listings made in between stands for this visit.
  const auto list_in = [&](const char* database) {
    SwitchMainDatabase(DataFolder() + database);
    OpenFromMenu(list.screen);
    double time = TimeListing(list);
    for (int i = 1; i < kListingsPerOpening; ++i) time = std::min(time, TimeListing(list));
    Click("ReturnB");
    return time;
  };
  // 60 / 6 = 10 rounds with 6 listings in each, so every file is still listed 60 times while it is
  // switched to far less often.
  const Times times = BestOf(
      kRounds / kListingsPerOpening, [&] { return list_in(kMainDatabase); },
      [&] { return list_in(kTenthDatabase); });
  // The rounds may end on the smaller file, and the measurements that follow expect the large
  // catalogue.
  SwitchMainDatabase(DataFolder() + kMainDatabase);
  return times;
}

/// The first series of the net company: its 87 lists filled from the 500 profiles, and its row
/// loaded. From the third series, which has none of them, so that every list is filled afresh.
double TimeSeriesChoice() {
  Choose("Combo1(1)", 2);
  // Without profiles the box still holds one entry. Seeing just that one proves that the lists
  // were emptied and that the timed choice has to fill them again.
  Require(TextOf("Combo1(1)") == "Πόρτα" && Find<ComboBox>("Combo2(0)").ListCount() == 1,
          "the series without profiles before");
  // Focus and its repainting are settled first, so that the clock covers the key alone.
  QWidget& series = FindWidget("Combo1(1)");
  series.setFocus();
  Settle();
  // Home goes from the third series straight to the first, without loading the second on the way.
  return Time([&] { Press(Qt::Key_Home); });
}

// The floor for the net series. The select does not filter by series, so it reads all net profiles
// of the company and takes the series column along, as a program that sorts them into series
// itself would need to.
double TimeProfileReading(const PlainDatabase& database) {
  const PlainDatabase::Statement select =
      database.Prepare(QString("select ID, Kodikos, seires from PROFIL where Etairia = %1 and "
                               "Katigoria = %2")
                           .arg(kNetCompany)
                           .arg(static_cast<int>(CatalogueKind::kNets))
                           .toStdString());
  std::vector<QString> texts;
  const double time = Time([&] {
    while (database.Step(select)) {
      for (int column = 0; column < 3; ++column) {
        // Text first and length second, and a copy before the next step, for the same reasons as
        // in TimeReading.
        const void* text = sqlite3_column_text(select.get(), column);
        texts.push_back(QString::fromUtf8(static_cast<const char*>(text),
                                          sqlite3_column_bytes(select.get(), column)));
      }
    }
  });
  Require(std::ssize(texts) == kNetProfiles * 3, "to read the net profiles");
  return time;
}

Times SeriesChoiceAgainstReading() {
  const PlainDatabase database = OpenPlain(DataFolder() + kMainDatabase);
  OpenFromMenu(MenuButton::kNetConstructions);
  // The keys and indexes used below count from the company that the screen opens with, so another
  // one in front would measure other data.
  Require(TextOf("Combo1(0)") == "Σίτες δοκιμής", "the net company first");
  const Times times = BestOf(
      kRounds,
      [&] {
        const double time = TimeSeriesChoice();
        // Checked after the time is taken. With 500 profiles the box holds 51 entries: the one
        // that is there even without profiles, and a tenth of the profiles.
        Require(TextOf("Combo1(1)") == "Κάθετη" &&
                    Find<ComboBox>("Combo2(0)").ListCount() == 1 + kNetProfiles / 10,
                "the boxes of the first series");
        return time;
      },
      [&] { return TimeProfileReading(database); });
  Click("ReturnB");
  return times;
}

/// Choosing a series on the special constructions sifts all of the company's profiles for the
/// candidates and the beads of that series, then reads its lines and settings.
Times SpecialConstructionSeries() {
  const PlainDatabase database = OpenPlain(DataFolder() + kMainDatabase);
  // Selects by company and not by series, since the screen has to look through all of these
  // profiles to find those that suit one series.
  const std::string sql = QString(
                              "select ID, Kodikos, Perigrafi, seires from PROFIL "
                              "where Katigoria = %1 and Etairia = %2")
                              .arg(static_cast<int>(CatalogueKind::kProfiles))
                              .arg(kListedCompany)
                              .toStdString();
  OpenFromMenu(MenuButton::kSpecialConstructions);
  Require(TextOf("Combo3(0)") == "Εταιρεία 01", "the large catalogue's first company");
  // The first series must be current when this starts: Down leaves it and Up returns to it. Each
  // round thus ends where the next one begins, and Settle keeps the painting after Down out of the
  // timed Up.
  const auto choose_series = [] {
    QWidget& series = FindWidget("Combo3(1)");
    series.setFocus();
    Press(Qt::Key_Down);  // another one, untimed
    Settle();
    const double time = Time([] { Press(Qt::Key_Up); });
    Require(TextOf("Combo3(1)") == "Σειρά 1" && Entries("List1").size() > kListedProfiles,
            "the candidates of the listed series");
    // Its first design's window-unit lines, and its settings, which net and shutter it takes.
    Require(Find<Grid>("MSFlexGrid1(0)").DataRows() == 6 &&
                Find<CheckBox>("Check1(0)").Value() == 1 &&
                Find<CheckBox>("Check1(1)").Value() == 1,
            "the lines and settings of the listed series");
    return time;
  };
  // Here too the statement is prepared for each round outside the clock, and the count of texts,
  // four for each profile, is checked after it.
  const auto read_profiles = [&] {
    const PlainDatabase::Statement select = database.Prepare(sql);
    std::vector<QString> texts;
    const double time = Time([&] {
      while (database.Step(select)) {
        for (int column = 0; column < 4; ++column) {
          const void* text = sqlite3_column_text(select.get(), column);
          texts.push_back(QString::fromUtf8(static_cast<const char*>(text),
                                            sqlite3_column_bytes(select.get(), column)));
        }
      }
    });
    Require(std::ssize(texts) == kProfilesPerCompany * 4, "to read the company's profiles");
    return time;
  };
  // 60 / 3 = 20 rounds, as each one loads two series and reads all of the company's profiles.
  const Times times = BestOf(kRounds / 3, choose_series, read_profiles);
  Click("ReturnB");
  return times;
}

}  // namespace

void MeasureSeriesChoices(Results& results) {
  results.AddTimes("special constructions: a series of 2,000 profiles", SpecialConstructionSeries(),
                   3,
                   "Floor: a prepared select of the company's profiles, with the columns that "
                   "the lists need,\nthrough SQLCipher's C API, kept as QStrings.");
  results.AddTimes("net construction series, 500 profiles", SeriesChoiceAgainstReading(), 3,
                   "Floor: a prepared select of the company's net profiles' ID, code and series,\n"
                   "through SQLCipher's C API, kept as QStrings.");
}

// All comparisons with a plain read come first, on the one file that the program already has open;
// the switching between files is left to the second pass.
void MeasureLists(Results& results) {
  for (const LongList& list : LongLists()) {
    results.AddTimes("list " + list.name, AgainstReading(list), 3,
                     "Floor: a prepared select of the same rows, unsorted, through SQLCipher's C "
                     "API; the grid's\ncolumns are kept as QStrings, unformatted.");
  }
  for (const LongList& list : LongLists()) {
    results.AddTimes("list " + list.name + ", by file size", AgainstSmallerFile(list), 1.5,
                     "Floor: the same click on a file with a tenth of the other rows.");
  }
}

}  // namespace lumivar::bench
