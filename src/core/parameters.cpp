/*
 * Looks up a parameter by table and ID in the resource database, with -1 standing for whatever is
 * not found.
 */
#include "core/parameters.h"

#include "core/program_state.h"

namespace lumivar {

const char* ParameterTableName(ParameterTable table) {
  constexpr std::array kNames = {"pm_boolean",   "pm_integer",    "pm_single",
                                 "pm_keimeno20", "pm_keimeno250", "pm_ypomnima"};
  // Selectors count from 1 and the array from 0, so kInteger, 2, gives entry 1, "pm_integer".
  const int index = static_cast<int>(table) - 1;
  return index >= 0 && index < std::ssize(kNames) ? kNames[index] : nullptr;
}

Value ReadParameter(int id, ParameterTable table) {
  constexpr int kValuePosition = 1;
  const char* name = ParameterTableName(table);
  if (!name || id <= 0) return -1;
  const std::optional<Record> row = ResourceConnection().Find(name, id);
  return row && row->ColumnCount() > kValuePosition ? (*row)[kValuePosition] : Value(-1);
}

}  // namespace lumivar
