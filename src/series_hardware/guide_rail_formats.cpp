/*
 * Converts guide-rail columns between packed text and arrays with one element per length class;
 * each unpacking function and its packing counterpart must keep the same order and widths, since
 * position alone ties a value to its class.
 */
#include "series_hardware/guide_rail_formats.h"

#include "platform/values/slots.h"
#include "platform/values/text.h"

namespace lumivar {

LengthClasses UnpackLengthClasses(const QString& packed) {
  SlotReader slots(packed);
  LengthClasses lengths{};
  // Each call moves on by four digits, so the second class is read from characters 5 to 8.
  for (int& length : lengths) length = slots.Integer("0000");
  return lengths;
}

QString PackLengthClasses(const LengthClasses& lengths,
                          const std::array<QString, kLengthClasses>& fields) {
  SlotWriter slots;
  for (int index = 0; index < kLengthClasses; ++index) {
    slots.Number(lengths[index], "0000", fields[index]);
  }
  return slots.Packed();
}

GuideLines UnpackGuideLines(const QString& packed) {
  GuideLines lines;
  for (int index = 0; index < kLengthClasses; ++index) {
    // Mid counts from 1, so index 0 starts at character 1 and index 1 at kLength + 1.
    lines[index] =
        UnpackMaterialLine(Mid(packed, MaterialLine::kLength * index + 1, MaterialLine::kLength));
  }
  return lines;
}

QString PackGuideLines(const GuideLines& lines,
                       const std::array<QString, kLengthClasses>& price_fields) {
  QString packed;
  for (int index = 0; index < kLengthClasses; ++index) {
    packed += PackMaterialLine(lines[index], {.price = price_fields[index]});
  }
  return packed;
}

GuideCompatibility UnpackGuideCompatibility(const QString& packed) {
  // An empty column means compatible with every class; a text that is merely too short gives false
  // for the classes it does not reach.
  const QString flags = packed.isEmpty() ? QString(kLengthClasses, '1') : packed;
  GuideCompatibility compatible{};
  for (int index = 0; index < kLengthClasses; ++index) {
    compatible[index] = Mid(flags, index + 1, 1) == "1";
  }
  return compatible;
}

QString PackGuideCompatibility(const GuideCompatibility& flags) {
  SlotWriter slots;
  for (const bool flag : flags) slots.Flag(flag);
  return slots.Packed();
}

}  // namespace lumivar
