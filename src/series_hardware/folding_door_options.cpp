/*
 * Reads and rewrites single positions in fixed-width texts: one option digit and two three-digit
 * values for each of 40 series, and a line of two-digit sash values in a file for each company and
 * series. The With methods return a new text and leave stored as it was, so the caller decides
 * when it is saved. Series count from 1, as the positions given to Mid do.
 */
#include "series_hardware/folding_door_options.h"

#include <QDir>

#include "core/program_state.h"
#include "platform/system/files.h"
#include "platform/values/number.h"
#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kOptionLength = 50;
constexpr int kValuesLength = 250;
constexpr int kSeries = 40;
constexpr int kGroup = 3;
constexpr int kTail = 10;

/// "125" for 12.5: the mask "00.0" without its decimal separator.
QString ValueGroup(double value, const QString& field) {
  const QString masked = SlotWriter().Number(value, "00.0", field).Packed();
  return masked.left(2) + masked.right(1);
}

double GroupValue(const QString& group) { return ParseNumber(group).value_or(0) / 10; }

QString Replaced(QString text, int position, const QString& part) {
  return Left(text, position - 1) + part + Mid(text, position + Len(part));
}

}  // namespace

FoldingOptionDigits FoldingOptionDigits::Read(const QString& field) {
  // A field that is too short, an empty one included, is replaced as a whole by zeros and a tail,
  // so each series then has option 0.
  if (Len(field) < kOptionLength) return {QString(kSeries, '0') + "XXXXXYYYYY"};
  return {field};
}

std::optional<int> FoldingOptionDigits::Option(int series) const {
  const QString digit = Mid(stored, series, 1);
  if (digit < "0" || digit > "2") return std::nullopt;
  return digit.toInt();
}

QString FoldingOptionDigits::With(int series, int option) const {
  // Read accepts more than 50 characters, so the result is cut here.
  return Left(Replaced(stored, series, QString::number(option)), kOptionLength);
}

FoldingDimensionValues FoldingDimensionValues::Read(const QString& field) {
  if (Len(field) < kValuesLength) return {QString(kSeries * kGroup * 2, '0') + "ZZZZZYYYYY"};
  return {field};
}

// Series 5 takes characters 13 to 15, as 3 * 5 - 2 is 13; its B lies 120 characters further on, at
// 133 to 135.
double FoldingDimensionValues::A(int series) const {
  return GroupValue(Mid(stored, kGroup * series - 2, kGroup));
}

double FoldingDimensionValues::B(int series) const {
  return GroupValue(Mid(stored, kSeries * kGroup + kGroup * series - 2, kGroup));
}

QString FoldingDimensionValues::With(int series, double a, double b, const QString& a_field,
                                     const QString& b_field) const {
  // Each half is edited by itself, so one offset serves for both a and b.
  constexpr int kPart = kSeries * kGroup;
  const QString a_part = Replaced(Left(stored, kPart), kGroup * series - 2, ValueGroup(a, a_field));
  const QString b_part =
      Replaced(Mid(stored, kPart + 1, kPart), kGroup * series - 2, ValueGroup(b, b_field));
  return a_part + b_part + Right(stored, kTail);
}

QString SashValuesFile(int company, int series) {
  return DatabaseFolder() + "/ini/fs" + Format(company, "00") + Format(series, "00") + ".ini";
}

std::optional<std::array<std::optional<int>, kSashValues>> ReadSashValues(int company, int series) {
  const QString path = SashValuesFile(company, series);
  if (!FileExists(path)) return std::nullopt;
  SlotReader line(ReadTextLines(path).value(0));
  std::array<std::optional<int>, kSashValues> values;
  for (std::optional<int>& value : values) {
    // Values past the end of the line stay none, while two characters that are no number count as
    // 0.
    if (line.Remaining() < 2) break;
    const std::optional<double> number = line.TryNumber("00");
    value = number ? RoundToEven(*number) : std::nullopt;
    if (!value) value = 0;
  }
  return values;
}

QString PackSashValues(const SashValues& values, const std::array<QString, kSashValues>& fields) {
  SlotWriter line;
  for (int index = 0; index < kSashValues; ++index) line.Number(values[index], "00", fields[index]);
  return line.Packed();
}

void WriteSashValues(int company, int series, const QString& line, bool all_zero) {
  const QString path = SashValuesFile(company, series);
  // The screen shows a missing file as zeros, so none is needed for them; an existing file must be
  // overwritten or its old values would be read again.
  if (all_zero && !FileExists(path)) return;
  QDir().mkpath(ResolvePath(DatabaseFolder() + "/ini"));
  WriteTextLines(ResolvePath(path), {line});
}

}  // namespace lumivar
