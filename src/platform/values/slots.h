#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// Packed texts are runs of fixed-width slots. Every packed format is written with SlotWriter and
// read with SlotReader, so no slot can grow and shift the ones after it.

namespace lumivar {

/// Builds a packed text. A value that does not fit is refused with an Error naming `field`, which
/// is a caption or a translation key marked with "~".
class SlotWriter {
 public:
  /// The trimmed text, filled up on the right.
  SlotWriter& Text(const QString& text, int width, const QString& field, QChar fill = '@');
  /// A number by a mask such as "000" or "00.0".
  SlotWriter& Number(double number, std::string_view mask, const QString& field);
  SlotWriter& Number(float number, std::string_view mask, const QString& field);
  SlotWriter& Number(int number, std::string_view mask, const QString& field);
  /// As Number, but a negative number may use the first place for its sign: -5 is "-05" in "000".
  SlotWriter& SignedNumber(double number, std::string_view mask, const QString& field);
  /// "1" or "0".
  SlotWriter& Flag(bool flag);
  /// Characters as they stand: a separator, or a part that is already packed.
  SlotWriter& Literal(const QString& characters);

  const QString& Packed() const { return packed_; }

 private:
  QString packed_;
};

/// Reads a packed text from left to right. Reading never fails: a slot beyond the end, or one that
/// holds no number, gives an empty text, 0 or false.
class SlotReader {
 public:
  explicit SlotReader(const QString& packed) : packed_(packed.toStdU32String()) {}

  int Remaining() const { return static_cast<int>(packed_.size() - next_); }

  /// The next characters as they stand.
  QString Raw(int width);
  /// The next slot trimmed and without any `fill`.
  QString Text(int width, QChar fill = '@');
  /// The next slot, as wide as `mask`, as a number.
  std::optional<double> TryNumber(std::string_view mask);
  double Number(std::string_view mask) { return TryNumber(mask).value_or(0); }
  int Integer(std::string_view mask);
  /// Whether the next character is "1".
  bool Flag() { return Raw(1) == u'1'; }
  void Skip(int width);

 private:
  std::u32string packed_;
  size_t next_ = 0;
};

}  // namespace lumivar
