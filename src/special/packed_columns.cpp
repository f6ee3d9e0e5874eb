/*
 * Returns the table that ties stored columns of VareosParam and Machines to the fixed text pattern
 * their values follow. Each entry names the tables, the columns that share one layout, and the
 * pattern, which is put together from the small pieces of `patterns`.
 */
#include "special/packed_columns.h"

namespace lumivar {

using namespace patterns;

PackedLayouts SpecialPackedColumns() {
  // A delivered machine holds empty texts until it is first applied.
  const auto or_empty = [](const QString& pattern) { return Either(pattern, ""); };

  const QString design_rows = Slots(8, Decimal(3, 1));
  // The minus takes the place of a leading digit, Decimal(2, 1) against Decimal(3, 1), so a
  // negative value fills its slot to the same width.
  const QString signed_rows = Slots(8, Either(Decimal(3, 1), '-' + Decimal(2, 1)));

  // clang-format off
  return {
    {{"VareosParam"}, {"GenParVar"}, AnyNumberOf(Digits(5) + Flags(2) + "@{23}")},
    {{"VareosParam"}, {"TzamiaEos"}, Digits(14) + "0{6}"},
    {{"VareosParam"}, {"PareToPix"}, Digits(35) + "0{15}"},
    {{"VareosParam"}, {"AfairYalosis1"}, signed_rows},
    {{"VareosParam"}, {"AfairYalosis2", "AfairPatouras"}, design_rows},
    {{"VareosParam"}, {"Ptext1", "Ptext2"}, design_rows + Digits(8) + "00"},
    {{"VareosParam"}, {"Ptext3"}, design_rows + "0{10}"},

    {{"Machines"}, {"OlaStinLista4"}, or_empty(Flags(4))},
    {{"Machines"}, {"PRO1"}, or_empty(Flags(13))},
    {{"Machines"}, {"PRO2"}, or_empty(Flags(10))},
    {{"Machines"}, {"PRO3"}, or_empty(Flags(6))},
    {{"Machines"}, {"PRO4"}, or_empty(Flags(4))},
    {{"Machines"}, {"PRO5"}, or_empty(Digits(16) + Flags(5) + "0{9}")},
    {{"Machines"}, {"PRO6"}, or_empty(Flags(21) + "0{9}")},
    {{"Machines"}, {"PRO9"}, or_empty(Flags(1))},
  };
  // clang-format on
}

}  // namespace lumivar
