"""Writes an .xls workbook as a spreadsheet program saves it, for the price-list tests.

Reads from standard input a JSON object: {"path": ..., "writer": "excel97" | "excel95" |
"excel97-by-calc", "active": sheet index, "sheets": [{"name": ..., "trimmings": true for a chart
over its cells, comments, merged cells, a drawn shape, an autofilter and rich text in its second
column, "chart_sheet": true for a sheet that is only a chart, "hidden": true for a hidden sheet,
"cells": [[row, column, value, number format], ...]}]}, rows and columns counted from 1 as a
person counts them. A value
is a number, a boolean or a text; a text that begins with "=" is a formula, and one that begins
with "{=" and ends with "}" an array formula of that one cell.

Writes the workbook as Gnumeric XML and has Gnumeric's ssconvert save it in the Excel format. The
third writer has LibreOffice Calc open Gnumeric's Excel 97 workbook and save it again: Calc keeps
a formula filled down a column once for all its cells, which Gnumeric does not.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape, quoteattr

EXPORTERS = {"excel97": "Gnumeric_Excel:excel_biff8", "excel95": "Gnumeric_Excel:excel_biff7"}


def column_letters(column):
    letters = ""
    while column:
        column, rest = divmod(column - 1, 26)
        letters = chr(ord("A") + rest) + letters
    return letters


def chart(sheet_name, bound, more_objects):
    """A line chart of the third column's first ten rows, among the sheet's other objects."""
    values = f"'{sheet_name}'!$C$1:$C$10"
    return f"""
      <gnm:Objects>
        <gnm:SheetObjectGraph ObjectBound="{bound}" ObjectOffset="0 0 0 0" Direction="17">
          <GogObject type="GogGraph">
            <GogObject role="Chart">
              <GogObject role="X-Axis"><property name="id">1</property></GogObject>
              <GogObject role="Y-Axis"><property name="id">1</property></GogObject>
              <GogObject role="Plot" type="GogLinePlot">
                <property name="y-axis">1</property><property name="x-axis">1</property>
                <GogObject role="Series">
                  <data><dimension id="1" type="GnmGODataVector">{escape(values)}</dimension></data>
                </GogObject>
              </GogObject>
            </GogObject>
          </GogObject>
        </gnm:SheetObjectGraph>{more_objects}
      </gnm:Objects>"""


def cell(row, column, value, rich):
    place = f'Row="{row - 1}" Col="{column - 1}"'
    if rich and isinstance(value, str) and not value.startswith(("=", "{=")) and len(value) > 4:
        place += ' ValueFormat="@[bold=1:1:3][italic=1:3:4]"'
    if isinstance(value, bool):
        return f'<gnm:Cell {place} ValueType="20">{"TRUE" if value else "FALSE"}</gnm:Cell>'
    if isinstance(value, (int, float)):
        return f'<gnm:Cell {place} ValueType="40">{value!r}</gnm:Cell>'
    if value.startswith("{="):
        return f'<gnm:Cell {place} Rows="1" Cols="1">{escape(value[1:-1])}</gnm:Cell>'
    if value.startswith("="):
        return f"<gnm:Cell {place}>{escape(value)}</gnm:Cell>"
    return f'<gnm:Cell {place} ValueType="60">{escape(value)}</gnm:Cell>'


def sheet_xml(sheet):
    name = sheet["name"]
    cells = sheet.get("cells", [])
    styles = "".join(
        f'<gnm:StyleRegion startCol="{c - 1}" startRow="{r - 1}" endCol="{c - 1}" '
        f'endRow="{r - 1}"><gnm:Style Format={quoteattr(f[0])}/></gnm:StyleRegion>'
        for r, c, _, *f in cells
        if f and f[0]
    )
    trimmings = sheet.get("trimmings", False)
    objects = extras = ""
    if sheet.get("chart_sheet"):
        objects = chart(name, "A1:H20", "")
    elif trimmings:
        last = max([r for r, *_ in cells] + [1])
        objects = chart(name, "N2:S14", """
        <gnm:CellComment ObjectBound="B2" ObjectOffset="1 0 1 0" Direction="17" Author="A" Text="a note"/>
        <gnm:CellComment ObjectBound="C3" ObjectOffset="1 0 1 0" Direction="17" Author="B" Text="and another"/>
        <gnm:SheetObjectFilled ObjectBound="N16" ObjectOffset="0.1 0.1 0.9 0.9" Direction="17" Type="102"/>""")
        extras = f"""
      <gnm:MergedRegions><gnm:Merge>N1:P1</gnm:Merge></gnm:MergedRegions>
      <gnm:Filters><gnm:Filter Area="A1:L{last}"/></gnm:Filters>"""
    visibility = "HIDDEN" if sheet.get("hidden") else "VISIBLE"
    content = "".join(cell(r, c, v, trimmings and c == 2) for r, c, v, *_ in cells)
    return f"""
    <gnm:Sheet Visibility="GNM_SHEET_VISIBILITY_{visibility}">
      <gnm:Name>{escape(name)}</gnm:Name>
      <gnm:Styles>{styles}</gnm:Styles>
      <gnm:Cells>{content}</gnm:Cells>{extras}{objects}
    </gnm:Sheet>"""


def gnumeric_xml(order):
    chart_type = ' gnm:SheetType="object"'
    names = "".join(
        f'<gnm:SheetName{chart_type if s.get("chart_sheet") else ""}>'
        f'{escape(s["name"])}</gnm:SheetName>'
        for s in order["sheets"]
    )
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<gnm:Workbook xmlns:gnm="http://www.gnumeric.org/v10.dtd">
  <gnm:SheetNameIndex>{names}</gnm:SheetNameIndex>
  <gnm:Sheets>{"".join(sheet_xml(s) for s in order["sheets"])}</gnm:Sheets>
  <gnm:UIData SelectedTab="{order.get("active", 0)}"/>
</gnm:Workbook>
"""


def run(command):
    done = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed: {done.stderr}")


def main():
    order = json.load(sys.stdin)
    writer = order["writer"]
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "book.gnumeric")
        with open(source, "w", encoding="utf-8") as file:
            file.write(gnumeric_xml(order))
        saved = os.path.join(scratch, "book.xls")
        run(["ssconvert", f"--export-type={EXPORTERS.get(writer, EXPORTERS['excel97'])}",
             source, saved])
        if writer == "excel97-by-calc":
            calc = os.path.join(scratch, "calc")
            run(["soffice", f"-env:UserInstallation=file://{scratch}/profile", "--headless",
                 "--convert-to", "xls", "--outdir", calc, saved])
            saved = os.path.join(calc, "book.xls")
        shutil.move(saved, order["path"])


main()
