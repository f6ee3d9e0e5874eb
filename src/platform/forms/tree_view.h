#pragma once

#include <QHash>
#include <QTreeWidget>

#include "platform/forms/control.h"

namespace lumivar {

/// A tree whose nodes are known by keys. A key that names no node changes nothing.
class TreeView : public ScrollingControlOf<QTreeWidget> {
 public:
  TreeView();

  /// The user clicked the node with this key, even the selected one, or reached it by keyboard.
  /// It comes when the mouse button is up again, so a handler may fold or unfold nodes.
  Event<const QString&> NodeClick;

  /// Both are silent: Clear leaves nothing selected, and a new node is collapsed and not selected.
  void Clear();
  /// At the top for an empty `parent_key`. The picture is given by name (see pictures.h).
  void AddNode(const QString& parent_key, const QString& key, const QString& text,
               const QString& picture);

  /// Empty for none.
  QString SelectedKey() const;
  void SetExpanded(const QString& key, bool expanded);
  void SetAllExpanded(bool expanded) { expanded ? expandAll() : collapseAll(); }

  QSize sizeHint() const override { return {160, 100}; }
  QSize minimumSizeHint() const override { return {60, 44}; }

 protected:
  bool DoubleClicksAt(QPoint place) const override { return IsOnSelectedNode(place); }
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  /// The first click may have moved another node under the pointer; the second must not take it.
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  bool IsOnSelectedNode(QPoint place) const;

  QHash<QString, QTreeWidgetItem*> nodes_;
};

}  // namespace lumivar
