/*
 * Builds the catalogue screen's controls into one layout and connects their events to the
 * handlers. Three places are shared by stacking: the search hint with the categories, the search
 * panel with the buttons, and the editor with the whole screen. The constructor lays out first and
 * connects last, so the handlers are attached to controls already in place. The corner-joint tool
 * is a form of its own outside the layout, positioned by hand when the screen is resized or the
 * editor opens or closes.
 */
#include "accessories/catalogue/accessory_screen.h"
#include "accessories/catalogue/corner_joint_tool.h"
#include "platform/forms/pictures.h"

namespace lumivar {
namespace {

constexpr int kLeftColumnWidth = 270;

// Category codes start at 1 and option indexes at 0: code 3 gets Option1[2], and the Chosen
// handler in Connect adds the 1 back.
int OptionIndex(AccessoryCategory category) { return static_cast<int>(category) - 1; }

// The enum value picks the caption, so the array must keep the enum's order, and a new catalogue
// needs an entry here.
const char* CatalogueCaption(AccessoryCatalogue catalogue) {
  constexpr const char* kCaptions[] = {"~Exartimata profil", "~Exartimata domikou",
                                       "~Exartimata rollou", "~Exartimata sitas",
                                       "~Exartimata apla"};
  return kCaptions[static_cast<int>(catalogue)];
}

}  // namespace

Form15::Form15(AccessoryCatalogue catalogue)
    : Form("Form15", "~Diaxeirisi exartimaton profil"), catalogue_(catalogue) {
  Label4.SetHeading();
  Label7.SetBold(true);
  Label4.SetToolTipText("Double-click to give a range of accessories the same corner-joint type");
  Image3.SetToolTipText("Copy the list to the clipboard");
  Frame7.Lay(Column({Remark("~Type part of a code below, then press «Find next».")}));
  Frame7.SetVisible(false);
  tool_room_.SetVisible(false);

  const Item left_column = Column({
      Row({Label4, Combo4}),
      Grow(Stack({CategoryChoice(), Frame7})),
      Row({"~Accessories listed", Label7, Stretch(), Image3}),
  });
  Lay(Stack({
      Column({Grow(Row({Width(left_column, kLeftColumnWidth), MSFlexGrid1, tool_room_})),
              Stack({ButtonRow(), Frame3})}),
      Frame1,
  }));
  Connect();
}

Item Form15::CategoryChoice() {
  Label9.SetCaption(CatalogueCaption(catalogue_));
  Label9.SetHeading();
  Items column = {Label9, Gap(4)};
  for (const AccessoryCategory category : OfferedCategories(catalogue_)) {
    column.emplace_back(Add(Option1, OptionIndex(category), CategoryCaption(category)));
  }
  if (catalogue_ == AccessoryCatalogue::kStructures) {
    column.insert(column.end(), {Gap(10), Row({"~Seira", Combo11})});
  } else {
    // The box is created with the screen whatever the catalogue, so where no row holds it, it has
    // to be hidden.
    Combo11.SetVisible(false);
  }
  column.push_back(Stretch());
  return Group({}, Column(column));
}

Item Form15::ButtonRow() {
  constexpr AccessoryCategory kAll = AccessoryCategory::kShowAll;
  // Joins the same control array as the category options, so choosing it goes through the same
  // handler.
  OptionButton& show_all = Add(Option1, OptionIndex(kAll), CategoryCaption(kAll));
  show_all.SetPicture(NamedPicture("view-list-details", 22));
  show_all.SetEnabled(OffersShowAll(catalogue_));
  show_all.SetVisible(OffersShowAll(catalogue_));
  Command6.SetToolTipText("Right-click to delete every listed accessory");
  Command13.SetEnabled(false);
  return Row(
      {Command2, Command1, Command6, Command8, Command13, Gap(12), show_all, Stretch(), ReturnB});
}

void Form15::Connect() {
  Combo4.Click += [this] { ChooseCompany(); };
  // Choosing the current category again lists it under the newly chosen series.
  Combo11.Chosen += [this] { ChooseCategory(category_); };
  Option1.On(&OptionButton::Chosen,
             [this](int index) { ChooseCategory(static_cast<AccessoryCategory>(index + 1)); });
  Image3.Click += [this] { CopyGridToClipboard(MSFlexGrid1); };
  ReturnB.Click += [this] { Unload(); };

  Command2.Click += [this] { Frame1.StartNew(); };
  Command1.Click += [this] { Frame1.OpenSelected(); };
  MSFlexGrid1.DblClick += [this] { Frame1.OpenSelected(); };
  Frame1.Saved += [this] { Reload(); };
  Command6.Click += [this] { DeleteSelected(); };
  Command6.MouseDown += [this](Mouse& mouse) {
    if (mouse.button == Qt::RightButton) DeleteListed();
  };

  Command8.Click += [this] { SetSearching(true); };
  Frame3.Closed += [this] { SetSearching(false); };
  Frame3.FindNext += [this] { FindNext(); };
  Frame3.Text7.Change += [this] { RestartSearch(); };
  Frame3.Text7.KeyDown += [this](Key&) { RestartSearch(); };
  Frame3.Text7.MouseDown += [this](Mouse&) { RestartSearch(); };

  Label4.DblClick += [this] { OpenBulkTool(); };
  MSFlexGrid1.Click += [this] {
    if (Form41* tool = Loaded<Form41>()) tool->PickRow(MSFlexGrid1.CurrentRow());
  };
  Frame1.Opened += [this] { PlaceBulkTool(); };
  Frame1.Closed += [this] { PlaceBulkTool(); };
  // The tool holds a reference to this screen's grid, so it must not outlive the screen.
  Unloaded += [] {
    if (Form41* tool = Loaded<Form41>()) tool->Unload();
  };
}

// This screen fills the main window, so the tool stands in room that the list gives up. It steps
// aside for the editor, which needs the whole width.
void Form15::PlaceBulkTool() {
  Form41* tool = Loaded<Form41>();
  if (!tool) return;
  tool_room_.setFixedWidth(tool->width());
  tool_room_.SetVisible(true);
  // Puts the tool's right edge one margin in from the screen's: with a screen 1000 wide, a tool of
  // 300 and a margin of 10, x is 690 before the change to twips.
  tool->Move(Twips(width() - tool->width() - Margin()), Twips(Surface().y() + Margin()));
  tool->setVisible(!Frame1.Visible());
  tool->raise();
}

void Form15::resizeEvent(QResizeEvent* event) {
  Form::resizeEvent(event);
  PlaceBulkTool();
}

void Form15::mousePressEvent(QMouseEvent* event) {
  Form::mousePressEvent(event);  // raises this screen
  // Raising the screen puts it over the tool, which has to come back on top.
  if (Form41* tool = Loaded<Form41>()) tool->raise();
}

}  // namespace lumivar
