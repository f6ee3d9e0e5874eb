#pragma once

#include "accessories/accessory_category.h"
#include "accessories/accessory_formats.h"
#include "accessories/item_line_table.h"

namespace lumivar {

/// The middle of the accessory editor: what a family of categories keeps in the first six item
/// lines. The editor shows one of these at a time.
class AccessoryDetails : public Frame {
 public:
  using Frame::Frame;

  /// The list has turned to this category of the frame's family, or to this supplier.
  virtual void TurnTo(AccessoryCategory, int /*supplier*/) {}
  /// What it does not clear, a new accessory takes over from the one shown before.
  virtual void StartNew() {}
  virtual void Show(const Record& accessory) = 0;
  /// Assigns all six lines. What does not fit is refused.
  virtual void StoreIn(Record& accessory) const = 0;

 protected:
  /// For a frame that shows only parts of the lines and carries the rest along.
  using Lines = std::array<MaterialLine, kContainedItems>;
  static Lines LinesOf(const Record& accessory);
  static void StoreLines(const Lines& lines, Record& accessory);
  /// Refuses, naming the box, a count that two digits cannot hold.
  static int RequireCount(int count, const TextBox& box);
};

/// The items that an ordinary or a net accessory contains.
class ContainedItemsFrame : public AccessoryDetails {
 public:
  ContainedItemsFrame();

  void StartNew() override;
  void Show(const Record& accessory) override;
  void StoreIn(Record& accessory) const override;

 private:
  ItemLineTable& items_ = Add<ItemLineTable>("ContainedItems", kContainedItems);
};

}  // namespace lumivar
