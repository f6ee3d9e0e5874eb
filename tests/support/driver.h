#pragma once

#include <stdexcept>

#include "core/menu_contents.h"
#include "core/screen.h"

// Works the program as a person would: real mouse and key events go to the window, so a control
// that is hidden, disabled or covered cannot be used. Trying to throws a DriverError.

namespace lumivar::test {

struct DriverError : std::runtime_error {
  explicit DriverError(const QString& text) : runtime_error(text.toStdString()) {}
};

/// The screen that the user is working in: the newest that is shown and enabled.
Form& FrontScreen();

/// A widget by its object name, looked for in the screens from the newest to the oldest.
/// "Form6/Combo1" names the screen too.
QWidget& FindWidget(const QString& name);
template <typename T>
T& Find(const QString& name) {
  if (auto* control = dynamic_cast<T*>(&FindWidget(name))) return *control;
  throw DriverError(name + " is another kind of control");
}

/// Whether the user can see it: shown, and under no frame.
bool IsShown(const QString& name);
/// The text of a text box, the selected entry of a list, or else the caption.
QString TextOf(const QString& name);
/// The texts of all entries of a list, or of one column in all data rows of a grid.
QStringList Entries(const QString& list);
QStringList ColumnTexts(const QString& grid, int column);

/// Lets posted events, layouts and deferred deletions happen. Every action below ends with it.
void Settle();
void Wait(int milliseconds);

void MoveMouse(QWidget& widget, QPoint place);
void PressMouse(QWidget& widget, QPoint place, Qt::MouseButton button = Qt::LeftButton);
void ReleaseMouse(QWidget& widget, QPoint place, Qt::MouseButton button = Qt::LeftButton);
void ClickAt(QWidget& widget, QPoint place);
void DoubleClickAt(QWidget& widget, QPoint place);
void Click(const QString& name);

/// To the control that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void TypeText(const QString& text);
/// Clicks a text box and types over what it holds.
void Type(const QString& name, const QString& text);
/// Replaces the text of a box with `text`, pasted from the clipboard.
void Paste(const QString& name, const QString& text);

/// Picks an entry of a combo box or a list box, by index or by text.
void Choose(const QString& list, int index);
void Choose(const QString& list, const QString& text);
/// Clicks the check box of an entry of a ticked list.
void ToggleTick(const QString& list, int index);

void ClickCell(const QString& grid, int row, int column);
void DoubleClickCell(const QString& grid, int row, int column);

/// The texts of the nodes of a tree that are not folded away, each level indented by two blanks.
QStringList ShownNodes(const QString& tree);
/// The first such node with this text.
void ClickNode(const QString& tree, const QString& text);
void DoubleClickNode(const QString& tree, const QString& text);

/// Opens the button's group of the main menu and clicks it.
void OpenFromMenu(MenuButton button);

}  // namespace lumivar::test
