/*
 * Walks through the screens of the list, opening, examining and leaving each one, and checks that
 * the list itself is complete. The walk is cut into tours, one per branch and catalogue, which run
 * as separate parameterised tests. Two plain tests compare the list with the menu buttons and with
 * the form classes found in the source headers.
 */
#include <QDirIterator>
#include <QRegularExpression>
#include <set>

#include "app/menu_actions.h"
#include "platform/system/files.h"
#include "support/folders.h"
#include "support/screen_list.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

/// The entries reached through one line of the list that begins at the menu, or through one editor
/// of the profile list, which would otherwise take longer than all the rest.
QString BranchOf(const ListedScreen& screen) {
  const std::vector<const ListedScreen*> path = PathTo(screen);
  // The second step names the branch if it is a "profile-" editor, otherwise the first step does.
  // The size is tested first because a screen opened straight from the menu has a path of one.
  return path[path.size() > 1 && path[1]->name.startsWith("profile-") ? 1 : 0]->name;
}

struct Tour {
  QString branch;
  bool on_sample;

  bool Includes(const ListedScreen& screen) const {
    // A tour on the empty catalogue passes over the screens that need data.
    return BranchOf(screen) == branch && (on_sample || WorksOnEmptyCatalogue(screen));
  }
};

// GoogleTest calls this to print the parameter, so a failing tour appears as, for example,
// "sample-" and its branch.
void PrintTo(const Tour& tour, std::ostream* out) {
  *out << (tour.on_sample ? "sample-" : "empty-") << tour.branch.toStdString();
}

std::vector<Tour> Tours() {
  std::vector<Tour> tours;
  for (const ListedScreen& screen : ScreenList()) {
    // A screen that heads its own branch starts the tours, so a branch is not added again for the
    // screens below it.
    if (BranchOf(screen) != screen.name) continue;
    tours.push_back({screen.name, true});
    if (WorksOnEmptyCatalogue(screen)) tours.push_back({screen.name, false});
  }
  return tours;
}

class EveryScreen : public SuiteTest, public testing::WithParamInterface<Tour> {};

TEST_P(EveryScreen, OpensFitsAndReturnsInBothLanguages) {
  const Tour& tour = GetParam();
  for (const int language : {1, 2}) {
    // The catalogue and the language are set before Start, so that the program comes up with them.
    if (tour.on_sample) suite.UseSampleCatalogue();
    suite.SetLanguage(language);
    suite.Start();
    for (const ListedScreen& screen : ScreenList()) {
      if (!tour.Includes(screen)) continue;
      SCOPED_TRACE(screen.name.toStdString());
      try {
        GoTo(screen);
        LookAt(tour.on_sample ? screen.name : "empty-" + screen.name);
        ReturnToMenuFrom(screen);
      } catch (const DriverError& error) {
        ADD_FAILURE() << error.what();
        // A failed step can leave any screen open. Starting again gives the next screen the menu
        // to begin from, so one failure does not spoil the rest of the tour.
        suite.Start();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(Tours()));

// Every button but "Exrtras", which has no screen, opens its screen from the menu on the empty and
// the sample catalogue.
TEST(ListOfScreens, OpensEveryMenuButtonOnBothCatalogues) {
  EXPECT_EQ(ProgramMenuActions().size(), 50);
  std::set<MenuButton> unlisted;
  // Relies on the button values running without a gap from 0 to kMacros; a button placed after it
  // would not be checked.
  for (int button = 0; button <= static_cast<int>(MenuButton::kMacros); ++button) {
    unlisted.insert(MenuButton(button));
  }
  unlisted.erase(MenuButton::kExtras);
  for (const ListedScreen& screen : ScreenList()) {
    // Screens reached through another screen, or needing data, do not prove that a button works on
    // both catalogues.
    if (!screen.from.isEmpty() || !WorksOnEmptyCatalogue(screen)) continue;
    if (screen.enter.front().menu_button) unlisted.erase(*screen.enter.front().menu_button);
  }
  // What is left was opened by no entry. Each is reported separately, so one run names them all.
  for (const MenuButton button : unlisted) {
    ADD_FAILURE() << "not opened from the menu: button " << static_cast<int>(button);
  }
}

TEST(ListOfScreens, HasEveryScreenOfTheSourcesWithItsWayBack) {
  QStringList listed = {"Form3"};  // where every way begins and ends
  for (const ListedScreen& screen : ScreenList()) {
    // A screen counts as listed only if its entry also says how to leave it.
    if (!screen.leave.empty()) listed << screen.shows;
  }
  // Captures the name of a class derived directly from Form; the word boundary keeps out bases
  // whose names merely begin with it.
  static const QRegularExpression kScreen(R"(class (\w+) : public Form\b)");
  for (QDirIterator headers(kProjectFolder + "/src", {"*.h"}, QDir::Files,
                            QDirIterator::Subdirectories);
       headers.hasNext();) {
    const QString code = QString::fromUtf8(ReadFile(headers.next()));
    // A header may declare several forms, so all matches are checked.
    for (const QRegularExpressionMatch& screen : kScreen.globalMatch(code)) {
      EXPECT_TRUE(listed.contains(screen.captured(1))) << screen.captured(1).toStdString();
    }
  }
}

}  // namespace
}  // namespace lumivar::test
