/*
 * Builds the menu screen as an accordion: MenuGroups() supplies headers and tiles, the caller's
 * actions supply what the tiles do, and four fixed buttons below them leave the program. The
 * constructor creates and wires the controls, so that OnLoad can translate them, open the first
 * group and size the backdrop. A header click goes to OpenGroup, which lays out the whole column
 * again. A group's position in MenuGroups() is the index that ties its header to its frame.
 */
#include "core/main_menu.h"

#include "platform/system/desktop.h"

namespace lumivar {
namespace {

// In twips.
constexpr int kGroupLeft = 3360;
constexpr int kGroupTop = 240;
constexpr int kGroupWidth = 8295;
constexpr int kHeaderHeight = 615;
constexpr int kFrameHeight = 3375;

constexpr Colour32 kLightGrey = 0xE0E0E0;
constexpr Colour32 kHeaderText = 0xFF0000;
constexpr Colour32 kHoveredHeaderText = 0x0000FF;

}  // namespace

Form3::Form3(const MenuActions& actions) : Form("Form3") {
  SetBackColor(kBackground);
  SetBorder(false);
  QFont small = font();
  small.setPixelSize(12);
  setFont(small);

  Image1.Place(120, 120, 480, 480);
  Image1.SetVisible(false);
  Image1.SetToolTipText("The network database is open");
  Shape1.SetBackColor(kLightGrey);
  for (int index = 0; const MenuGroup& group : MenuGroups()) AddGroup(index++, group, actions);
  SetUpBottomRow();
}

void Form3::AddGroup(int index, const MenuGroup& group, const MenuActions& actions) {
  HalvetButton& header = Add(HalvetButton1, index, group.caption, QString("menu/") + group.picture);
  header.SetBackColor(kLightGrey);
  header.SetForeColor(kHeaderText);
  header.SetShowFocusRect(false);
  header.SetShowBorderOnFocus(false);
  header.Click += [this, index] { OpenGroup(index); };
  header.MouseIn += [&header](int) { header.SetForeColor(kHoveredHeaderText); };
  header.MouseOut += [&header](int) { header.SetForeColor(kHeaderText); };

  Panel& frame = Add(Frame1, index);
  frame.SetBackColor(0xFFFFFF);
  for (const MenuEntry& entry : group.entries) {
    XPButton& button = frame.Add(Command1, static_cast<int>(entry.button), entry.caption,
                                 QString("menu/") + entry.picture, 32);
    // Column 2 of row 1 lands at left 4200, top 1200. Column 3 ends at 8175 and row 2 at 3255, so
    // four columns by three rows fill the frame up to a margin of 120.
    PlaceAsTile(button, 120 + 2040 * entry.column, 120 + 1080 * entry.row, 1935, 975);
    button.SetColorScheme(1);
    button.SetColorEnd(kLightGrey);
    button.SetForeColor(0x40);

    const auto action = actions.find(entry.button);
    button.SetEnabled(action != actions.end());
    if (action == actions.end()) continue;
    // The action is copied into the handler, which therefore does not depend on the map's
    // lifetime. The flag is cleared before the action runs, so a value left by an earlier screen
    // does not carry over and the action can still set it.
    button.Click += [this, open = action->second] {
      FoldingDoorMode = false;
      open(*this);
    };
  }
}

void Form3::SetUpBottomRow() {
  Shape2.SetBackColor(0x808080);
  Shape2.Place(3000, 8160, 9045, 1575);
  for (int left = 3240; XPButton * button : {&Command4, &Command5, &Command2, &Command8}) {
    PlaceAsTile(*button, left, 8400, 2055, 1095);
    left += 2160;
  }
  Command4.Click += [this] { LeaveFor("/bin/plomras/plomra.exe", true); };  // drawing
  Command5.Click += [this] { LeaveFor("/varpo.exe", true); };               // settings
  Command2.Click += EndProgram;
  Command8.Click += [this] { LeaveFor("/bin/custom/welkadin.exe", false); };  // who started us
}

void Form3::OnLoad() {
  Image1.SetVisible(!EqualNoCase(Trim(DataFolder()), Trim(DatabaseFolder())));
  TranslateForm(*this);
  for (const char* caption : kConstructionTypeCaptions) Option1 << TranslateCaption(caption);

  XPButton& sets = Button(MenuButton::kAccessorySets);
  sets.SetCaption(sets.Caption() + " (SET)");
  Button(MenuButton::kOfferMaterials).SetCaption(Translate("Ylika") + " " + Translate("prosfora"));

  OpenGroup(0);
  Shape1.Place(kGroupLeft, kGroupTop, kGroupWidth,
               kHeaderHeight * HalvetButton1.Count() + kFrameHeight);
}

// Relies on the headers being visited in index order, as `top` accumulates. With group 2 opened,
// headers 0 to 2 stand at 240, 855 and 1470, its frame at 2085 and header 3 at 5460. Closed frames
// take no height.
void Form3::OpenGroup(int opened) {
  int top = kGroupTop;
  for (auto& [index, header] : HalvetButton1) {
    header.Place(kGroupLeft, top, kGroupWidth, kHeaderHeight);
    header.SetBold(index == opened);
    top += kHeaderHeight;
    Frame1[index].Place(kGroupLeft, top, kGroupWidth, kFrameHeight);
    Frame1[index].SetVisible(index == opened);
    if (index == opened) top += kFrameHeight;
  }
}

void Form3::LeaveFor(const QString& sibling, bool report_failure) {
  const QString program = SuiteRoot() + sibling;
  if (!StartProgram(program) && report_failure) {
    // Reported rather than thrown, because an exception would skip EndProgram below.
    ReportError(Error("The program %1 could not be started.", {program}));
  }
  EndProgram();
}

}  // namespace lumivar
