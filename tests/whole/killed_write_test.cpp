// Actions that write many rows, killed part-way: each leaves all of its rows or none of them.
//
// The kill comes just before a chosen write statement of the action, so that it falls between two
// rows of the same action wherever the action puts them.

#include <dlfcn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThreadPool>
#include <climits>
#include <csignal>

#include "excel_import/workbooks.h"
#include "panels/panel_record.h"
#include "platform/system/files.h"
#include "support/screen_test.h"
#include "whole/database_check.h"

namespace lumivar::test {
namespace {

int writes_before_death = 0;  // 0: nobody dies
int writes_seen = 0;

}  // namespace
}  // namespace lumivar::test

// Stands in for the library's own, which it calls, to count the statements that change something
// and to die before the chosen one.
extern "C" int sqlite3_step(sqlite3_stmt* statement) {
  using Step = int (*)(sqlite3_stmt*);
  static const auto real_step = reinterpret_cast<Step>(dlsym(RTLD_NEXT, "sqlite3_step"));
  using namespace lumivar::test;
  if (writes_before_death > 0 && !sqlite3_stmt_readonly(statement)) {
    ++writes_seen;
    if (--writes_before_death == 0) raise(SIGKILL);
  }
  return real_step(statement);
}

namespace lumivar::test {
namespace {

using testing::IsEmpty;

class KilledWrite : public ScreenTest {
 protected:
  /// Runs `write` in a process of its own, which dies before its write number `fatal`, or at the
  /// end if it makes fewer. Gives the number of writes when it reached the end, else -1.
  static int WriteAndDie(int fatal, const std::function<void()>& write) {
    MainConnection().Close();  // an open database must not be carried across a fork
    // Nor a thread: the painting's helpers would be waited for in vain.
    QThreadPool::globalInstance()->waitForDone();
    const auto threads = [] {
      return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    for (const QDeadlineTimer deadline(5000); threads() > 1 && !deadline.hasExpired();) Wait(10);
    EXPECT_EQ(threads(), 1);
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      [&]() noexcept {
        MainConnection() = Connection(MainConnectionString());
        writes_seen = 0;
        writes_before_death = fatal;
        write();
        std::ignore = ::write(channel[1], &writes_seen, sizeof writes_seen);
      }();
      raise(SIGKILL);
    }
    close(channel[1]);
    int writes = -1;
    if (read(channel[0], &writes, sizeof writes) != sizeof writes) writes = -1;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    MainConnection() = Connection(MainConnectionString());
    return writes;
  }

  /// Kills `write` before its first, its second, a middle and its last write, and expects `rows`
  /// as they were each time; let to its end, it changes them. Each run begins on the same file.
  void ExpectAllOrNone(const std::function<QStringList()>& rows,
                       const std::function<void()>& write) {
    const QString file = DataFolder() + kMainDatabase;
    const QStringList none = rows();
    MainConnection().Close();
    const QByteArray before = ReadFile(file);
    MainConnection() = Connection(MainConnectionString());
    const auto start_again = [&] {
      MainConnection().Close();
      WriteFile(file, before);
      MainConnection() = Connection(MainConnectionString());
    };

    const int writes = WriteAndDie(INT_MAX, write);
    ASSERT_GT(writes, 3) << "too few writes to kill one part-way";
    const QStringList all = rows();
    ASSERT_NE(all, none);
    start_again();
    for (const int fatal : {1, 2, writes / 2, writes}) {
      EXPECT_EQ(WriteAndDie(fatal, write), -1);
      EXPECT_EQ(rows(), none) << "killed before write " << fatal << " of " << writes;
      start_again();
    }
    EXPECT_EQ(WriteAndDie(writes + 1, write), writes);
    EXPECT_EQ(rows(), all);
    EXPECT_THAT(DatabaseCheck(DataFolder()).IntegrityFaults(), IsEmpty());
  }

  /// Every column of every row of the query, as text.
  static QStringList RowsOf(const Query& query) {
    QStringList texts;
    for (const Record& row : MainConnection().Open(query)) {
      QStringList columns;
      for (int position = 0; position < row.ColumnCount(); ++position) {
        columns << row.ColumnAt(position).name + '=' + row[position].ToText();
      }
      texts << columns.join('|');
    }
    return texts;
  }

  /// Opens the price-list import from `opener` and reads code, description and price from
  /// columns 1 to 3 of a workbook with these lines.
  void ReadPriceList(const std::function<void()>& opener, const std::vector<ListLine>& lines) {
    opener();
    Click("Command13");
    const QString workbook = suite.Root() + "/prices.xls";
    MakePriceList(workbook, lines);
    Type("Text1(0)", workbook);
    Type("Text1(1)", "2");
    Type("Text1(2)", "1");
    Type("Text1(3)", "3");
    Click("Command2");
    ASSERT_EQ(ColumnTexts("Form31/MSFlexGrid1", 0).size(), std::ssize(lines));
  }

  /// Clicks a button whose action asks first, and says yes.
  std::function<void()> Confirmed(const QString& button, const QString& question) {
    return [=, this] {
      ExpectMessage(question, Answer::kYes);
      Click(button);
    };
  }

  static std::vector<ListLine> Lines(const QString& prefix, int count) {
    std::vector<ListLine> lines;
    for (int n = 1; n <= count; ++n) {
      lines.push_back({QString("%1-%2").arg(prefix).arg(n), QString("Γραμμή %1").arg(n), n + 0.5});
    }
    return lines;
  }
};

TEST_F(KilledWrite, ThePriceListImportOfAccessoriesAddsOrPricesAllOfThemOrNone) {
  AddCompany(CatalogueKind::kProfiles, 1, "Alfa", {ActiveSeries("A 40")});
  for (int n = 1; n <= 40; n += 2) {
    AddRow("DIAFORA", {{"Eidos", 1}, {"IDProm", 1}, {"Kodikos", QString("K-%1").arg(n)}});
  }
  const auto accessories = [] { return RowsOf(Query("DIAFORA").Where("IDProm = 1")); };
  ReadPriceList(
      [] {
        OpenFromMenu(MenuButton::kProfileAccessories);
        Click("Option1(0)");
      },
      Lines("K", 40));

  ExpectAllOrNone(accessories, Confirmed("Command8", "αλλαγή αξίας"));
  Click("Option1(0)");
  ExpectAllOrNone(accessories, Confirmed("Command3", "Να εισαχθούν/μεταβληθούν"));
}

TEST_F(KilledWrite, ThePriceListImportOfPanelsAddsAllOfThemOrNone) {
  SetRow(kPanelCompanyTable, 5, {{"onoma", "Gamma"}, {"Enable", true}});
  ReadPriceList(
      [] {
        OpenFromMenu(MenuButton::kPanels);
        Choose("Combo1", "Gamma");
      },
      Lines("P", 30));
  ExpectAllOrNone([] { return RowsOf(Query("PANEL").Where("Etairia = 5")); },
                  Confirmed("Command10", "πάνελ"));
}

TEST_F(KilledWrite, ThePriceListImportOfMechanismsChangesAllOfThemOrNone) {
  SetRow("M_Etairies", 2, {{"onoma", "Άτλας"}, {"Enable", true}});
  for (int n = 1; n <= 30; ++n) {
    AddRow("My_Mixanismoi", {{"Etairia", 2}, {"Kodikos", QString("M %1").arg(n)}, {"Axia", 1}});
  }
  std::vector<ListLine> lines = Lines("M", 30);
  ReadPriceList([] { OpenFromMenu(MenuButton::kHingedMechanisms); }, lines);
  const auto mechanisms = [] { return RowsOf(Query("My_Mixanismoi").Where("Etairia = 2")); };
  ExpectAllOrNone(mechanisms, [] {
    Click("Check2");  // not a test run
    Click("Command4");
  });
  DoubleClickAt(FindWidget("Frame3"), {40, 4});
  ExpectAllOrNone(mechanisms, [] {
    Click("Check3");
    Click("Command6");
  });
}

TEST_F(KilledWrite, TheMechanismCompanyCopyCopiesAllOfTheCompanyOrNone) {
  SetRow("M_Etairies", 2, {{"onoma", "Άτλας"}, {"Enable", true}});
  const int group = AddRow("My_MixOmades", {{"Etairia", 2}, {"onoma", "Ομάδα"}});
  for (int n = 1; n <= 5; ++n) {
    AddRow("My_Mixanismoi", {{"Etairia", 2}, {"onoma", "μέλος"}, {"Omada", group}});
    AddRow("My_MixSpecial", {{"EtairiaMix", 2}, {"onoma", "ειδικός"}});
    AddRow("My_SyMixanismoi", {{"Etairia", 2}, {"onoma", "συρόμενος"}});
    AddRow("Pantz_Maskoula", {{"Etairia", 2}, {"onoma", "μεντεσές"}});
    AddRow("My_Mixanismoi", {{"Etairia", 3}, {"onoma", "to be replaced"}});
  }
  const auto target = [] {
    QStringList rows = RowsOf(Query("M_Etairies").Where("ID = 3"));
    for (const char* table :
         {"My_MixOmades", "My_Mixanismoi", "My_SyMixanismoi", "Pantz_Maskoula"}) {
      rows << RowsOf(Query(table).Where("Etairia = 3"));
    }
    return rows << RowsOf(Query("My_MixSpecial").Where("EtairiaMix = 3"));
  };
  OpenFromMenu(MenuButton::kMechanismCompanies);
  Choose("List1", 1);
  Type("Text9", "907153");
  Choose("Combo3", "003");
  ExpectAllOrNone(target, Confirmed("Command2", "Να γίνει αντιγραφή"));
}

}  // namespace
}  // namespace lumivar::test
