#pragma once

#include <QString>
#include <vector>

namespace lumivar {

/// The pieces of an item that each construction type takes, three digits each, type 1 first: the
/// louvred shutters have five types, the nets more.
using TypeQuantities = std::vector<int>;

/// Refuses a quantity outside 0 to 999, naming `field`.
QString PackTypeQuantities(const TypeQuantities& quantities, const QString& field = "~Temaxia");
/// A group that is missing, or holds no number, reads as 0; one cut short by the end of the text as
/// the number that its digits make.
TypeQuantities UnpackTypeQuantities(const QString& packed, int types);

}  // namespace lumivar
