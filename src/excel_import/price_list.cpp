/*
 * Turns the rows of a sheet into price lines, with text boxes as settings. ReadPriceList walks the
 * rows through the caller's cell reader, passes each code through the filters and the format mask,
 * and keeps the lines that still have a code and a price above 0. Column boxes must already hold
 * numbers by then, as ColumnFromLetter is a separate step that ReadPriceList does not take.
 */
#include "excel_import/price_list.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr int kEmptyCodesThatEndTheList = 18;

// Ignores case. An empty start would match every text, so callers first check that the box is
// filled.
bool BeginsWith(const QString& text, const QString& start) {
  return UCase(Left(text, Len(start))) == UCase(start);
}

bool EndsWith(const QString& text, const QString& end) {
  return UCase(Right(text, Len(end))) == UCase(end);
}

/// Applies the settings' filters to a code, in their order; "" when the line is left out.
QString FilteredCode(QString code, const QString& description, const ImportSettings& settings) {
  // Boxes are trimmed, so one holding only blanks switches its filter off.
  const auto box = [&](ImportSetting setting) { return Trim(settings[setting]); };
  const auto applies = [&](ImportSetting setting) { return !box(setting).isEmpty(); };
  if (applies(kCodeStartText) && !BeginsWith(code, box(kCodeStartText))) code.clear();
  if (applies(kDescriptionStartText) && !BeginsWith(description, box(kDescriptionStartText))) {
    code.clear();
  }
  // The exclusions test the code as the sheet gives it, before either removal shortens it.
  if (applies(kExcludedCodeEnd) && EndsWith(code, box(kExcludedCodeEnd))) code.clear();
  if (applies(kExcludedCodeStart) && BeginsWith(code, box(kExcludedCodeStart))) code.clear();
  if (!code.isEmpty() && applies(kRemovedCodeStart) && BeginsWith(code, box(kRemovedCodeStart))) {
    // Mid counts from 1: removing "LX-" from "LX-100" starts at character 4 and leaves "100". A
    // code that is all prefix becomes empty, and its line is dropped.
    code = Mid(code, Len(box(kRemovedCodeStart)) + 1);
  }
  // Tests what is left after the start was removed, so the order of the two removals matters.
  if (!code.isEmpty() && applies(kRemovedCodeEnd) && EndsWith(code, box(kRemovedCodeEnd))) {
    code = Left(code, Len(code) - Len(box(kRemovedCodeEnd)));
  }
  if (!code.isEmpty() && applies(kCodeFormat)) code = FormatCode(code, box(kCodeFormat));
  return code;
}

QString NumberByMask(double number, const QString& mask) {
  const QString whole = mask.section('.', 0, 0);
  const QString decimals = mask.section('.', 1);
  const int padding = static_cast<int>(whole.count('0'));
  std::string digits(static_cast<size_t>(std::max(padding, 1)), '0');
  if (!decimals.isEmpty()) digits += '.' + std::string(static_cast<size_t>(decimals.size()), '0');
  QString text = Format(std::abs(number), digits);
  // "#" only shows a digit that is there: "###" writes 0 as nothing.
  if (padding == 0 && text.startsWith('0') && decimals.isEmpty()) text = text.mid(1);
  return number < 0 && text.contains(QRegularExpression("[1-9]")) ? '-' + text : text;
}

// With "@@-@@@", code 1234 gives " 1-234", and 123456 gives "123-456". With "!" in front they give
// "12-34 " and "12-3456". An unfilled "&" writes nothing where "@" writes a blank.
QString CharactersByMask(const QString& code, QString mask) {
  const bool from_left = mask.startsWith('!');
  if (from_left) mask = mask.mid(1);
  const auto is_place = [](QChar c) { return c == '@' || c == '&'; };
  const int places = static_cast<int>(std::count_if(mask.begin(), mask.end(), is_place));
  // Characters beyond the placeholders stand before the mask, or after it when filling from the
  // left.
  QString extra;
  QString rest = code;
  if (Len(code) > places) {
    extra = from_left ? Mid(code, places + 1) : Left(code, Len(code) - places);
    rest = from_left ? Left(code, places) : Right(code, places);
  }
  QString out;
  // When filling from the right, the first places stay unfilled: 4 characters in 5 places start at
  // place 1, so place 0 gets a negative index below.
  int next = from_left ? 0 : places - Len(rest);  // the first placeholder that takes a character
  int place = 0;
  for (const QChar c : mask) {
    if (!is_place(c)) {
      out += c;
      continue;
    }
    const int character = place - next;
    if (character >= 0 && character < Len(rest)) {
      out += rest[character];
    } else if (c == '@') {
      out += ' ';
    }
    ++place;
  }
  return from_left ? out + extra : extra + out;
}

}  // namespace

// Negative numbers pass through, so callers must test for a column above 0 before reading cells.
int ColumnNumber(const QString& box) {
  const std::optional<int> number = ParseInteger(box);
  if (!number || *number < std::numeric_limits<qint16>::min() ||
      *number > std::numeric_limits<qint16>::max()) {
    return 0;
  }
  return *number;
}

// Longer names such as "AB" come back unchanged, and ColumnNumber then counts them as 0.
QString ColumnFromLetter(const QString& box) {
  const QString letter = UCase(Trim(box));
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') return box;
  return QString::number(letter[0].unicode() - 'A' + 1);
}

QString FormatCode(const QString& code, const QString& mask) {
  if (mask.contains('@') || mask.contains('&')) return CharactersByMask(code, mask);
  // Anchored at both ends, so a mask with any other character, such as "00-00", leaves the code
  // alone.
  static const QRegularExpression kDigitMask(R"(\A[0#]+(\.[0#]+)?\z)");
  if (!kDigitMask.match(mask).hasMatch()) return code;
  const std::optional<double> number = ParseNumber(code);
  return number ? NumberByMask(*number, mask) : code;
}

float PriceOf(const QString& text) {
  QString comma = text;
  const qsizetype point = comma.indexOf('.');
  if (point >= 0) comma[point] = ',';
  const std::optional<double> number = ParseNumber(comma);
  // Checked before the cast, because converting a double beyond the range of float is undefined.
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return 0;
  return static_cast<float>(*number);
}

std::vector<PriceLine> ReadPriceList(const ImportSettings& settings, const CellReader& cell,
                                     int row_limit, const ReadProgress& progress) {
  const int description_column = ColumnNumber(settings[kDescriptionColumn]);
  const int code_column = ColumnNumber(settings[kCodeColumn]);
  const int price_column = ColumnNumber(settings[kPriceColumn]);
  const int store_column = ColumnNumber(settings[kStoreColumn]);
  // A column of 0 or less reads as empty text without calling the cell reader.
  const auto text = [&](int row, int column) {
    return column > 0 ? Trim(cell(row, column)) : QString();
  };

  std::vector<PriceLine> lines;
  int empty_codes = 0;
  for (int row = 1; row <= row_limit; ++row) {
    const QString raw_code = text(row, code_column);
    PriceLine line{.description = text(row, description_column),
                   // Only "no price column" prices every line; a column that is none is no price.
                   .price = price_column != 0 ? PriceOf(text(row, price_column)) : 0.01F,
                   .store = store_column > 0 ? text(row, store_column) : QString()};
    line.code = FilteredCode(raw_code, line.description, settings);
    if (!line.code.isEmpty() && line.price > 0) lines.push_back(std::move(line));
    // Counts the code as read, not as filtered, so a long run of excluded lines does not end the
    // list. With no code column every row counts as empty, and reading stops at row 18.
    empty_codes = raw_code.isEmpty() ? empty_codes + 1 : 0;
    if (empty_codes == kEmptyCodesThatEndTheList) break;
    if (progress) progress(row, static_cast<int>(lines.size()));
  }
  return lines;
}

}  // namespace lumivar
