#include "glazing/packed_columns.h"

namespace lumivar {

using namespace patterns;

PackedLayouts GlazingPackedColumns() {
  return {
      {{"TZAMIA"}, {"SeKatig"}, Flags(50)},
      // GlassOpticalValues: three free texts of 5, each filled up with blanks, so a blank may
      // stand anywhere.
      {{"TZAMIA"}, {"tmpStriTZM1"}, ".{15}"},
  };
}

}  // namespace lumivar
