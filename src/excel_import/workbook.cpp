#include "excel_import/workbook.h"

#include <freexl.h>

#include <QFile>
#include <cmath>

#include "excel_import/compound_file.h"
#include "platform/values/error.h"
#include "platform/values/number.h"
#include "platform/values/text.h"

namespace lumivar {
namespace {

constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kWindow = 0x003D;
constexpr quint16 kEndOfSubstream = 0x000A;

/// A sheet name of a BIFF8 sheet record: a length, a flag for two-byte characters, the characters.
/// BIFF5 has no flag and one byte a character.
QString SheetName(const QByteArray& record, bool biff8) {
  constexpr qsizetype kNameAt = 6;
  if (record.size() <= kNameAt) return {};
  const int length = static_cast<quint8>(record[kNameAt]);
  if (!biff8) return QString::fromLatin1(record.mid(kNameAt + 1, length));
  const bool wide = record.size() > kNameAt + 1 && (record[kNameAt + 1] & 1);
  const QByteArray characters = record.mid(kNameAt + 2, wide ? 2 * length : length);
  if (!wide) return QString::fromLatin1(characters);
  QString name;
  for (qsizetype at = 0; at + 1 < characters.size(); at += 2)
    name += QChar(ReadWord(characters, at));
  return name;
}

/// The saved value of a cell; numbers are rounded to the 15 digits that a spreadsheet shows, so
/// that 0.1 + 0.2 reads 0,3.
QString ValueText(const FreeXL_CellValue& value) {
  switch (value.type) {
    case FREEXL_CELL_INT:
      return NumberText(value.value.int_value);
    case FREEXL_CELL_DOUBLE: {
      const double shown = QString::number(value.value.double_value, 'g', 15).toDouble();
      return std::isfinite(shown) ? NumberText(shown) : QString();
    }
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      return Trim(QString::fromUtf8(value.value.text_value));
    default:
      return {};
  }
}

/// The stream of the workbook's records (BIFF8, or BIFF5 by its older name), and which it is.
std::pair<QByteArray, bool> WorkbookStream(const CompoundFile& compound) {
  QByteArray stream = compound.Stream("Workbook");
  if (!stream.isEmpty()) return {stream, true};
  return {compound.Stream("Book"), false};
}

QString ActiveSheetName(const QByteArray& stream, bool biff8) {
  QStringList sheets;
  int active = 0;
  for (qsizetype at = 0; at + 4 <= stream.size();) {
    const quint16 type = ReadWord(stream, at);
    const quint16 length = ReadWord(stream, at + 2);
    const QByteArray record = stream.mid(at + 4, length);
    if (type == kBoundSheet) sheets << SheetName(record, biff8);
    if (type == kWindow) active = ReadWord(record, 10);
    if (type == kEndOfSubstream) break;
    at += 4 + length;
  }
  return sheets.value(active);
}

}  // namespace

QString ActiveSheetName(const QByteArray& file) {
  const auto [stream, biff8] = WorkbookStream(CompoundFile(file));
  return ActiveSheetName(stream, biff8);
}

Workbook::Workbook(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw Error("%1 cannot be read.", {path});
  // The library trusts what the file says of its own layout; the file is checked first, so that
  // a damaged or hostile one is refused before it can keep the program busy or exhaust its memory.
  const CompoundFile compound(file.readAll());
  const auto [stream, biff8] = WorkbookStream(compound);
  if (!compound.Readable() || stream.isEmpty()) {
    throw Error("%1 is not an Excel workbook that can be read.", {path});
  }
  const QString active = ActiveSheetName(stream, biff8);
  if (freexl_open(QFile::encodeName(path).constData(), &handle_) != FREEXL_OK) {
    if (handle_) freexl_close(handle_);
    handle_ = nullptr;
    throw Error("%1 is not an Excel workbook that can be read.", {path});
  }
  unsigned int sheets = 0;
  freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &sheets);
  unsigned short chosen = 0;
  for (unsigned short index = 0; index < sheets; ++index) {
    const char* name = nullptr;
    if (freexl_get_worksheet_name(handle_, index, &name) == FREEXL_OK && name &&
        QString::fromUtf8(name) == active) {
      chosen = index;
      break;
    }
  }
  if (sheets == 0 || freexl_select_active_worksheet(handle_, chosen) != FREEXL_OK) {
    freexl_close(handle_);
    handle_ = nullptr;
    throw Error("%1 is not an Excel workbook that can be read.", {path});
  }
}

Workbook::~Workbook() {
  if (handle_) freexl_close(handle_);
}

QString Workbook::CellText(int row, int column) const {
  if (row < 1 || column < 1 || column > 0xFFFF) return {};
  FreeXL_CellValue value;
  if (freexl_get_cell_value(handle_, static_cast<unsigned>(row - 1),
                            static_cast<unsigned short>(column - 1), &value) != FREEXL_OK) {
    return {};
  }
  return ValueText(value);
}

}  // namespace lumivar
