/*
 * Keeps a tree whose nodes are found by key, and raises NodeClick when the user picks one. Items
 * carry their key as user data, while a hash leads from the key back to the item. Parents must be
 * added before their children, as an unknown parent key puts a node at the top. Key and mouse
 * handlers let Qt act first, so SelectedKey already gives the new node.
 */
#include "platform/forms/tree_view.h"

#include <QMouseEvent>

#include "platform/forms/pictures.h"

namespace lumivar {
namespace {

constexpr int kPictureSize = 22;

}  // namespace

TreeView::TreeView() {
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setIndentation(16);
  setIconSize({kPictureSize, kPictureSize});
}

void TreeView::Clear() {
  // The clear() below deletes the items, so pointers left in the hash would dangle.
  nodes_.clear();
  clear();
}

void TreeView::AddNode(const QString& parent_key, const QString& key, const QString& text,
                       const QString& picture) {
  auto* node = new QTreeWidgetItem(nodes_.value(parent_key, invisibleRootItem()), {text});
  node->setData(0, Qt::UserRole, key);
  node->setIcon(0, NamedPicture(picture, kPictureSize));
  // A long text is cut off in the tree. Tool tips read markup, which data must not become.
  node->setToolTip(0, "<nobr>" + text.toHtmlEscaped() + "</nobr>");
  nodes_.insert(key, node);
}

QString TreeView::SelectedKey() const {
  return currentItem() ? currentItem()->data(0, Qt::UserRole).toString() : QString();
}

void TreeView::SetExpanded(const QString& key, bool expanded) {
  // An unknown key gives a null pointer and is passed over.
  if (QTreeWidgetItem* node = nodes_.value(key)) node->setExpanded(expanded);
}

void TreeView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);  // QTreeWidget would make its first node current
  viewport()->update();
}

void TreeView::keyPressEvent(QKeyEvent* event) {
  const QString before = SelectedKey();
  QTreeWidget::keyPressEvent(event);
  // Keys that leave the same node current, such as those that only fold it, raise nothing.
  if (SelectedKey() != before) RaiseGuarded(NodeClick, SelectedKey());
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidget::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && IsOnSelectedNode(event->pos())) {
    RaiseGuarded(NodeClick, SelectedKey());
  }
}

// An invalid index, as from a click on empty space, leaves the selection as it is.
QItemSelectionModel::SelectionFlags TreeView::selectionCommand(const QModelIndex& index,
                                                               const QEvent*) const {
  // The highlighted node is always the current one, whatever keys are held.
  return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

bool TreeView::IsOnSelectedNode(QPoint place) const {
  return currentItem() && visualItemRect(currentItem()).contains(place);
}

}  // namespace lumivar
