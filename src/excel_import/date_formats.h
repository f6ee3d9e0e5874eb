#pragma once

#include <QString>

namespace lumivar {

/// What a cell's number format makes of its number: the number itself, or a day, a time of day or
/// both, counted in days from the workbook's first day.
enum class DateKind { kNumber, kDate, kTime, kDateAndTime };

/// The kind of a number format written out, such as "dd/mm/yyyy" or "h:mm AM/PM". Quoted and
/// escaped characters and bracketed colours or locales say nothing; "m" is a minute after an hour
/// or before a second, else a month.
DateKind DateKindOf(QStringView format);

/// The kind of a number format that a workbook names by its number without writing it out.
DateKind BuiltInDateKind(int format);

/// A date as 2023-03-15, a time as 18:00:00 (the time of day only, to the second), both as
/// "2023-03-15 18:00:00"; empty for a number that is no day of the calendar (a negative one, or
/// one past the year 9999). A workbook counts from 1900, in which it keeps a 29 February, or from
/// 1904.
QString DateText(double days, DateKind kind, bool from_1904);

}  // namespace lumivar
