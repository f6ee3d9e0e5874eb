#include "core/text_helpers.h"

#include "platform/values/text.h"

namespace lumivar {
namespace {

// Two places for each letter. The suite's other programs match codes by the same table, so its
// oddities (θ is "8", υ is "u" but Υ is "Y") must stay.
constexpr QStringView kGreek =
    u"Α Β Γ Δ Ε Ζ Η Θ Ι Κ Λ Μ Ν Ξ Ο Π Ρ Σ Τ Υ Φ Χ Ψ Ω "
    u"α β γ δ ε ζ η θ ι κ λ μ ν ξ ο π ρ σ τ υ φ χ ψ ω "
    u"ά έ ύ ό ί ώ ϋ ϊ ΐ ΰ ή ς";
constexpr QStringView kLatin =
    u"A B G D E Z H THI K L M N KSO P R S T Y F X PSW "
    u"a b g d e z h 8 i k l m n kso p r s t u f x psw "
    u"a e u o i w u i i u h s";

QString Transliterate(QChar letter) {
  const qsizetype place = letter == ' ' ? -1 : kGreek.indexOf(letter);
  return place < 0 ? QString(letter) : kLatin.mid(place, 2).trimmed().toString();
}

QString Without(const QString& text, QStringView dropped) {
  QString kept = text;
  kept.removeIf([&](QChar letter) { return dropped.contains(letter); });
  return kept;
}

}  // namespace

QString RemoveSpaces(const QString& text) { return Without(text, u" "); }

QString StripSeparators(const QString& text) { return Without(text, u"-./|() "); }

QString GreekToLatin(const QString& text) {
  QString latin;
  for (const QChar letter : text) latin += Transliterate(letter);
  return latin;
}

QString CodeFromText(const QString& text) {
  QString code = Without(text, uR"( .,-_/\+*()|')");
  for (QChar& letter : code) {
    // Codes 193 to 249 of the Greek code page; the accented letters outside them are kept.
    if (letter >= u'Α' && letter <= u'ω') letter = Transliterate(letter).front();
  }
  return UCase(code);
}

QString FolderOf(const QString& path) {
  const QString trimmed = Trim(path);
  return trimmed.left(std::max(trimmed.lastIndexOf('/'), trimmed.lastIndexOf('\\')) + 1);
}

}  // namespace lumivar
