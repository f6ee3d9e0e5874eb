#pragma once

#include <functional>

#include "core/material_line.h"

namespace lumivar {

class TextBox;

/// The boxes in which a screen shows one item line: its description (where the screen shows it),
/// code, store code and price. Each screen makes and places the boxes itself.
struct ItemLineBoxes {
  /// What an empty price box stands for; any other text that is no number is refused.
  enum class EmptyPrice { kRefused, kZero };

  TextBox* description = nullptr;  ///< none where the screen keeps the description itself
  TextBox* code = nullptr;
  TextBox* store_code = nullptr;
  TextBox* price = nullptr;

  /// For a screen that shows the captions of these boxes more than once: a message names each box
  /// by its caption and this place, or this row of this frame.
  void NameByPlace(const QString& place) const;
  void NameByRow(int row, const QString& frame) const;

  /// The trimmed texts, and the price in its shortest form ("0" for none).
  void Show(const MaterialLine& line) const;
  /// Empty texts and the price "0".
  void Clear() const;
  /// `line` with the trimmed texts and the price of the boxes. A text with an "@" is refused, as
  /// the line's fill that every reader drops. A price that is no number is refused, naming the box,
  /// and so is an empty one unless `empty` counts it 0.
  MaterialLine Read(MaterialLine line, EmptyPrice empty) const;
  /// Packs a line read from these boxes, so that a price that does not fit names the price box.
  QString Pack(const MaterialLine& line) const;

 private:
  void Name(const std::function<QString(const char* caption)>& name) const;
};

}  // namespace lumivar
