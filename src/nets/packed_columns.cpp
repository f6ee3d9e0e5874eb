/*
 * Declares the digit layouts of the two packed `Sites_Ex` columns.
 */
#include "nets/packed_columns.h"

namespace lumivar {

using namespace patterns;

PackedLayouts NetPackedColumns() {
  return {
      {{"Sites_Ex"}, {"Domika"}, Digits(30)},
      {{"Sites_Ex"}, {"KoutiIN"}, AnyNumberOf(Digits(5))},
  };
}

}  // namespace lumivar
