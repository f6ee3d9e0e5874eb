#pragma once

#include <QString>

// Normalisers for comparing codes that people type in different ways.

namespace lumivar {

QString RemoveSpaces(const QString& text);

/// Without "-", ".", "/", "|", "(", ")" and blanks.
QString StripSeparators(const QString& text);

/// Each Greek letter as one or two Latin ones; capitals with an accent stay.
QString GreekToLatin(const QString& text);

/// An upper-case search code: no blanks or punctuation, and for most Greek letters the first
/// letter of the transliteration.
QString CodeFromText(const QString& text);

/// The trimmed path up to and including its last slash or backslash; empty when it has none.
QString FolderOf(const QString& path);

}  // namespace lumivar
