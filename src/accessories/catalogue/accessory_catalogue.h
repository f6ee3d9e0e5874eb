#pragma once

#include <vector>

#include "accessories/accessory_category.h"
#include "platform/database/query.h"

namespace lumivar {

class ComboBox;

/// Which accessories the catalogue screen is opened for. Each has its own menu button.
enum class AccessoryCatalogue { kProfiles, kStructures, kRollingShutters, kNets, kWithoutCompany };

/// The categories that the user chooses among, show-all aside. The nets have no choice.
std::vector<AccessoryCategory> OfferedCategories(AccessoryCatalogue catalogue);
AccessoryCategory StartingCategory(AccessoryCatalogue catalogue);
bool OffersShowAll(AccessoryCatalogue catalogue);

/// Offers the catalogue's supplier companies, each with its `ID` as data. Selects none.
void FillSupplierList(ComboBox& list, AccessoryCatalogue catalogue);

/// A supplier's accessories of one category, or of all, by code.
Query AccessoriesOf(int supplier, AccessoryCategory category);

}  // namespace lumivar
