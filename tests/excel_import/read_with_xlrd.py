"""Reads the sheet that an .xls workbook shows, with xlrd, as the price list reads a cell.

Prints a JSON object: {"sheet": its name, "cells": [[row, column, text], ...]} for every cell
whose text is not empty, rows and columns counted from 1. The text of a cell is its value: a
text trimmed of blanks; a number rounded to 15 significant digits, in its shortest form, with a
decimal comma and no grouping; a date as 2023-03-15, a time of day as 18:00:00, both as
"2023-03-15 18:00:00"; a boolean as 1 or 0; an error as nothing. A formula cell is read by the
result saved with it.

The sheet shown is the one that its window record marks as on display: another record than the
one the program goes by.
"""
import decimal
import json
import sys

import xlrd


def number_text(number):
    shown = float(f"{number:.15g}")
    if shown == 0:
        return "0"
    digits = format(decimal.Decimal(repr(shown)), "f")
    if "." in digits:
        digits = digits.rstrip("0").rstrip(".")
    return digits.replace(".", ",")


def date_text(days, datemode):
    year, month, day, hour, minute, second = xlrd.xldate_as_tuple(days, datemode)
    time = f"{hour:02}:{minute:02}:{second:02}"
    if days < 1:
        return time
    date = f"{year:04}-{month:02}-{day:02}"
    return date if days == int(days) else f"{date} {time}"


def text(cell, datemode):
    if cell.ctype == xlrd.XL_CELL_TEXT:
        return cell.value.strip(" ")
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        return number_text(cell.value)
    if cell.ctype == xlrd.XL_CELL_DATE:
        return date_text(cell.value, datemode)
    if cell.ctype == xlrd.XL_CELL_BOOLEAN:
        return "1" if cell.value else "0"
    return ""


book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
shown = [sheet for sheet in book.sheets() if sheet.sheet_visible]
if len(shown) != 1:
    sys.exit(f"{len(shown)} sheets are shown")
sheet = shown[0]
cells = []
for row in range(sheet.nrows):
    for column in range(sheet.ncols):
        value = text(sheet.cell(row, column), book.datemode)
        if value:
            cells.append([row + 1, column + 1, value])
json.dump({"sheet": sheet.name, "cells": cells}, sys.stdout, ensure_ascii=False)
