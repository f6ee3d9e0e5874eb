#pragma once

#include "accessories/catalogue/accessory_details.h"

namespace lumivar {

/// The boxes, drives or axles that a rolling-shutter accessory goes with, and how many it takes.
class RollingLinksFrame : public AccessoryDetails {
 public:
  RollingLinksFrame();

  void TurnTo(AccessoryCategory category, int supplier) override;
  void Show(const Record& accessory) override;
  void StoreIn(Record& accessory) const override;

 private:
  int Count(int index) const;

  // One of each for the first two item lines.
  ControlArray<CheckBox> Check5 = AddArray<CheckBox>("Check5", 2);  // the list is in use
  ControlArray<ListBox> List4 = AddArray<ListBox>("List4", 2, ListBox::kTicked);

  enum { kEach, kJoint, kIndependent };
  ControlArray<TextBox> Text8 = AddArray<TextBox>("Text8", 3, "0", 2);  // pieces
  enum { kPerSection, kPerDivision };
  ControlArray<OptionButton> Option5 = AddArray<OptionButton>(
      "Option5", {{kPerSection, "Ανά τμήμα"}, {kPerDivision, "Ανά διαίρεση"}});
};

}  // namespace lumivar
