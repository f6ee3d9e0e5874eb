/*
 * Describes in one table what the packed text columns of PROFIL may hold. Each entry joins a
 * table, a column and a pattern, and some add an SQL condition that limits the rows it covers.
 * AdData50 has a different layout for each window system and kind, so its entries are told apart
 * by their conditions.
 */
#include "profiles/packed_columns.h"

#include "core/material_line.h"

namespace lumivar {

using namespace patterns;

PackedLayouts ProfilePackedColumns() {
  const QString id = Digits(5);
  const QString colour_slot = "@{50}" + MaterialCodes() + Decimal(4, 2) + Digits(4) + "00000";
  const QString link = Digits(2) + "\\|" + Digits(6) + "\\|<0(?!00)" + Digits(2) + ">[-0-9]" +
                       Decimal(2, 1) + Flags(4) + "\\*" + Text(10) + Text(10) + "~~~~~";
  const QString hook_value = Digits(2) + Either(Decimal(3, 1), '-' + Digits(4));
  // Kind numbers repeat between window systems, so a condition names both. The outer parentheses
  // let two be joined with "or": glazing beads are kind 5 here and kind 3 among the sliding ones,
  // yet share one layout.
  const auto hinged = [](const QString& kinds) {
    return "(EidosKoufomatos = 1 and EidosProfil in (" + kinds + "))";
  };
  const auto sliding = [](const QString& kinds) {
    return "(EidosKoufomatos = 2 and EidosProfil in (" + kinds + "))";
  };

  // clang-format off
  return {
    {{"PROFIL"}, {"seires"}, Flags(40)},
    {{"PROFIL"}, {"seires"}, Flags(20) + "0{20}", "Katigoria <> 0"},
    {{"PROFIL"}, {"KATASKEVES"}, Flags(10)},
    {{"PROFIL"}, {"Xromata"}, LongRun(100 * 106, colour_slot)},
    {{"PROFIL"}, {"MaziTou"}, AnyNumberOf(link)},
    {{"PROFIL"}, {"AdData50"}, Flags(3) + Decimal(2, 1) + "0{10}", hinged("1")},
    {{"PROFIL"}, {"AdData50"}, Flags(3) + "0{10}", hinged("2, 9")},
    {{"PROFIL"}, {"AdData50"}, "[0-4]" + Flags(2) + id + "0{5}", hinged("5") + " or " + sliding("3")},
    {{"PROFIL"}, {"AdData50"}, Flags(2), hinged("7") + " or " + sliding("8")},
    {{"PROFIL"}, {"AdData50"}, Slots(3, id) + "[0-3]" + Decimal(2, 1), sliding("1")},
    {{"PROFIL"}, {"AdData50"}, Slots(9, id) + Flags(4) + "[0-3]", sliding("2")},
    {{"PROFIL"}, {"Sxima"}, Slots(2, id) + Flags(2) + "000XXXXX", sliding("2")},
    {{"PROFIL"}, {"AdData50"}, Slots(7, hook_value) + '0', sliding("4")},
    {{"PROFIL"}, {"AdData50"}, Flags(5) + "0{23}", sliding("5, 6")},
  };
  // clang-format on
}

}  // namespace lumivar
