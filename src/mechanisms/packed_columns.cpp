/*
 * Gives each packed column of the mechanism tables a pattern for its whole text, built with the
 * helpers of `patterns`. Slot counts and widths must agree with those in mechanism_formats.h.
 */
#include "mechanisms/packed_columns.h"

namespace lumivar {

using namespace patterns;

// Digit counts are slots times width: `Temaxia` has 17 categories of 3 digits, so 51, then nine
// zeros; `ExtraTem` has 13 members of 2, so 26.
PackedLayouts MechanismPackedColumns() {
  const QStringList mechanisms = {"My_Mixanismoi", "My_SyMixanismoi"};
  // clang-format off
  return {
    {{"M_Etairies"}, {"TropoiOnoma", "VWVari", "SyrKleisimo", "AddText1"}, Slots(7, Text(30))},
    {{"M_Etairies"}, {"Xromata"}, Slots(10, Text(20))},
    {{"M_Etairies"}, {"Kolisi1"}, Flags(3)},
    {{"M_Etairies"}, {"AddText2"}, Flags(2)},
    {{"M_Etairies"}, {"AddText3"}, "[0-7][0-7][01]"},
    {{"M_Etairies"}, {"OxiAntMpiniou"}, Flags(7) + "000"},

    {mechanisms, {"Temaxia"}, Digits(51) + "0{9}"},
    {mechanisms, {"ProfilKatig"}, Flags(6) + "0000"},
    {mechanisms, {"XRKodikos", "XRStore"}, Slots(10, Text(20))},
    {mechanisms, {"XRAxia"}, Slots(10, Decimal(7, 2))},
    {{"My_Mixanismoi"}, {"TemaxiaGiaF2"}, Digits(18) + "00"},
    // On a sliding mechanism, whether it serves each closing mode.
    {{"My_SyMixanismoi"}, {"TemaxiaGiaF2"}, Slots(6, "00[01]") + "00"},

    {{"My_MixOmades"}, {"ExtraTem"}, Digits(26)},
  };
  // clang-format on
}

}  // namespace lumivar
