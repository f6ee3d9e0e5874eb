#include "accessories/catalogue/colour_variants_frame.h"

#include "accessories/item_line_table.h"
#include "core/rates.h"

namespace lumivar {

ColourVariantsFrame::ColourVariantsFrame() : Frame("~Colour variants") {
  std::vector<Items> codes = {{{}, "~Kodikos", "~Apothiki", "~Axia"}};
  std::vector<Items> rates = {{{}, "~Nomisma", "~Ekptosi"}};
  for (const Variant& variant : variants_) {
    codes.push_back({variant.caption, Add(Text3, variant.line, "", MaterialLine::kCodeWidth),
                     Add(Text4, variant.line, "", MaterialLine::kCodeWidth),
                     Width(Add(Text6, variant.line, "0"), 90)});
    rates.push_back({variant.caption, Width(variant.currency, 110), Width(variant.discount, 110)});
  }
  Image1[kOpenRates].SetToolTipText("Currencies and discounts of the colour variants");
  Image1[kCloseRates].SetToolTipText("Close");
  Lay(Row({Width(Check3, 130), Grow(Tight(Table(codes), 4)), Gap(6),
           Aligned(Image1[kOpenRates], Qt::AlignBottom)}));
  Frame6.Lay(Row({Table(rates), Stretch(), Aligned(Image1[kCloseRates], Qt::AlignTop)}));
  Frame6.SetVisible(false);

  Image1.On(&ImageBox::Click, [this](int index) { Frame6.SetVisible(index == kOpenRates); });
}

void ColourVariantsFrame::LoadRates() {
  for (const Variant& variant : variants_) {
    FillRateCombo(variant.currency, RateKind::kCurrencies);
    FillRateCombo(variant.discount, RateKind::kDiscounts);
  }
}

void ColourVariantsFrame::StartNew() {
  for (Variant& variant : variants_) {
    variant.read.clear();
    ShowLine(variant, {});
    variant.stored_currency.Forget();
    variant.stored_discount.Forget();
  }
}

void ColourVariantsFrame::Show(const Record& accessory) {
  for (Variant& variant : variants_) {
    variant.read = accessory.ValueIfAny(ItemLineColumn(variant.line)).ToText();
    ShowLine(variant, UnpackMaterialLine(variant.read));
    variant.stored_currency.ShowRate(accessory.Integer("NomID" + variant.suffix));
    variant.stored_discount.ShowRate(accessory.Integer("EkpID" + variant.suffix));
  }
}

void ColourVariantsFrame::StoreIn(Record& accessory) const {
  for (const Variant& variant : variants_) {
    const TextBox& price = Text6[variant.line];
    // The line's code, store code and price are what the editor shows again, and so what the
    // variant's own columns must hold too.
    const QString code = LineText(Text3[variant.line]);
    const QString store_code = LineText(Text4[variant.line]);
    Store(accessory["Kodikos" + variant.suffix], Text3[variant.line]);
    Store(accessory["Store" + variant.suffix], Text4[variant.line]);
    accessory["NomID" + variant.suffix] = variant.stored_currency.Id();
    accessory["EkpID" + variant.suffix] = variant.stored_discount.Id();
    // The black line's description is the colour flag, "1" or "0" as the box shows it, even
    // where an imported row or a new accessory left it empty. The other descriptions and the
    // pieces, which no box shows, are written back as they were read.
    const bool flag_line = variant.line == kBlackVariantLine;
    const QString line = PackMaterialLineOver(
        {.description = flag_line ? NumberText(Check3.Value()) : variant.carried.description,
         .code = code,
         .store_code = store_code,
         .price = static_cast<float>(price.NumberUnlessEmpty().value_or(0)),
         .quantity = variant.carried.quantity},
        variant.read, {.description = !flag_line, .quantity = true}, {.price = price.FieldName()});
    accessory[ItemLineColumn(variant.line)].AssignKeeping(line, variant.read);
    // As the line keeps it, in cents: 12,345 would be 12,35 there and 12,345 here until the next
    // save, which writes back what the line shows.
    accessory["Axia" + variant.suffix] = UnpackMaterialLine(line).price;
  }
}

void ColourVariantsFrame::ShowLine(Variant& variant, const MaterialLine& line) {
  Text3[variant.line].SetText(line.code);
  Text4[variant.line].SetText(line.store_code);
  Text6[variant.line].SetText(NumberText(line.price));
  variant.carried = line;
  if (variant.line == kBlackVariantLine) Check3.SetValue(ParseInteger(line.description) == 1);
}

}  // namespace lumivar
