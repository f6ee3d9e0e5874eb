#pragma once

#include <QString>
#include <QWidget>
#include <concepts>
#include <vector>

class QLayout;

// The layout builder. A screen declares each control once and then arranges them in one
// expression, in logical pixels:
//
//     Lay(Column({
//         Group("~Stoixeia", Table({{"~Kodikos", Width(Text1, 120)},
//                                   {"~Perigrafi", Text2}})),
//         MSFlexGrid1,
//         Row({Command1, Stretch(), ReturnB}),
//     }));
//
// Text boxes and combo boxes take spare width, lists and grids spare width and height. Where
// nothing does, the contents gather at the top left. The Tab key follows the order of the
// expression.

namespace lumivar {

/// A control, a nested arrangement, a caption (which becomes a label) or, as `{}`, an empty cell.
struct Item {
  Item() = default;
  template <std::derived_from<QWidget> Widget>
  Item(Widget& control) : widget(&control), first_widget(&control) {}
  Item(const char* caption) : Item(QString(caption)) {}
  Item(const QString& caption);

  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  QWidget* first_widget = nullptr;  ///< the one that a label before this item names
  int stretch = 0;
  int span = 1;
  int gap = 0;
  Qt::Alignment alignment;
};
using Items = std::vector<Item>;

/// A label names the control after it, and in a table a label in the first row names the controls
/// below it (see Control::FieldName).
Item Row(const Items& items);
Item Column(const Items& items);
Item Table(const std::vector<Items>& rows);
/// A table filled row by row with so many columns.
Item Table(int columns, const Items& items);

/// All items in one place, each over those before it: a frame that covers a list while it is
/// shown, or panels of which one is shown at a time.
Item Stack(const Items& items);

/// A captioned frame that needs no name.
Item Group(const QString& caption, const Item& contents);
/// A bold label, and a grey one that wraps.
Item Heading(const QString& caption);
Item Remark(const QString& caption);

/// Takes the spare room of a Row or Column.
Item Stretch();
Item Gap(int pixels);

/// The item takes `share` parts of the spare room (in a table: its column does).
Item Grow(Item item, int share = 1);
Item Width(Item item, int pixels);
Item Height(Item item, int pixels);
Item Span(Item item, int columns);
Item Aligned(Item item, Qt::Alignment alignment);
/// Less room between the items of an arrangement, for long lists of options and dense tables.
Item Tight(Item arrangement, int pixels = 2);

/// Used by Container::Lay.
void InstallLayout(QWidget& surface, const Item& contents, int margin);

/// The shown and enabled widgets below `parent` that Tab stops at, in order. Those that a frame
/// covers are not among them.
std::vector<QWidget*> TabStops(const QWidget& parent);
bool IsCovered(const QWidget& widget);

}  // namespace lumivar
