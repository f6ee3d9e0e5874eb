#pragma once

#include <QString>
#include <array>
#include <functional>

namespace lumivar {

/// The quantities of a structural accessory set (`M_GenExa`): one for each kind of construction
/// (see construction_pictures.h), for windows and for doors.
struct StructureSetQuantities {
  static constexpr int kColumns = 17;
  enum Row { kWindows, kDoors };

  double& At(Row row, int column) { return rows.at(row).at(column - 1); }
  double At(Row row, int column) const { return rows.at(row).at(column - 1); }

  std::array<std::array<double, kColumns>, 2> rows = {};
};

/// As they are stored, each quantity as "000.0".
struct PackedStructureSet {
  QString windows;      ///< `Eos12LB`: columns 1 to 16
  QString doors;        ///< `Eos12RB`: columns 1 to 16
  QString last_column;  ///< `Eos12LC`: column 17 of the windows, then of the doors
};

/// A quantity outside 0 to 999,9 is refused under the name that `name_of` gives it.
PackedStructureSet PackStructureSet(
    const StructureSetQuantities& quantities,
    const std::function<QString(StructureSetQuantities::Row row, int column)>& name_of);

/// What is missing or no number is 0.
StructureSetQuantities UnpackStructureSet(const PackedStructureSet& packed);

}  // namespace lumivar
