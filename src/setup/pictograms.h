#pragma once

#include <QString>

namespace lumivar {

/// Draws the pictograms of the construction types into the data folder, where the screens read
/// them. A picture that is there already is kept: the user may have drawn his own.
void WritePictograms(const QString& data_folder);

}  // namespace lumivar
