#pragma once

#include <QString>
#include <vector>

// Changes to many accessories, each made to all of them or to none.

namespace lumivar {

void DeleteAccessories(const std::vector<int>& ids);
/// Passes over one that another user has deleted.
void SetInAccessories(const std::vector<int>& ids, const QString& column, int value);

}  // namespace lumivar
