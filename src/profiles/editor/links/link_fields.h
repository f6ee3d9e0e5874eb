#pragma once

#include "core/screen.h"
#include "profiles/accessory_link.h"

namespace lumivar {

/// The inputs for the values of one link, which the chooser and its two dialogs all show. They
/// come in two panels, and whoever owns them puts the panels in place.
class LinkFields {
 public:
  explicit LinkFields(Container& owner);

  /// Arranges the panels' contents: for a layout, or at the fixed places of the dialogs.
  void Lay();
  void Place();

  void Show(const AccessoryLink& link);
  /// The packed link to this item with the values shown. A deduction that is no number is 0, and
  /// one that does not fit is refused.
  QString Entry(int category, int item_id) const;
  /// Pieces and deduction start afresh for each link; sides and quantities carry over.
  void ResetAmounts();

  void SetDeductionCaption(const QString& caption) { Label1[kDeduction].SetCaption(caption); }
  /// In place of "Q1" and "Q2", and after their boxes, where there is room. Follows Place.
  void NameQuantities(const QString& first, const QString& second);

  Panel& Frame4;  // pieces and deduction
  Panel& Frame5;  // sides and quantities

 private:
  enum { kPieces = 7, kDeduction = 9, kFirstQuantity = 10, kSecondQuantity = 11 };
  ControlArray<Label> Label1{"Label1"};
  ComboBox& Combo2 = Frame4.Add<ComboBox>("Combo2");      // pieces
  TextBox& Text3 = Frame4.Add<TextBox>("Text3", "0", 5);  // deduction
  ControlArray<CheckBox> Check3 =
      Frame5.AddArray<CheckBox>("Check3", {{AccessoryLink::kTop, "~Pano"},
                                           {AccessoryLink::kBottom, "~Kato"},
                                           {AccessoryLink::kLeft, "~Aristera"},
                                           {AccessoryLink::kRight, "~Dexia"}});
  ControlArray<TextBox> Text4 =  // Q1 and Q2
      Frame5.AddArray<TextBox>("Text4", 2, QString(), AccessoryLink::kQuantityWidth);
};

}  // namespace lumivar
