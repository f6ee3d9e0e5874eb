/*
 * Works out whether a number format means a date, a time or both, and writes a day count as text
 * to match. DateKindOf scans a format string and BuiltInDateKind classifies a format number;
 * either gives the DateKind that DateText takes along with the count. The functions share no
 * state.
 */
#include "excel_import/date_formats.h"

#include <QDate>
#include <cmath>

namespace lumivar {
namespace {

constexpr qint64 kSecondsADay = 24 * 60 * 60;
constexpr double kLastDay = 2958465;  // 31 December 9999, counted from 1900

bool StartsWithNoCase(QStringView text, qsizetype at, QStringView start) {
  return text.mid(at).startsWith(start, Qt::CaseInsensitive);
}

}  // namespace

DateKind DateKindOf(QStringView format) {
  bool date = false;
  bool time = false;
  QChar previous;                     // the last letter that meant a part of a date or time
  bool open_month_or_minute = false;  // an "m" that what follows tells
  const auto settle_m = [&](bool minute) {
    if (!open_month_or_minute) return;
    (minute ? time : date) = true;
    open_month_or_minute = false;
  };
  for (qsizetype at = 0; at < format.size(); ++at) {
    const QChar c = format[at].toLower();
    if (c == '"') {
      const qsizetype close = format.indexOf('"', at + 1);
      // An unclosed quote puts the position at the end of the format, so the rest counts as quoted
      // and the scan stops.
      at = close < 0 ? format.size() : close;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++at;  // the next character is shown as it stands
    } else if (c == '[') {
      const qsizetype close = format.indexOf(']', at + 1);
      const QStringView inside = format.mid(at + 1, close < 0 ? -1 : close - at - 1);
      // [h]:mm counts hours beyond a day; [Red] and [$-408] only colour or place the number.
      if (!inside.isEmpty() && (inside[0].toLower() == 'h' || inside[0].toLower() == 'm' ||
                                inside[0].toLower() == 's')) {
        time = true;
        previous = inside[0].toLower();
      }
      at = close < 0 ? format.size() : close;
    } else if (StartsWithNoCase(format, at, u"am/pm")) {
      // The loop's own step passes the fifth character. This test has to come before the one for
      // "m", or the marker's letters would count as a month or minute.
      at += 4;
    } else if (StartsWithNoCase(format, at, u"a/p")) {
      at += 2;
    } else if (c == 'y' || c == 'd') {
      settle_m(false);
      date = true;
      previous = c;
    } else if (c == 'h') {
      settle_m(false);
      time = true;
      previous = c;
    } else if (c == 's') {
      settle_m(true);
      time = true;
      previous = c;
    } else if (c == 'm') {
      qsizetype run = 1;
      while (at + run < format.size() && format[at + run].toLower() == 'm') ++run;
      at += run - 1;
      // In "h:mm" the letters follow an hour and are minutes at once. In "mm:ss" they stay open
      // until the "s" makes them minutes, in "dd/mm/yyyy" until the "y" makes them a month.
      if (previous == 'h' && run <= 2) {
        time = true;
      } else if (run > 2) {
        date = true;  // "mmm" names the month
      } else {
        open_month_or_minute = true;
      }
      previous = 'm';
    }
  }
  // An "m" still open at the end, as in "dd/mm", is a month.
  settle_m(false);
  if (date && time) return DateKind::kDateAndTime;
  if (date) return DateKind::kDate;
  return time ? DateKind::kTime : DateKind::kNumber;
}

DateKind BuiltInDateKind(int format) {
  if ((format >= 14 && format <= 17) || (format >= 27 && format <= 36) ||
      (format >= 50 && format <= 58)) {
    return DateKind::kDate;
  }
  if ((format >= 18 && format <= 21) || (format >= 45 && format <= 47)) return DateKind::kTime;
  return format == 22 ? DateKind::kDateAndTime : DateKind::kNumber;
}

QString DateText(double days, DateKind kind, bool from_1904) {
  if (kind == DateKind::kNumber || !std::isfinite(days) || days < 0 || days > kLastDay) return {};
  // Rounding comes before the split, so a time just short of midnight carries into the next day:
  // 1.999999 gives 172800 seconds, which is day 2 at 00:00:00.
  const qint64 seconds = std::llround(days * kSecondsADay);
  const qint64 day = seconds / kSecondsADay;
  const qint64 second = seconds % kSecondsADay;
  QString date;
  if (from_1904) {
    date = QDate(1904, 1, 1).addDays(day).toString(Qt::ISODate);
  } else if (day == 60) {
    date = "1900-02-29";  // a day that spreadsheets count, as the first of them did
  } else {
    // Beyond day 60 the count is one ahead of the calendar: day 59 is 28 February 1900 and day 61
    // is 1 March.
    date = QDate(1899, 12, 31).addDays(day < 60 ? day : day - 1).toString(Qt::ISODate);
  }
  const QString time = QString("%1:%2:%3")
                           .arg(second / 3600, 2, 10, QChar('0'))
                           .arg(second / 60 % 60, 2, 10, QChar('0'))
                           .arg(second % 60, 2, 10, QChar('0'));
  switch (kind) {
    case DateKind::kDate:
      return date;
    case DateKind::kTime:
      return time;
    default:
      return date + ' ' + time;
  }
}

}  // namespace lumivar
