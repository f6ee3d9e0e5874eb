#include "excel_import/workbooks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <stdexcept>

#include "support/folders.h"

namespace lumivar::test {

// Debian's module is seen only by the interpreter that Debian's python3 package installs.
constexpr char kSystemPython[] = "/usr/bin/python3";

void MakeWorkbook(const QString& path, const std::vector<Sheet>& sheets, int active) {
  QJsonArray pages;
  for (const Sheet& sheet : sheets) {
    QJsonArray cells;
    for (const SheetCell& cell : sheet.cells) {
      cells.append(QJsonArray{cell.row, cell.column, QJsonValue::fromVariant(cell.value)});
    }
    pages.append(QJsonObject{{"name", sheet.name}, {"cells", cells}});
  }
  const QJsonObject order{{"path", path}, {"active", active}, {"sheets", pages}};

  QProcess generator;
  generator.start(kSystemPython, {kProjectFolder + "/tests/excel_import/make_workbook.py"});
  generator.write(QJsonDocument(order).toJson());
  generator.closeWriteChannel();
  if (!generator.waitForFinished(30'000) || generator.exitCode() != 0) {
    throw std::runtime_error("the workbook generator failed: " +
                             generator.readAllStandardError().toStdString());
  }
}

void MakePriceList(const QString& path, const std::vector<ListLine>& lines) {
  Sheet sheet{"Τιμές"};
  int row = 1;
  for (const ListLine& line : lines) {
    if (!line.code.isNull()) sheet.cells.push_back({row, 1, line.code});
    if (!line.description.isEmpty()) sheet.cells.push_back({row, 2, line.description});
    if (!line.price.isNull()) sheet.cells.push_back({row, 3, line.price});
    ++row;
  }
  MakeWorkbook(path, {sheet});
}

}  // namespace lumivar::test
