/*
 * Describes the fixed-width text columns of the hardware tables as patterns, each tied to its
 * tables and columns. The sliding line has a function of its own because the sliding settings
 * screen also stores through it; the full list includes that same layout.
 */
#include "series_hardware/packed_columns.h"

#include "core/material_line.h"

namespace lumivar {

using namespace patterns;

// Built on the first call and kept until the program ends, so callers may hold the reference.
const PackedLayout& SlidingSettingLine() {
  static const PackedLayout line = {
      .tables = {"Syromena"},
      .columns = {"PaniString", "Temp01"},
      .pattern = "\\x00{50}" + MaterialCodes() + Decimal(4, 2) + Digits(4) + "00000",
      .fill = QString(QChar(0)),
  };
  return line;
}

PackedLayouts SeriesHardwarePackedColumns() {
  const QStringList specials = {"My_MixSpecial", "My_SyMixSpecial"};
  const QString codes = MaterialCodes();
  const QString price = Decimal(4, 2);
  const QString rates = Digits(4);
  // The "#" takes the first of the 50 description characters, so the codes start at the same place
  // as in a lock line.
  const QString guide_line = "#" + Text(49) + codes + price + rates + "00001";
  const QString lock_line = Text(50) + codes + price + rates + "00000";

  // clang-format off
  return {
    {specials, {"SeiraProf"}, Flags(40)},
    {{"My_MixSpecial"}, {"Temaxia"}, Digits(42) + "0{18}"},
    {{"My_SyMixSpecial"}, {"Temaxia"}, Digits(51) + "0{9}"},
    {specials, {"TemaxiaGiaF2"}, Digits(18) + "00"},
    {specials, {"XRKodikos", "XRStore"}, Slots(10, Text(20))},
    {specials, {"XRAxia"}, Slots(10, Decimal(7, 2))},
    {specials, {"ProfilKatig"}, Flags(6) + "0000"},

    SlidingSettingLine(),
    {{"PROM_ROL"}, {"Etairia"}, "[0-2]{40}.{10}"},
    {{"PROM_ROL"}, {"DataEt"}, Digits(240) + ".{10}"},

    {{"Odigoi"}, {"Eos12"}, Digits(48)},
    {{"Odigoi"}, {"Eos12DB", "Eos12DC", "Eos12DS", "Eos12UB", "Eos12UC", "Eos12US"},
     Slots(12, guide_line)},
    {{"Odigoi"}, {"ExeiVW"}, Flags(12)},

    {{"Kleidaries"}, Numbered("Aplo", 1, 6), lock_line},
    {{"Kleid_H1"}, {"KoinoTEXT"}, PackedMaterialLine()},
    {{"ETAIRIES_PROFIL"}, {"Sxolia"}, Flags(120) + "0{30}"},
  };
  // clang-format on
}

}  // namespace lumivar
