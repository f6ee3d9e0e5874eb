#include "louvred_shutters/packed_columns.h"

namespace lumivar {

using namespace patterns;

PackedLayouts LouvredShutterPackedColumns() {
  return {
      // The screen sets the first flag only; the other nineteen characters are kept as delivered.
      {{"Pantzouria"}, {"Ptext1"}, "[01]" + Digits(19)},
      // Three digits of pieces for each of the five louvred-shutter types.
      {{"Pantz_Exartimata", "Pantz_Maskoula"}, {"Domika"}, Slots(5, Digits(3))},
      {{"Pantz_Maskoula"}, {"Text01"}, Slots(5, Digits(2))},
      {{"Pantz_Maskoula"}, {"LAMPAS"}, Flags(7)},
      {{"Pantz_Gemismata"}, {"seires"}, Flags(40)},
  };
}

}  // namespace lumivar
