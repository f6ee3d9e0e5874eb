#include "rolling_shutters/packed_columns.h"

namespace lumivar {

using namespace patterns;

PackedLayouts RollingShutterPackedColumns() {
  return {
      {{"R_Ylika"}, {"seires"}, Flags(20)},
  };
}

}  // namespace lumivar
