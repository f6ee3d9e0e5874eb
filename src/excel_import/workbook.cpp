#include "excel_import/workbook.h"

#include <iconv.h>

#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "excel_import/compound_file.h"
#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

// The workbook stream is a run of records, each a type, a length and that many bytes. The first
// part describes the workbook (its sheets, strings and formats), then each sheet follows as a part
// of its own, from a BOF record to an EOF record; a sheet may hold further parts in the same way,
// such as the charts drawn on it, which are passed over. Every length and place that the file
// gives is checked against the record and the stream, and nothing is read twice or counted out
// ahead on the file's word, so that a damaged or hostile file costs no more time and memory than
// its size.

namespace lumivar {
namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kFilePass = 0x002F;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kDateMode = 0x0022;
constexpr quint16 kWindow = 0x003D;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kStrings = 0x00FC;
constexpr quint16 kNumberCell = 0x0203;
constexpr quint16 kRkCell = 0x027E;
constexpr quint16 kRkCells = 0x00BD;
constexpr quint16 kTextCell = 0x0204;
constexpr quint16 kRichTextCell = 0x00D6;
constexpr quint16 kStringCell = 0x00FD;
constexpr quint16 kBooleanOrError = 0x0205;
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kFormulaText = 0x0207;

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kBiff5 = 0x0500;
constexpr quint16 kGlobalsPart = 0x0005;
constexpr quint16 kWorksheetPart = 0x0010;
constexpr quint8 kWorksheetType = 0;  // of a sheet record: 2 is a chart, 6 a macro module

/// The stream says something that it cannot hold, or has no worksheet to read where it should:
/// the workbook is refused.
struct Unreadable {};

/// One record, carried on by the CONTINUE records after it.
struct Record {
  quint16 type = 0;
  QByteArrayView data;
  QByteArray joined;              // the bytes, when continuation records follow
  std::vector<qsizetype> breaks;  // where in `data` each continuation begins
};

/// The records of the stream from a place in it, in their order.
class Records {
 public:
  Records(const QByteArray& stream, qsizetype at) : stream_(stream), at_(at) {
    if (at < 0 || at > stream.size()) throw Unreadable{};
  }

  /// False at the end of the stream. A record that runs past the end is damage.
  bool Next(Record& record) {
    if (at_ + 4 > stream_.size()) return false;
    record.type = ReadWord(stream_, at_);
    record.data = Body(at_);
    record.joined.clear();
    record.breaks.clear();
    while (at_ + 4 <= stream_.size() && ReadWord(stream_, at_) == kContinue) {
      if (record.joined.isEmpty()) record.joined = record.data.toByteArray();
      record.breaks.push_back(record.joined.size());
      record.joined += Body(at_);
      record.data = record.joined;
    }
    return true;
  }

 private:
  QByteArrayView Body(qsizetype& at) {
    const quint16 length = ReadWord(stream_, at + 2);
    if (at + 4 + length > stream_.size()) throw Unreadable{};
    const QByteArrayView body(stream_.constData() + at + 4, length);
    at += 4 + length;
    return body;
  }

  const QByteArray& stream_;
  qsizetype at_;
};

/// The characters of the single-byte code page that the workbook names, for the texts of the older
/// version; the newer keeps its texts in Unicode.
class CodePage {
 public:
  /// Latin-1 until the workbook names its code page.
  CodePage() {
    for (int code = 0; code < 256; ++code) characters_[code] = static_cast<char16_t>(code);
  }

  void Name(int code_page) {
    *this = CodePage();
    if (code_page == 1200 || code_page == 367) return;  // Unicode, ASCII
    const QByteArray name = code_page == 32769 ? "CP1252"
                            : code_page == 10000 || code_page == 32768
                                ? "MACINTOSH"
                                : "CP" + QByteArray::number(code_page);
    const iconv_t converter = iconv_open("UTF-16LE", name.constData());
    if (converter == reinterpret_cast<iconv_t>(-1)) return;  // unknown: read as Latin-1
    for (int code = 128; code < 256; ++code) {
      char byte = static_cast<char>(code);
      char* in = &byte;
      char16_t character = QChar::ReplacementCharacter;
      char* out = reinterpret_cast<char*>(&character);
      size_t in_size = 1;
      size_t out_size = sizeof(character);
      iconv(converter, &in, &in_size, &out, &out_size);
      characters_[code] = character;
    }
    iconv_close(converter);
  }

  QChar operator[](quint8 code) const { return QChar(characters_[code]); }

 private:
  std::array<char16_t, 256> characters_;
};

/// Reads the values of one record in their order; each read past its end is damage.
class Reader {
 public:
  Reader(const Record& record, const CodePage& code_page, bool biff8)
      : record_(record), code_page_(code_page), biff8_(biff8) {}

  qsizetype Left() const { return record_.data.size() - at_; }

  void Skip(qsizetype bytes) {
    if (bytes < 0 || bytes > Left()) throw Unreadable{};
    at_ += bytes;
  }
  quint8 Byte() {
    Skip(1);
    return static_cast<quint8>(record_.data[at_ - 1]);
  }
  quint16 Word() {
    const quint16 low = Byte();
    return static_cast<quint16>(low | Byte() << 8);
  }
  quint32 Long() {
    const quint32 low = Word();
    return low | static_cast<quint32>(Word()) << 16;
  }
  quint64 Quad() {
    const quint64 low = Long();
    return low | static_cast<quint64>(Long()) << 32;
  }
  double Double() { return std::bit_cast<double>(Quad()); }

  /// A text: its length in a byte or a word, then its characters. In the newer version a flag
  /// byte says whether they take one byte or two, and whether runs of fonts and phonetic data
  /// follow them; a text carried on into a continuation record says it again there.
  QString Text(int length_bytes) {
    qsizetype count = length_bytes == 1 ? Byte() : Word();
    if (!biff8_) {
      if (count > Left()) throw Unreadable{};
      QString text(count, Qt::Uninitialized);
      for (qsizetype character = 0; character < count; ++character) {
        text[character] = code_page_[Byte()];
      }
      return text;
    }
    quint8 flags = Byte();
    const quint16 runs = flags & 0x08 ? Word() : 0;
    const quint32 phonetic = flags & 0x04 ? Long() : 0;
    QString text;
    text.reserve(std::min(count, Left()));
    while (count > 0) {
      const qsizetype end = SegmentEnd();
      const int width = flags & 0x01 ? 2 : 1;
      const qsizetype take = std::min(count, (end - at_) / width);
      if (take == 0) throw Unreadable{};
      for (qsizetype character = 0; character < take; ++character) {
        text += width == 2 ? QChar(Word()) : QChar(Byte());
      }
      count -= take;
      if (count > 0 && at_ == end) flags = Byte();
    }
    Skip(4 * static_cast<qsizetype>(runs));
    Skip(phonetic);
    return text;
  }

 private:
  /// Where the bytes of the current record or continuation end.
  qsizetype SegmentEnd() const {
    const auto next = std::upper_bound(record_.breaks.begin(), record_.breaks.end(), at_);
    return next == record_.breaks.end() ? record_.data.size() : *next;
  }

  const Record& record_;
  const CodePage& code_page_;
  const bool biff8_;
  qsizetype at_ = 0;
};

/// The number that an RK value packs into 32 bits: a whole number of 30 bits, or the top of a
/// double, either of them perhaps a hundredth of what it says.
double RkNumber(quint32 rk) {
  const double number = rk & 0x02 ? static_cast<double>(static_cast<qint32>(rk) >> 2)
                                  : std::bit_cast<double>(static_cast<quint64>(rk & ~3U) << 32);
  return rk & 0x01 ? number / 100 : number;
}

struct SheetEntry {
  qsizetype at = 0;
  quint8 type = kWorksheetType;
  bool named = false;  // its name lies within its record
};

/// What the first part of the stream tells of the whole workbook.
struct Globals {
  bool biff8 = true;
  CodePage code_page;
  std::vector<SheetEntry> sheets;
  int active = 0;
  std::vector<QString> strings;  // trimmed
  QHash<int, QString> format_texts;
  std::vector<int> cell_formats;  // the number format of each format record
  bool from_1904 = false;
};

quint32 CellKey(quint16 row, quint16 column) { return static_cast<quint32>(row) << 16 | column; }

/// The version of the stream and the kind of part that a BOF record begins.
std::pair<quint16, quint16> PartOf(const Record& record) {
  if (record.type != kBof) throw Unreadable{};
  const CodePage none;
  Reader reader(record, none, true);
  const quint16 version = reader.Word();
  return {version, reader.Word()};
}

Globals ReadGlobals(const QByteArray& stream) {
  Globals globals;
  globals.code_page.Name(1252);  // unless the workbook names another
  Records records(stream, 0);
  Record record;
  if (!records.Next(record)) throw Unreadable{};
  const auto [version, part] = PartOf(record);
  if ((version != kBiff8 && version != kBiff5) || part != kGlobalsPart) throw Unreadable{};
  globals.biff8 = version == kBiff8;
  const bool biff8 = globals.biff8;
  while (true) {
    if (!records.Next(record)) throw Unreadable{};
    if (record.type == kEof) break;
    Reader reader(record, globals.code_page, biff8);
    switch (record.type) {
      case kFilePass:
        throw Unreadable{};  // its records are enciphered
      case kCodePage:
        globals.code_page.Name(reader.Word());
        break;
      case kDateMode:
        globals.from_1904 = reader.Word() != 0;
        break;
      case kWindow:
        reader.Skip(10);
        globals.active = reader.Word();
        break;
      case kBoundSheet: {
        SheetEntry sheet{.at = reader.Long()};
        reader.Skip(1);  // visible or hidden
        sheet.type = reader.Byte();
        try {
          reader.Text(1);
          sheet.named = true;
        } catch (const Unreadable&) {
        }
        globals.sheets.push_back(sheet);
        break;
      }
      case kFormat: {
        const quint16 index = reader.Word();
        globals.format_texts.insert(index, reader.Text(biff8 ? 2 : 1));
        break;
      }
      case kXf:
        reader.Skip(2);  // the font
        globals.cell_formats.push_back(reader.Word());
        break;
      case kStrings: {
        reader.Skip(4);  // how often they are used
        const quint32 count = reader.Long();
        // Each text takes three bytes at least, whatever the count says.
        globals.strings.reserve(std::min<qsizetype>(count, record.data.size() / 3));
        for (quint32 string = 0; string < count; ++string) {
          globals.strings.push_back(Trim(reader.Text(2)));
        }
        break;
      }
      default:
        break;
    }
  }
  return globals;
}

Workbook::Formats FormatsOf(const Globals& globals) {
  Workbook::Formats formats{.from_1904 = globals.from_1904};
  QHash<int, DateKind> kinds;
  for (const int format : globals.cell_formats) {
    auto kind = kinds.find(format);
    if (kind == kinds.end()) {
      const auto text = globals.format_texts.find(format);
      kind = kinds.insert(
          format, text != globals.format_texts.end() ? DateKindOf(*text) : BuiltInDateKind(format));
    }
    formats.kinds.push_back(*kind);
  }
  return formats;
}

/// The cells of the sheet whose part begins at that place.
std::unordered_map<quint32, Workbook::Cell> ReadSheet(const QByteArray& stream,
                                                      const Globals& globals, qsizetype at) {
  using Cell = Workbook::Cell;
  std::unordered_map<quint32, Cell> cells;
  Records records(stream, at);
  Record record;
  if (!records.Next(record)) throw Unreadable{};
  if (PartOf(record).second != kWorksheetPart) throw Unreadable{};

  // A formula whose result is a text keeps it in the record after it.
  bool text_follows = false;
  quint32 text_result_of = 0;
  const auto put = [&](quint32 key, Cell cell) {
    if (cell.kind == Cell::Kind::kText && cell.text.isEmpty()) {
      cells.erase(key);
    } else {
      cells.insert_or_assign(key, std::move(cell));
    }
  };
  int depth = 1;  // of the parts within parts, such as a chart drawn on the sheet
  while (depth > 0 && records.Next(record)) {
    if (record.type == kBof) ++depth;
    if (record.type == kEof) --depth;
    if (depth != 1) continue;
    Reader reader(record, globals.code_page, globals.biff8);
    switch (record.type) {
      case kNumberCell:
      case kRkCell:
      case kTextCell:
      case kRichTextCell:
      case kStringCell:
      case kBooleanOrError:
      case kFormula: {
        text_follows = false;
        const quint16 row = reader.Word();
        const quint16 column = reader.Word();
        Cell cell{.format = reader.Word()};
        const quint32 key = CellKey(row, column);
        if (record.type == kNumberCell) {
          cell.number = reader.Double();
        } else if (record.type == kRkCell) {
          cell.number = RkNumber(reader.Long());
        } else if (record.type == kTextCell || record.type == kRichTextCell) {
          cell.kind = Cell::Kind::kText;
          cell.text = Trim(reader.Text(2));
        } else if (record.type == kStringCell) {
          const quint32 string = reader.Long();
          if (string >= globals.strings.size()) throw Unreadable{};
          cell.kind = Cell::Kind::kText;
          cell.text = globals.strings[string];
        } else if (record.type == kBooleanOrError) {
          const quint8 value = reader.Byte();
          if (reader.Byte() != 0) {  // an error
            cells.erase(key);
            break;
          }
          cell.kind = Cell::Kind::kBoolean;
          cell.number = value != 0;
        } else {
          // The saved result: a double, or, marked by two bytes 0xFF at its end, a text that
          // follows (0), a boolean (1), an error (2) or an empty text (3).
          const quint64 result = reader.Quad();
          if ((result >> 48) != 0xFFFF) {
            cell.number = std::bit_cast<double>(result);
          } else if ((result & 0xFF) == 1) {
            cell.kind = Cell::Kind::kBoolean;
            cell.number = (result >> 16 & 0xFF) != 0;
          } else {
            cells.erase(key);
            text_follows = (result & 0xFF) == 0;
            text_result_of = key;
            break;
          }
        }
        put(key, std::move(cell));
        break;
      }
      case kRkCells: {
        text_follows = false;
        const quint16 row = reader.Word();
        const quint16 first = reader.Word();
        for (quint16 column = first; reader.Left() >= 8; ++column) {
          Cell cell{.format = reader.Word()};
          cell.number = RkNumber(reader.Long());
          put(CellKey(row, column), std::move(cell));
        }
        break;
      }
      case kFormulaText:
        if (text_follows) {
          put(text_result_of, Cell{.kind = Cell::Kind::kText, .text = Trim(reader.Text(2))});
          text_follows = false;
        }
        break;
      default:
        break;
    }
  }
  return cells;
}

/// The stream of the workbook's records: "Workbook" from Excel 97 on, "Book" before.
QByteArray WorkbookStream(const CompoundFile& compound) {
  QByteArray stream = compound.Stream("Workbook");
  return stream.isEmpty() ? compound.Stream("Book") : stream;
}

/// A number as the price list reads it: rounded to the 15 digits that a spreadsheet shows, so
/// that 0.1 + 0.2 reads 0,3.
QString NumberShown(double number) {
  const double shown = QString::number(number, 'g', 15).toDouble();
  return std::isfinite(shown) ? NumberText(shown) : QString();
}

}  // namespace

Workbook::Workbook(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw Error("%1 cannot be read.", {path});
  try {
    const CompoundFile compound(file.readAll());
    const QByteArray stream = WorkbookStream(compound);
    if (!compound.Readable() || stream.isEmpty()) throw Unreadable{};
    const Globals globals = ReadGlobals(stream);
    if (globals.sheets.empty()) throw Unreadable{};
    // A sheet that cannot be told by its number or its record is taken to be the first.
    const SheetEntry& active =
        globals.active < std::ssize(globals.sheets) && globals.sheets[globals.active].named
            ? globals.sheets[globals.active]
            : globals.sheets.front();
    // A chart sheet, or a module of macros, has no cells.
    if (active.type != kWorksheetType) throw Unreadable{};
    formats_ = FormatsOf(globals);
    cells_ = ReadSheet(stream, globals, active.at);
  } catch (const Unreadable&) {
    throw Error("%1 is not an Excel workbook that can be read.", {path});
  }
}

QString Workbook::CellText(int row, int column) const {
  if (row < 1 || column < 1 || row > 0x10000 || column > 0x10000) return {};
  const auto found =
      cells_.find(CellKey(static_cast<quint16>(row - 1), static_cast<quint16>(column - 1)));
  if (found == cells_.end()) return {};
  const Cell& cell = found->second;
  switch (cell.kind) {
    case Cell::Kind::kText:
      return cell.text;
    case Cell::Kind::kBoolean:
      return cell.number != 0 ? "1" : "0";
    case Cell::Kind::kNumber:
      break;
  }
  if (cell.format < formats_.kinds.size()) {
    const QString date = DateText(cell.number, formats_.kinds[cell.format], formats_.from_1904);
    if (!date.isEmpty()) return date;
  }
  return NumberShown(cell.number);
}

}  // namespace lumivar
