#pragma once

#include "accessories/accessory_formats.h"
#include "core/screen.h"

namespace lumivar {

/// The black and the brown variant of an accessory. Each is stored twice: in its item line, from
/// which it is read, and in columns of its own.
class ColourVariantsFrame : public Frame {
 public:
  ColourVariantsFrame();

  /// The variants' currencies and discounts. Hidden until it is asked for; the editor lays it out.
  Frame& Frame6 = Add<Frame>("Frame6", "Enallaktikoi kodikoi");

  void LoadRates();
  /// Keeps the currencies and discounts.
  void StartNew();
  void Show(const Record& accessory);
  void StoreIn(Record& accessory) const;

 private:
  struct Variant {
    int line;
    const char* caption;
    QString suffix;  // of its own columns
    ComboBox& currency;
    ComboBox& discount;
    MaterialLine carried = {};  // for the description and the pieces, which no box shows
    QString read;               // the stored line, whose unshown slots are written back as read
    // A rate that the lists do not offer is kept, not replaced by the first one.
    StoredChoice stored_currency{currency};
    StoredChoice stored_discount{discount};
  };

  void ShowLine(Variant& variant, const MaterialLine& line);

  CheckBox& Check3 = Add<CheckBox>("Check3", "~Xroma");  // the accessory comes in colours
  // Each by item line.
  ControlArray<TextBox> Text3{"Text3"};  // code
  ControlArray<TextBox> Text4{"Text4"};  // store code
  ControlArray<TextBox> Text6{"Text6"};  // price
  enum { kOpenRates, kCloseRates };
  ControlArray<ImageBox> Image1 =
      AddArray<ImageBox>("Image1", {{kOpenRates, "view-currency-list"}, {kCloseRates, icons::kOk}});

  enum { kBlack, kBrown };
  std::array<Variant, 2> variants_ = {{
      {kBlackVariantLine, "~Black", "2", Add<ComboBox>("Combo5"), Add<ComboBox>("Combo6")},
      {kBrownVariantLine, "~Brown", "3", Add<ComboBox>("Combo7"), Add<ComboBox>("Combo8")},
  }};
};

}  // namespace lumivar
