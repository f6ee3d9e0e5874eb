#pragma once

#include "accessories/catalogue/accessory_details.h"

namespace lumivar {

/// How many of a structural accessory each kind of construction takes, and the series it is for.
class StructureFrame : public AccessoryDetails {
 public:
  StructureFrame();

  /// Offers the same series as the list's filter, after its entry for all of them.
  void LoadSeries(const ComboBox& filter);

  void TurnTo(AccessoryCategory category, int supplier) override;
  void Show(const Record& accessory) override;
  void StoreIn(Record& accessory) const override;

 private:
  static constexpr int kPositions = std::tuple_size_v<StructureQuantities>;
  static constexpr int kPerRow = kPositions / 2;

  /// The pictures, the quantities and the quantities with a net of eight constructions.
  void AddRowOfConstructions(int row, std::vector<Items>& table);
  void TickAllSeries(bool ticked);

  ControlArray<ImageBox> DomiPic{"DomiPic"};  // the hinged constructions, then the sliding ones
  // Under each picture: 16 quantities, then 16 for the same constructions with a mosquito net.
  ControlArray<TextBox> DomiTem = AddArray<TextBox>("DomiTem", 2 * kPositions, "0", 2);
  ControlArray<Label> net_captions_ = AddArray<Label>("Frame20", 2, "~Kounoupiera");
  ListBox& List5 = Add<ListBox>("List5", ListBox::kTicked);  // the supplier's series
  enum { kTickAll, kTickNone };
  ControlArray<ImageBox> Image2 =
      AddArray<ImageBox>("Image2", {{kTickAll, "tick-all"}, {kTickNone, "tick-none"}});
};

}  // namespace lumivar
