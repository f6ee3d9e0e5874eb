#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "excel_import/price_list.h"

namespace lumivar {

/// What a run over the mechanism list changes.
enum class MechanismChange { kPrices, kDescriptions, kStoreCodes };

/// A row of the mechanism list that opened the import.
struct ListedMechanism {
  int id = 0;
  QString code;  // as the list loaded it
  /// The cells that a run marks, by column: 1 name, 2 code, 3 price.
  std::map<int, QString> cells;
};

/// A line of the price list that a listed mechanism takes.
struct MechanismMatch {
  int row = 0;   // in the list, from 1
  int line = 0;  // in the price list, from 1
  int id = 0;
  std::optional<float> price;
  std::optional<QString> name;
  std::optional<QString> store;
};

/// The grid columns of the mechanism lists that a run marks.
enum MechanismListColumn { kListedName = 1, kListedCode = 2, kListedPrice = 3 };

/// Pairs each line with the listed mechanisms whose code is the same once separators and blanks are
/// taken out, case counting, in the order of the lines and then of the list, and marks the cells
/// of `listed` as it goes. A price finds a mechanism only once, and so does a non-empty store code;
/// every line of a code gives its description. An empty description or store code changes none.
std::vector<MechanismMatch> MatchMechanisms(const std::vector<PriceLine>& lines,
                                            std::vector<ListedMechanism>& listed,
                                            MechanismChange change);

}  // namespace lumivar
