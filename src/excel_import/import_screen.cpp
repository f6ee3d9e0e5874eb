/*
 * Runs the import window: it takes a workbook path and column settings, has ReadPriceList turn the
 * sheet into price lines and shows them in MSFlexGrid1. From then on the grid holds the lines, and
 * GridLines parses them back out of its text, for deleting here and for ChangeMechanisms. The mode
 * that the constructor fixes picks the settings file and the frames shown. OpenPriceListImport
 * disables the opener's window before the form is loaded, and Return enables it again and unloads
 * the form.
 */
#include "excel_import/import_screen.h"

#include <QCoreApplication>
#include <QDir>
#include <limits>
#include <optional>

#include "accessories/catalogue/accessory_screen.h"
#include "core/text_helpers.h"
#include "excel_import/workbook.h"
#include "mechanisms/list/mechanism_list.h"
#include "panels/panel_screen/panel_screen.h"
#include "platform/forms/waiting.h"
#include "platform/system/files.h"

namespace lumivar {
namespace {

// The limit used when Text2 holds no whole number of 16 bits.
constexpr int kRowLimit = 32000;
// Indexed like Text1, so the order here has to follow the order of the settings.
constexpr int kTextBoxLimits[kImportSettings] = {0, 2, 2, 2, 9, 9, 9, 9, 9, 20, 20, 2};
constexpr int kColumnBoxes[] = {kDescriptionColumn, kCodeColumn, kPriceColumn, kStoreColumn};

}  // namespace

// The shared constructor runs first, so Layout and Connect run while accessories_, panels_,
// mechanisms_ and main_window_ are still null. Layout therefore goes by mode_ alone, and the
// handlers read the pointers only when they are clicked.
Form31::Form31(Form15& accessories) : Form31(Mode::kAccessories) {
  accessories_ = &accessories;
  main_window_ = accessories.window();
}

Form31::Form31(Form14& panels) : Form31(Mode::kPanels) {
  panels_ = &panels;
  main_window_ = panels.window();
}

Form31::Form31(Form19& mechanisms) : Form31(Mode::kMechanisms) {
  mechanisms_ = &mechanisms;
  main_window_ = mechanisms.window();
}

Form31::Form31(Mode mode) : Form("Form31", "Auto Inut From Excel", Kind::kOwnWindow), mode_(mode) {
  // A window of its own that stands over the main window, with no close box and no task bar
  // entry: the return button is the way out, so that the main window is always enabled again.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetClientSize(14895, 10035);
  for (auto& [index, box] : Text1) box.SetMaxLength(kTextBoxLimits[index]);
  Command1.SetToolTipText("Αποθήκευση ρυθμίσεων");
  // The label is how the workbook is chosen, so it looks like a link.
  QFont link = Label1[0].font();
  link.setUnderline(true);
  Label1[0].setFont(link);
  Label1[0].SetForeColor(0x800000);
  Label1[0].setCursor(Qt::PointingHandCursor);
  Command8.SetVisible(true);
  Command3.SetVisible(false);
  // Connect has not attached the click handlers yet, so the two buttons are given the state that
  // belongs to this option by hand, just above.
  Option1[1].SetValue(true);
  Layout();
  Connect();
}

// OpenPriceListImport sets these two flags before a mechanism import is built, and they last until
// the form is destroyed. PanelImportMode is cleared in Return instead.
Form31::~Form31() {
  MechanismImportMode = false;
  SlidingImportMode = false;
}

void Form31::Layout() {
  const auto column_row = [&](int label, int column, Item start) {
    return Items{Label1[label], Width(Text1[column], 40), start};
  };
  const Item settings = Table({
      {{}, Label1[4], Label1[5]},
      column_row(1, kDescriptionColumn, Text1[kDescriptionStartText]),
      column_row(2, kCodeColumn, Text1[kCodeStartText]),
      column_row(3, kPriceColumn, {}),
      column_row(9, kStoreColumn, {}),
      {Label1[6], Span(Row({Text1[kExcludedCodeStart], Text1[kExcludedCodeEnd]}), 2)},
      {Label1[7], Span(Row({Text1[kRemovedCodeStart], Text1[kRemovedCodeEnd]}), 2)},
      {Label1[8], Span(Text1[kCodeFormat], 2)},
  });
  Frame1.Lay(Column({
      Table({{"Γραμμές", Label3[0]}, {"Στοιχεία", Label3[1]}, {"Όριο γραμμών", Width(Text2, 70)}}),
      Row({Command2, Command9}),
  }));
  Frame2.Lay(
      Column({Row({Option1[1], Option1[0]}), Row({Label3[2], Gap(20), Label3[3], Stretch()})}));
  // Command8 and Command3 share one place, and the Option1 handlers show one and hide the other.
  const Item accessory_writing = Column({Frame2, Combo1, Stack({Command8, Command3}), Stretch()});
  // Over the accessories' controls, which it covers whole.
  Frame6.Lay(Column({Row({Command10, Stretch(), panels_added_}), Stretch()}));
  Frame6.SetVisible(mode_ == Mode::kPanels);
  for (const MechanismChange change :
       {MechanismChange::kPrices, MechanismChange::kDescriptions, MechanismChange::kStoreCodes}) {
    const MechanismRun run = MechanismRunOf(change);
    run.result.SetForeColor(0x0000FF);  // red
    run.result.setAlignment(Qt::AlignCenter);
    run.result.SetVisible(false);
    run.frame.Lay(
        Column({Row({run.button, Stretch(), run.counter}), run.test_only, run.result, Stretch()}));
    // Frame3, Frame4 and Frame5 lie in one stack. A mechanism import starts with the price frame
    // alone, and double clicks bring up the other two.
    run.frame.SetVisible(mode_ == Mode::kMechanisms && change == MechanismChange::kPrices);
  }

  Lay(Row({
      Grow(MSFlexGrid1, 3),
      Width(Column({
                Row({Label1[0], Text1[kWorkbookPath], Command1}),
                settings,
                Frame1,
                Stack({accessory_writing, Frame6, Frame3, Frame4, Frame5}),
                Check1,
                Stretch(),
                Row({Stretch(), ReturnB}),
            }),
            300),
  }));
}

void Form31::Connect() {
  Label1[0].Click += [this] { ChooseWorkbook(); };
  for (const int box : kColumnBoxes) {
    // The box is rewritten after each key, so what it holds is what ColumnFromLetter made of the
    // typed text.
    Text1[box].KeyUp +=
        [this, box](Key&) { Text1[box].SetText(ColumnFromLetter(Text1[box].Text())); };
  }
  Command1.Click += [this] { SaveImportSettings(); };
  Command2.Click += [this] {
    // A blank path returns before the counters are reset, so they still describe the lines in the
    // grid.
    if (Trim(Text1[kWorkbookPath].Text()).isEmpty()) return;
    // The panels' counter, if there is one, goes on counting.
    for (int counter = 0; counter <= 3; ++counter) Label3[counter].SetCaption("0");
    ReadExcelPriceList();
  };
  Command9.Click += [this] { DeleteMarkedLines(); };
  Option1[1].Click += [this] {
    Command8.SetVisible(true);
    Command3.SetVisible(false);
  };
  Option1[0].Click += [this] {
    Command8.SetVisible(false);
    Command3.SetVisible(true);
  };
  Command8.Click += [this] { WriteAccessoryPrices(); };
  Command3.Click += [this] { WriteNewAccessories(); };
  Command10.Click += [this] { WriteNewPanels(); };
  Command4.Click += [this] { ChangeMechanisms(MechanismChange::kPrices); };
  Command6.Click += [this] { ChangeMechanisms(MechanismChange::kDescriptions); };
  Command7.Click += [this] { ChangeMechanisms(MechanismChange::kStoreCodes); };
  Frame3.DblClick += [this] { Frame4.SetVisible(true); };
  Frame4.DblClick += [this] { Frame5.SetVisible(true); };
  Combo1.Click += [this] { ChooseCategory(); };
  ReturnB.Click += [this] { Return(); };
}

void Form31::OnLoad() {
  MSFlexGrid1.SetColumn(kGridCode, "Κωδικός", 2400);
  MSFlexGrid1.SetColumn(kGridDescription, "Περιγραφή", 6100);
  MSFlexGrid1.SetColumn(kGridPrice, "Αξία", 1200, Qt::AlignRight);
  // The store column starts one unit wide and without a heading. ReadExcelPriceList widens it once
  // a store column is set.
  MSFlexGrid1.SetColumn(kGridStore, "", 1);
  MSFlexGrid1.StretchColumn(kGridDescription);
  MSFlexGrid1.AllowRowBlocks();
  LoadImportSettings();
  if (mode_ == Mode::kAccessories) OfferCategories();
  // The panel frame covers the accessories' category list, which means nothing to panels.
  if (mode_ == Mode::kPanels) Combo1.SetVisible(false);
}

QString Form31::SettingsPath() const {
  // Beside the program, not in the suite's data: the settings belong to the installation.
  const QString name = mode_ == Mode::kMechanisms ? "myexcel2.ini" : "myexcel.ini";
  return SuiteRoot() + "/bin/dataloc/" + name;
}

void Form31::LoadImportSettings() {
  QStringList lines;
  try {
    if (FileExists(SettingsPath())) lines = ReadTextLines(SettingsPath());
  } catch (const Error&) {
    lines.clear();  // an unreadable file counts as none
  }
  // A line's position in the file is its box's index. value() gives an empty string past the end,
  // so a short or absent file empties the remaining boxes.
  for (auto& [index, box] : Text1) box.SetText(Trim(lines.value(index)));
}

void Form31::SaveImportSettings() {
  QStringList lines;
  for (auto& [index, box] : Text1) {
    const QString line = Trim(box.Text());
    // Each line passes this check before the folder is made or the file written.
    RequireTextFileLine(line, box.FieldName());
    lines << line;
  }
  QDir().mkpath(FolderOf(SettingsPath()));
  WriteTextLines(SettingsPath(), lines);
}

void Form31::ChooseWorkbook() {
  const QString path = AskForFile("Excel price list", DataFolder(), "excel files (*.xls)");
  if (!path.isEmpty()) Text1[kWorkbookPath].SetText(path);
}

// Reads the workbook into a local list and hands it to the grid only after the whole read has
// succeeded. The row limit comes from Text2: 32767 is taken as it is, while 40000 does not fit 16
// bits and leaves 32000.
void Form31::ReadExcelPriceList() {
  const QString path = Trim(Text1[kWorkbookPath].Text());
  if (!FileExists(path)) {
    MessageBox("File not exist", "Error", Sign::kExclamation);
    return;
  }
  ImportSettings settings;
  for (auto& [index, box] : Text1) settings[index] = box.Text();
  // Any whole number that fits the box is the limit, 0 too; anything else leaves the default.
  int row_limit = kRowLimit;
  if (const std::optional<int> limit = ParseInteger(Trim(Text2.Text()));
      limit && *limit >= std::numeric_limits<qint16>::min() &&
      *limit <= std::numeric_limits<qint16>::max()) {
    row_limit = *limit;
  }

  std::vector<PriceLine> lines;
  try {
    // Declared inside the try block, so it is gone before the catch block shows its message.
    const WaitCursor hourglass;
    const Workbook workbook(path);
    lines = ReadPriceList(
        settings, [&](int row, int column) { return workbook.CellText(row, column); }, row_limit,
        [this, pace = ProgressPace()](int row, int taken) mutable {
          Label3[0].SetCaption(NumberText(row));
          Label3[1].SetCaption(NumberText(taken));
          if (pace.Due()) {
            Label3[0].repaint();
            Label3[1].repaint();
          }
        });
  } catch (const Error& error) {
    // The grid keeps what it had: a price list that cannot be read is no empty price list.
    MessageBox(error.Message(Translate), "Error", Sign::kExclamation);
    return;
  }
  if (ColumnNumber(settings[kStoreColumn]) > 0) {
    MSFlexGrid1.SetColWidth(kGridDescription, 5000);
    MSFlexGrid1.SetColWidth(kGridPrice, 1200);
    MSFlexGrid1.SetColWidth(kGridStore, 1200);
  }
  ShowLines(lines);
}

void Form31::ShowLines(const std::vector<PriceLine>& lines) {
  std::vector<QStringList> rows;
  for (const PriceLine& line : lines) {
    // The order of the cells has to match kGridCode, kGridDescription, kGridPrice and kGridStore,
    // by which GridLines reads them back.
    rows.push_back({line.code, line.description, NumberText(line.price), line.store});
  }
  MSFlexGrid1.SetDataRows(std::move(rows));
}

std::vector<PriceLine> Form31::GridLines() const {
  std::vector<PriceLine> lines;
  // Row 0 is the heading, so grid row 1 becomes element 0 of the list. The price is parsed from
  // the text shown, so it carries no more digits than NumberText wrote.
  for (int row = 1; row < MSFlexGrid1.Rows(); ++row) {
    lines.push_back({.code = MSFlexGrid1.Text(row, kGridCode),
                     .description = MSFlexGrid1.Text(row, kGridDescription),
                     .price = PriceOf(MSFlexGrid1.Text(row, kGridPrice)),
                     .store = MSFlexGrid1.Text(row, kGridStore)});
  }
  return lines;
}

void Form31::DeleteMarkedLines() {
  // The block runs from the row where the marking began down to where it ends; one marked upwards
  // removes nothing.
  const int first = MSFlexGrid1.BlockStart();
  const int last = MSFlexGrid1.CurrentRow();
  if (!MSFlexGrid1.HasCurrentRow() || first < 1 || last < first) return;
  std::vector<PriceLine> lines = GridLines();
  // Grid rows count from 1 and the end of an erased range is exclusive. A block from row 3 to row
  // 5 erases elements 2, 3 and 4, which are those three rows.
  lines.erase(lines.begin() + (first - 1), lines.begin() + last);
  ShowLines(lines);
  MSFlexGrid1.SelectRow(1);
}

void Form31::Return() {
  PanelImportMode = false;
  // The pointer is a QPointer, which turns null if the main window has been destroyed. The window
  // is enabled before it is activated, since a disabled one takes no input.
  if (main_window_) {
    main_window_->setEnabled(true);
    main_window_->activateWindow();
  }
  Unload();
}

// The caption itself is the counter's store: "4" with 2 more becomes "6", and a caption that is no
// whole number counts as 0.
void Form31::Count(Label& counter, int more) {
  counter.SetCaption(NumberText(ParseInteger(counter.Caption()).value_or(0) + more));
}

namespace {

// The opener's type selects the Form31 constructor and with it the mode. The main window is
// disabled before the form loads, and Return is what enables it again.
template <typename Opener>
Form31& OpenOver(Opener& opener) {
  opener.window()->setEnabled(false);
  Form31& screen = Load<Form31>(opener);
  screen.Show();
  screen.activateWindow();
  return screen;
}

}  // namespace

Form31& OpenPriceListImport(Form15& accessories) { return OpenOver(accessories); }

Form31& OpenPriceListImport(Form19& mechanisms) {
  // Both flags are set before OpenOver, so they already hold while the form is built and loaded.
  MechanismImportMode = true;
  SlidingImportMode = mechanisms.Sliding();
  return OpenOver(mechanisms);
}

Form31& OpenPriceListImport(Form14& panels) {
  // Stays set until Return clears it.
  PanelImportMode = true;
  return OpenOver(panels);
}

}  // namespace lumivar
