#include "platform/forms/lists.h"

#include <QApplication>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVarLengthArray>
#include <QWheelEvent>
#include <algorithm>
#include <list>

#include "platform/forms/item_texts.h"
#include "platform/forms/scroll_bar.h"

namespace lumivar {
namespace {

/// Paints a list box's entries. Qt sets them as close as lines of text, which makes them hard to
/// hit, and its style lays each text out four times over for every painting. An entry whose text
/// fits is painted here as the style would paint it, its check box, icon, highlight and focus
/// frame by the style, with its text laid out once and kept.
class EntryPainter : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem entry = option;
    initStyleOption(&entry, index);
    if (!PaintFitting(*painter, entry)) QStyledItemDelegate::paint(painter, option, index);
  }

 private:
  /// False, with nothing painted, for an entry that the style paints otherwise than here.
  bool PaintFitting(QPainter& painter, const QStyleOptionViewItem& entry) const {
    const bool selected = entry.state & QStyle::State_Selected;
    const bool focused = entry.state & QStyle::State_HasFocus;
    constexpr auto kOtherLooks = QStyleOptionViewItem::WrapText | QStyleOptionViewItem::Alternate;
    // Where the style highlights the text alone, it must lay the text out to know its width.
    if (((selected || focused) && !entry.showDecorationSelected) ||
        entry.state & QStyle::State_Editing || entry.features & kOtherLooks ||
        entry.text.isEmpty() || entry.backgroundBrush.style() != Qt::NoBrush ||
        entry.direction != Qt::LeftToRight ||
        entry.decorationPosition != QStyleOptionViewItem::Left) {
      return false;
    }
    const QWidget* widget = entry.widget;
    const QStyle& style = widget ? *widget->style() : *QApplication::style();

    // Side by side as the style sets them: the check box, the icon, and the text in the rest,
    // each centred in a column of its own with a margin on either side.
    const QRect& whole = entry.rect;
    const int margin = style.pixelMetric(QStyle::PM_FocusFrameHMargin, &entry, widget) + 1;
    const auto column = [&](int left, QSize size, Qt::Alignment alignment, QRect& place) {
      const QRect room(left, whole.top(), size.width() + 2 * margin, whole.height());
      place = QStyle::alignedRect(entry.direction, alignment, size, room);
      return room.right() + 1;
    };
    int left = whole.left();
    QRect check;
    if (entry.features & QStyleOptionViewItem::HasCheckIndicator) {
      const QSize box(style.pixelMetric(QStyle::PM_IndicatorWidth, &entry, widget),
                      style.pixelMetric(QStyle::PM_IndicatorHeight, &entry, widget));
      left = column(left, box, Qt::AlignCenter, check);
    }
    QRect icon;
    if (entry.features & QStyleOptionViewItem::HasDecoration) {
      left = column(left, entry.decorationSize, entry.decorationAlignment, icon);
    }
    const QRect room(left + margin, whole.top(), whole.right() + 1 - margin - left - margin,
                     whole.height());
    const QTextLine line = texts_.Fitting(entry.text, entry.font, entry.displayAlignment, room);
    if (!line.isValid()) return false;  // the style cuts it short

    painter.save();
    painter.setClipRect(whole);
    if (selected) style.drawPrimitive(QStyle::PE_PanelItemViewItem, &entry, &painter, widget);
    if (!check.isNull()) {
      QStyleOptionViewItem box = entry;
      box.rect = check;
      box.state &= ~QStyle::State_HasFocus;
      box.state |= entry.checkState == Qt::Checked            ? QStyle::State_On
                   : entry.checkState == Qt::PartiallyChecked ? QStyle::State_NoChange
                                                              : QStyle::State_Off;
      style.drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, &painter, widget);
    }
    if (!icon.isNull()) {
      const QIcon::Mode mode = !(entry.state & QStyle::State_Enabled) ? QIcon::Disabled
                               : selected                             ? QIcon::Selected
                                                                      : QIcon::Normal;
      const QIcon::State open = entry.state & QStyle::State_Open ? QIcon::On : QIcon::Off;
      entry.icon.paint(&painter, icon, entry.decorationAlignment, mode, open);
    }
    const QPalette::ColorGroup group =
        entry.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorGroup colours =
        group == QPalette::Normal && !(entry.state & QStyle::State_Active) ? QPalette::Inactive
                                                                           : group;
    painter.setPen(
        entry.palette.color(colours, selected ? QPalette::HighlightedText : QPalette::Text));
    texts_.Draw(painter, line, entry.direction, entry.displayAlignment, room);
    if (focused) {
      QStyleOptionFocusRect frame;
      frame.QStyleOption::operator=(entry);
      frame.rect = room.adjusted(-margin, 0, margin, 0);  // the text's column
      frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
      frame.backgroundColor =
          entry.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
      style.drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, widget);
    }
    painter.restore();
    return true;
  }

  ItemTexts texts_{200};  // some pages: a list box is seldom long and high at once
};

/// The faces of closed combo boxes, without their texts, as the style drew them. The style would
/// keep them itself, but under the identity of the widget's palette, which is new for every widget
/// and so for every opening of a screen; here a face is found again by what it is drawn from.
class ComboFaces {
 public:
  const QPixmap& Face(const QStyleOptionComboBox& option, QWidget& combo) {
    const Look look = {option.rect.size(),
                       combo.devicePixelRatioF(),
                       static_cast<unsigned>(option.state),
                       static_cast<unsigned>(option.activeSubControls),
                       option.direction,
                       option.editable,
                       option.frame,
                       combo.style(),
                       option.palette.currentColorGroup(),
                       option.palette};
    const auto found = std::ranges::find(faces_, look, &Kept::look);
    if (found != faces_.end()) {
      faces_.splice(faces_.begin(), faces_, found);  // the most recently used first
      return faces_.front().picture;
    }
    faces_.push_front({look, Draw(option, combo)});
    bytes_ += Bytes(faces_.front().picture);
    while (bytes_ > kMostBytes && faces_.size() > 1) {
      bytes_ -= Bytes(faces_.back().picture);
      faces_.pop_back();
    }
    return faces_.front().picture;
  }

 private:
  static constexpr qint64 kMostBytes = 1 << 20;  // some thirty faces of boxes 300 pixels wide

  /// Everything of the option that the face is drawn from; the texts and the icon are drawn after.
  struct Look {
    QSize size;
    qreal pixel_ratio;
    unsigned state;
    unsigned active_parts;
    Qt::LayoutDirection direction;
    bool editable;
    bool frame;
    const QStyle* style;  // the theme sets one for the whole run
    QPalette::ColorGroup colour_group;
    QPalette palette;  // by its colours
    bool operator==(const Look&) const = default;
  };
  struct Kept {
    Look look;
    QPixmap picture;
  };

  static QPixmap Draw(QStyleOptionComboBox option, QWidget& combo) {
    QPixmap picture(option.rect.size() * combo.devicePixelRatioF());
    picture.setDevicePixelRatio(combo.devicePixelRatioF());
    picture.fill(Qt::transparent);
    option.rect.moveTo(0, 0);
    option.currentText.clear();
    option.currentIcon = {};
    QPainter painter(&picture);
    combo.style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, &combo);
    return picture;
  }
  static qint64 Bytes(const QPixmap& picture) {
    return static_cast<qint64>(picture.width()) * picture.height() * picture.depth() / 8;
  }

  std::list<Kept> faces_;
  qint64 bytes_ = 0;
};

}  // namespace

int ListControl::IndexOfData(int data) const {
  for (int index = 0, count = ListCount(); index < count; ++index) {
    if (ItemData(index) == data) return index;
  }
  return -1;
}

void ListEntries::Append(std::span<const Entry> entries, bool ticked) {
  if (entries.empty()) return;
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
  entries_.insert(entries_.end(), entries.begin(), entries.end());
  ticks_.resize(entries_.size(), ticked_ && ticked);
  made_.resize(entries_.size());
  endInsertRows();
}

void ListEntries::Append(std::span<const int> data, TextMaker text_of) {
  if (data.empty()) return;
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(data.size()) - 1);
  const int maker = static_cast<int>(makers_.size());
  makers_.push_back(std::move(text_of));
  entries_.resize(first + data.size());
  made_.resize(entries_.size());
  for (int number = 0; number < std::ssize(data); ++number) {
    entries_[first + number].data = data[number];
    made_[first + number] = {maker, number};
  }
  ticks_.resize(entries_.size(), 0);
  endInsertRows();
}

int ListEntries::Kept(int count, const std::function<bool(int row)>& same) const {
  int kept = 0;
  while (kept < std::min(count, rowCount()) && same(kept)) ++kept;
  return kept;
}

void ListEntries::RemoveFrom(int row) {
  if (row >= rowCount()) return;
  beginRemoveRows({}, row, rowCount() - 1);
  entries_.erase(entries_.begin() + row, entries_.end());
  ticks_.resize(row);
  made_.resize(row);
  endRemoveRows();
}

void ListEntries::DropUnusedMakers() {
  // A list has few makers at a time, and a refill follows another: those still needed move down in
  // place, in their order, so that the next refill finds the room.
  QVarLengthArray<int, 8> place(static_cast<qsizetype>(makers_.size()), -1);
  for (const Made& made : made_) {
    if (made.maker >= 0) place[made.maker] = 0;
  }
  int kept = 0;
  for (int maker = 0; maker < std::ssize(makers_); ++maker) {
    if (place[maker] < 0) continue;
    if (kept != maker) makers_[kept] = std::move(makers_[maker]);
    place[maker] = kept++;
  }
  if (kept == std::ssize(makers_)) return;
  makers_.erase(makers_.begin() + kept, makers_.end());
  for (Made& made : made_) {
    if (made.maker >= 0) made.maker = place[made.maker];
  }
}

void ListEntries::Replace(std::span<const Entry> entries) {
  // A reset would have every combo box select and paint again, even where the entry shown stays.
  const int kept = Kept(static_cast<int>(entries.size()), [&](int row) {
    const Entry& one = entries_[row];
    const Entry& other = entries[row];
    return one.data == other.data && one.icon.cacheKey() == other.icon.cacheKey() &&
           (made_[row].maker < 0 ? one.text == other.text : Text(row) == other.text);
  });
  RemoveFrom(kept);
  if (kept < std::ssize(entries)) {
    beginInsertRows({}, kept, static_cast<int>(entries.size()) - 1);
    entries_.insert(entries_.end(), entries.begin() + kept, entries.end());
    ticks_.resize(entries_.size(), 0);
    made_.resize(entries_.size());
    endInsertRows();
  }
  DropUnusedMakers();
}

void ListEntries::Replace(std::span<const int> data, TextMaker text_of) {
  const int kept = Kept(static_cast<int>(data.size()), [&](int row) {
    return entries_[row].data == data[row] && entries_[row].icon.isNull() &&
           Text(row) == text_of(row);
  });
  RemoveFrom(kept);
  if (kept < std::ssize(data)) {
    beginInsertRows({}, kept, static_cast<int>(data.size()) - 1);
    const int maker = static_cast<int>(makers_.size());
    makers_.push_back(std::move(text_of));
    entries_.resize(data.size());
    made_.resize(data.size());
    for (int number = kept; number < std::ssize(data); ++number) {
      entries_[number].data = data[number];
      made_[number] = {maker, number};
    }
    ticks_.resize(entries_.size(), 0);
    endInsertRows();
  }
  DropUnusedMakers();
}

void ListEntries::Clear() {
  beginResetModel();
  entries_.clear();
  ticks_.clear();
  made_.clear();
  makers_.clear();
  endResetModel();
}

QString ListEntries::Text(int row) const {
  const Made& made = made_[row];
  return made.maker < 0 ? entries_[row].text : makers_[made.maker](made.number);
}

int ListEntries::Find(int data) const {
  const auto found = std::ranges::find(entries_, data, &Entry::data);
  return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

int ListEntries::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ListEntries::data(const QModelIndex& index, int role) const {
  // The combo box asks for its current entry also when there is none.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Entry& entry = entries_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return Text(index.row());
    case Qt::UserRole:
      return entry.data;
    case Qt::DecorationRole:
      return entry.icon.isNull() ? QVariant() : entry.icon;
    case Qt::CheckStateRole:
      return ticked_ ? QVariant(Ticked(index.row()) ? Qt::Checked : Qt::Unchecked) : QVariant();
    default:
      return {};
  }
}

bool ListEntries::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount()) return false;
  Entry& entry = entries_[index.row()];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      entry.text = value.toString();
      made_[index.row()] = {};
      break;
    case Qt::UserRole:
      entry.data = value.toInt();
      break;
    case Qt::DecorationRole:
      entry.icon = value.value<QIcon>();
      break;
    case Qt::CheckStateRole: {
      if (!ticked_) return false;
      const char ticked = value.toInt() == Qt::Checked;
      if (std::exchange(ticks_[index.row()], ticked) == ticked) return true;
      break;
    }
    default:
      return false;
  }
  Q_EMIT dataChanged(index, index, {role});
  return true;
}

Qt::ItemFlags ListEntries::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  return ticked_ ? flags | Qt::ItemIsUserCheckable : flags;
}

bool ListEntries::insertRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || row > rowCount() || count <= 0) return false;
  beginInsertRows({}, row, row + count - 1);
  entries_.insert(entries_.begin() + row, count, Entry());
  ticks_.insert(ticks_.begin() + row, count, 0);
  made_.insert(made_.begin() + row, count, Made());
  endInsertRows();
  return true;
}

bool ListEntries::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) return false;
  beginRemoveRows({}, row, row + count - 1);
  entries_.erase(entries_.begin() + row, entries_.begin() + row + count);
  ticks_.erase(ticks_.begin() + row, ticks_.begin() + row + count);
  made_.erase(made_.begin() + row, made_.begin() + row + count);
  endRemoveRows();
  return true;
}

ComboBox::ComboBox() {
  setModel(&entries_);  // in the place of Qt's own, which makes an item object for each entry
  // The entries are data: a long one must not widen the screen.
  setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(3);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPolicy(Qt::StrongFocus);
  setMaxVisibleItems(20);

  // Qt follows a change that the user made with `activated`; Chosen must come once for the two.
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (IsQuiet()) return;
    RaiseGuarded(Click);
    RaiseGuarded(Chosen);
    change_reported_ = true;
    QTimer::singleShot(0, this, [this] { change_reported_ = false; });
  });
  connect(this, &QComboBox::activated, this, [this] {
    if (!std::exchange(change_reported_, false)) RaiseGuarded(Chosen);
  });
  // The size policies above have made the popup list already. While it is hidden it need not
  // hear of every entry added or removed, which would have it start two timers each time: a
  // screen that fills tens of lists at a click would wait for them. It lays itself out afresh
  // when it is shown.
  FollowEntriesInPopup(false);
}

void ComboBox::FollowEntriesInPopup(bool follow) {
  QAbstractItemView* popup = view();
  for (const auto& [signal, slot] :
       {std::pair(SIGNAL(rowsInserted(QModelIndex, int, int)),
                  SLOT(rowsInserted(QModelIndex, int, int))),
        std::pair(SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)),
                  SLOT(rowsAboutToBeRemoved(QModelIndex, int, int)))}) {
    if (follow) {
      connect(&entries_, signal, popup, slot, Qt::UniqueConnection);
    } else {
      disconnect(&entries_, signal, popup, slot);
    }
  }
}

void ComboBox::Clear() {
  Quietly([&] { clear(); });
}

void ComboBox::AddItem(const QString& text, int data) {
  const Entry entry = {text, data};
  AddItems({&entry, 1});
}

void ComboBox::AddItems(std::span<const Entry> entries) {
  Quietly([&] {
    const bool was_empty = count() == 0;
    entries_.Append(entries);
    if (was_empty) setCurrentIndex(-1);  // Qt selects the first entry by itself
  });
}

void ComboBox::ReplaceItems(std::span<const Entry> entries, int index) {
  Quietly([&] {
    entries_.Replace(entries);
    setCurrentIndex(index);  // also after Qt has selected the first entry of a list that was empty
  });
}

void ComboBox::ReplaceItems(std::span<const int> data, ListEntries::TextMaker text_of, int index) {
  Quietly([&] {
    entries_.Replace(data, std::move(text_of));
    setCurrentIndex(index);
  });
}

QString ComboBox::List(int index) const {
  return index >= 0 && index < count() ? entries_.Text(index) : QString();
}

int ComboBox::IndexOfData(int data) const { return entries_.Find(data); }

int ComboBox::ItemData(int index) const {
  return index >= 0 && index < count() ? entries_.Data(index) : 0;
}

void ComboBox::SetListIndex(int index) {
  const int before = ListIndex();
  Quietly([&] { setCurrentIndex(index); });
  if (ListIndex() != before) Raise(Click);
}

void ComboBox::showPopup() {
  constexpr int kRoomForScrollBar = 40;
  constexpr int kWidest = 600;
  FollowEntriesInPopup(true);
  view()->doItemsLayout();  // the entries as they are now
  view()->setMinimumWidth(std::min(view()->sizeHintForColumn(0) + kRoomForScrollBar, kWidest));
  QComboBox::showPopup();
}

void ComboBox::hidePopup() {
  QComboBox::hidePopup();
  FollowEntriesInPopup(false);
}

void ComboBox::paintEvent(QPaintEvent*) {
  // As QComboBox paints itself, with the face from the cache.
  static auto* const faces = new ComboFaces;  // the pictures live as long as the application
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawPixmap(option.rect.topLeft(), faces->Face(option, *this));
  if (currentIndex() < 0 && !placeholderText().isEmpty()) {
    option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
    option.currentText = placeholderText();
  }
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ComboBox::wheelEvent(QWheelEvent* event) {
  // Scrolling past a combo box must not change a stored value.
  hasFocus() ? QComboBox::wheelEvent(event) : event->ignore();
}

ListBox::ListBox(Style style) : entries_(*new ListEntries(this, style == kTicked)) {
  setModel(&entries_);
  setUniformItemSizes(true);
  setItemDelegate(new EntryPainter(this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBar(new GrooveKeeper(this));
  // The model hears of a tick that is not set from code only from the view, so from the user.
  connect(&entries_, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& entry, const QModelIndex&, const QList<int>& roles) {
            if (IsQuiet() || !roles.contains(Qt::CheckStateRole)) return;
            RaiseGuarded(Click);
            RaiseGuarded(TickedByUser, entry.row());
          });
}

void ListBox::Clear() {
  Quietly([&] {
    selectionModel()->clear();
    entries_.Clear();
  });
}

void ListBox::AddItem(const QString& text, int data, bool ticked) {
  const Entry entry = {text, data};
  Quietly([&] { entries_.Append({&entry, 1}, ticked); });
}

void ListBox::AddItems(std::span<const Entry> entries) {
  Quietly([&] { entries_.Append(entries); });
}

void ListBox::AddItems(std::span<const int> data, ListEntries::TextMaker text_of) {
  Quietly([&] { entries_.Append(data, std::move(text_of)); });
}

void ListBox::RemoveItem(int index) {
  if (!Names(index)) return;
  Quietly([&] {
    if (index == ListIndex())
      selectionModel()->setCurrentIndex({}, QItemSelectionModel::ClearAndSelect);
    entries_.removeRows(index, 1, {});
  });
}

void ListBox::SetListIndex(int index) {
  const int before = ListIndex();
  Quietly([&] {
    selectionModel()->setCurrentIndex(entries_.index(index), QItemSelectionModel::ClearAndSelect);
  });
  if (ListIndex() != before) Raise(Click);
}

QString ListBox::List(int index) const { return Names(index) ? entries_.Text(index) : QString(); }

void ListBox::SetList(int index, const QString& text) {
  if (Names(index))
    Quietly([&] { entries_.setData(entries_.index(index), text, Qt::DisplayRole); });
}

int ListBox::ItemData(int index) const { return Names(index) ? entries_.Data(index) : 0; }

bool ListBox::Ticked(int index) const { return Names(index) && entries_.Ticked(index); }

void ListBox::SetTicked(int index, bool ticked) {
  if (!Names(index) || ticked == Ticked(index)) return;
  Quietly([&] {
    entries_.setData(entries_.index(index), ticked ? Qt::Checked : Qt::Unchecked,
                     Qt::CheckStateRole);
  });
  if (Ticked(index) == ticked) Raise(Click);  // a list without check boxes keeps none
}

std::vector<int> ListBox::TickedData() const {
  std::vector<int> data;
  for (int index = 0; index < ListCount(); ++index) {
    if (Ticked(index)) data.push_back(ItemData(index));
  }
  return data;
}

void ListBox::mousePressEvent(QMouseEvent* event) {
  // Qt leaves the selection alone on a check box, but a tick belongs to the selected entry.
  if (const QModelIndex entry = indexAt(event->pos()); entry.isValid()) setCurrentIndex(entry);
  QListView::mousePressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);  // Qt's item view would make its first entry current
  viewport()->update();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent*) const {
  // The highlighted entry is always the current one, whatever keys are held.
  return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QListView::currentChanged(current, previous);
  if (!IsQuiet()) RaiseGuarded(Click);
}

}  // namespace lumivar
