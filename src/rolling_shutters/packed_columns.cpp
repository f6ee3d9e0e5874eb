#include "rolling_shutters/packed_columns.h"

namespace lumivar {

using namespace patterns;

PackedLayouts RollingShutterPackedColumns() {
  // An extra accessory: its pieces, then the accessory's ID. The screens write up to 9 pieces, and
  // write back the two digits of a larger count that they found.
  const QString extra_accessory = Digits(2) + '-' + Digits(6) + 'A';
  return {
      {{"R_Ylika", "R_Koutia"}, {"seires"}, Flags(20)},
      {{"R_Ylika"}, {"ΕΧΑΡΤΙΜΑΤΑ"}, AnyNumberOf(extra_accessory)},
      {{"R_Koutia"}, {"ExKoutiKinisis"}, AnyNumberOf(extra_accessory)},
  };
}

}  // namespace lumivar
