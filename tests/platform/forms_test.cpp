/*
 * Tests a forms library built on Qt, mostly through one sample screen that is opened from Form3
 * afresh for each test. A test acts by calling the controls or by simulated mouse and keys, lets
 * the window settle, and then compares state, focus or the log into which the sample's event
 * handlers write. Reading the log empties it, so an expected string covers only what happened
 * since the last reading, and the order of steps within a test matters. The painting tests put
 * Qt's own delegates and widgets into the same state and demand equal pictures pixel for pixel.
 * The last tests read pictures under a lowered memory limit and provoke layout faults on purpose.
 */
#include <QClipboard>
#include <QHeaderView>
#include <QImageReader>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <numeric>

#include "platform/forms/pictures.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/waiting.h"
#include "support/layout_faults.h"
#include "support/screen_test.h"

namespace lumivar::test {
namespace {

/// One of each control. Its events write their names into a log.
class Sampler : public Form {
 public:
  // The controls are members with initialisers, so they all exist before this body lays them out,
  // fills them and connects their events.
  Sampler() : Form("Sampler") {
    // Cover shares a place in the stack with Cells and hides the grid when shown. Editor gets no
    // place in the layout, because tests put it over a cell or at a spot of their own.
    Cover.Lay(Column({Inner}));
    Cover.SetVisible(false);
    Editor.SetVisible(false);
    // The order here differs from the order of declaration, where Button comes first, and the test
    // of the Tab key depends on this one. Option 5 sits in a group of its own, so it is not
    // exclusive with options 0 and 1.
    Lay(Column({Table({{"Width", Text}, {"Kind", Combo}}), Check,
                Group("Outer", Row({Option[0], Option[1], Group("", Option[5])})), List,
                Stack({Cells, Cover}), Button}));
    for (const char* entry : {"a", "b", "c"}) {
      // The data of each entry is its letter's character code, which lets tests compare it with
      // 'a', 'b' or 'c' whatever place the entry has moved to.
      Combo.AddItem(entry, entry[0]);
      List.AddItem(entry, entry[0]);
    }
    Cells.SetDataRows({{"1", "x"}, {"2", "y"}, {"3", "z"}});
    // A width of 1 hides the column, so column 1 is the first that can be current.
    Cells.SetColWidth(0, 1);

    // Connected after the filling, so nothing that the constructor sets can show up in the log.
    for (Control* control : ControlsIn(*this)) {
      // The control is captured by value, since the loop variable is gone by the time the event
      // comes.
      control->Click += [this, control] { log << control->Widget().objectName(); };
    }
    Text.Change += [this] { log << "Change"; };
    Text.LostFocus += [this] { log << "LostFocus"; };
    Combo.Chosen += [this] { log << "Chosen"; };
    // Logs the value as the handler finds it: "MouseUp 1" shows that the box was already ticked
    // when the event came.
    Check.MouseUp += [this](Mouse&) { log << "MouseUp " + NumberText(Check.Value()); };
    List.MouseUp += [this](Mouse&) { log << "MouseUp " + NumberText(int{List.Ticked(1)}); };
    Cells.RowChanged += [this] { log << "Row " + NumberText(Cells.CurrentRow()); };
  }

  // Returns the entries since the last call and leaves the log empty, so a test can also call it
  // just to discard what came before.
  QString TakeLog() { return std::exchange(log, {}).join(", "); }

  CommandButton& Button = Add<CommandButton>("Button", "Go");
  // The 3 is the maximum length in characters.
  TextBox& Text = Add<TextBox>("Text", "", 3);
  ComboBox& Combo = Add<ComboBox>("Combo");
  CheckBox& Check = Add<CheckBox>("Check", "R&D");
  // The indices have a gap, and an option is addressed by its index, not by its place: Option[5]
  // is the third one.
  ControlArray<OptionButton> Option =
      AddArray<OptionButton>("Option", {{0, "a"}, {1, "b"}, {5, "c"}});
  ListBox& List = Add<ListBox>("List", ListBox::kTicked);
  // Two columns under a heading row. The heading counts as row 0, so the first row of data is row
  // 1.
  Grid& Cells = Add<Grid>("Cells", 2);
  TextBox& Editor = Add<TextBox>("Editor");
  Frame& Cover = Add<Frame>("Cover", "Cover");
  TextBox& Inner = Add<TextBox>("Inner");
  QStringList log;
};

/// Counts the paint events of the widgets that it filters.
struct Paints : QObject {
  // Adds 1 for a paint event and 0 for any other. Returning false lets the event go on to its
  // widget, so counting does not change what is painted.
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
  int count = 0;
};

class Forms : public ScreenTest {
 protected:
  // The members below are initialised before this body runs, so it is the opened sample screen
  // that settles here.
  Forms() { Settle(); }
  // Some widget must have the focus, because the pointer is used unchecked.
  static QString Focused() { return QApplication::focusWidget()->objectName(); }

  // Form3 must be loaded by the time this is initialised. The order of the two members matters
  // too, as the sample screen is opened from menu.
  Form3& menu = *Loaded<Form3>();
  Sampler& form = menu.Open<Sampler>();
};

TEST_F(Forms, AValueSetFromCodeRaisesItsEventOnceAndFillingIsSilent) {
  EXPECT_EQ(form.Combo.ListIndex(), -1);
  EXPECT_EQ(form.List.ListIndex(), -1);
  // The second round sets the same values again and must add nothing: seven calls in each round,
  // but seven entries in the whole log. SetListIndex and SetTicked both raise the list's Click,
  // hence "List" twice.
  for (int round = 0; round < 2; ++round) {
    form.Text.SetText("x");
    form.Combo.SetListIndex(1);
    form.Check.SetValue(1);
    form.Option[1].SetValue(true);
    form.List.SetListIndex(2);
    form.List.SetTicked(0, true);
    form.Cells.SelectRow(2);
  }
  EXPECT_EQ(form.TakeLog(), "Change, Combo, Check, Option(1), List, List, Row 2");

  // Renaming keeps the entry's data and selection. The empty log at the end also covers Clear,
  // which drops a selection without an event, and AddItem, which does not select the first entry
  // of an empty box.
  form.List.SetList(2, "renamed");
  form.Combo.SetList(1, "renamed");
  EXPECT_EQ(form.List.SelectedData(), 'c');
  EXPECT_EQ(form.Combo.SelectedData(), 'b');
  form.Combo.Clear();
  form.List.Clear();
  form.Combo.AddItem("first");
  EXPECT_EQ(form.Combo.ListIndex(), -1);
  EXPECT_EQ(form.TakeLog(), "");
}

TEST_F(Forms, AListBoxKeepsEachEntrysDataTickAndPlaceThroughChanges) {
  ListBox& list = form.List;
  std::vector<int> ticked_by_user;
  list.TickedByUser += [&](int index) { ticked_by_user.push_back(index); };
  // With this the list holds a, b, c, d, and then e and f. Removing b at 1 moves the selected d
  // from 3 to 2, and its tick goes with it.
  list.AddItem("d", 'd', true);
  const std::vector<ListBox::Entry> more = {{"e", 'e'}, {"f", 'f'}};
  list.AddItems(more);
  list.SetListIndex(3);
  list.RemoveItem(1);  // before the selected entry, which moves up with it
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(list.Text(), "d");
  EXPECT_EQ(list.TickedData(), std::vector<int>{'d'});
  // Removing the selected entry leaves none selected, and silently: the one "List" in the log
  // comes from SetListIndex. Index 7 is past the end and is ignored. What is left is a, c, e, f,
  // so f is at 3.
  list.RemoveItem(2);
  list.RemoveItem(7);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.IndexOfData('f'), 3);
  EXPECT_EQ(form.TakeLog(), "List");

  // Three entries follow: the selection logs "List", Text losing the focus logs "LostFocus", and
  // the Space key ticks f and logs "List". Index 9 does not exist and adds nothing.
  list.SetListIndex(3);
  list.SetFocus();
  Press(Qt::Key_Space);
  list.SetTicked(9, true);
  EXPECT_EQ(list.TickedData(), std::vector<int>{'f'});
  // TickedByUser came for the Space key alone, not for the entry that was added with its tick set.
  EXPECT_EQ(ticked_by_user, std::vector<int>{3});
  EXPECT_EQ(form.TakeLog(), "List, LostFocus, List");

  ListBox plain;  // has no check boxes to tick
  plain.AddItem("a", 1, true);
  plain.SetTicked(0, true);
  EXPECT_FALSE(plain.Ticked(0));
}

TEST_F(Forms, OptionsGroupByContainerAndMayHaveNoneChosen) {
  // Clicking option 5 a second time leaves it chosen. Option 1 then replaces option 0, which
  // shares its container, and does not touch option 5.
  for (const char* name : {"Option(0)", "Option(5)", "Option(5)", "Option(1)"}) Click(name);
  EXPECT_FALSE(form.Option[0].Value());
  EXPECT_TRUE(form.Option[1].Value() && form.Option[5].Value());
  // Setting the chosen option to false leaves its group with none chosen, so Chosen() finds only
  // option 5.
  form.Option[1].SetValue(false);
  EXPECT_EQ(form.Option.Chosen(), 5);
}

TEST_F(Forms, AMaximumLengthLimitsTypingAndPastingOnly) {
  Type("Text", "αβγδ");
  EXPECT_EQ(form.Text.Text(), "αβγ");
  QGuiApplication::clipboard()->setText("123456");
  // Makes room for one character, so of the six on the clipboard only the "1" goes in.
  Press(Qt::Key_Backspace);
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.Text.Text(), "αβ1");

  // Code may store more than the three characters. The box then refuses the typed x but still lets
  // the user delete, which turns "stored text" into "stored tex".
  form.Text.SetText("stored text");
  TypeText("x");
  Press(Qt::Key_Backspace);
  EXPECT_EQ(form.Text.Text(), "stored tex");
  // The text is no number, and the error names the field by the label beside it in the layout,
  // "Width", rather than by the control's own name.
  EXPECT_THAT([&] { form.Text.Number(); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("Width")));
}

TEST_F(Forms, APastedTextEndsAtItsFirstLineBreakAndLosesControlsButAStoredOneKeepsThem) {
  // A length of 0 lifts the limit of three, which would otherwise cut the pasted text.
  form.Text.SetMaxLength(0);
  Type("Text", "[]");
  Press(Qt::Key_Left);
  // The tab, the null and the delete character are dropped, and the text ends at the carriage
  // return, so "A-1" lands between the brackets. The null is appended as a QChar because a C
  // string would end at it.
  QGuiApplication::clipboard()->setText(QString("A\t-") + QChar(0) + "1\x7F\r\nA-2\n");
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form.Text.Text(), "[A-1]");

  const QString stored = QString("a\nb\t") + QChar(0);
  form.Text.SetText(stored);
  TypeText("c");
  EXPECT_EQ(form.Text.Text(), stored + "c");
}

TEST_F(Forms, ADoubleClickThatBeganOnAnotherControlIsAPlainClick) {
  form.Cells.DblClick += [&] { form.log << "DblClick"; };
  DoubleClickCell("Cells", 1, 1);
  EXPECT_THAT(form.TakeLog().toStdString(), testing::EndsWith("Row 1, Cells, DblClick"));

  // Added after the screen was laid out, so the button must be placed and shown by hand further
  // down.
  auto& close = form.Cover.Add<XPButton>("Close");
  close.Click += [&] { form.Cover.SetVisible(false); };
  form.Cover.SetVisible(true);
  Settle();
  const QRect first_row = form.Cells.visualRect(form.Cells.currentIndex());
  // Puts the button exactly over the grid's current row. The cell's rectangle is relative to the
  // viewport, so the viewport's offset is added; Cover and Cells share one place, so the same
  // coordinates serve in both.
  close.setGeometry(first_row.translated(form.Cells.viewport()->pos()));
  close.show();
  // The first click hides Cover and the second falls on the grid beneath. The grid must log a
  // Click and no DblClick after it, since the first half was not its own.
  DoubleClickAt(close, close.rect().center());
  EXPECT_THAT(form.TakeLog().toStdString(), testing::EndsWith("Cells"));
}

TEST_F(Forms, EventsComeInTheirOrder) {
  form.Combo.LostFocus += [&] { form.log << "Combo left"; };
  Click("Check");
  // The control that is left speaks first, then the click, and MouseUp last, when the value has
  // already changed.
  EXPECT_EQ(form.TakeLog(), "LostFocus, Check, MouseUp 1");
  ToggleTick("List", 1);
  // One "List" is for selecting the entry and one for its tick.
  EXPECT_EQ(form.TakeLog(), "List, List, MouseUp 1");
  Choose("Combo", 2);
  // Choosing the same entry again raises Chosen but no second Click, as the value stays the same.
  Choose("Combo", 2);
  EXPECT_EQ(form.TakeLog(), "Combo, Chosen, Chosen");  // its own pop-up does not take it away

  Click("Text");
  EXPECT_EQ(form.TakeLog(), "Combo left");
  // Neither a message box nor a switch to another window counts as leaving the control: Text gets
  // the focus back afterwards, and the log stays empty.
  ExpectMessage("hello");
  MessageBox("hello", "title");
  QWidget other_window;
  other_window.show();
  other_window.activateWindow();
  Settle();
  EXPECT_NE(QApplication::focusWidget(), &form.Text);
  suite.MainWindow().activateWindow();
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), &form.Text);
  EXPECT_EQ(form.TakeLog(), "");
}

TEST_F(Forms, ADisabledScreenTakesNoInputAndStaysBehindTheScreenThatItOpened) {
  struct Small : Form {
    Small() : Form("Small", "Small") {
      SetSize(3000, 1500);
      Lay(Column({Ok}));
    }
    CommandButton& Ok = Add<CommandButton>("Ok", "OK");
  };
  const Small& small = form.Open<Small>();
  Settle();
  // These clicks and keys are sent straight to the widgets of the disabled screen, not to whatever
  // lies in front. The first one, on the bare form, might also raise it, which the order of the
  // siblings below would show.
  QTest::mouseClick(&form, Qt::LeftButton, {}, {5, 5});
  QTest::mouseClick(&form.Button, Qt::LeftButton);
  QTest::mouseClick(&form.Check, Qt::LeftButton);
  QTest::keyClicks(&form.Text, "x");
  Settle();
  EXPECT_EQ(form.TakeLog(), "");
  EXPECT_EQ(form.Text.Text(), "");
  const QObjectList& screens = form.parentWidget()->children();  // from bottom to top
  EXPECT_GT(screens.indexOf(&small), screens.indexOf(&form));

  Click("Ok");  // the screen in front is the one that takes input
}

TEST_F(Forms, OwnFlagsDoNotDependOnParents) {
  form.SetEnabled(false);
  // Inner lies in a hidden frame on a disabled form, and Qt's own isVisible() and isEnabled()
  // would be false for it. Visible() and Enabled() tell what was set on the control itself.
  EXPECT_TRUE(form.Inner.Visible() && form.Inner.Enabled());
  EXPECT_FALSE(form.Cover.Visible());
  // Qt reads a single ampersand in a button's text as the mark of a shortcut key, so the caption
  // must come back as it was given.
  EXPECT_EQ(form.Check.Caption(), "R&D");
}

TEST_F(Forms, TabFollowsTheLayoutAndSkipsWhatAFrameCovers) {
  Click("Option(0)");
  // The choice moves from option 0 to option 1 by code, and the Tab key must stop at the one now
  // chosen. Option 5 is a stop too, though not chosen, as it is alone in its group.
  form.Option[1].SetValue(true);
  Click("Text");
  QStringList stops;
  // Eight steps make one full round: seven other stops and then Text again. Passing through the
  // list and the grid must not select anything in them.
  for (int step = 0; step < 8; ++step) {
    Press(Qt::Key_Tab);
    stops << Focused();
  }
  EXPECT_EQ(stops.join(' '), "Combo Check Option(1) Option(5) List Cells Button Text");
  EXPECT_EQ(form.List.ListIndex(), -1);
  EXPECT_FALSE(form.Cells.HasCurrentRow());

  ClickCell("Cells", 1, 1);
  // Covers the grid while it has the focus, so the focus must move into the frame. Going back from
  // Inner then reaches List and passes over the covered grid, which cannot be clicked either.
  form.Cover.SetVisible(true);
  Settle();
  EXPECT_EQ(Focused(), "Inner");
  Press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(Focused(), "List");
  EXPECT_THROW(ClickCell("Cells", 1, 1), DriverError);
}

TEST_F(Forms, TheGridFollowsTheKeyboardButNotItsEditorsKeys) {
  form.Cells.SelectRow(1);
  EXPECT_EQ(form.Cells.ColWidth(0), 1);
  EXPECT_EQ(form.Cells.CurrentCol(), 1);  // the hidden column is passed over
  form.Cells.SetFocus();
  Press(Qt::Key_Down);
  EXPECT_EQ(form.Cells.CurrentRow(), 2);

  form.Cells.ShowEditor(form.Editor, 2, 1);
  // Row 3 lies below, so the key would move the grid on if it got past the editor.
  Press(Qt::Key_Down);
  EXPECT_EQ(form.Cells.CurrentRow(), 2);
  EXPECT_EQ(form.Editor.geometry(), form.Cells.visualRect(form.Cells.currentIndex()));
  // Hiding the editor hands the focus back to the grid, not to the next control.
  form.Editor.SetVisible(false);
  EXPECT_EQ(Focused(), "Cells");

  form.TakeLog();
  // Leaves the heading and one row of data. The current row 2 is gone, and the event comes with
  // row 0, the heading's number, instead of moving the selection to row 1.
  form.Cells.SetRows(2);
  EXPECT_EQ(form.TakeLog(), "Row 0");
}

TEST_F(Forms, AGridThatWasJustFilledScrollsToItsNewRows) {
  // Rows without any texts are allowed. The scrolling comes right after the filling, before the
  // window has settled, so it must not be limited by the range of the former three rows.
  form.Cells.SetDataRows(std::vector<QStringList>(300));
  form.Cells.SetTopRow(200);
  Settle();
  EXPECT_EQ(form.Cells.TopRow(), 200);

  form.Cells.SetDataRows(std::vector<QStringList>(900));
  form.Cells.SelectRow(800);
  Settle();
  // A loose bound, because the top row depends on how many rows fit when row 800 is brought into
  // view.
  EXPECT_GT(form.Cells.TopRow(), 750);
}

TEST_F(Forms, AGridMakesTheTextsOfTheRowsItShowsOrIsAskedFor) {
  Grid& grid = form.Cells;
  std::vector<int> numbers(1000);
  std::iota(numbers.begin(), numbers.end(), 1);
  int made = 0;
  // Here the rows come from a maker, which is called when a row's texts are needed. The counter
  // shows that filling and scrolling ask it for few of the thousand rows.
  grid.SetDataRows(numbers, [&](int number) {
    ++made;
    return QStringList{NumberText(number), "n" + NumberText(number)};
  });
  grid.SetTopRow(500);
  Settle();
  EXPECT_EQ(grid.Rows(), 1001);
  EXPECT_LT(made, 40);
  EXPECT_EQ(grid.Text(900, 1), "n900");
  // A text set by hand replaces one cell, while the other cell of that row still comes from the
  // maker.
  grid.SetText(950, 0, "changed");
  EXPECT_EQ(grid.Text(950, 0), "changed");
  EXPECT_EQ(grid.Text(950, 1), "n950");
  // Cutting to 10 rows and growing to 20 keeps rows 1 to 9 on the maker. Rows 10 to 19 are new and
  // empty, although the numbers once had values for them.
  grid.SetRows(10);
  grid.SetRows(20);
  EXPECT_EQ(grid.Text(5, 1), "n5");
  EXPECT_EQ(grid.Text(15, 1), "");  // added empty
  grid.SetDataRows({{"1", "a"}});
  EXPECT_EQ(grid.Text(1, 1), "a");
}

TEST_F(Forms, AListBoxMakesTheTextsOfTheEntriesItShowsOrIsAskedFor) {
  ListBox& list = form.List;
  list.Clear();
  // This entry shifts the made ones by one: place p stands at index p + 1 and has the data 100 +
  // p. So index 500 shows "entry 499", index 1000 holds 1099, and the data 600 is found at 501.
  list.AddItem("first", 1);
  std::vector<int> ids(1000);
  std::iota(ids.begin(), ids.end(), 100);
  int made = 0;
  list.AddItems(ids, [&](int place) {
    ++made;
    return "entry " + NumberText(place);
  });
  list.show();
  list.SetListIndex(500);
  Settle();
  EXPECT_LT(made, 60);
  EXPECT_EQ(list.ListCount(), 1001);
  EXPECT_EQ(list.Text(), "entry 499");
  EXPECT_EQ(list.List(0), "first");
  EXPECT_EQ(list.ItemData(1000), 1099);
  EXPECT_EQ(list.IndexOfData(600), 501);
  list.SetList(2, "renamed");
  // Takes out place 0, so the entries behind it move up. The maker must still be asked by the old
  // places: index 2 is "entry 2", and the selected text stays "entry 499" at its new index.
  list.RemoveItem(1);
  EXPECT_EQ(list.List(1), "renamed");
  EXPECT_EQ(list.List(2), "entry 2");
  EXPECT_EQ(list.Text(), "entry 499");
  // An entry added after clearing must show its own text and nothing from the former maker.
  list.Clear();
  list.AddItem("again", 1);
  EXPECT_EQ(list.List(0), "again");
}

TEST_F(Forms, AComboBoxRefilledWithMadeTextsKeepsWhatStaysAndMakesTheRest) {
  ComboBox& combo = form.Combo;
  combo.Clear();
  const auto entries = [&] {
    QStringList texts;
    for (int index = 0; index < combo.ListCount(); ++index) texts << combo.List(index);
    return texts;
  };
  // Builds a maker that names place 0 "none" and any other place by its letter and number. The
  // places in made_as_a get an "a", which imitates entries whose texts are the same as before. It
  // copies what it needs, so it can be kept after this call.
  const auto maker = [](const char* letter, std::vector<int> made_as_a = {}) {
    return [=](int place) {
      if (place == 0) return QString("none");
      return (std::ranges::count(made_as_a, place) ? "a" : letter) + NumberText(place);
    };
  };
  // The last argument is the index to select.
  combo.ReplaceItems(std::vector<int>{0, 1, 2, 3}, maker("a"), 2);
  EXPECT_EQ(combo.Text(), "a2");
  EXPECT_EQ(combo.IndexOfData(3), 3);
  // The first two stay, made as before.
  combo.ReplaceItems(std::vector<int>{0, 1, 5}, maker("b", {1}), 2);
  EXPECT_THAT(entries(), testing::ElementsAre("none", "a1", "b2"));
  EXPECT_EQ(combo.ItemData(2), 5);
  const std::vector<ComboBox::Entry> plain = {{"none", 0}, {"a1", 1}, {"x", 9}};
  combo.ReplaceItems(plain, 1);
  EXPECT_THAT(entries(), testing::ElementsAre("none", "a1", "x"));
  // Place 0 has the same data as before and stays. Place 1 now has the data 7 instead of 1, so its
  // text is made anew.
  combo.ReplaceItems(std::vector<int>{0, 7}, maker("c"), 1);
  EXPECT_THAT(entries(), testing::ElementsAre("none", "c1"));
  EXPECT_EQ(combo.Text(), "c1");
  // Place 1 has the data 7 as before, yet its text changes from "c1" to "e1", because the entry in
  // front of it is different.
  combo.ReplaceItems(std::vector<int>{9, 7}, maker("e"), 1);  // none of them stays
  EXPECT_THAT(entries(), testing::ElementsAre("none", "e1"));
  EXPECT_EQ(combo.ItemData(0), 9);
  combo.SetList(1, "renamed");
  EXPECT_THAT(entries(), testing::ElementsAre("none", "renamed"));
}

TEST_F(Forms, AListFilledByACheckBoxIsPaintedOnce) {
  // The check box has the window painted at once when clicked, before the rows' layout is done.
  Paints paints;
  // A scroll area paints its contents on its viewport, so the filter goes there and not on the
  // grid.
  form.Cells.viewport()->installEventFilter(&paints);
  form.Check.Click += [&] {
    // So many rows also bring up the scroll bar, which changes the room for the cells. That change
    // and the style set afterwards must both be part of the single paint.
    form.Cells.SetDataRows(std::vector<QStringList>(300, {"1", "x"}));
    form.Cells.SetStyle(2, 1, {.bold = true});
  };
  Click("Check");
  EXPECT_EQ(paints.count, 1);
  EXPECT_TRUE(form.Cells.verticalScrollBar()->isVisible());
}

TEST_F(Forms, TheGridPaintsItsCellsAsQtWould) {
  Grid& grid = form.Cells;
  grid.SetDataRows(
      {{"", "Κάσα & 1"}, {"", "too long to fit in its column"}, {"", "a\nb"}, {"", "x"}});
  grid.SetStyle(4, 1, {.fore = 0x0000FF, .bold = true});
  QAbstractItemDelegate* const ours = grid.itemDelegate();
  // Replacing a delegate does not delete the old one, and the view does not own the new one. So
  // ours can be put back again and again, and this one gets the grid as its parent.
  auto* const qts = new QStyledItemDelegate(&grid);
  // Each call sets its own delegate first, so it does not matter which side of a comparison is
  // evaluated first.
  const auto picture_by = [&](QAbstractItemDelegate* delegate) {
    grid.setItemDelegate(delegate);
    Settle();
    return grid.grab().toImage();
  };
  for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
    grid.SetColAlignment(1, alignment);
    for (const bool enabled : {true, false}) {
      grid.SetEnabled(enabled);
      EXPECT_TRUE(picture_by(ours) == picture_by(qts)) << alignment.toInt() << ' ' << enabled;
    }
  }
  // A text painted before is laid out again for another look or room.
  grid.SetStyle(1, 1, {.bold = true});
  EXPECT_TRUE(picture_by(ours) == picture_by(qts));
  grid.SetColWidth(1, 700);
  EXPECT_TRUE(picture_by(ours) == picture_by(qts));
  // The selected row, coloured and bold, or too long.
  for (const int row : {4, 2}) {
    grid.SelectRow(row);
    for (const bool enabled : {true, false}) {
      grid.SetEnabled(enabled);
      EXPECT_TRUE(picture_by(ours) == picture_by(qts)) << row << ' ' << enabled;
    }
  }
}

/// Qt's own painting of entries, as high as those of another delegate.
class QtsEntries : public QStyledItemDelegate {
 public:
  explicit QtsEntries(const QAbstractItemDelegate& sized_as) : sized_as_(sized_as) {}
  // Takes the sizes from the other delegate, so that the rows of both pictures line up and only
  // the painting can differ. That delegate must outlive this one, as only a reference is kept.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return sized_as_.sizeHint(option, index);
  }

 private:
  const QAbstractItemDelegate& sized_as_;
};

TEST_F(Forms, AListBoxPaintsAsQtWould) {
  QPixmap square(16, 16);
  square.fill(Qt::darkGreen);
  const QIcon icon(square);
  std::vector<ListBox::Entry> entries;
  for (int entry = 1; entry <= 30; ++entry) {
    entries.push_back({"Κάσα " + NumberText(entry), entry, entry % 3 == 0 ? icon : QIcon()});
  }
  // Two special cases among the thirty: a text that must be cut short, and an entry with no text.
  // Every third entry has an icon.
  entries[1].text = "far too long a text for the room of its list";
  entries[4].text = "";
  for (const ListBox::Style style : {ListBox::kTicked, ListBox::kPlain}) {
    ListBox list(style);
    list.AddItems(entries);
    list.SetTicked(2, true);
    list.resize(170, 200);
    list.show();
    QAbstractItemDelegate* const ours = list.itemDelegate();
    QtsEntries qts(*ours);
    int top = 0;
    // With Qt's own delegate and scroll bar, drawn on both kinds of surface that the screen may
    // give.
    const auto picture_by = [&](QAbstractItemDelegate* delegate, QScrollBar* bar,
                                QImage::Format format) {
      list.setItemDelegate(delegate);
      // The list takes over the new scroll bar and deletes the one before. A null bar means
      // keeping the present one with what it has stored.
      if (bar) list.setVerticalScrollBar(bar);
      Settle();
      // Set only after settling, as a scroll bar limits its value to the range that it has at that
      // moment.
      list.verticalScrollBar()->setValue(top);
      QImage image(list.size(), format);
      image.fill(Qt::black);
      list.render(&image);
      return image;
    };
    for (const bool enabled : {true, false}) {
      list.SetEnabled(enabled);
      for (const int scrolled_to : {0, 12}) {
        top = scrolled_to;
        for (const int highlight : {0, 1, 2}) {  // none, the selected entry, and with focus
          // Two below the top entry, so the selected one is in the picture at both scroll
          // positions.
          list.SetListIndex(highlight == 0 ? -1 : top + 2);
          highlight == 2 ? list.SetFocus() : form.Button.SetFocus();
          for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage qts_picture = picture_by(&qts, new QScrollBar, format);
            // The second time from the texts and the groove that were kept.
            for (QScrollBar* bar : {static_cast<QScrollBar*>(new GrooveKeeper(&list)),
                                    static_cast<QScrollBar*>(nullptr)}) {
              EXPECT_TRUE(picture_by(ours, bar, format) == qts_picture)
                  << style << ' ' << enabled << ' ' << top << ' ' << highlight << ' ' << format;
            }
          }
        }
      }
    }
    // The local delegate qts is destroyed before the list, so the list must get its own one back
    // first.
    list.setItemDelegate(ours);
  }
}

/// A QTableView on Qt's own model and delegate, set up as a grid is, with the same texts and looks.
class QtsTable : public QTableView {
 public:
  // Copies the grid as it is at this moment, so the grid must be filled, styled and sized first.
  // Whatever changes later has to be done to both.
  explicit QtsTable(const Grid& grid) {
    const int rows = grid.DataRows();
    const int columns = grid.Cols();
    model_.setRowCount(rows);
    model_.setColumnCount(columns);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        // The grid counts its heading among the rows and the model does not: with one fixed row,
        // model row 0 is grid row 1.
        auto* item = new QStandardItem(grid.Text(row + grid.FixedRows(), column));
        item->setData((grid.ColAlignment(column) | Qt::AlignVCenter).toInt(),
                      Qt::TextAlignmentRole);
        Grid::CellStyle style = grid.Style(row + grid.FixedRows(), column);
        if (!style.back && column < grid.FixedCols()) style.back = colours::kLight3D;
        if (style.back) item->setBackground(ToQColor(*style.back));
        if (style.fore) item->setForeground(ToQColor(*style.fore));
        if (style.bold) {
          // Only the weight is set on this font, so Qt takes its family and size from the view.
          QFont bold;
          bold.setBold(true);
          item->setFont(bold);
        }
        model_.setItem(row, column, item);
      }
    }
    for (int column = 0; column < columns; ++column) {
      // Without a fixed row this reads a row of data instead of a heading, which does no harm
      // because the header is then hidden below.
      model_.setHeaderData(column, Qt::Horizontal, grid.Text(0, column));
      model_.setHeaderData(column, Qt::Horizontal,
                           (grid.ColAlignment(column) | Qt::AlignVCenter).toInt(),
                           Qt::TextAlignmentRole);
    }
    setModel(&model_);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(grid.horizontalScrollBarPolicy());
    setVerticalScrollBarPolicy(grid.verticalScrollBarPolicy());
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    horizontalHeader()->setMinimumSectionSize(8);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(grid.horizontalHeader()->height());
    horizontalHeader()->setHidden(grid.horizontalHeader()->isHidden());
    for (int column = 0; column < columns; ++column) {
      // The widths can be set only after the model, since the header has no columns before that.
      setColumnWidth(column, grid.columnWidth(column));
      setColumnHidden(column, grid.isColumnHidden(column));
    }
    resize(grid.size());
    setFocusPolicy(Qt::NoFocus);  // as the grid, so that neither marks its current cell
    show();
  }

 private:
  QStandardItemModel model_;
};

TEST_F(Forms, TheGridPaintsItsLinesCellsAndScrollBarsAsQtsOwnTableWould) {
  // With a heading, then without one and so narrow that it scrolls both ways.
  for (const auto& [fixed_rows, width] : {std::pair{1, 520}, {0, 300}}) {
    Grid grid(5, fixed_rows, 1);
    std::vector<QStringList> rows;
    for (int row = 1; row <= 60; ++row) {
      rows.push_back({Format(row, "000"), "Κάσα " + NumberText(row), "hidden",
                      row % 7 == 0 ? "far too long a text for the room of its column" : "ΑΒ-12",
                      NumberText(row * 1.5)});
    }
    grid.SetDataRows(rows);
    grid.SetColumn(0, "No", 765);
    grid.SetColumn(1, "Name", 3000);
    grid.SetColumn(2, "", 1);
    grid.SetColumn(3, "Code", 1500, Qt::AlignHCenter);
    grid.SetColumn(4, "Price", 1200, Qt::AlignRight);
    for (int row = 1; row <= 60; row += 3) {
      // The rows are 1, 4, 7 and so on, so coloured texts are bold in every other one of them: row
      // 4 is bold, row 7 is not.
      grid.SetStyle(row, 1, {.fore = 0x0000FF, .bold = row % 2 == 0});
      grid.SetStyle(row, 4, {.back = 0x00FFFF});
    }
    grid.resize(width, 300);
    grid.setFocusPolicy(Qt::NoFocus);
    grid.show();
    QtsTable qts(grid);
    grid.SelectRow(40);
    // Qt's table was copied before the selection, so it gets the same one here. Row 40 of the grid
    // is row 39 of the model with a heading and row 40 without.
    qts.setCurrentIndex(qts.model()->index(40 - grid.FixedRows(), 0));
    Settle();
    // Checked first and fatally, as pictures of different sizes could not be equal and would say
    // nothing about the painting.
    ASSERT_EQ(grid.viewport()->size(), qts.viewport()->size());

    // Also in parts, as a window is painted where something has changed, and on both kinds of
    // surface that the screen may give.
    const auto picture = [](QWidget& widget, const QRegion& region, QImage::Format format) {
      QImage image(widget.size(), format);
      image.fill(Qt::black);
      widget.render(&image, {}, region);
      return image;
    };
    // Two separate rectangles, which cut through cells. In the narrow grid the second one also
    // reaches past the right edge.
    const QRegion part = QRegion(10, 5, 200, 60) + QRegion(150, 100, 300, 45);
    for (const QRegion& region : {QRegion(grid.viewport()->rect()), part}) {
      EXPECT_TRUE(picture(*grid.viewport(), region, QImage::Format_RGB32) ==
                  picture(*qts.viewport(), region, QImage::Format_RGB32))
          << fixed_rows << ' ' << region.rectCount();
    }
    for (const bool enabled : {true, false}) {
      grid.SetEnabled(enabled);
      qts.setEnabled(enabled);
      // The scroll bar limits 60 to its maximum, which gives the end of the table.
      for (const int top : {0, 25, 60}) {
        grid.verticalScrollBar()->setValue(top);
        qts.verticalScrollBar()->setValue(top);
        for (const auto format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
          for (int round = 0; round < 2; ++round) {  // the second from what the scroll bar keeps
            EXPECT_TRUE(picture(grid, grid.rect(), format) == picture(qts, qts.rect(), format))
                << fixed_rows << ' ' << enabled << ' ' << top << ' ' << format;
          }
        }
      }
    }
  }
}

TEST_F(Forms, AComboBoxPaintsAsQtsOwnWouldWhateverItShowedBefore) {
  // The faces are kept between paints: each state in turn, and again after the others.
  ComboBox& ours = form.Combo;
  // A child of the same parent, so that both boxes get the same style and palette, and the parent
  // deletes it.
  auto* const qts = new QComboBox(ours.parentWidget());
  qts->addItems({"a", "b", "c"});
  qts->show();
  struct State {
    const char* name;
    int index;
    bool enabled = true;
    bool focused = false;
    bool pointed_at = false;
    int width = 0;  // as laid out
    bool editable = false;
  };
  const State states[] = {{"first", 0},
                          {"none chosen", -1},
                          {"disabled", 1, false},
                          {"focused", 2, true, true},
                          {"under the mouse", 2, true, false, true},
                          {"wider", 1, true, false, false, 40},
                          {"editable", 1, true, false, false, 0, true}};
  QWidget& window = *ours.window();
  const QRect laid_out = ours.geometry();
  const auto picture_of = [&](QComboBox& combo, const State& state) {
    combo.setEditable(state.editable);
    // Side by side, so that the mouse can be over one alone.
    combo.setGeometry(
        laid_out.adjusted(0, 0, state.width, 0).translated(0, &combo == qts ? 30 : 0));
    // When the box is not to be pointed at, the mouse is moved to Button, or a highlight from the
    // state before would stay.
    QWidget& pointed_at = state.pointed_at ? static_cast<QWidget&>(combo) : form.Button;
    QTest::mouseMove(window.windowHandle(), pointed_at.mapTo(&window, QPoint(4, 4)));
    combo.setCurrentIndex(state.index);
    combo.setEnabled(state.enabled);
    QWidget& focused = state.focused ? static_cast<QWidget&>(combo) : form.Button;
    focused.setFocus(Qt::TabFocusReason);
    window.setAttribute(Qt::WA_KeyboardFocusChange);  // as the Tab key leaves it
    Settle();
    return combo.grab().toImage();
  };
  // In the second round each state follows others that have been painted meanwhile: "first", for
  // example, comes right after "editable". A face kept under too few conditions would show up
  // here.
  for (int round = 0; round < 2; ++round) {
    for (const State& state : states) {
      const QImage mine = picture_of(ours, state);
      EXPECT_TRUE(mine == picture_of(*qts, state)) << state.name << ", round " << round;
    }
  }
}

TEST_F(Forms, AComboBoxRefilledIsPaintedAgainOnlyWhereItShowsAnotherEntry) {
  Paints paints;
  ComboBox& combo = form.Combo;
  combo.showPopup();  // its list follows the entries too
  combo.hidePopup();
  using Entries = std::vector<ComboBox::Entry>;
  const Entries first = {{"none", 0}, {"a", 'a'}, {"b", 'b'}};
  struct Case {
    const char* name;
    Entries entries;
    int index;
    bool painted;
  };
  const Case cases[] = {
      {"more after the entry shown", {{"none", 0}, {"x", 'x'}, {"y", 'y'}, {"z", 'z'}}, 0, false},
      {"the same", first, 0, false},
      {"only the entry shown", {{"none", 0}}, 0, false},
      {"the entry shown renamed", {{"nothing", 0}, {"a", 'a'}}, 0, true},
      {"another one chosen", first, 1, true},
      {"the entry shown removed", {{"none", 0}, {"a", 'a'}}, 0, true},
      {"none chosen", first, -1, true},
      {"none at all", {}, 0, true},
  };
  for (const Case& test : cases) {
    // To remove the entry shown, the box must start on "b" at index 2, which the new entries no
    // longer have. The other cases start on "none" at 0.
    const int shown = test.name == std::string("the entry shown removed") ? 2 : 0;
    combo.ReplaceItems(first, shown);
    Settle();
    // Installed only after the box has settled on its starting entries, so the paints of that
    // filling are not counted.
    combo.installEventFilter(&paints);
    paints.count = 0;
    combo.ReplaceItems(test.entries, test.index);
    Settle();
    combo.removeEventFilter(&paints);
    const int count = static_cast<int>(test.entries.size());
    ASSERT_EQ(combo.ListCount(), count) << test.name;
    ASSERT_EQ(combo.view()->model()->rowCount(), count) << test.name;
    for (int index = 0; index < count; ++index) {
      EXPECT_EQ(combo.List(index), test.entries[index].text) << test.name;
      EXPECT_EQ(combo.ItemData(index), test.entries[index].data) << test.name;
    }
    // Index 0 is asked for even when there are no entries, and the result must then be -1.
    EXPECT_EQ(combo.ListIndex(), count > 0 ? test.index : -1) << test.name;
    EXPECT_EQ(combo.currentText(), combo.Text()) << test.name;
    // Only whether it was painted counts, not how many times.
    EXPECT_EQ(paints.count > 0, test.painted) << test.name;
  }
  EXPECT_EQ(form.TakeLog(), "");  // silent throughout
}

// The hidden popup list does not follow every change of the entries, so it must lay out those of
// the moment when it is shown, and follow them while it is.
TEST_F(Forms, AComboBoxPopupListsTheEntriesOfTheMomentItIsShown) {
  ComboBox& combo = form.Combo;
  // Counts the rows from the top that the popup has really laid out: each must have a valid
  // rectangle whose centre leads back to the same row. A layout left from other entries ends the
  // count early.
  const auto rows_shown = [&] {
    QAbstractItemView& popup = *combo.view();
    int rows = 0;
    for (; rows < popup.model()->rowCount(); ++rows) {
      const QRect place = popup.visualRect(popup.model()->index(rows, 0));
      if (!place.isValid() || popup.indexAt(place.center()).row() != rows) break;
    }
    return rows;
  };
  using Entries = std::vector<ComboBox::Entry>;
  const Entries few = {{"a", 1}, {"b", 2}};
  Entries many;
  for (int entry = 0; entry < 12; ++entry) many.push_back({QString::number(entry), entry});
  for (const Entries& before : {few, many}) {
    for (const Entries& after : {many, few, Entries()}) {
      combo.ReplaceItems(before, 0);
      // Showing the popup once gives it a layout for the old entries, which the change made while
      // it is hidden then puts out of date.
      combo.showPopup();
      combo.hidePopup();
      combo.ReplaceItems(after, 0);
      combo.showPopup();
      EXPECT_EQ(rows_shown(), std::ssize(after)) << before.size() << " then " << after.size();
      combo.ReplaceItems(before, 0);
      EXPECT_EQ(rows_shown(), std::ssize(before)) << "while shown";
      combo.hidePopup();
    }
  }
}

TEST_F(Forms, AShrinkableLabelTakesTheSpareWidthOfItsRow) {
  struct Titled : Form {
    Titled() : Form("Titled") {
      Title.SetShrinkable();
      Lay(Column({Row({"Name", Title})}));
    }
    // Five hundred letters, so the label would be wider than the screen if it insisted on room for
    // its whole text.
    Label& Title = Add<Label>("Title", QString(500, 'x'));
  };
  const Titled& titled = form.Open<Titled>();
  Settle();
  EXPECT_GT(titled.Title.width(), titled.width() / 2);
  EXPECT_LT(titled.Title.width(), titled.width());
}

TEST_F(Forms, AnErrorInANestedHandlerIsOneMessageAndEndsTheAction) {
  // A standard exception, not the library's own Error, so handlers may fail with either. It is
  // thrown inside SetValue, passes through the handler of Button and ends that before its last
  // line, yet gives one message.
  form.Check.Click += [] { throw std::out_of_range("broken"); };
  form.Button.Click += [&] {
    form.Check.SetValue(1);
    form.Text.SetText("not reached");
  };
  ExpectMessage("broken");
  Click("Button");
  EXPECT_EQ(form.Text.Text(), "");
}

TEST_F(Forms, AWaitingHandlerTakesNoInputAndKeepsItsWindow) {
  int runs = 0;
  form.Button.Click += [&] {
    if (++runs > 1) return;
    // Fires while Pause below lets events through, so the click, the key and the closing of the
    // window all arrive in the middle of the handler.
    QTimer::singleShot(0, &form, [&] {
      QTest::mouseClick(&form.Button, Qt::LeftButton);
      QTest::keyClick(&form.Button, Qt::Key_Space);
      suite.MainWindow().close();
    });
    // The handler must still be waiting when the timer fires, because the inner function uses the
    // outer one's variables by reference.
    Pause(0.05f);
  };
  Click("Button");
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(suite.MainWindow().isVisible());
}

TEST_F(Forms, AScreenUnloadsFromItsOwnHandlerAndStartsAfresh) {
  // While the sample screen is open, the one that opened it takes no clicks.
  EXPECT_THROW(Click("Form3/Command2"), DriverError);
  // Turns null when the screen is destroyed, which makes its end visible without touching the
  // object.
  const QPointer<Sampler> first = &form;
  form.Button.Click += [&] {
    // Unloading does not destroy the screen at once: it must live until its handler has returned,
    // as the handler goes on to use it.
    form.Unload();
    MessageBox("after", "title");
    form.Text.SetText("it is still there");
  };
  ExpectMessage("after");
  Click("Button");
  EXPECT_FALSE(first);
  EXPECT_TRUE(menu.Enabled());
  // The reference form no longer leads to a living screen here, so the new one is used through the
  // result of Open. Its text is empty, although the old one's was changed.
  EXPECT_EQ(menu.Open<Sampler>().Text.Text(), "");
}

TEST_F(Forms, AScreenWhoseLoadFailsLeavesItsOpenerUsable) {
  struct Failing : Form {
    Failing() : Form("Failing") {}
    void OnLoad() override { throw Error("no"); }
  };
  // The error from OnLoad reaches the caller of Open. By then the failed screen must no longer be
  // loaded, and its opener, disabled while another screen is open, must be enabled again.
  EXPECT_THROW(form.Open<Failing>(), Error);
  EXPECT_EQ(Loaded<Failing>(), nullptr);
  EXPECT_TRUE(form.Enabled());
}

TEST_F(Forms, TheLookIsLightAndTheFontHasGreek) {
  // QFontInfo tells the font that is really used, whereas the font's own family() would only
  // repeat what was asked for.
  EXPECT_EQ(QFontInfo(form.Text.font()).family(), "Liberation Sans");
  for (const QChar letter : QStringView(u"ΆάΩωςΐ€"))
    EXPECT_TRUE(QFontMetrics(form.Text.font()).inFont(letter));
  EXPECT_GT(form.palette().color(QPalette::Window).lightness(), 220);
  EXPECT_GT(form.Text.palette().color(QPalette::Base).lightness(), 220);
  EXPECT_LT(form.Text.palette().color(QPalette::Text).lightness(), 80);
}

TEST_F(Forms, PicturesLoadByContent) {
  QImage picture(3, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  SavePicture(picture, DataFolder() + "/a.JPG");
  // The file is found although the case of its name and ending differs. The last pixel is
  // compared, at 2, 1 in a picture of 3 by 2.
  EXPECT_EQ(LoadPicture(DataFolder() + "/A.jpg", {3, 2}).toImage().pixelColor(2, 1), Qt::red);
  EXPECT_TRUE(LoadPicture(DataFolder() + kSettingsFile, {3, 2}).isNull());
}

TEST_F(Forms, APictureTooLargeToHoldWholeIsReadAtTheSizeItIsShownAt) {
  // The limit holds for the whole process, so it must be put back even if the test ends early. The
  // capture reads the old value before the next line changes it.
  const auto restore = qScopeGuard(
      [limit = QImageReader::allocationLimit()] { QImageReader::setAllocationLimit(limit); });
  QImageReader::setAllocationLimit(1);  // MB: 512 x 512 pixels of 4 bytes, and no more
  const auto write = [](int width, int height, const char* format) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = DataFolder() + QString("/%1x%2.%3").arg(width).arg(height).arg(format);
    picture.save(file, format);
    return file;
  };
  const struct {
    QString file;
    QSize read;
  } cases[] = {
      {write(512, 512, "JPG"), {512, 512}},
      {write(513, 512, "JPG"), {60, 60}},  // no smaller than shown, in the picture's proportions
      {write(1024, 512, "JPG"), {120, 60}},
      {write(600, 600, "PNG"), {60, 60}},
  };
  for (const auto& [file, read] : cases) {
    EXPECT_EQ(LoadPicture(file, {60, 60}).size(), read) << file.toStdString();
    EXPECT_EQ(LoadChosenPicture(file, {60, 60}).size(), read) << file.toStdString();
  }
  // At 600 x 600 pixels this is over the limit as well, but a bitmap is not read reduced:
  // LoadPicture gives a null picture, and LoadChosenPicture throws an error that tells the size.
  const QString bitmap = write(600, 600, "BMP");
  EXPECT_TRUE(LoadPicture(bitmap, {60, 60}).isNull());
  try {
    LoadChosenPicture(bitmap, {60, 60});
    ADD_FAILURE() << "a bitmap too large to read was taken";
  } catch (const Error& refusal) {
    EXPECT_STREQ(refusal.what(),
                 qPrintable("The picture " + bitmap + " is too large to open: 600 x 600 pixels."));
  }
  EXPECT_THROW(RefuseTooLargePicture(bitmap, {60, 60}), Error);
  // This check objects to size alone, so a file that is no picture passes it. LoadChosenPicture is
  // the one that refuses such a file.
  EXPECT_NO_THROW(RefuseTooLargePicture(DataFolder() + kSettingsFile, {60, 60}));
  EXPECT_THROW(LoadChosenPicture(DataFolder() + kSettingsFile, {60, 60}), Error);
}

TEST_F(Forms, TheLayoutCheckFindsWhatIsClippedOrOutside) {
  EXPECT_EQ(LayoutFaults(form), QStringList());
  form.Check.setFixedWidth(20);
  form.Editor.SetVisible(true);
  // With 150 units to 10 pixels, a pixel is 15 units: the box starts 20 pixels left of its frame
  // and is 22 wide.
  form.Editor.Place(-300, 0, 330, 150);  // and 10 pixels high, too low for its text
  Settle();
  EXPECT_THAT(LayoutFaults(form), testing::UnorderedElementsAre("Check has a clipped caption",
                                                                "Editor reaches outside its frame",
                                                                "Editor has a clipped caption"));

  // Inside a holder that is no control, which reaches outside the screen itself.
  form.Check.setMinimumWidth(0);
  // setFixedWidth had set both the minimum and the maximum, so both must be undone for the check
  // box to get its width back.
  form.Check.setMaximumWidth(QWIDGETSIZE_MAX);
  auto& holder = *new QWidget(form.Editor.parentWidget());
  form.Editor.setParent(&holder);
  form.Editor.setGeometry(0, 0, 30, 20);
  // These are pixels, unlike in Place. Editor fits into its holder, but the holder begins 300
  // pixels to the left, so the fault is seen only by following the positions up to the frame.
  holder.setGeometry(-300, 0, 330, 150);
  holder.show();
  // Changing a widget's parent hides it, so it must be shown again before the check can find it.
  form.Editor.show();
  form.Combo.AddItem("a choice of many words");
  form.Combo.SetListIndex(3);
  form.Combo.setFixedWidth(60);
  Settle();
  EXPECT_THAT(LayoutFaults(form), testing::UnorderedElementsAre("Editor reaches outside its frame",
                                                                "Combo has a clipped caption"));
}

TEST_F(Forms, TheLayoutCheckFindsAHeadingOverNoColumn) {
  auto& table = *new Frame;
  table.setParent(&form.Surface());
  // Price takes columns 1 and 2 and the blank takes 3, so Screw stands in column 4, while the four
  // boxes fill only 0 to 3.
  table.Lay(Table({{Heading("Code"), Span(Heading("Price"), 2), {}, Heading("Screw")},
                   {*new TextBox, *new TextBox, *new TextBox, *new TextBox}}));
  table.show();
  Settle();
  EXPECT_THAT(LayoutFaults(form), testing::Contains("the heading «Screw» stands over no column"));
}

TEST_F(Forms, TheLayoutCheckFindsAnEmptyBox) {
  auto& box = *new Frame;
  box.setObjectName("Box");
  box.setParent(&form.Surface());
  box.setGeometry(0, 0, 40, 40);
  box.show();
  Settle();
  EXPECT_THAT(LayoutFaults(form), testing::Contains("Box is an empty box"));
  // A frame without a border may be empty, so the same box is no fault any more.
  box.SetBorder(false);  // what only hides others
  EXPECT_THAT(LayoutFaults(form), testing::Not(testing::Contains("Box is an empty box")));
}

TEST_F(Forms, TheLayoutCheckFindsKeysThatShowInsteadOfTheirTexts) {
  form.Button.SetCaption("~Neo");  // never translated
  form.Check.SetCaption("Epistrofi");
  form.Cells.SetText(0, 1, "Kodikos");
  form.Combo.AddItem("Akyro");
  form.SetCaption("Kaitia");
  form.Option[0].SetCaption("Delete");  // a key, but also the English of "Diagrafi"
  form.List.SetToolTipText("Anazitisi");
  // The same word is reported once, for the heading in row 0, and not here. The list of faults
  // below is complete, so it also proves that neither this cell nor the caption "Delete" is taken
  // for a key.
  form.Cells.SetText(1, 1, "Kodikos");  // in a row of data
  Settle();
  EXPECT_THAT(LayoutFaults(form),
              testing::UnorderedElementsAre(
                  "the screen's caption shows the key Kaitia", "Button shows the key ~Neo",
                  "Check shows the key Epistrofi", "Cells shows the key Kodikos",
                  "Combo shows the key Akyro", "List's tip is the key Anazitisi"));
}

}  // namespace
}  // namespace lumivar::test
