/*
 * Pads single texts with a fill character, strips the fill again, and tidies typed text before it
 * is stored.
 */
#include "core/packed_text.h"

#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {

QString PadText(const QString& text, int width, const QString& fill, bool pad_right) {
  const QString trimmed = Trim(text);
  // A text longer than `width` gives a negative count, for which repeated() returns an empty
  // string, so the text stays whole.
  const QString padding = fill.repeated(width - Len(trimmed));
  return pad_right ? trimmed + padding : padding + trimmed;
}

QString PadAt(const QString& text, int width) { return PadText(text, width, "@", true); }
QString PadCaret(const QString& text, int width) { return PadText(text, width, "^", true); }

// The cast selects the const overload; without it this function would call itself endlessly.
QString StripAt(QString& text) { return StripAt(std::as_const(text = Trim(text))); }
QString StripCaret(QString& text) { return StripCaret(std::as_const(text = Trim(text))); }
QString StripAt(const QString& text) { return Trim(text).remove('@'); }
QString StripCaret(const QString& text) { return Trim(text).remove('^'); }

QString RequireNoFillAt(const QString& text, const QString& field) {
  const QString trimmed = Trim(text);
  if (trimmed.contains(u'@')) {
    throw Error("The field «%1» cannot hold «@», which fills up the texts where it is stored.",
                {field});
  }
  return trimmed;
}

QString ToDecimalComma(const QString& text) {
  QString number = Trim(text);
  // With both signs present the points go first: "1.234,5" becomes "1234,5", while "12.5" becomes
  // "12,5" and ",5" becomes "0,5".
  if (number.contains(',') && ParseNumber(number)) number.remove('.');  // they group thousands
  number.replace('.', ',');
  if (number.isEmpty() || number.startsWith(',')) number.prepend('0');
  return number == "0," ? "0" : number;
}

}  // namespace lumivar
