#include "platform/values/packed_layout.h"

#include <QHash>
#include <QRegularExpression>

namespace lumivar {

bool PackedLayout::Fits(const QString& text) const {
  // Compiling the longer patterns costs more than matching, and the same ones are asked for often.
  thread_local QHash<QString, QRegularExpression> compiled;
  auto found = compiled.constFind(pattern);
  if (found == compiled.cend()) {
    found = compiled.insert(pattern,
                            QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                                               QRegularExpression::DotMatchesEverythingOption));
  }
  return found->match(text).hasMatch();
}

namespace patterns {

QString Digits(int count) { return QString("[0-9]{%1}").arg(count); }
QString Flags(int count) { return QString("[01]{%1}").arg(count); }
QString Decimal(int whole, int decimals) { return Digits(whole) + ',' + Digits(decimals); }
QString Text(int width) { return QString("[^ ].{%1}[^ ]").arg(width - 2); }
QString Either(const QString& one, const QString& other) { return "(?:" + one + '|' + other + ')'; }
QString AnyNumberOf(const QString& slot) { return "(?:" + slot + ")*"; }
QString Slots(int count, const QString& slot) { return QString("(?:%1){%2}").arg(slot).arg(count); }

QString LongRun(int length, const QString& slot) {
  return QString("(?=.{%1}\\z)").arg(length) + AnyNumberOf(slot);
}

QStringList Numbered(const QString& stem, int first, int last) {
  QStringList names;
  for (int number = first; number <= last; ++number) names << stem + QString::number(number);
  return names;
}

}  // namespace patterns
}  // namespace lumivar
