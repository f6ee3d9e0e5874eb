/*
 * Lists the layouts of packed text columns, each with its tables, columns and pattern and, for
 * some, a condition on Eidos. One column can occur in several entries, as YLIKO1 does, because its
 * layout depends on the kind of row.
 */
#include "accessories/packed_columns.h"

#include "core/material_line.h"

namespace lumivar {

using namespace patterns;

PackedLayouts AccessoryPackedColumns() {
  const QString id = Digits(5);
  const QString line_end = MaterialLineEnd();
  const QString codes = MaterialCodes();
  const QString line = PackedMaterialLine();
  const QString structure_line = Digits(32) + "@DOMI#@{12}" + codes + line_end;
  // The look-ahead fixes the 0 or 1 at character 51, so ids and fill together take exactly 50
  // characters: three ids use 15 and are followed by 35 "@".
  const QString rolling_start = "(?=.{50}[01]@{19})" + AnyNumberOf(id) + "(?:@{5})*[01]@{19}";
  const QString structural = "Eidos in (42, 43)";
  const QString rolling = "Eidos between 81 and 84";

  // clang-format off
  return {
    {{"DIAFORA", "YlikaProsf"}, Numbered("YLIKO", 1, 8), line},
    {{"DIAFORA", "YlikaProsf"}, {"ETAIRIESPRO"}, Flags(99)},
    {{"DIAFORA"}, {"YLIKO1", "YLIKO2"}, structure_line, structural},
    {{"DIAFORA"}, {"Text3"}, AnyNumberOf(Digits(2)), structural},
    {{"DIAFORA"}, {"YLIKO1"}, rolling_start + Digits(6) + "0[01]@{12}" + line_end, rolling},
    {{"DIAFORA"}, {"YLIKO2"}, rolling_start + Text(20) + line_end, rolling},
    {{"DIAFORA"}, {"YLIKO8"}, "[01]@{49}" + codes + line_end},
    {{"DIAFORA"}, {"YLIKO9"}, Either("1{21}", '0' + Flags(20))},
    {{"YlikaProsf"}, {"KATASKEVES"}, Flags(24)},
    {{"M_GenExa"}, {"Eos12LB", "Eos12RB"}, Slots(16, Decimal(3, 1))},
    {{"M_GenExa"}, {"Eos12LC"}, Slots(2, Decimal(3, 1))},
  };
  // clang-format on
}

}  // namespace lumivar
