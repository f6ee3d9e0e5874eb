/*
 * Shows which colours of a company belong to the current group and stores the changes. SelectGroup
 * makes a group current and sets the ticks from the database; SaveColourGroups writes the ticks
 * back for that same group. Both read the rows afresh through StoredGroups and find a row's list
 * entry by its ID, so LoadCompanyColours must first have filled the list for the company. The
 * group names pass through ShowNames and TypedNames and are not stored here.
 */
#include "companies/companies_screen/colour_groups.h"

#include "companies/colour_list.h"
#include "companies/company_tables.h"
#include "core/packed_text.h"

namespace lumivar {
namespace {

// Places, in twips.
constexpr int kFirstRow = 1080;
constexpr int kRowPitch = 480;
constexpr int kRowHeight = 450;
constexpr int kGroupsLeft = 135;
constexpr int kGroupsWidth = 2985;
constexpr int kListLeft = 3240;
constexpr int kListWidth = 3180;
constexpr int kPanelTop = kFirstRow - 120;
// 10 * 480 + 210 = 5010. The last row ends at 5400 + 450 = 5850 and the panel at 960 + 5010 =
// 5970, which leaves 120 below the rows as well as above them.
constexpr int kPanelHeight = kColourGroups * kRowPitch + 210;
constexpr int kToolsLeft = 6510;
constexpr int kToolSize = 450;

constexpr Colour32 kSquareUnderPointer = 0xFFFFC0;
// Written as blue, green, red: this is yellow, not cyan.
constexpr Colour32 kSquarePressed = 0x00FFFF;

constexpr int RowTop(int group) { return kFirstRow + group * kRowPitch; }

}  // namespace

ColourGroupsFrame::ColourGroupsFrame(CatalogueKind kind) : Frame("~Xromata"), kind_(kind) {
  LayOut();
  // Going to the name of the group that is shown, to rename it, keeps the ticks set for it.
  const auto select = [this](int group) {
    if (group != CurrentColourGroup) SelectGroup(group);
  };
  aaOmasColor.On(&Label::Click, select);
  OmasColor.On(&TextBox::GotFocus, select);
  Command3.Click += [this] {
    // The stored groups stay as they are until the save picture is pressed.
    for (int index = 0; index < List4.ListCount(); ++index) List4.SetTicked(index, false);
  };
  // Before the square turns yellow: the message of a failed save takes the mouse release.
  Image2.MouseDown += [this](Mouse&) { SaveColourGroups(); };
  Image1.Click += [this] { SetVisible(false); };
  ConnectPicture(Image2, Shape5);
  ConnectPicture(Image1, Shape6);
  // Without tracking, Qt reports moves only while a button is held down. A move over the frame
  // itself means that the pointer has left the pictures, so both squares are hidden.
  setMouseTracking(true);
  MouseMove += [this](Mouse&) { Highlight(nullptr); };
}

void ColourGroupsFrame::LayOut() {
  for (auto& [index, heading] : Label1) heading.SetHeading();
  Label1[kGroupsHeading].Place(kGroupsLeft, kPanelTop - 360, kGroupsWidth, 300);
  Label1[kColoursHeading].Place(kListLeft, kPanelTop - 360, kListWidth, 300);
  Shape4.SetBackColor(colours::kWindow);
  Shape4.Place(kGroupsLeft, kPanelTop, kGroupsWidth, kPanelHeight);
  Shape3.SetBackColor(colours::kMarked);
  for (auto& [group, number] : aaOmasColor) {
    number.SetCaption(QString::number(group + 1));
    number.setAlignment(Qt::AlignCenter);
    number.Place(kGroupsLeft, RowTop(group), 480, kRowHeight);
    OmasColor[group].Place(kGroupsLeft + 480, RowTop(group) + 45, 2400, kRowHeight - 90);
    OmasColor[group].AddLabel(Label1[kGroupsHeading]);
    OmasColor[group].AddLabel(number);
  }

  List4.Place(kListLeft, kPanelTop, kListWidth, kPanelHeight);
  List4.AddLabel(Label1[kColoursHeading]);
  Image2.Place(kToolsLeft, kPanelTop, kToolSize, kToolSize);
  Image2.SetToolTipText("Save the colours of the group (its name is saved with the company)");
  Image1.Place(kToolsLeft, kPanelTop + kRowPitch, kToolSize, kToolSize);
  Image1.SetToolTipText("Close without saving");
  Command3.Place(kToolsLeft, kPanelTop + kPanelHeight - kToolSize, kToolSize, kToolSize);
  Command3.SetToolTipText("Untick all");
}

void ColourGroupsFrame::ConnectPicture(ImageBox& picture, Panel& square) {
  // Takes over the picture's place, so LayOut must have run before.
  square.setGeometry(picture.geometry());
  square.SetBackColor(kSquareUnderPointer);
  square.SetVisible(false);
  picture.setMouseTracking(true);
  picture.MouseMove += [this, &square](Mouse&) { Highlight(&square); };
  picture.MouseDown += [&square](Mouse&) { square.SetBackColor(kSquarePressed); };
  picture.MouseUp += [&square](Mouse&) { square.SetBackColor(kSquareUnderPointer); };
}

void ColourGroupsFrame::Highlight(const Panel* square) {
  // At most one square is visible; a null pointer matches neither and hides both.
  for (Panel* each : {&Shape5, &Shape6}) each->SetVisible(each == square);
}

void ColourGroupsFrame::ShowNames(const ColourGroupNames& names) {
  for (auto& [group, box] : OmasColor) box.SetText(names.at(group));
}

ColourGroupNames ColourGroupsFrame::TypedNames() const {
  ColourGroupNames names;
  // Each name is filled up with "@", and read back without any.
  for (auto& [group, box] : OmasColor) {
    names.at(group) = RequireNoFillAt(box.Text(), box.FieldName());
  }
  return names;
}

void ColourGroupsFrame::LoadCompanyColours(int company) {
  // Set before SelectGroup, which queries the rows of company_. The list has to be filled by then
  // too, as there would be no entries to tick.
  company_ = company;
  FillColourList(List4, kind_, company);
  SelectGroup(0);
}

void ColourGroupsFrame::ClearColours() {
  company_ = 0;
  // With an empty list SaveColourGroups does nothing.
  List4.Clear();
}

void ColourGroupsFrame::SelectGroup(int group) {
  // The group changes only with its ticks, or a save would put another group's colours into it.
  const Recordset colours = StoredGroups();
  CurrentColourGroup = group;
  Shape3.Place(kGroupsLeft, RowTop(group), kGroupsWidth, kRowHeight);
  MarkGroupColours(colours);
}

void ColourGroupsFrame::MarkGroupColours(const Recordset& colours) {
  for (const Record& colour : colours) {
    // Sets and clears alike, so the ticks of the previous group go away.
    List4.SetTicked(List4.IndexOfData(colour.Id()),
                    colour.Integer("MyCOmada") == CurrentColourGroup);
  }
  const std::vector<int> members = List4.TickedData();
  // Selects the first member, or the top entry when the group is empty.
  List4.SetListIndex(members.empty() ? 0 : List4.IndexOfData(members.front()));
}

void ColourGroupsFrame::SaveColourGroups() {
  if (List4.ListCount() == 0) return;
  // The commit comes after the last row, so a failure halfway does not commit the rows before it.
  Transaction transaction(MainConnection());
  for (Record& colour : StoredGroups()) {
    // Read as text, so that an empty or unreadable value stays distinct from group 0.
    const std::optional<int> stored = ParseInteger(colour.Text("MyCOmada"));
    if (List4.Ticked(List4.IndexOfData(colour.Id()))) {
      colour["MyCOmada"] = CurrentColourGroup;
    } else if (!stored || stored == -1 || stored == CurrentColourGroup) {
      colour["MyCOmada"] = NoGroupMarker;
    }
    colour.Update();
  }
  transaction.Commit();
}

Recordset ColourGroupsFrame::StoredGroups() const {
  return MainConnection().Open(ColoursOf(kind_, company_).Columns({"MyCOmada"}));
}

}  // namespace lumivar
