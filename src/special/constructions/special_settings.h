#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The packed texts of `VareosParam`, the settings of the special constructions for one series of
// one profile company. Designs are known here by their place in the list of designs, from 0.

namespace lumivar {

/// The settings row of a company and series.
constexpr int SpecialSettingsId(int company, int series) { return (company - 1) * 40 + series; }

/// One design's block of `GenParVar`, 30 characters.
struct DesignBlock {
  int position = 0;
  int sash_entry = 0;  ///< the number of sashes minus one, 0 to 5
  bool net = false;
  bool louvred_shutter = false;

  bool operator==(const DesignBlock&) const = default;
};

/// The design's block, if the text has one. A sash entry or flag that cannot be read is 0.
std::optional<DesignBlock> FindDesignBlock(const QString& blocks, int position);
/// Replaces the design's block where it stands, or adds it after the others. Refuses a place above
/// 999, which its key cannot hold.
QString PutDesignBlock(const QString& blocks, const DesignBlock& block);

constexpr int kGlassRanges = 7;
/// `TzamiaEos`: where each glass range ends, 0 to 99. A short text reads as all 0.
QString PackGlassRangeEnds(const std::array<int, kGlassRanges>& ends, const QString& field);
std::array<int, kGlassRanges> UnpackGlassRangeEnds(const QString& packed);
/// `PareToPix`: the `PROFIL`.`ID` of each range's glazing bead, 0 for none.
QString PackGlassRangeBeads(const std::array<int, kGlassRanges>& beads, const QString& field);
std::array<int, kGlassRanges> UnpackGlassRangeBeads(const QString& packed);

/// A value for each of the first eight designs, "000.0" each.
constexpr int kDesignRows = 8;
using DesignRowValues = std::array<double, kDesignRows>;
/// A digit for each of them, 1 to 9; 0 or what is no digit reads as 1.
using DesignRowDigits = std::array<int, kDesignRows>;

/// `AfairYalosis1`, `AfairYalosis2` and `AfairPatouras`, 40 characters. Only the first of them may
/// hold deductions below 0, down to -99,9.
QString PackDesignRows(const DesignRowValues& values, bool signed_values, const QStringList& names);
DesignRowValues UnpackDesignRows(const QString& packed);
/// `Ptext1` and `Ptext2`: the values, then the digits, then "00".
QString PackDesignRowsAndDigits(const DesignRowValues& values, const DesignRowDigits& digits,
                                const QStringList& names, const QStringList& digit_names);
std::pair<DesignRowValues, DesignRowDigits> UnpackDesignRowsAndDigits(const QString& packed);
/// `Ptext3`: the values, then ten "0".
QString PackDesignCharges(const DesignRowValues& values, const QStringList& names);
DesignRowValues UnpackDesignCharges(const QString& packed);

}  // namespace lumivar
