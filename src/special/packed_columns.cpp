#include "special/packed_columns.h"

namespace lumivar {

using namespace patterns;

PackedLayouts SpecialPackedColumns() {
  // A delivered machine holds empty texts until it is first applied.
  const auto or_empty = [](const QString& pattern) { return Either(pattern, ""); };

  // clang-format off
  return {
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
