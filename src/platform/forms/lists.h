#pragma once

#include <QAbstractListModel>
#include <QComboBox>
#include <QIcon>
#include <QListView>
#include <functional>
#include <span>
#include <vector>

#include "platform/forms/control.h"

namespace lumivar {

/// What combo boxes and list boxes share. Each entry has a text and one number, usually a record's
/// `ID`. An index that names no entry reads as an empty text and 0.
class ListControl {
 public:
  /// Both are silent: Clear leaves index -1, and adding selects nothing.
  virtual void Clear() = 0;
  virtual void AddItem(const QString& text, int data = 0) = 0;

  virtual int ListCount() const = 0;
  /// -1 for none. A change raises Click; an index outside the list selects nothing.
  virtual int ListIndex() const = 0;
  virtual void SetListIndex(int index) = 0;
  virtual QString List(int index) const = 0;
  /// Keeps the entry's data and the selection.
  virtual void SetList(int index, const QString& text) = 0;
  virtual int ItemData(int index) const = 0;

  bool HasSelection() const { return ListIndex() >= 0; }
  /// Of the selected entry.
  QString Text() const { return List(ListIndex()); }
  int SelectedData() const { return ItemData(ListIndex()); }
  /// The first entry with this data, or -1.
  virtual int IndexOfData(int data) const;

 protected:
  ~ListControl() = default;
};

/// The entries of a combo box or list box, each a text, a number, perhaps an icon and, in a ticked
/// list, a tick; held as plainly as Qt allows: a screen that fills many lists at once, or one long
/// one, would otherwise pay for an item object, and for a round of signals, for each entry.
class ListEntries final : public QAbstractListModel {
 public:
  struct Entry {
    QString text;
    int data = 0;
    QIcon icon;
  };
  /// Makes the text of an entry of a long list from its number, when the entry is shown or its
  /// text is asked for: a list shows a page of its entries, and making the texts of all the others
  /// would only keep the user waiting. The text is not kept, so the same number must always give
  /// the same text.
  using TextMaker = std::function<QString(int number)>;

  /// With `ticked`, every entry has a check box, unticked unless it is added ticked.
  explicit ListEntries(QObject* parent, bool ticked = false)
      : QAbstractListModel(parent), ticked_(ticked) {}

  /// At the end, announced to the views once for them all.
  void Append(std::span<const Entry> entries, bool ticked = false);
  /// The same, for entries of these data whose texts `text_of` makes, each from the entry's place
  /// in `data`.
  void Append(std::span<const int> data, TextMaker text_of);
  /// In the place of all that there were. The entries at the start that stay as they were are
  /// left in place, ticks and all, and only those after them are announced as removed and
  /// inserted, unticked: a view that shows one of the kept entries has nothing to show again.
  void Replace(std::span<const Entry> entries);
  /// The same, for entries of these data whose texts `text_of` makes, each from the entry's place
  /// in `data`.
  void Replace(std::span<const int> data, TextMaker text_of);
  /// Announced as one change.
  void Clear();
  QString Text(int row) const;
  int Data(int row) const { return entries_[row].data; }
  int Find(int data) const;
  bool Ticked(int row) const { return ticks_[row] != 0; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool insertRows(int row, int count, const QModelIndex& parent) override;
  bool removeRows(int row, int count, const QModelIndex& parent) override;

 private:
  /// How many entries at the start stay as they are when the list gets these.
  int Kept(int count, const std::function<bool(int row)>& same) const;
  /// Removes the entries from `row` on, announced.
  void RemoveFrom(int row);
  /// Forgets the makers that no entry needs any longer.
  void DropUnusedMakers();

  /// Of an entry whose text is made: by which of makers_, and from which number.
  struct Made {
    int maker = -1;  // none: the entry holds its text
    int number = 0;
  };

  bool ticked_;
  std::vector<Entry> entries_;
  std::vector<char> ticks_;  // one for each entry; all 0 in a list without check boxes
  std::vector<Made> made_;   // one for each entry
  std::vector<TextMaker> makers_;
};

/// A drop-down list.
class ComboBox : public ControlOf<QComboBox>, public ListControl {
 public:
  using Entry = ListEntries::Entry;

  ComboBox();

  /// The user picked an entry, even the one that was shown. After Click, if there is one.
  Event<> Chosen;

  void Clear() override;
  void AddItem(const QString& text, int data = 0) override;
  /// As AddItem for each, at once: for a long list, or many lists filled together.
  void AddItems(std::span<const Entry> entries);
  /// As Clear, AddItems and SetListIndex(`index`), at once and silently. Where the list shows an
  /// entry that stays as it was, in the same place, it goes on showing it and is not painted again.
  void ReplaceItems(std::span<const Entry> entries, int index = -1);
  /// The same, for entries of these data whose texts `text_of` makes from their places in `data`,
  /// when they are shown or asked for.
  void ReplaceItems(std::span<const int> data, ListEntries::TextMaker text_of, int index = -1);
  int IndexOfData(int data) const override;
  int ListCount() const override { return count(); }
  int ListIndex() const override { return currentIndex(); }
  void SetListIndex(int index) override;
  QString List(int index) const override;
  void SetList(int index, const QString& text) override { setItemText(index, text); }
  int ItemData(int index) const override;

  void showPopup() override;
  void hidePopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  /// Whether the popup list hears of each entry added or removed, as it must while it is shown.
  void FollowEntriesInPopup(bool follow);

  ListEntries& entries_ = *new ListEntries(this);  // Qt deletes the combo box's children after it
  bool change_reported_ = false;
};

/// A list of entries, all shown at once, with a scroll bar where there are many.
class ListBox : public ScrollingControlOf<QListView>, public ListControl {
 public:
  /// In a ticked list every entry has a check box; it also serves for choosing several entries.
  enum Style { kPlain, kTicked };
  explicit ListBox(Style style = kPlain);

  /// The user ticked or unticked this entry, with the mouse or the space bar. After Click.
  Event<int> TickedByUser;

  void Clear() override;
  void AddItem(const QString& text, int data = 0) override { AddItem(text, data, false); }
  void AddItem(const QString& text, int data, bool ticked);
  using Entry = ListEntries::Entry;
  /// As AddItem for each, unticked, at once: for a long list.
  void AddItems(std::span<const Entry> entries);
  /// The same, for a list whose texts take time to make: `text_of` makes each entry's text from
  /// its place in `data`, when the entry is shown or its text asked for.
  void AddItems(std::span<const int> data, ListEntries::TextMaker text_of);
  /// Does nothing for an index that names no entry.
  void RemoveItem(int index);
  int ListCount() const override { return entries_.rowCount(); }
  int ListIndex() const override { return currentIndex().row(); }
  void SetListIndex(int index) override;
  QString List(int index) const override;
  void SetList(int index, const QString& text) override;
  int ItemData(int index) const override;
  int IndexOfData(int data) const override { return entries_.Find(data); }

  /// A changed tick raises Click and leaves the selection where it is.
  bool Ticked(int index) const;
  void SetTicked(int index, bool ticked);
  /// The data of the ticked entries, in list order.
  std::vector<int> TickedData() const;

  QSize sizeHint() const override { return {160, 100}; }
  QSize minimumSizeHint() const override { return {60, 44}; }

 protected:
  bool DoubleClicksAt(QPoint place) const override { return indexAt(place).isValid(); }
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  bool Names(int index) const { return index >= 0 && index < ListCount(); }

  ListEntries& entries_;  // Qt deletes the list's children after it
};

}  // namespace lumivar
