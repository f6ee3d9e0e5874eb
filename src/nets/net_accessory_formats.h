#pragma once

#include <QString>
#include <vector>

#include "louvred_shutters/type_quantities.h"
#include "platform/values/value.h"

// The packed columns of a net accessory (`Sites_Ex`).

namespace lumivar {

/// An accessory's pieces for each construction type, 1 to 11.
constexpr int kNetAccessoryTypes = 11;

/// `Domika`: the pieces of types 1 to 10. Type 11 is `num3`, a column of its own.
QString PackDomika(const TypeQuantities& pieces);
/// The eleven, from both columns. A missing group of `Domika` reads 0; `num3` is always type 11.
TypeQuantities UnpackNetPieces(const QString& domika, const Value& num3);

/// `KoutiIN`: the box profiles that the accessory goes with, "00000" each. An `ID` above 99999 is
/// refused.
QString PackBoxIds(const std::vector<int>& ids);
/// A last group of three or four characters counts; one that is no number names no box.
std::vector<int> UnpackBoxIds(const QString& packed);

}  // namespace lumivar
