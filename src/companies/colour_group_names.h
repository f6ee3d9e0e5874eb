#pragma once

#include <QString>
#include <array>

namespace lumivar {

constexpr int kColourGroups = 10;
constexpr int kColourGroupNameWidth = 20;

/// The names of a company's colour groups, kept in its field `OmadesColor`. A colour's `MyCOmada`
/// is an index into them.
using ColourGroupNames = std::array<QString, kColourGroups>;

/// "White" and "Coloured" in the user's language, and eight groups without a name.
ColourGroupNames DefaultColourGroupNames();

/// Always all ten slots, 200 characters; a name that does not fit is refused.
QString PackColourGroupNames(const ColourGroupNames& names);

/// A text of fewer than 150 characters counts as absent.
bool HasColourGroupNames(const QString& packed);

/// The default names when there are none.
ColourGroupNames UnpackColourGroupNames(const QString& packed);

}  // namespace lumivar
