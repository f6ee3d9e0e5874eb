#pragma once

#include <QString>
#include <array>

// The packed columns of a louvred-shutter hinge (`Pantz_Maskoula`).

namespace lumivar {

/// `LAMPAS`: whether the hinge is for each lampas type that its company names, the first named one
/// first. The names are counted without the empty slots between them.
using LampasMask = std::array<bool, 7>;
QString PackLampasMask(const LampasMask& mask);
/// A text shorter than two characters reads as every type; a position beyond the end as none.
LampasMask UnpackLampasMask(const QString& packed);

/// `Text01`: five values of two digits.
using HingeValues = std::array<int, 5>;
/// Refuses a value outside 0 to 99, naming `fields[k]` for value k.
QString PackHingeValues(const HingeValues& values, const std::array<QString, 5>& fields);
/// A text shorter than six characters reads as no values, a value that is missing or no number
/// as 0.
HingeValues UnpackHingeValues(const QString& packed);

}  // namespace lumivar
