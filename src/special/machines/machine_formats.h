#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The packed texts of a cutting machine's row in `Machines`, all of flags and digits.

namespace lumivar {

/// `PRO6` has a flag for each of the first so many machines of the list.
constexpr int kListedMachines = 21;

/// `OlaStinLista4`: whether each of the four lists of profile kinds is taken whole. An empty text
/// takes all four.
QString PackWholeListFlags(const std::array<bool, 4>& whole);
std::array<bool, 4> UnpackWholeListFlags(const QString& packed);

/// `PRO1` to `PRO4`: one flag for each entry of the list, no more. An empty text ticks every entry.
QString PackKindFlags(const std::vector<bool>& ticked);
std::vector<bool> UnpackKindFlags(const QString& packed, int entries);

/// `PRO6`: the machines of the list that this one works with. A machine that the list lacks counts
/// as ticked; 30 characters in all.
QString PackMachineFlags(const std::vector<bool>& ticked);
std::array<bool, kListedMachines> UnpackMachineFlags(const QString& packed);

/// `PRO9`, reverse the optimisation.
QString PackReverseFlag(bool reverse);
bool UnpackReverseFlag(const QString& packed);

/// `PRO5`, 30 characters.
struct MachineOptions {
  /// Largest waste, shortest offcut, and two values for the cutting file; 0 to 9999 each.
  std::array<int, 4> values = {};
  bool right = false;  ///< the direction; left otherwise
  /// "$SX", "+S1", 45-90 as 90-45, all corners above 90 degrees.
  std::array<bool, 4> flags = {};

  bool operator==(const MachineOptions&) const = default;
};

/// Refuses a value outside 0 to 9999, naming it by `names`.
QString PackMachineOptions(const MachineOptions& options, const QStringList& names);
/// A text shorter than 30 characters reads as all zeros: left, and nothing set.
MachineOptions UnpackMachineOptions(const QString& packed);

}  // namespace lumivar
