// Filling the variant rows quickly: from rows copied out of a spreadsheet, and down a column.

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include "panels/panel_screen/panel_screen.h"

namespace lumivar {
namespace {

/// Shorter than this, the clipboard holds no rows worth taking, and the rows are only cleared.
constexpr int kShortestPaste = 20;
constexpr int kFillsEveryRow = 4;  // price column 5, which has no row without a price

enum Field { kFieldCode, kFieldDescription, kFieldPrice };

/// Spreadsheets end rows with CR LF, LF or CR, and the last one perhaps with nothing.
QStringList PastedLines(const QString& text) {
  static const QRegularExpression kLineEnd("\r\n|\n|\r");
  QStringList lines = text.split(kLineEnd);
  if (lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

void Form14::PasteRows() {
  for (int row = 0; row < kVariantRows; ++row) {
    Text10[row].SetText({});
    Text2[row].SetText({});
    price_cells_[0][row].SetText("0");
    Text10[kVariantRows + row].SetText({});
  }
  const QString text = QGuiApplication::clipboard()->text();
  if (Len(Trim(text)) < kShortestPaste) return;

  // Price lists often repeat the panel's description before each row's own.
  const QString panel = Trim(Text1[kDescription].Text());
  const QStringList lines = PastedLines(text);
  for (int row = 0; row < std::min<int>(lines.size(), kVariantRows); ++row) {
    QStringList fields = lines[row].split('\t');
    for (QString& field : fields) field = Trim(field);
    QString description = fields.value(kFieldDescription);
    if (!panel.isEmpty() && description.startsWith(panel, Qt::CaseInsensitive)) {
      description = Trim(description.mid(panel.size()));
    }
    Text10[row].SetText(fields.value(kFieldCode));
    Text2[row].SetText(description);
    price_cells_[0][row].SetText(fields.value(kFieldPrice));
  }
}

void Form14::FillDown(int column, int row) {
  const QString price = Trim(price_cells_[column][row].Text());
  for (int other = 0; other < kVariantRows; ++other) {
    if (column == kFillsEveryRow || !Trim(Text2[other].Text()).isEmpty()) {
      price_cells_[column][other].SetText(price);
    }
    // The second price set follows column 5 as well, though no screen shows it.
    if (column == kFillsEveryRow) SetPriceText(1, column, other, price);
  }
}

}  // namespace lumivar
