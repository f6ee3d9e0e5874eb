#include "series_hardware/packed_columns.h"

#include "core/material_line.h"

namespace lumivar {

using namespace patterns;

PackedLayouts SeriesHardwarePackedColumns() {
  const QStringList specials = {"My_MixSpecial", "My_SyMixSpecial"};
  const QString codes = MaterialCodes();
  const QString price = Decimal(4, 2);
  const QString rates = Digits(4);
  // The description of a sliding setting is not kept: it is 50 characters of code 0.
  const QString setting_line = "\\x00{50}" + codes + price + rates + "00000";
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

    {{"Syromena"}, {"PaniString", "Temp01"}, setting_line},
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
