/*
 * Supplies the list of screens that can be visited, each with the way in, the control that proves
 * arrival and the way out. Most helpers do nothing to the program when called: they return steps,
 * which the list stores and which act only when they are run. A few plain functions, such as
 * ShowSplash, are stored as steps themselves. The steps look up their widgets and entries at the
 * moment they run, so the list holds no pointer to a screen and outlives a restart of the program.
 * The steps that check something throw a DriverError when it does not hold.
 */
#include "support/screen_list.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTabBar>

#include "accessories/accessory_category.h"
#include "app/menu_actions.h"
#include "company_transfer/company_export.h"
#include "core/splash_screen.h"
#include "profiles/profile_kind.h"

namespace lumivar::test {
namespace {

using enum MenuButton;
using enum ListedScreen::Needs;
using Category = AccessoryCategory;
using Steps = std::vector<Step>;

/// Chooses the first entry that contains the text.
Step Pick(const char* list, const char* part) {
  // The entries are read when the step runs, because the list may be filled only by the steps
  // before it. The filter matches anywhere in an entry and minds the case: "METAF" finds "ΝΕΑ
  // ΕΤΑΙΡΕΙΑ_METAF.mdb". If nothing matches, value(0) gives an empty text and that is what Choose
  // is asked for. The closure copies the two pointers, not their characters, so callers pass
  // string literals.
  return [=] { Choose(list, Entries(list).filter(part).value(0)); };
}

/// For what a timer shows.
Step Await(const char* control) {
  // The deadline is made inside the step, so the minute starts when the step runs and not when the
  // list is built.
  return [=] {
    // The control is looked for before the first wait, so one that is already shown costs no time.
    // Otherwise it is looked for again after every 20 ms, which makes at most about 3000 tries in
    // the 60 seconds.
    for (const QDeadlineTimer deadline(60'000); !IsShown(control); Wait(20)) {
      if (deadline.hasExpired()) throw DriverError(QString(control) + " does not appear");
    }
  };
}

/// For a screen that a menu button opens in one of its modes.
Step Titled(const char* key) {
  // Some menu buttons share a form, and then the form's name does not prove that the right mode
  // came up. Net meshes and net axles both show Form29, for instance, and only the caption tells
  // them apart.
  return [=] {
    // The key is translated when the step runs, so the comparison follows the language that the
    // program is using then. The caption may hold more than the translated words.
    if (!FrontScreen().Caption().contains(Translate(key))) {
      throw DriverError(FrontScreen().Caption() + " is not the screen of " + key);
    }
  };
}

// Serves the two mechanism lists that both show Form24, one for sliding and one for folding-door
// mechanisms. The form's name cannot tell which of them was opened, so the step compares the
// program's mode flag with the expected value. The flag is read when the step runs, after the menu
// button before it has done its work, while the expected value is fixed when the list is built.
Step InFoldingDoorMode(bool on) {
  return [=] {
    if (FoldingDoorMode != on)
      throw DriverError(on ? "not in folding-door mode" : "in folding-door mode");
  };
}

// Clicks 5 pixels in from the top left corner, not in the middle, where a frame is more likely to
// have a control lying over it.
Step DoubleClick(const char* control) {
  return [=] { DoubleClickAt(FindWidget(control), {5, 5}); };
}

/// Where a frame that it shows does not cover it.
Step DoubleClickRight(const char* control) {
  return [=] {
    QWidget& widget = FindWidget(control);
    // Measured from the bottom right corner at the widget's present size: one of 200 x 100 is
    // clicked at (195, 95). The copy panels of the special mechanisms are opened by DoubleClick on
    // the picture and closed by this step on the same picture.
    DoubleClickAt(widget, {widget.width() - 5, widget.height() - 5});
  };
}

// In the rows for editors this comes before the button that opens the editor, so that the button
// is pressed with a cell of the wanted row already clicked. Keep that order when adding a row.
Step Cell(const char* grid, int row, int column) {
  return [=] { ClickCell(grid, row, column); };
}

Step Tab(const char* control, int index) {
  return [=] {
    const TabControl& tabs = Find<TabControl>(control);
    // The click goes to the tab bar and not to the tab control around it, so the place has to be
    // in the tab bar's own coordinates. It is asked for when the step runs, since tabs can move
    // with their captions and the layout.
    ClickAt(*tabs.tabBar(), tabs.TabPlace(index).center());
  };
}

// Members of a control array carry their index in the object name: Option("Option12", 1) clicks
// "Option12(1)". The name is a QString, which the closure copies, so a name put together on the
// spot, as in EditProfile, is still there when the step runs.
Step Option(const QString& array, int index) {
  return [=] { Click(QString("%1(%2)").arg(array).arg(index)); };
}

// The option buttons are counted from 0 and the categories from 1: a category with the value 4
// clicks "Option1(3)". Whoever reorders the enumeration or the buttons has to keep the two in
// step.
Step ShowCategory(Category category) { return Option("Option1", static_cast<int>(category) - 1); }

// The first entry containing the name wins, so the name must be long enough to be unique. The list
// speaks of both a "Γαρμπής 32" and a "Γαρμπής 38", which is why the number is given too.
Step Series(const char* name) { return Pick("Combo3", name); }

/// On the profile list: opens the editor on a profile of the sample.
Steps EditProfile(const char* series, KindFamily family, ProfileKind kind, int row = 1) {
  // The family picks the array of option buttons and the kind picks the button in it, with the
  // array counted from 1 and the button from 0. A family of value 1 and a kind of value 3 click
  // "Option2(2)". The order matters: the series comes first because it decides which option
  // buttons are offered, then the kind, then a cell in the wanted row, and last the button that
  // opens the editor.
  return {Series(series), Option("Option" + NumberText(static_cast<int>(family) + 1), kind - 1),
          Cell("MSFlexGrid1", row, 2), "Command1"};
}

// The row can be chosen because several callers want the second row of their kind; without it the
// first is taken.
Steps EditHinged(ProfileKind kind, int row = 1) {
  return EditProfile("Μελτέμι 45", KindFamily::kHinged, kind, row);
}

Steps EditSliding(ProfileKind kind) {
  return EditProfile("Γαρμπής 32", KindFamily::kSliding, kind);
}

/// Without its timer, which would open a second main window.
void ShowSplash() {
  // Load makes the screen without showing it, which leaves room to stop the timer before any event
  // can set it off. The timer is found by its object name, so renaming it means changing this line
  // as well.
  Form4& splash = Load<Form4>(ProgramMenuActions());
  splash.findChild<QTimer*>("Timer1")->stop();
  splash.Show();
}

// Undoes ShowSplash and relies on the splash screen still being loaded.
void CloseSplash() { Loaded<Form4>()->Unload(); }

// Opens the second node shown, at index 1. ShownNodes indents a node by two blanks for each level,
// while DoubleClickNode compares with the node's own text, so the indentation is trimmed off
// first. If several nodes have that text, the first of them is opened.
void EditFirstLink() { DoubleClickNode("TreeView1", ShownNodes("TreeView1").value(1).trimmed()); }

// Provides a file for the import screen to offer, by exporting a company of the program's own
// catalogue. In "import-file" it runs before the button that opens the import screen, so the file
// is there when the screen appears. The name has to keep "METAF", by which the next step picks the
// file.
void ReceiveTransferFile() {
  WriteCompanyTransferFile(DataFolder() + "/compdata/ΝΕΑ ΕΤΑΙΡΕΙΑ_METAF.mdb",
                           CatalogueKind::kProfiles, /*company=*/2);
}

/// The sample's panel company has no small boards, so the price-list import is offered for them.
/// The side panels of the second company, which has none.
void ChooseEmptyPanelKind() {
  Choose("Combo3", 1);
  Choose("Combo1", Entries("Combo1").last());  // the button follows the choice of a company
  // Coming from the last entry, this is a real change of the selection even if entry 1 was
  // selected at the start. Choosing it directly could then have changed nothing.
  Choose("Combo1", 1);
}

void ChooseFreeSlot() {
  // A free slot is listed with its number and a dash but nothing after it: "#12-" matches, while
  // "#12-" followed by a name does not, because the pattern is tied to both ends of the entry.
  // Taking the first match keeps the import off slots that are in use. With no free slot an empty
  // text is asked for.
  Choose("List1", Entries("List1").filter(QRegularExpression(R"(^#\d+-$)")).value(0));
}

/// Ticks the box unless the record shown has it ticked already.
std::function<void()> Tick(const char* box) {
  // A click turns the box over, so clicking one that is already ticked would clear it and hide
  // what the row is meant to show. The state is therefore read when the step runs, from the record
  // that is shown by then.
  return [box] {
    if (!Find<CheckBox>(box).Ticked()) Click(box);
  };
}

// Rows build on each other by name. "import-finished" starts from "import-transfer", that from
// "import-slot", that from "import-file" and that from "companies", which starts from nothing. A
// row names only rows above it, so put a new one below the row it starts from. The control to be
// shown should set the row apart from its neighbours: a profile frame is known by "Frame7(3)" and
// a sash by "Frame7(4)", though both open Form7. A row may leave out kSample although the row it
// starts from has it, as "profile-colours" does.
std::vector<ListedScreen> MakeList() {
  // These three ways out are shared by many rows. Object names repeat from screen to screen, so
  // the same name can lead out of one and deeper into another: "Command8" closes the companies but
  // opens the search on the accessories. Where the newest screen might not be the one meant, the
  // name can include the screen, as in "Form49/Command3".
  const Steps back = {"ReturnB"};
  const Steps close = {"Command8"};
  // Leaves the editors that open as Frame1 within the lists of accessories and offer materials.
  // Elsewhere the same name opens something, such as the mechanism groups.
  const Steps cancel = {"Command4"};
  // clang-format off
  return {
    // name, from, enter, shows, leave, needs
    {"splash", "", {ShowSplash}, "Form4", {CloseSplash}},
    {"menu", "", {"HalvetButton1(0)"}, "Frame1(0)"},
    {"menu-group-2", "menu", {"HalvetButton1(1)"}, "Frame1(1)"},
    {"menu-group-3", "menu", {"HalvetButton1(2)"}, "Frame1(2)"},
    {"menu-group-4", "menu", {"HalvetButton1(3)"}, "Frame1(3)"},
    {"menu-group-5", "menu", {"HalvetButton1(4)"}, "Frame1(4)"},
    {"menu-group-6", "menu", {"HalvetButton1(5)"}, "Frame1(5)"},
    {"menu-group-7", "menu", {"HalvetButton1(6)"}, "Frame1(6)"},
    {"database-switcher", "", {kDatabaseSwitcher}, "Form52", back},
    {"macros", "", {kMacros}, "Form53", back},

    {"currencies", "", {kCurrencies}, "Form11", back},
    {"currency-editor", "currencies", {"Command1"}, "Frame1", {"Command2"}},
    {"discounts", "", {kDiscounts}, "Form11", back},
    {"discount-editor", "discounts", {"Command1"}, "Frame1", {"Command2"}},

    {"companies", "", {kProfileCompanies, Await("Frame3")}, "Form2", close},
    {"companies-sliding-series", "companies", {Pick("List1", "Κυανίτης"), Pick("List2", "Γαρμπής 38")}, "Frame3", {}, kSample},
    {"companies-delete-profiles", "companies", {[] { Type("Text15", "abc"); }}, "Command9", {}, kSample},
    {"colour-groups", "companies", {"Command2"}, "Frame5", {"Image1"}, kSample},
    {"ce-data", "companies", {"Command5"}, "Form36", close, kSample},
    {"export", "companies", {"Command6"}, "Form37", close, kSample},
    {"import", "companies", {"Command7"}, "Form50", close},
    {"import-file", "companies", {ReceiveTransferFile, "Command7", Pick("File1", "METAF"), "Option1(1)"}, "Form50", close, kSample},
    {"import-slot", "import-file", {"Command1(0)", ChooseFreeSlot}, "Command1(1)"},
    {"import-transfer", "import-slot", {"Command1(1)", Await("Command1(2)")}, "Command1(2)"},
    {"import-finished", "import-transfer", {"Command1(2)"}, "Command1(3)"},
    {"shutter-companies", "", {kShutterCompanies, Await("Frame3")}, "Form2", close},
    {"net-companies", "", {kNetCompanies, Await("Frame3")}, "Form2", close},

    {"mechanism-companies", "", {kMechanismCompanies}, "Form12", back},
    {"mechanism-company-tools", "mechanism-companies", {[] { Type("Text9", "907153"); }}, "Frame10"},
    {"hinged-mechanisms", "", {kHingedMechanisms}, "Form19", back},
    {"hinged-mechanism-new", "hinged-mechanisms", {"Command1"}, "Form20", back, kSample},
    {"hinged-mechanism-editor", "hinged-mechanisms", {Cell("MSFlexGrid1", 1, 1), "Command2"}, "Form20", back, kSample},
    {"hinged-mechanism-colours", "hinged-mechanism-editor", {Tick("Check4")}, "Frame7"},
    {"hinged-mechanism-sloped", "hinged-mechanisms", {"Image1(15)", Cell("MSFlexGrid1", 1, 1), "Command2"}, "Frame14", back, kSample},
    {"mechanism-groups", "hinged-mechanisms", {"Command4"}, "Form21", back, kSample},
    {"hinged-price-list-import", "hinged-mechanisms", {"Command13"}, "Form31", back},
    {"price-list-descriptions", "hinged-price-list-import", {DoubleClick("Frame3")}, "Frame4"},
    {"price-list-store-codes", "price-list-descriptions", {DoubleClick("Frame4")}, "Frame5"},
    {"sliding-mechanisms", "", {kSlidingMechanisms, InFoldingDoorMode(false)}, "Form24", back},
    {"sliding-price-list-import", "sliding-mechanisms", {"Command13"}, "Form31", back},
    {"sliding-mechanism-new", "sliding-mechanisms", {"Command1"}, "Form25", back, kSample},
    {"sliding-mechanism-editor", "sliding-mechanisms", {Cell("MSFlexGrid1", 1, 1), "Command2"}, "Form25", back, kSample},
    {"folding-door-mechanisms", "", {kFoldingDoorMechanisms, InFoldingDoorMode(true)}, "Form24", back},
    {"folding-door-mechanism-editor", "folding-door-mechanisms", {Cell("MSFlexGrid1", 1, 1), "Command2"}, "Form25", back, kSample},
    {"colours", "", {kProfileColours}, "Form5", close},
    {"colours-all-columns", "colours", {"Picture1", Cell("MSFlexGrid1", 2, 4)}, "MSFlexGrid1", {}, kSample},
    {"dependent-colours", "colours", {Pick("List1", "Διχρωμία"), "Command7"}, "Frame1", {"Command7"}, kSample},
    {"shutter-colours", "", {kShutterColours}, "Form5", close},
    {"net-colours", "", {kNetColours}, "Form5", close},
    {"entrance-doors", "", {kEntranceDoors}, "Form27", back},

    {"glass", "", {kGlass}, "Form10", back},
    {"glass-new", "glass", {"Command4"}, "Frame1", {"Command2"}},
    {"glass-editor", "glass", {"Command1"}, "Frame1", {"Command2"}, kSample},
    {"glass-glazing-types", "glass-editor", {"Image2"}, "Frame4", {"Image3"}},
    {"glazing-types", "glass", {"Command7"}, "Frame3", {"Command8"}},
    {"glazing-beads", "", {kGlazingBeads}, "Form38", back},
    {"glazing-bars", "", {kGlazingBars}, "Form39", back},
    {"glazing-bar-editor", "glazing-bars", {"Command1"}, "Frame1", {"Command2"}},
    {"glazing-bar-assembly", "glazing-bar-editor", {Tick("Check1"), "Command4"}, "Frame2", {"Command4"}},

    {"accessories", "", {kProfileAccessories}, "Form15", back},
    {"accessories-search", "accessories", {"Command8"}, "Frame3", {"Command10"}},
    {"price-list-import", "accessories", {"Command13"}, "Form31", back},
    {"price-list-import-new", "price-list-import", {"Option1(0)"}, "Command3"},
    {"accessories-all", "accessories", {ShowCategory(Category::kShowAll)}, "MSFlexGrid1"},
    {"accessory-new", "accessories", {"Command2"}, "Frame1", cancel, kSample},
    {"accessory-editor", "accessories", {ShowCategory(Category::kMeetingStileCaps), "Command1"}, "Frame1", cancel, kSample},
    {"accessory-variant-rates", "accessory-editor", {"Image1(0)"}, "Frame6"},
    {"pvc-reinforcement-editor", "accessories", {Pick("Combo4", "Λευκάνθη"), ShowCategory(Category::kPvcReinforcements), "Command1"}, "Frame1", cancel, kSample},
    {"corner-joints", "accessories", {ShowCategory(Category::kCornerJoints)}, "MSFlexGrid1"},
    {"corner-joint-editor", "corner-joints", {Cell("MSFlexGrid1", 3, 2), "Command1"}, "Frame1", cancel, kSample},
    {"corner-joint-tool", "", {kProfileAccessories, ShowCategory(Category::kCornerJoints), DoubleClick("Label4")}, "Form41", back, kSample},
    {"structural-accessories", "", {kStructuralAccessories}, "Form15", back},
    {"hinged-structure-editor", "structural-accessories", {"Command1"}, "Frame1", cancel, kSample},
    {"sliding-structure-editor", "structural-accessories", {ShowCategory(Category::kSlidingStructure), "Command1"}, "Frame1", cancel, kSample},
    {"shutter-accessories", "", {kShutterAccessories}, "Form15", back},
    {"shutter-accessory-editor", "shutter-accessories", {ShowCategory(Category::kShutterDrives), "Command1"}, "Frame1", cancel, kSample},
    {"net-accessories", "", {kNetProfileAccessories}, "Form15", back},
    {"net-accessory-editor", "net-accessories", {"Command1"}, "Frame1", cancel, kSample},
    {"plain-accessories", "", {kPlainAccessories}, "Form15", back},
    {"plain-accessory-editor", "plain-accessories", {ShowCategory(Category::kInnerHandles), "Command1"}, "Frame1", cancel, kSample},

    {"offer-materials", "", {kOfferMaterials}, "Form16", back},
    {"offer-materials-search", "offer-materials", {"Command8"}, "Frame3", {"Command10"}},
    {"offer-material-new", "offer-materials", {"Command2"}, "Frame1", cancel, kSample},
    {"offer-material-editor", "offer-materials", {"Command1"}, "Frame1", cancel, kSample},
    {"accessory-sets", "", {kAccessorySets}, "Form47", back},
    {"accessory-sets-sliding", "accessory-sets", {Pick("Combo1", "Γαρμπής 32")}, "Form47", {}, kSample},

    {"profiles", "", {kProfiles}, "Form6", back},
    {"profiles-sliding", "profiles", {Series("Γαρμπής 32")}, "Option2(0)", {}, kSample},
    {"profiles-heavy-duty", "profiles", {Series("Τραμουντάνα")}, "Option5(0)", {}, kSample},
    {"profiles-folding-door", "profiles", {Series("Σιρόκος")}, "Option1(0)", {}, kSample},
    {"profiles-all-series", "profiles", {[] { Choose("Combo3", Entries("Combo3").last()); }}, "Frame5", {}, kSample},
    {"profiles-special-functions", "profiles", {[] { Type("Text2", "abc"); }}, "Frame6", {}, kSample},
    {"profile-new", "profiles", {"Command3"}, "Form7", back, kSample},
    {"profile-frame", "profiles", EditHinged(hinged_kind::kFrame, 2), "Frame7(3)", back, kSample},
    {"profile-colours", "profile-frame", {"Command6"}, "Command11", {"Command11"}},
    {"profile-machine-tools", "profile-frame", {"Command17"}, "Frame21", {"XPButton1"}},
    {"profile-links", "profile-frame", {"Command8"}, "Command9", {"Command9"}},
    {"profile-links-details", "profile-links", {"Check1"}, "Check1"},
    {"profile-link", "profile-links", {EditFirstLink}, "Form17", back},
    {"profile-new-accessory", "profile-links", {"Command12"}, "Form18", back},
    {"capture", "profile-frame", {"Command15"}, "Form49", {"Command1(4)"}},
    {"capture-nothing-marked", "capture", {"Form49/Command3"}, "Hint"},
    {"profile-sash", "profiles", EditHinged(hinged_kind::kSash, 2), "Frame7(4)", back, kSample},
    {"profile-reverse-sash", "profile-sash", {DoubleClick("Image5")}, "Check14"},
    {"profile-mullion", "profiles", EditHinged(hinged_kind::kMullion), "Form7", back, kSample},
    {"profile-meeting-stile", "profiles", EditHinged(hinged_kind::kMeetingStile), "Form7", back, kSample},
    {"profile-bead", "profiles", EditHinged(hinged_kind::kGlazingBead, 2), "Frame7(5)", back, kSample},
    {"profile-addition", "profiles", EditHinged(hinged_kind::kAddition), "Frame7(0)", back, kSample},
    {"profile-sill", "profiles", EditHinged(hinged_kind::kSill), "Frame7(2)", back, kSample},
    {"profile-guide", "profiles", EditSliding(sliding_kind::kFrameOrGuide), "Frame7(1)", back, kSample},
    {"profile-sliding-sash", "profiles", EditSliding(sliding_kind::kSash), "Frame7(6)", back, kSample},
    {"profile-sliding-sash-assembly", "profile-sliding-sash", {Tab("SSTab1", 1), "Option12(1)"}, "Frame14"},
    {"profile-hook", "profiles", EditSliding(sliding_kind::kHook), "Frame7(10)", back, kSample},
    {"profile-sliding-stile", "profiles", EditSliding(sliding_kind::kMeetingStile), "Frame7(8)", back, kSample},
    {"profile-subframe", "profiles", EditProfile("Σιρόκος", KindFamily::kHinged, hinged_kind::kAddition), "Frame20", back, kSample},
    {"profile-heavy-duty", "profiles", {Series("Τραμουντάνα"), "Command1"}, "Form7", back, kSample},
    {"shutter-profiles", "", {kShutterProfiles}, "Form6", back},
    {"shutter-profile-editor", "shutter-profiles", {"Command1"}, "Form7", back, kSample},
    {"net-profiles", "", {kNetProfiles}, "Form6", back},
    {"net-profile-editor", "net-profiles", {"Command1"}, "Form7", back, kSample},

    {"sliding-settings", "", {kSlidingSettings}, "Form44", back},

    {"net-constructions", "", {kNetConstructions}, "Form28", back},
    {"net-construction-fixed", "net-constructions", {"Image1(3)"}, "Option3(0)"},
    {"net-construction-double-sash", "net-constructions", {"Image1(5)"}, "Option2(1)"},
    {"net-construction-half-width", "net-constructions", {"Image1(7)"}, "Check1"},
    {"net-construction-two-guides", "net-constructions", {"Image1(9)"}, "Text19"},
    {"net-construction-unbuilt", "net-constructions", {"Image1(10)"}, "Combo16(0)"},
    {"net-meshes", "", {kNetMeshes, Titled("Sites")}, "Form29", back},
    {"net-mesh-new", "net-meshes", {"Command3"}, "Frame1", {"Command5"}, kSample},
    {"net-mesh-editor", "net-meshes", {"Command1"}, "Frame1", {"Command5"}, kSample},
    {"net-axles", "", {kNetAxles, Titled("Axones")}, "Form29", back},
    {"net-axle-editor", "net-axles", {"Command1"}, "Frame1", {"Command5"}, kSample},
    {"net-accessories-of-constructions", "", {kNetAccessories}, "Form30", back},
    {"net-construction-accessory-new", "net-accessories-of-constructions", {"Command3"}, "Frame1", {"Command5"}, kSample},
    {"net-construction-accessory-editor", "net-accessories-of-constructions", {"Command1"}, "Frame1", {"Command5"}, kSample},
    {"folding-door-options", "", {kFoldingDoorOptions}, "Form45", back},
    {"folding-door-sash-values", "folding-door-options", {"Command1"}, "Frame1", {"Command1"}},
    {"guide-rails", "", {kGuideRails}, "Form46", back},
    {"guide-rail-editor", "guide-rails", {"Command3"}, "Frame2", {"Command5"}},
    {"guide-rail-change", "guide-rails", {"Command1"}, "Frame2", {"Command5"}, kSample},
    {"special-mechanisms", "", {kSpecialMechanisms}, "Form22", back},
    {"special-mechanism-copy", "special-mechanisms", {DoubleClick("Image2")}, "Frame2", {DoubleClickRight("Image2")}},
    {"special-mechanism-new", "special-mechanisms", {"Command1", Await("Frame12(1)")}, "Form23", back, kSample},
    {"special-mechanism-editor", "special-mechanisms", {"Command2", Await("Frame12(1)")}, "Form23", back, kSample},
    {"sliding-special-mechanisms", "", {kSpecialSlidingMechanisms}, "Form42", back},
    {"sliding-special-mechanism-copy", "sliding-special-mechanisms", {DoubleClick("Image2")}, "Frame2", {DoubleClickRight("Image2")}},
    {"sliding-special-mechanism-new", "sliding-special-mechanisms", {"Command1", Await("Frame12(1)")}, "Form43", back, kSample},
    {"sliding-special-mechanism-editor", "sliding-special-mechanisms", {"Command2", Await("Frame12(1)")}, "Form43", back, kSample},
    {"locks", "", {kLocks}, "Form40", back},
    {"lock-editor", "locks", {"Command3"}, "Frame2", {"Command5"}},
    {"lock-change", "locks", {"Command1"}, "Frame2", {"Command5"}, kSample},

    {"panel-companies", "", {kPanelCompanies}, "Form13", back},

    {"cutting-machines", "", {kCuttingMachines}, "Form26", back},
    {"cutting-machine-additions", "cutting-machines", {"Command7"}, "Frame4", {"Command7"}},
    {"special-constructions", "", {kSpecialConstructions}, "Form48", back},
    {"special-construction-settings", "special-constructions", {"Check2"}, "Frame6", {"Command6"}},

    {"shutter-boxes", "", {kShutterBoxes}, "Form8", back},
    {"shutter-box-series", "shutter-boxes", {DoubleClick("Image1")}, "Frame6", {DoubleClick("Image1")}, kSample},
    {"shutter-drives", "", {kShutterDrives}, "Form9", back},
    {"shutter-axles", "", {kShutterAxles}, "Form9", back},
    {"louvre-settings", "", {kLouvreSettings}, "Form32", back},
    {"louvre-settings-bought", "louvre-settings", {"Option2(1)"}, "Form32", {}, kSample},
    {"louvre-accessories", "", {kLouvreAccessories}, "Form33", back},
    {"louvre-accessory-new", "louvre-accessories", {"Command3"}, "Frame1", {"Command5"}, kSample},
    {"louvre-accessory-editor", "louvre-accessories", {"Command1"}, "Frame1", {"Command5"}, kSample},
    {"panels", "", {kPanels}, "Form14", back},
    {"panel-new", "panels", {"Command4"}, "Frame1", {"Command2"}},
    {"panel-editor", "panels", {"Command1"}, "Frame1", {"Command2"}, kSample},
    {"panel-picture", "panel-editor", {"Command7"}, "Frame3", {"Command7"}},
    {"panel-picture-files", "panel-picture", {"Command15"}, "Frame7", {"Command14"}},
    {"panel-price-list-import", "panels", {ChooseEmptyPanelKind, "Command13"}, "Form31", back, kSample},
    {"slat-panels", "panels", {[] { Choose("Combo1", Entries("Combo1").last()); }}, "MSFlexGrid1"},
    {"slat-panel-editor", "slat-panels", {"Command1"}, "Frame4", {"Command2"}, kSample},

    {"louvre-hinges", "", {kLouvreHinges}, "Form34", back},
    {"louvre-hinge-new", "louvre-hinges", {"Command3"}, "Frame1", {"Command5"}, kSample},
    {"louvre-hinge-editor", "louvre-hinges", {"Command1"}, "Frame1", {"Command5"}, kSample},
    {"louvre-infills", "", {kLouvreInfills}, "Form35", back},
    {"louvre-infill-new", "louvre-infills", {"Command3"}, "Frame2", {"Command4"}, kSample},
    {"louvre-infill-editor", "louvre-infills", {Pick("List1", ""), "Command1"}, "Frame2", {"Command4"}, kSample},
  };
  // clang-format on
}

}  // namespace

const std::vector<ListedScreen>& ScreenList() {
  // Built at the first call and kept until the program ends, so references to its rows stay valid
  // and every caller sees the same list.
  static const std::vector<ListedScreen> kList = MakeList();
  return kList;
}

}  // namespace lumivar::test
