#pragma once

#include <QString>
#include <array>

#include "core/material_line.h"

// The packed columns of a guide rail (`Odigoi`).

namespace lumivar {

/// A guide rail has twelve length classes; each packed column holds one item line for each.
constexpr int kLengthClasses = 12;
using LengthClasses = std::array<int, kLengthClasses>;
using GuideLines = std::array<MaterialLine, kLengthClasses>;
/// One flag for each entry of the compatibility list of a tilt-and-slide guide.
using GuideCompatibility = std::array<bool, kLengthClasses>;

/// `Eos12`: each length as "0000". A class that is missing or no number is 0.
LengthClasses UnpackLengthClasses(const QString& packed);
/// A length that is negative or above 9999 is refused, naming its field.
QString PackLengthClasses(const LengthClasses& lengths,
                          const std::array<QString, kLengthClasses>& fields);

/// Twelve item lines one after the other; a line that is missing or cut short is empty.
GuideLines UnpackGuideLines(const QString& packed);
/// A price that does not fit is refused, naming the field of its line.
QString PackGuideLines(const GuideLines& lines,
                       const std::array<QString, kLengthClasses>& price_fields);

/// `ExeiVW`: "1" or "0" for each entry. An empty text has every flag on; a shorter one has those
/// beyond its end off.
GuideCompatibility UnpackGuideCompatibility(const QString& packed);
QString PackGuideCompatibility(const GuideCompatibility& flags);

}  // namespace lumivar
