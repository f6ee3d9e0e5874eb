#pragma once

#include "core/material_line.h"
#include "core/screen.h"

namespace lumivar {

/// An item line of an accessory or an offer material, from 0; empty if the database lacks its
/// column.
MaterialLine ItemLineOf(const Record& record, int line);

/// The box's trimmed text for a text of an item line. An "@" is refused: the line fills its texts
/// up with it, and every reader drops each one, so the text would read back without it.
QString LineText(const TextBox& box);

/// The items that an accessory or an offer material contains: a row of boxes for each of the
/// record's first item lines (`YLIKO1` on), under column heads.
class ItemLineTable : public Panel {
 public:
  explicit ItemLineTable(int lines);

  void Clear();
  void Show(const Record& record);
  /// Assigns every line, without currency and discount. What does not fit is refused.
  void StoreIn(Record& record) const;
  /// Keeps the user from typing over the description of a line, from 0.
  void LockDescription(int line, bool locked) { Text2[line].SetLocked(locked); }

 private:
  MaterialLine Line(int index) const;
  void ShowLine(int index, const MaterialLine& line);

  ControlArray<TextBox> Text2;  // description
  ControlArray<TextBox> Text3;  // code
  ControlArray<TextBox> Text4;  // store code
  ControlArray<TextBox> Text5;  // pieces
  ControlArray<TextBox> Text6;  // price
};

}  // namespace lumivar
