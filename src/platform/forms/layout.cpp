/*
 * Builds Qt layouts out of nested Items and works out the tab order of widgets. Row, Column, Table
 * and Stack put their items into a new layout and return it as an Item again, so arrangements nest
 * until InstallLayout gives the outermost one to a widget. On the way, labels are paired with the
 * controls that follow them. TabStops and IsCovered work on the widget tree instead, and depend on
 * the child order that InstallLayout settles by raising stacked widgets.
 */
#include "platform/forms/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <algorithm>

#include "platform/forms/controls.h"

namespace lumivar {
namespace {

constexpr int kSpacing = 6;

/// Marks the layouts whose items lie on top of one another.
class StackLayout : public QGridLayout {};

Item Arranged(QLayout* layout, const Items& items) {
  layout->setContentsMargins({});
  layout->setSpacing(kSpacing);
  Item arrangement;
  arrangement.layout = layout;
  // Carried outwards, so that a label in front of a nested row is paired with the first widget in
  // that row.
  if (!items.empty()) arrangement.first_widget = items.front().first_widget;
  return arrangement;
}

// Does nothing unless a label stands before a control that can take the focus; blanks drop out at
// the casts, which give null for null.
void NameAfter(const Item& label_item, const Item& item) {
  auto* label = dynamic_cast<Label*>(label_item.widget);
  auto* control = dynamic_cast<Control*>(item.first_widget);
  if (label && control && item.first_widget->focusPolicy() != Qt::NoFocus) {
    control->AddLabel(*label);
  }
}

Item Box(QBoxLayout* box, const Items& items, Qt::Alignment gather) {
  box->setAlignment(gather);
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (i > 0) NameAfter(items[i - 1], item);
    if (item.widget) {
      // A row gathers at the left unless it is told itself that an item stretches.
      const bool in_row = box->direction() == QBoxLayout::LeftToRight;
      const int own_stretch = in_row ? item.widget->sizePolicy().horizontalStretch() : 0;
      box->addWidget(item.widget, std::max(item.stretch, own_stretch), item.alignment);
    } else if (item.layout) {
      if (item.alignment) item.layout->setAlignment(item.alignment);
      box->addLayout(item.layout, item.stretch);
    } else if (item.stretch > 0) {
      box->addStretch(item.stretch);
    } else {
      box->addSpacing(item.gap);
    }
  }
  return Arranged(box, items);
}

void AddCell(QGridLayout& grid, const Item& item, int row, int column) {
  if (item.widget) {
    grid.addWidget(item.widget, row, column, 1, item.span, item.alignment);
  } else if (item.layout) {
    // addLayout sets the alignment it is given on the nested layout, so passing an empty one would
    // undo the gathering that Box set up.
    grid.addLayout(item.layout, row, column, 1, item.span,
                   item.alignment ? item.alignment : item.layout->alignment());
  } else if (item.gap > 0) {
    grid.addItem(new QSpacerItem(item.gap, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), row, column);
  }
}

/// Only widgets have a size of their own, so an arrangement is put into one.
QWidget& AsWidget(Item& item) {
  if (!item.widget) {
    auto* holder = new QWidget;
    InstallLayout(*holder, item, 0);
    // first_widget is left alone, so a label still finds the control inside the holder; layout is
    // cleared because the holder owns it now.
    item.widget = holder;
    item.layout = nullptr;
  }
  return *item.widget;
}

// Raises in item order, so each later widget of a stack ends above the earlier ones. raise() works
// among siblings, hence the widgets need their parent first.
void RaiseStacked(QLayout& layout) {
  const bool stacked = dynamic_cast<StackLayout*>(&layout) != nullptr;
  for (int i = 0; QLayoutItem* item = layout.itemAt(i); ++i) {
    if (item->layout()) RaiseStacked(*item->layout());
    if (stacked && i > 0 && item->widget()) item->widget()->raise();
  }
}

void CollectLaidOut(const QLayout& layout, std::vector<QWidget*>& widgets) {
  for (int i = 0; QLayoutItem* item = layout.itemAt(i); ++i) {
    if (item->widget()) widgets.push_back(item->widget());
    if (item->layout()) CollectLaidOut(*item->layout(), widgets);
  }
}

/// Those in the layout in its order, then the placed ones in reading order.
std::vector<QWidget*> ChildrenInOrder(const QWidget& parent) {
  std::vector<QWidget*> children;
  if (parent.layout()) CollectLaidOut(*parent.layout(), children);
  // An offset, since push_back may move the elements and would spoil an iterator.
  const auto laid_out = std::ssize(children);
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (std::ranges::find(children, child) == children.end()) children.push_back(child);
  }
  std::ranges::stable_sort(children.begin() + laid_out, children.end(), {},
                           [](const QWidget* child) { return std::pair(child->y(), child->x()); });
  return children;
}

bool IsTabStop(const QWidget& widget) {
  // Qt gives Tab to the option that last had the focus, which need not be the chosen one.
  const auto* option = dynamic_cast<const OptionButton*>(&widget);
  // Either bit of StrongFocus is enough, so an option that has just ClickFocus at the moment still
  // counts.
  const Qt::FocusPolicy reachable = option ? Qt::StrongFocus : Qt::TabFocus;
  if (!(widget.focusPolicy() & reachable) || widget.focusProxy()) return false;
  // A group of options is one stop; the arrow keys move within it.
  if (option && !option->Value()) {
    const auto group = widget.parent()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const auto is_stop = [](const QRadioButton* other) {
      return other->isChecked() && other->isVisible() && other->isEnabled();
    };
    // Without a chosen option that is visible and enabled, the unchosen ones can each be a stop.
    if (std::ranges::any_of(group, is_stop)) return false;
  }
  return !IsCovered(widget);
}

}  // namespace

Item::Item(const QString& caption) : Item(*new Label(caption)) {}

Item Row(const Items& items) { return Box(new QHBoxLayout, items, Qt::AlignLeft); }

Item Column(const Items& items) { return Box(new QVBoxLayout, items, Qt::AlignTop); }

Item Table(const std::vector<Items>& rows) {
  auto* grid = new QGridLayout;
  grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  const auto is_caption = [](const Item& cell) {
    return dynamic_cast<Label*>(cell.widget) || (!cell.widget && !cell.layout);
  };
  const bool has_headings = !rows.empty() && std::ranges::all_of(rows.front(), is_caption);
  std::map<int, const Item*> headings;

  for (int row = 0; row < std::ssize(rows); ++row) {
    const Item* label = nullptr;
    int column = 0;
    for (const Item& cell : rows[row]) {
      // A label serves the cells after it up to the next label: in a row of label, field, field it
      // names both fields.
      if (label) NameAfter(*label, cell);
      if (headings.contains(column)) NameAfter(*headings[column], cell);
      if (dynamic_cast<Label*>(cell.widget)) label = &cell;
      // A heading over several columns names none of them. The pointers stay good because `rows`
      // outlives the map.
      if (row == 0 && has_headings && cell.span == 1) headings[column] = &cell;
      AddCell(*grid, cell, row, column);
      if (cell.stretch > 0) grid->setColumnStretch(column, cell.stretch);
      column += cell.span;
    }
  }
  return Arranged(grid, {});
}

Item Table(int columns, const Items& items) {
  std::vector<Items> rows;
  for (size_t i = 0; i < items.size(); ++i) {
    // Five items in 2 columns give rows of 2, 2 and 1. Spans are not counted, and `columns` must
    // not be 0.
    if (i % columns == 0) rows.emplace_back();
    rows.back().push_back(items[i]);
  }
  return Table(rows);
}

Item Stack(const Items& items) {
  auto* stack = new StackLayout;
  for (const Item& item : items) AddCell(*stack, item, 0, 0);
  return Arranged(stack, items);
}

Item Group(const QString& caption, const Item& contents) {
  auto* frame = new Frame(caption);
  frame->Lay(contents);
  return *frame;
}

Item Heading(const QString& caption) {
  auto* label = new Label(caption);
  label->SetHeading();
  return *label;
}

Item Remark(const QString& caption) {
  auto* label = new Label(caption);
  label->SetForeColor(colours::kMuted);
  label->setWordWrap(true);
  return *label;
}

Item Stretch() { return Grow({}); }

Item Gap(int pixels) {
  Item gap;
  gap.gap = pixels;
  return gap;
}

Item Grow(Item item, int share) {
  item.stretch = share;
  return item;
}

Item Width(Item item, int pixels) {
  QWidget& widget = AsWidget(item);
  widget.setFixedWidth(pixels);
  // This overload starts a new policy with stretch 0, so Box no longer finds a stretch of the
  // widget's own.
  widget.setSizePolicy(QSizePolicy::Fixed, widget.sizePolicy().verticalPolicy());
  return item;
}

Item Height(Item item, int pixels) {
  QWidget& widget = AsWidget(item);
  widget.setFixedHeight(pixels);
  widget.setSizePolicy(widget.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
  return item;
}

Item Span(Item item, int columns) {
  item.span = columns;
  return item;
}

Item Aligned(Item item, Qt::Alignment alignment) {
  item.alignment = alignment;
  return item;
}

// Needs an item that still has its layout, so it is applied before Width or Height, which wrap the
// layout in a widget.
Item Tight(Item arrangement, int pixels) {
  arrangement.layout->setSpacing(pixels);
  return arrangement;
}

void InstallLayout(QWidget& surface, const Item& contents, int margin) {
  QLayout* layout = contents.layout ? contents.layout : Stack({contents}).layout;
  layout->setContentsMargins(margin, margin, margin, margin);
  surface.setLayout(layout);
  RaiseStacked(*layout);
}

std::vector<QWidget*> TabStops(const QWidget& parent) {
  std::vector<QWidget*> stops;
  for (QWidget* child : ChildrenInOrder(parent)) {
    // Skipping a child skips all within it too; isHidden asks about the child itself, not its
    // ancestors.
    if (child->isWindow() || child->isHidden() || !child->isEnabled()) continue;
    if (IsTabStop(*child)) stops.push_back(child);
    std::ranges::copy(TabStops(*child), std::back_inserter(stops));
  }
  return stops;
}

// Follows the widget's centre up to the window and looks at each level for a visible Frame higher
// in the stacking order. A centre of (10, 5) in a widget at (20, 30) becomes (30, 35), in the
// parent's coordinates like the geometry of the siblings. A widget overlapped elsewhere than at
// its centre does not count as covered.
bool IsCovered(const QWidget& widget) {
  QPoint centre = widget.rect().center();
  for (const QWidget* level = &widget; !level->isWindow(); level = level->parentWidget()) {
    centre = level->mapToParent(centre);
    const QObjectList& siblings = level->parent()->children();  // from bottom to top
    for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i) {
      const auto* frame = dynamic_cast<const Frame*>(siblings[i]);
      if (frame && frame->isVisible() && frame->geometry().contains(centre)) return true;
    }
  }
  return false;
}

}  // namespace lumivar
