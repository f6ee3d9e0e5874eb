/*
 * Works the real screens as an unpredictable user would, with mouse, keys and clipboard, and notes
 * every action as a line of text. One step either draws a habit by weight and a control that suits
 * it, or, on a tour, takes the next control of a place that has not been worked yet. Both ways end
 * in the same small actions, which click, type and press through a few helpers that write the note
 * first. Texts typed over are remembered with what the box held before, so that a refused save can
 * put them back and be pressed again. Any click may close a screen, so widgets needed afterwards
 * are held by QPointer and tested again.
 */
#include "whole/random_user.h"

#include <QClipboard>
#include <QTabBar>

#include "platform/forms/scroll_bar.h"
#include "platform/forms/tree_view.h"

namespace lumivar::test {
namespace {

const QStringList kPlainNumbers = {"0", "1", "2", "7", "9", "12", "3,5", "4.25", "0,8", "45"};
const QStringList kPlainTexts = {"A1", "K-204", "Κάσα", "Φύλλο 45", "abc", "RAL 9016"};

// clang-format off
const QStringList kHostileNumbers = {
    "", " ", "-", ",", "-1", "-0,04", "-12,4", "-99,96", "-9999", "9,996", "99,95", "100", "999,96",
    "1000", "9999,996", "32768", "100000", "999999,9996", "2147483648", "-2147483649", "1e9",
    "1e39", "1e-50", "1e400", "nan", "inf", "&HFF", "1.234,5", "1,2,3", "12 ", "٣",
    QString(40, '9'), "0," + QString(60, '0') + '1'};
// The text with a NUL is put together from pieces because a QString made from a plain literal
// would end at the NUL.
const QStringList kHostileTexts = {
    "", "   ", "O'Neil", "'; drop table PROFIL; --", "\"", "@", "a@b", "@ x @", "^", "A^^~1200", "~",
    "~Kodikos", "123456789012345~9999", "%1 %2", "%_*?[", "#1-", "&&", "<b>x</b>", "|<001>*", "\\",
    "../outside", "ΐ ς ß İ", "Ώρα ΆΈΉ", "😀", " a\tb\nc ", QString("a") + QChar(0) + 'b',
    QString(QChar::ByteOrderMark) + 'x', QString("😀").repeated(60), QString("Ω ").repeated(150),
    QString(5000, 'W')};
// clang-format on

constexpr std::array kKeys = {Qt::Key_Return, Qt::Key_Return,  Qt::Key_Escape,   Qt::Key_Tab,
                              Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Up,       Qt::Key_Down,
                              Qt::Key_Down,   Qt::Key_Left,    Qt::Key_Right,    Qt::Key_Space,
                              Qt::Key_Home,   Qt::Key_End,     Qt::Key_PageDown, Qt::Key_Delete};
// Return stands here twice and so is drawn twice as often as each of the others: 2 lots in 6.
constexpr std::array kKeysThatEndACellEdit = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Down,
                                              Qt::Key_Up,     Qt::Key_Tab,    Qt::Key_Escape};

// True when the control is at least one of the listed classes or derives from one. Each instance
// is also a plain function, which is how the tables of habits and kinds hold it.
template <typename... Kinds>
bool Is(Control& control) {
  return (... || dynamic_cast<Kinds*>(&control));
}

// Goes by the caption in the language of the screen, since the names of buttons say nothing of
// their purpose. Together with IsWayOut and IsOtherButton it parts the push buttons into groups,
// each with its own weight in Habits().
bool IsSaveButton(Control& control) {
  const QStringList captions = {"OK", Translate("Sosimo"), Translate("Apothikeysi")};
  return Is<QPushButton>(control) && captions.contains(control.Caption());
}

bool IsWayOut(Control& control) {
  const QStringList captions = {Translate("Epistrofi"), Translate("Akyro")};
  return Is<QPushButton>(control) && captions.contains(control.Caption());
}

bool IsOtherButton(Control& control) {
  return Is<QPushButton>(control) && !IsSaveButton(control) && !IsWayOut(control);
}

/// A picture, a label or anything else that is no button and yet listens to the mouse.
bool TakesMouse(Control& control) {
  // These have habits of their own; lists, trees and grids are caught here as item views.
  if (Is<QAbstractButton, QAbstractItemView, ComboBox, TextBox, TabControl>(control)) return false;
  return Is<ScrollBar>(control) || control.Click.HasHandlers() || control.DblClick.HasHandlers() ||
         control.MouseDown.HasHandlers() || control.MouseUp.HasHandlers();
}

bool IsInReach(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled() && !IsCovered(widget);
}

/// The entries, cells or unfolded nodes of a view, in the order in which they are shown.
std::vector<QModelIndex> ShownRows(QAbstractItemView& view) {
  std::vector<QModelIndex> rows;
  const auto* tree = dynamic_cast<QTreeView*>(&view);
  // An empty model gives an invalid first index and so no rows. In a tree, indexBelow goes down
  // into unfolded nodes and passes over folded ones, where a step to the next sibling would miss
  // the children.
  for (QModelIndex row = view.model()->index(0, 0); row.isValid();
       row = tree ? tree->indexBelow(row) : row.siblingAtRow(row.row() + 1)) {
    rows.push_back(row);
  }
  return rows;
}

/// For the tally of what was worked.
QString KindOf(Control& control) {
  // The first match names the control, so a narrower kind must stand before a broader one: the
  // general button comes last, after options and check boxes.
  const std::pair<bool (*)(Control&), const char*> kKinds[] = {{Is<Grid>, "grid"},
                                                               {Is<MemoBox>, "memo box"},
                                                               {Is<TextBox>, "text box"},
                                                               {Is<ComboBox>, "combo box"},
                                                               {Is<OptionButton>, "option"},
                                                               {Is<CheckBox>, "check box"},
                                                               {Is<ListBox>, "list"},
                                                               {Is<TreeView>, "tree"},
                                                               {Is<TabControl>, "tabs"},
                                                               {Is<ScrollBar>, "scroll bar"},
                                                               {Is<QAbstractButton>, "button"}};
  for (const auto& [is, kind] : kKinds) {
    if (is(control)) return kind;
  }
  return "picture or label";
}

/// A control by its screen's name and its own, which a reopened screen gives it again.
QString NameOf(const QWidget& widget) {
  // Climbs to the nearest form, which may lie inside a window, or else to the window itself, where
  // the climb always ends.
  const QWidget* screen = &widget;
  while (!screen->isWindow() && !dynamic_cast<const Form*>(screen)) screen = screen->parentWidget();
  return screen->objectName() + '/' + widget.objectName();
}

// Scrolls first, since the rectangle depends on the scroll position. Cutting it to the viewport
// keeps its centre clickable: of a cell 600 pixels wide in a view of 200, only the visible part
// counts.
QRect BringIntoView(QAbstractItemView& view, const QModelIndex& index) {
  view.scrollTo(index);
  return view.visualRect(index) & view.viewport()->rect();
}

}  // namespace

RandomUser::RandomUser(std::seed_seq& seed, std::function<void(const QString&)> note)
    : random_(seed), note_(std::move(note)) {
  hostile_turn_ = Below(1000);  // each seed deals the hostile input out in another order
  // The handler holds this object's address, so the object must stay in place for as long as
  // dialogs can still ask it for an answer.
  dialogs.answer_others = [this](const DialogScript::Message& message) {
    const Answer answer = Chance(65) ? Answer::kYes : Chance(70) ? Answer::kNo : Answer::kCancel;
    note_(QString("  message (%1): %2").arg(answer == Answer::kYes ? "yes" : "no", message.text));
    return answer;
  };
}

// Each habit is a weight, a test for the controls it suits and the action. The weights are
// relative and sum to 117, but a habit that suits nothing in reach drops out, which raises the
// share of the rest.
const std::vector<RandomUser::Habit>& RandomUser::Habits() {
  static const std::vector<Habit> kHabits = {
      {28, Is<TextBox, MemoBox>, &RandomUser::FillBox},
      {18, Is<Grid>, &RandomUser::WorkInGrid},
      {14, IsOtherButton, &RandomUser::ClickControl},
      {12, IsSaveButton, &RandomUser::Save},
      {10, Is<CheckBox, OptionButton>, &RandomUser::ClickControl},
      {10, Is<ListBox, TreeView>, &RandomUser::ClickEntry},
      {8, Is<ComboBox>, &RandomUser::PickInCombo},
      {8, Is<QWidget>, &RandomUser::PressSomeKey},
      {5, TakesMouse, &RandomUser::ClickOrDoubleClick},
      {3, Is<TabControl>, &RandomUser::SwitchTab},
      {1, IsWayOut, &RandomUser::ClickControl},
  };
  return kHabits;
}

void RandomUser::TakeStep() {
  Settle();
  std::vector<Control*> controls;
  for (const Form* screen : Form::LoadedForms()) {  // a tool may lie beside the screen it serves
    if (!screen->isEnabled()) continue;
    std::ranges::copy_if(ControlsIn(*screen), std::back_inserter(controls),
                         [](Control* control) { return IsInReach(control->Widget()); });
  }

  std::vector<const Habit*> lots;
  for (const Habit& habit : Habits()) {
    if (std::ranges::none_of(controls, [&](Control* control) { return habit.suits(*control); })) {
      continue;
    }
    // The weight goes in once per habit, not per control: twenty text boxes and one grid still
    // stand at 28 lots to 18.
    lots.insert(lots.end(), habit.weight, &habit);
  }
  // Thrown outside the try below, so it reaches the caller: a screen where nothing can be worked
  // ends the run instead of passing as a step.
  if (lots.empty()) throw DriverError(FrontScreen().objectName() + " has no control in reach");

  const Habit& habit = *OneOf(lots);
  // Cannot empty the list, as only habits that suit at least one of these controls were given
  // lots.
  std::erase_if(controls, [&](Control* control) { return !habit.suits(*control); });
  try {
    Control& control = *OneOf(controls);
    Tally(control);
    (this->*habit.act)(control);
  } catch (const DriverError& obstacle) {  // such as a cell's editor over the place aimed at
    note_(QString("  not possible: ") + obstacle.what());
  }
  // An open popup would take the mouse and keys of the next step.
  if (QApplication::activePopupWidget()) PressKey(Qt::Key_Escape);
}

// Works one control, or one turn of it, and returns false once nothing in reach is left, so it is
// meant to be called until then. The search starts afresh at the first pass on every call; thus
// the controls of a page just shown come before the next tab.
bool RandomUser::TourStep(const QWidget& place) {
  Settle();
  const auto next = [&]() -> std::pair<Control*, int> {
    const std::vector<Control*> controls = ControlsIn(place);
    // The tabs come after the other controls, so that each page is worked before the next one is
    // shown, and a save comes last, with every box still holding what the tour typed.
    for (const int pass : {0, 1, 2}) {
      for (Control* control : controls) {
        const bool in_pass = pass == 0   ? !Is<TabControl>(*control) && !IsSaveButton(*control)
                             : pass == 1 ? Is<TabControl>(*control)
                                         : IsSaveButton(*control);
        // A control out of reach is not marked as toured, so a later call finds it when its page
        // is shown.
        if (!in_pass || !IsInReach(control->Widget())) continue;
        int turns = 1;
        if (auto* tab_control = dynamic_cast<TabControl*>(control)) {
          turns = tab_control->count();
        } else if (Is<Grid>(*control)) {
          turns = 3;  // cells differ: text, a list, none
        } else if (!Is<TextBox, MemoBox, ComboBox, CheckBox, OptionButton, ListBox, TreeView,
                       ScrollBar>(*control) &&
                   !TakesMouse(*control) && !IsSaveButton(*control)) {
          continue;  // other buttons are the steps' to press
        }
        for (int turn = 0; turn < turns; ++turn) {
          if (!toured_.contains(NameOf(control->Widget()) + '#' + NumberText(turn))) {
            return {control, turn};
          }
        }
      }
    }
    return {nullptr, 0};
  };
  const auto [control, turn] = next();
  if (!control) return false;
  // Marked before it is worked, so that a control that cannot be worked is not tried again for
  // ever. The name, unlike a pointer, still holds when the screen is reopened.
  toured_.insert(NameOf(control->Widget()) + '#' + NumberText(turn));
  Tally(*control);

  // Makes TypeInto take the hostile entries in turn instead of drawing them.
  touring_ = true;
  try {
    if (auto* tabs = dynamic_cast<TabControl*>(control)) {
      ClickAtPlace(*tabs->tabBar(), tabs->TabPlace(turn).center(), false);
    } else if (Is<TextBox, MemoBox>(*control)) {
      FillBox(*control);
    } else if (Is<Grid>(*control)) {
      WorkInGrid(*control);
    } else if (Is<ComboBox>(*control)) {
      PickInCombo(*control);
    } else if (Is<ListBox, TreeView>(*control)) {
      ClickEntry(*control);
    } else if (Is<CheckBox, OptionButton>(*control)) {
      ClickControl(*control);
    } else if (IsSaveButton(*control)) {
      Save(*control);
    } else {
      ClickOrDoubleClick(*control);
    }
  } catch (const DriverError& obstacle) {
    note_(QString("  not possible: ") + obstacle.what());
  }
  touring_ = false;
  if (QApplication::activePopupWidget()) PressKey(Qt::Key_Escape);
  return true;
}

void RandomUser::Tally(Control& control) {
  ++worked_[KindOf(control)];
  screens_.insert(NameOf(control.Widget()).section('/', 0, 0));
}

void RandomUser::ClickControl(Control& control) {
  QWidget& widget = control.Widget();
  const bool has_mark = Is<CheckBox, OptionButton>(control);
  // A check box or option reacts only on its mark and caption, so a click in the middle of a wide
  // one could miss; 7 pixels from the left edge hits the mark.
  ClickAtPlace(widget, has_mark ? QPoint(7, widget.height() / 2) : widget.rect().center(), false);
}

void RandomUser::ClickOrDoubleClick(Control& control) {
  QWidget& widget = control.Widget();
  // A widget without width or height still gives Below a range of one.
  const QPoint place = {Below(std::max(widget.width(), 1)), Below(std::max(widget.height(), 1))};
  ClickAtPlace(widget, place, Chance(control.DblClick.HasHandlers() ? 80 : 10));
}

void RandomUser::FillBox(Control& box) {
  const QPointer<QWidget> widget = &box.Widget();
  ClickControl(box);
  // The click may have closed the screen or been refused the focus; the keys would then land in
  // another control.
  if (widget && widget->hasFocus()) TypeInto(box);
}

void RandomUser::PickInCombo(Control& control) {
  const QPointer<ComboBox> combo = &dynamic_cast<ComboBox&>(control);
  ClickControl(control);
  if (!combo || combo->ListCount() == 0 || !QApplication::activePopupWidget()) return;
  const int index = Below(combo->ListCount());
  Note("pick in", *combo, combo->List(index));
  // Only moves the highlight in the open list; Return then makes the choice, so the combo reacts
  // as it does to a user.
  combo->view()->setCurrentIndex(combo->model()->index(index, 0));
  Press(Qt::Key_Return);
}

void RandomUser::ClickEntry(Control& control) {
  auto& view = dynamic_cast<QAbstractItemView&>(control);
  const std::vector<QModelIndex> rows = ShownRows(view);
  if (rows.empty()) return ClickControl(control);

  // Long lists are mostly free slots, with what is in use at the top.
  constexpr qsizetype kTop = 6;
  // With 40 rows the draw is mostly among the first 6, otherwise among all 40; with 4 rows it is
  // among 4 either way.
  QModelIndex index =
      rows[Below(Chance(75) ? std::min<qsizetype>(kTop, std::ssize(rows)) : std::ssize(rows))];
  if (const auto* grid = dynamic_cast<Grid*>(&control)) {
    std::vector<int> columns;
    for (int column = 0; column < grid->Cols(); ++column) {
      // Columns of width 0 or 1 count as hidden, as there is nothing to aim at.
      if (grid->ColWidth(column) > 1) columns.push_back(column);
    }
    index = index.siblingAtColumn(OneOf(columns));
  }
  const QRect entry = BringIntoView(view, index);
  const bool on_tick = index.data(Qt::CheckStateRole).isValid() && Chance(70);
  const bool twice = Chance(control.DblClick.HasHandlers() ? 30 : 5);
  const QPoint place = on_tick ? QPoint(entry.left() + 10, entry.center().y()) : entry.center();
  Note(twice ? "double-click" : "click", view,
       QString("row %1, column %2%3")
           .arg(index.row())
           .arg(index.column())
           .arg(on_tick ? ", tick" : ""));
  (twice ? DoubleClickAt : ClickAt)(*view.viewport(), place);
}

void RandomUser::WorkInGrid(Control& control) {
  const QPointer<Grid> grid = &dynamic_cast<Grid&>(control);
  ClickEntry(control);
  // An editor over the cell has taken the focus, if there is one.
  auto* editor = dynamic_cast<Control*>(QApplication::focusWidget());
  // Without an editor the focus may be on no control at all, and the click may have closed the
  // grid.
  if (!grid || !editor || !IsInReach(*grid)) return;
  if (Is<TextBox>(*editor)) {
    TypeInto(*editor);
  } else if (Is<ComboBox>(*editor)) {
    PickInCombo(*editor);
  } else {
    return;
  }
  if (Chance(85)) PressKey(OneOf(kKeysThatEndACellEdit));
}

void RandomUser::SwitchTab(Control& tabs) {
  const auto& control = dynamic_cast<TabControl&>(tabs);
  ClickAtPlace(*control.tabBar(), control.TabPlace(Below(control.Tabs())).center(), false);
}

void RandomUser::PressSomeKey(Control&) { PressKey(OneOf(kKeys)); }

void RandomUser::Save(Control& control) {
  // One hostile text that stayed in its box would have every later save refused.
  const QPointer<QWidget> button = &control.Widget();
  // Presses again only after a new message and at least one mended box. Each mended box leaves the
  // list of spoiled ones, and nothing here adds to it, so the loop ends.
  for (bool again = true; again && button && IsInReach(*button);) {
    const size_t messages = dialogs.Shown().size();
    ClickControl(control);
    again = dialogs.Shown().size() > messages && MendBoxes(dialogs.Shown().back().text);
  }
}

void RandomUser::TypeInto(Control& control) {
  auto* box = dynamic_cast<TextBox*>(&control);
  const bool holds_number = box && ParseNumber(box->Text()).has_value();
  const bool as_number = Chance(holds_number ? 90 : 25);
  const QStringList& hostile_list = as_number ? kHostileNumbers : kHostileTexts;
  QString text;
  if (touring_) {
    // The counter runs on across both lists and wraps at the length of the one in use: turn 70 in
    // the 33 numbers gives entry 4, "-1".
    text = hostile_list[hostile_turn_++ % hostile_list.size()];
  } else {
    text = Chance(as_number ? 45 : 65) ? OneOf(hostile_list)
                                       : OneOf(as_number ? kPlainNumbers : kPlainTexts);
  }
  const auto is_this = [box](const SpoiledBox& entry) { return entry.box == box; };
  // Only the first text is kept. If a box held "12" and gets "nan" and then "1e9", it must go back
  // to "12", not to "nan".
  if (box && std::ranges::none_of(spoiled_, is_this)) {
    spoiled_.push_back({box, box->Text()});
  }
  Note("type in", control.Widget(), text);
  TypeOver(text);
}

void RandomUser::TypeOver(const QString& text) {
  constexpr int kLongestTyped = 12;
  Press(Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) return Press(Qt::Key_Delete);
  // A control character sent as a key would act instead of being entered, a tab by moving the
  // focus for instance. Such texts, and those over 12 characters, are pasted.
  const bool has_keys = std::ranges::all_of(text, [](QChar letter) { return letter >= u' '; });
  if (has_keys && text.size() <= kLongestTyped) return TypeText(text);
  QApplication::clipboard()->setText(text);
  Press(Qt::Key_V, Qt::ControlModifier);
}

bool RandomUser::MendBoxes(const QString& refusal) {
  // Must come first, as is_named reads the field name of every box left in the list.
  std::erase_if(spoiled_, [](const SpoiledBox& entry) { return !entry.box; });
  const auto is_named = [&](const SpoiledBox& entry) {
    return refusal.contains("«" + entry.box->FieldName() + "»");
  };
  // When the message names a remembered box in «», only boxes so named are mended; otherwise all
  // that are in reach.
  const bool names_one = std::ranges::any_of(spoiled_, is_named);

  bool mended = false;
  // The list is emptied before the walk, so entries kept for later can be added back without
  // disturbing the loop.
  for (const SpoiledBox& entry : std::exchange(spoiled_, {})) {
    if (!entry.box) continue;
    if (!IsInReach(*entry.box) || (names_one && !is_named(entry))) {
      spoiled_.push_back(entry);
      continue;
    }
    ClickControl(*entry.box);
    if (!entry.box || !entry.box->hasFocus()) continue;
    Note("type again in", *entry.box, entry.text);
    TypeOver(entry.text);
    mended = true;
  }
  return mended;
}

void RandomUser::ClickAtPlace(QWidget& widget, QPoint place, bool twice) {
  const auto* control = dynamic_cast<Control*>(&widget);
  // Noted before the click, which may destroy the widget.
  Note(twice ? "double-click" : "click", widget, control ? control->Caption() : QString());
  (twice ? DoubleClickAt : ClickAt)(widget, place);
}

void RandomUser::PressKey(Qt::Key key) {
  const QWidget* focus = QApplication::focusWidget();
  Note("press in", focus ? *focus : FrontScreen(), QKeySequence(key).toString());
  Press(key);
}

void RandomUser::Note(const QString& action, const QWidget& widget, const QString& detail) {
  constexpr int kLongestShown = 50;
  QString line = action + ' ' + NameOf(widget);
  // A NUL is shown as \0 and a long text is cut: 5000 letters appear as the first 50, followed by
  // "(5000 long)".
  if (!detail.isEmpty()) line += " «" + detail.left(kLongestShown).replace(QChar(0), "\\0") + "»";
  if (detail.size() > kLongestShown) line += QString(" (%1 long)").arg(detail.size());
  note_(line);
}

}  // namespace lumivar::test
