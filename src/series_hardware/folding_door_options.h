#pragma once

#include <QString>
#include <array>
#include <optional>

// The folding-door options of a profile company's 40 series, and the sash values of one series.

namespace lumivar {

/// `PROM_ROL`.`Etairia`: the option of each series as the index of its option button, then a tail
/// of ten characters that is kept.
struct FoldingOptionDigits {
  QString stored;  ///< 50 characters

  static FoldingOptionDigits Read(const QString& field);
  /// None for a character that names no option.
  std::optional<int> Option(int series) const;
  /// Always 50 characters.
  QString With(int series, int option) const;
};

/// `PROM_ROL`.`DataEt`: the values a and b of each series, as whole part and tenths in three
/// digits, then a tail of ten characters that is kept.
struct FoldingDimensionValues {
  QString stored;  ///< 250 characters or more

  static FoldingDimensionValues Read(const QString& field);
  double A(int series) const;
  double B(int series) const;
  /// A value that is negative or of 100 or more is refused, naming `a_field` or `b_field`.
  QString With(int series, double a, double b, const QString& a_field,
               const QString& b_field) const;
};

/// The 58 values of the eleven sash groupings, two digits each.
constexpr int kSashValues = 58;
using SashValues = std::array<int, kSashValues>;

/// "fs", the company and the series as "00", and ".ini", in the folder "ini" of the database
/// folder.
QString SashValuesFile(int company, int series);
/// None when there is no such file; a value beyond the end of its line is none too.
std::optional<std::array<std::optional<int>, kSashValues>> ReadSashValues(int company, int series);
/// The line of 116 digits. A value that is negative or above 99 is refused, naming its field.
QString PackSashValues(const SashValues& values, const std::array<QString, kSashValues>& fields);
/// Writes the line, making the folder if need be. Values that are all 0 make no new file, but
/// replace the values of one that is there.
void WriteSashValues(int company, int series, const QString& line, bool all_zero);

}  // namespace lumivar
