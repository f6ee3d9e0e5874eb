#pragma once

#include <QString>

// Padding for single texts. These never cut and never refuse, so a whole packed format is written
// with SlotWriter (platform/values/slots.h) instead.

namespace lumivar {

/// The trimmed text, filled up to `width` on the right or on the left.
QString PadText(const QString& text, int width, const QString& fill, bool pad_right);
QString PadAt(const QString& text, int width);
QString PadCaret(const QString& text, int width);

/// The trimmed text without any "@", or any "^". A variable that is passed is left trimmed.
QString StripAt(QString& text);
QString StripCaret(QString& text);
QString StripAt(const QString& text);
QString StripCaret(const QString& text);

/// The trimmed text that the user typed for a slot filled up with "@". An "@" in it is refused,
/// naming `field`: the readers drop the fill, and with it the text's own "@", so the text would
/// come back without it.
QString RequireNoFillAt(const QString& text, const QString& field);

/// A typed number with its points made commas; "0" for an empty text. Checks nothing.
QString ToDecimalComma(const QString& text);

}  // namespace lumivar
