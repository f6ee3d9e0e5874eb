#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "platform/database/record.h"
#include "platform/values/value.h"

// Between fields and controls.

class QWidget;

namespace lumivar {

class ComboBox;
class Form;
class Grid;
class ListControl;
class TextBox;

/// The value's trimmed text; empty for Null.
QString FieldText(const Value& value);

/// The value as a single; 0 when it is none.
float SafeSingle(const Value& value);

/// A number field by a mask, a single by its shortest digits; empty for Null.
QString FormatField(const Value& value, std::string_view mask);

/// A check box's value against a yes/no field. Greyed (2) is no.
inline bool BitToBool(int value) { return value == 1; }
inline int BoolToBit(bool flag) { return flag ? 1 : 0; }

/// Assigns the box's trimmed text to a text or a number field. What does not fit is refused under
/// the box's name, and for a number field so is an empty box: each screen that means something
/// else by it says so with one of the two below.
void Store(Field field, const TextBox& box);
/// The same, except that an empty box leaves the field as it is.
void StoreUnlessEmpty(Field field, const TextBox& box);
/// The same, except that an empty box stores 0 in a number field.
void StoreEmptyAsZero(Field field, const TextBox& box);

/// Selects the first entry with this data, else the first entry of all.
void SelectByItemData(ListControl& list, const Value& id);

/// Shows a stored `ID` in a combo box and gives it back for the save. An `ID` that the list does
/// not offer leaves the box empty, so that no entry seems to be what is saved, and stays what is
/// saved until the user picks an entry.
class StoredChoice {
 public:
  explicit StoredChoice(ComboBox& combo);
  StoredChoice(const StoredChoice&) = delete;
  StoredChoice& operator=(const StoredChoice&) = delete;

  void Show(int id);
  /// A stored rate: one that the list does not offer stays what is stored, and none at all (0)
  /// takes the first entry, which a save then stores.
  void ShowRate(int id);
  /// From now on the selected entry counts, as for a new record; an empty box shows the first.
  void Forget();
  int Id() const;

 private:
  ComboBox& combo_;
  std::optional<int> not_offered_;
};

/// The text of the first entry with this data, or an empty one.
QString ListTextByItemData(const ListControl& list, const Value& id);

/// Every cell followed by a tab, every row ended by a carriage return alone.
void CopyGridToClipboard(const Grid& grid);

/// Moves `inner` to the middle of an area of the size of `outer`.
void CenterForm(const QWidget& outer, Form& inner);

}  // namespace lumivar
