#pragma once

#include <QStringList>

namespace lumivar {
class TextBox;
}

// The 50 glazing types of table `Ntizes`, by which glasses are classified. Their number is their
// `ID`; only their names change.

namespace lumivar {

constexpr char kGlazingTypeTable[] = "Ntizes";

/// What an unnamed type is called, in every language; never stored.
QString DefaultGlazingTypeName(int type);

/// The names of types 1 to 50, each from the row whose `ID` is its number.
QStringList LoadGlazingTypeNames();

/// Stores the box's trimmed text, which may be empty.
void RenameGlazingType(int type, const TextBox& name);

}  // namespace lumivar
