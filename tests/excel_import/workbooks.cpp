/*
 * Makes and reads workbooks for the tests by way of Python scripts. Sheets are turned into one
 * JSON order, which a script gets on its standard input together with the path to write to. In the
 * other direction xlrd's reading comes back as JSON on standard output. `RunScript` is the one way
 * out to the scripts, and a failure there ends in an exception, so no test goes on with a file
 * that was not made.
 */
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

namespace {

/// Runs one of the project's scripts in tests/excel_import and gives what it prints.
QByteArray RunScript(const QString& script, const QStringList& arguments,
                     const QJsonObject& order = {}) {
  QProcess process;
  process.start(kSystemPython,
                QStringList{kProjectFolder + "/tests/excel_import/" + script} + arguments);
  // An empty order sends nothing, as for the xlrd script, which gets its path as an argument.
  // Closing the channel afterwards tells the script that its input is complete; one that reads to
  // the end would otherwise wait until the time runs out.
  if (!order.isEmpty()) process.write(QJsonDocument(order).toJson());
  process.closeWriteChannel();
  // Not starting, running for more than two minutes, crashing and a nonzero exit code all end
  // here, with the script's error output in the message.
  if (!process.waitForFinished(120'000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    throw std::runtime_error(script.toStdString() +
                             " failed: " + process.readAllStandardError().toStdString());
  }
  return process.readAllStandardOutput();
}

QJsonObject Order(const QString& path, const std::vector<Sheet>& sheets, int active) {
  QJsonArray pages;
  for (const Sheet& sheet : sheets) {
    QJsonArray cells;
    for (const SheetCell& cell : sheet.cells) {
      // A cell is an array read by position: row, column, value, format. The value keeps its JSON
      // type, so the boolean true, the number 12.5 and the text "12.50" remain different things
      // for the script.
      cells.append(
          QJsonArray{cell.row, cell.column, QJsonValue::fromVariant(cell.value), cell.format});
    }
    pages.append(QJsonObject{{"name", sheet.name},
                             {"cells", cells},
                             {"trimmings", sheet.trimmings},
                             {"chart_sheet", sheet.chart_sheet},
                             {"hidden", sheet.hidden}});
  }
  return {{"path", path}, {"active", active}, {"sheets", pages}};
}

}  // namespace

void MakeWorkbook(const QString& path, const std::vector<Sheet>& sheets, int active) {
  RunScript("make_workbook.py", {}, Order(path, sheets, active));
}

void MakeRealWorkbook(const QString& path, Writer writer, const std::vector<Sheet>& sheets,
                      int active) {
  QJsonObject order = Order(path, sheets, active);
  order["writer"] = writer == Writer::kExcel95         ? "excel95"
                    : writer == Writer::kExcel97ByCalc ? "excel97-by-calc"
                                                       : "excel97";
  RunScript("gnumeric_workbook.py", {}, order);
}

ReadByXlrd ReadWithXlrd(const QString& path) {
  const QJsonObject read = QJsonDocument::fromJson(RunScript("read_with_xlrd.py", {path})).object();
  ReadByXlrd result{.sheet = read["sheet"].toString()};
  for (const QJsonValue cell : read["cells"].toArray()) {
    // Each cell comes back as row, column and text, and the first two become the key of the map.
    const QJsonArray place = cell.toArray();
    result.cells[{place[0].toInt(), place[1].toInt()}] = place[2].toString();
  }
  return result;
}

void MakePriceList(const QString& path, const std::vector<ListLine>& lines) {
  Sheet sheet{"Τιμές"};
  int row = 1;
  for (const ListLine& line : lines) {
    // A null code leaves its cell out, while an empty one that is not null is still written. The
    // row advances either way, so a line keeps its place in the sheet even when it has no cells.
    if (!line.code.isNull()) sheet.cells.push_back({row, 1, line.code});
    if (!line.description.isEmpty()) sheet.cells.push_back({row, 2, line.description});
    if (!line.price.isNull()) sheet.cells.push_back({row, 3, line.price});
    ++row;
  }
  MakeWorkbook(path, {sheet});
}

}  // namespace lumivar::test
