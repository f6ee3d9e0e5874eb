/*
 * Plays the user for the tests: widgets are looked up by name and get mouse and key events through
 * their window, so Qt routes these like real input. Clicks and presses pass through Reach(), which
 * throws a DriverError for a widget that is hidden, disabled or covered. Keys go to the window
 * that KeyWindow() finds at that moment, so a click has to set the focus first. Settle() follows
 * the actions, because part of their effect arrives in posted events.
 */
#include "support/driver.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollArea>
#include <QTest>
#include <QWindow>
#include <ranges>

#include "platform/forms/tree_view.h"

namespace lumivar::test {
namespace {

void Activate(QWidget& window) {
  // There is no window manager that would, after a message box for one.
  if (window.isActiveWindow()) return;
  window.activateWindow();
  Settle();
}

/// Points at a place of the widget and gives that place in its window.
QPoint Reach(QWidget& widget, QPoint place) {
  Settle();
  QWidget& window = *widget.window();
  if (!widget.isVisible()) throw DriverError(widget.objectName() + " is not shown");
  if (!widget.isEnabled()) throw DriverError(widget.objectName() + " is disabled");
  // Scrolling comes before the mapping below, which depends on where the widget ends up.
  for (QWidget* around = widget.parentWidget(); around; around = around->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(around)) area->ensureWidgetVisible(&widget);
  }
  const QPoint in_window = widget.mapTo(&window, place);
  const QWidget* hit = window.childAt(in_window);
  // isAncestorOf() is true for the widget itself as well. No hit at all counts as covered, except
  // for a window, which childAt() does not return.
  if (&widget != &window && !widget.isAncestorOf(hit)) {
    throw DriverError(widget.objectName() + " is covered by " + (hit ? hit->objectName() : ""));
  }
  MoveMouse(widget, place);
  return in_window;
}

QWindow& KeyWindow() {
  // An open popup, such as the list of a combo box, is a window of its own and takes the keys
  // before the screen does.
  QWidget* popup = QApplication::activePopupWidget();
  if (popup) return *popup->windowHandle();
  Activate(*FrontScreen().window());
  return *FrontScreen().window()->windowHandle();
}

QRect ShowItem(QAbstractItemView& view, int row, int column) {
  Settle();
  const QModelIndex index = view.model()->index(row, column);
  if (!index.isValid()) throw DriverError(view.objectName() + " has no such entry");
  view.scrollTo(index);
  Settle();
  // Cut to the visible part, so that the centre of an entry wider than the view can still be
  // clicked.
  return view.visualRect(index) & view.viewport()->rect();
}

void ChooseInCombo(ComboBox& combo, int index) {
  // The arrow of one that takes typing too; its middle is the box to type in.
  const QPoint centre = combo.rect().center();
  ClickAt(combo, combo.isEditable() ? QPoint(combo.width() - 8, centre.y()) : centre);
  // The index is checked once the list is open, so the list is closed again before the throw;
  // otherwise later keys would go to it.
  if (index < 0 || index >= combo.ListCount() || !QApplication::activePopupWidget()) {
    combo.hidePopup();
    throw DriverError(combo.objectName() + " has no such entry");
  }
  combo.view()->setCurrentIndex(combo.model()->index(index, 0));
  Press(Qt::Key_Return);
}

QPoint CellCentre(Grid& grid, int row, int column) {
  // Callers count the fixed rows, the model does not: with one fixed row, row 1 is model row 0.
  return ShowItem(grid, row - grid.FixedRows(), column).center();
}

QPoint NodeCentre(TreeView& tree, const QString& text) {
  Settle();
  // itemBelow() steps through shown nodes only, so a node under a collapsed parent is not found.
  // Of equal texts the topmost wins.
  for (QTreeWidgetItem* node = tree.topLevelItem(0); node; node = tree.itemBelow(node)) {
    if (node->text(0) != text) continue;
    tree.scrollToItem(node);
    return tree.visualItemRect(node).center();
  }
  throw DriverError(tree.objectName() + " does not show " + text);
}

}  // namespace

Form& FrontScreen() {
  for (Form* form : Form::LoadedForms() | std::views::reverse) {
    if (form->isVisible() && form->isEnabled()) return *form;
  }
  throw DriverError("no screen takes input");
}

QWidget& FindWidget(const QString& name) {
  // "Form3/Command1(0)" searches Form3 alone; a name without a slash takes the first match, from
  // the end of LoadedForms() backwards. Hidden widgets are found too, which IsShown() needs.
  const QString screen = name.contains('/') ? name.section('/', 0, 0) : QString();
  for (Form* form : Form::LoadedForms() | std::views::reverse) {
    if (form->objectName() == name) return *form;
    if (!screen.isEmpty() && form->objectName() != screen) continue;
    if (auto* widget = form->findChild<QWidget*>(name.section('/', -1))) return *widget;
  }
  throw DriverError("there is no " + name);
}

bool IsShown(const QString& name) {
  Settle();
  const QWidget& widget = FindWidget(name);
  return widget.isVisible() && !IsCovered(widget);
}

QString TextOf(const QString& name) {
  QWidget* widget = &FindWidget(name);
  if (auto* box = dynamic_cast<TextBox*>(widget)) return box->Text();
  if (auto* memo = dynamic_cast<MemoBox*>(widget)) return memo->Text();
  if (auto* list = dynamic_cast<ListControl*>(widget)) return list->Text();
  if (auto* form = dynamic_cast<Form*>(widget)) return form->Caption();
  return Find<Control>(name).Caption();
}

QStringList Entries(const QString& name) {
  const auto& list = Find<ListControl>(name);
  QStringList texts;
  for (int index = 0; index < list.ListCount(); ++index) texts << list.List(index);
  return texts;
}

QStringList ColumnTexts(const QString& name, int column) {
  const auto& grid = Find<Grid>(name);
  QStringList texts;
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) texts << grid.Text(row, column);
  return texts;
}

void Settle() {
  for (int round = 0; round < 3; ++round) {  // one round's events post the next one's
    QApplication::processEvents();
    // processEvents() does not reliably delete objects given to deleteLater(), so their deletion
    // is sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void Wait(int milliseconds) {
  QTest::qWait(milliseconds);
  Settle();
}

void MoveMouse(QWidget& widget, QPoint place) {
  Activate(*widget.window());
  QCursor::setPos(widget.mapToGlobal(place));
  Settle();
}

void PressMouse(QWidget& widget, QPoint place, Qt::MouseButton button) {
  QTest::mousePress(widget.window()->windowHandle(), button, {}, Reach(widget, place));
  Settle();
}

void ReleaseMouse(QWidget& widget, QPoint place, Qt::MouseButton button) {
  // Does without Reach(), because a drag may end outside the widget or over another one, and the
  // pressed widget still gets the release.
  QTest::mouseRelease(widget.window()->windowHandle(), button, {},
                      widget.mapTo(widget.window(), place));
  Settle();
}

void ClickAt(QWidget& widget, QPoint place) {
  QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {}, Reach(widget, place));
  Settle();
}

void DoubleClickAt(QWidget& widget, QPoint place) {
  QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {}, Reach(widget, place));
  Settle();
}

void Click(const QString& name) {
  // Lets a screen that is just opening finish before its widgets are looked up.
  Settle();
  QWidget& widget = FindWidget(name);
  // A check box or an option may be wider than its caption, beside which it takes no click.
  const bool has_mark = qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget);
  ClickAt(widget, has_mark ? QPoint(7, widget.height() / 2) : widget.rect().center());
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&KeyWindow(), key, modifiers);
  Settle();
}

void TypeText(const QString& text) {
  // Whole code points keep a letter beyond 16 bits as one key. Qt's codes for Latin letters are
  // those of the capitals, while the text sent along keeps its case. The window is looked up for
  // each letter, as a key may open or close one.
  for (const char32_t letter : text.toUcs4()) {
    const auto key = static_cast<Qt::Key>(QChar::toUpper(letter));
    QTest::sendKeyEvent(QTest::Click, &KeyWindow(), key, QString::fromUcs4(&letter, 1), {});
  }
  Settle();
}

void Type(const QString& name, const QString& text) {
  Click(name);
  Press(Qt::Key_A, Qt::ControlModifier);
  // Typing replaces the selected text; an empty text has no key that would, so Delete does it.
  text.isEmpty() ? Press(Qt::Key_Delete) : TypeText(text);
}

void Paste(const QString& name, const QString& text) {
  Click(name);
  Press(Qt::Key_A, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(text);
  Press(Qt::Key_V, Qt::ControlModifier);
}

void Choose(const QString& name, int index) {
  if (auto* combo = dynamic_cast<ComboBox*>(&FindWidget(name))) return ChooseInCombo(*combo, index);
  auto& list = Find<ListBox>(name);
  const QRect entry = ShowItem(list, index, 0);
  ClickAt(*list.viewport(), {entry.right() - 4, entry.center().y()});  // clear of its check box
}

void Choose(const QString& name, const QString& text) {
  // indexOf() gives -1 for a text that is not listed, which the other Choose() turns into a
  // DriverError.
  Choose(name, static_cast<int>(Entries(name).indexOf(text)));
}

void ToggleTick(const QString& name, int index) {
  auto& list = Find<ListBox>(name);
  const QRect entry = ShowItem(list, index, 0);
  // The check box lies near the left edge, whereas Choose() clicks at the far right.
  ClickAt(*list.viewport(), {entry.left() + 10, entry.center().y()});
}

void ClickCell(const QString& name, int row, int column) {
  auto& grid = Find<Grid>(name);
  ClickAt(*grid.viewport(), CellCentre(grid, row, column));
}

void DoubleClickCell(const QString& name, int row, int column) {
  auto& grid = Find<Grid>(name);
  DoubleClickAt(*grid.viewport(), CellCentre(grid, row, column));
}

QStringList ShownNodes(const QString& name) {
  Settle();
  const auto& tree = Find<TreeView>(name);
  QStringList texts;
  for (QTreeWidgetItem* node = tree.topLevelItem(0); node; node = tree.itemBelow(node)) {
    texts << node->text(0);
    // Two blanks for each level, so a node two levels down starts with four.
    for (auto* above = node->parent(); above; above = above->parent()) texts.back().prepend("  ");
  }
  return texts;
}

void ClickNode(const QString& name, const QString& text) {
  auto& tree = Find<TreeView>(name);
  ClickAt(*tree.viewport(), NodeCentre(tree, text));
}

void DoubleClickNode(const QString& name, const QString& text) {
  auto& tree = Find<TreeView>(name);
  DoubleClickAt(*tree.viewport(), NodeCentre(tree, text));
}

// Clicks the group that holds the button, then the button itself, whose enum value is its index in
// Command1. Form3 is named because another loaded form could have a widget of the same name.
void OpenFromMenu(MenuButton button) {
  for (int index = 0; const MenuGroup& group : MenuGroups()) {
    if (std::ranges::count(group.entries, button, &MenuEntry::button) > 0) {
      Click(QString("Form3/HalvetButton1(%1)").arg(index));
    }
    ++index;
  }
  Click(QString("Form3/Command1(%1)").arg(static_cast<int>(button)));
}

}  // namespace lumivar::test
