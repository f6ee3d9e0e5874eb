"""Writes an .xls workbook for the price-list tests, with xlwt.

Reads from standard input a JSON object: {"path": ..., "active": sheet index,
"sheets": [{"name": ..., "cells": [[row, column, value], ...]}]}, rows and columns counted
from 1 as a person counts them. A value is a number or a text.
"""
import json
import sys

import xlwt

order = json.load(sys.stdin)
book = xlwt.Workbook(encoding="utf-8")
for sheet in order["sheets"]:
    page = book.add_sheet(sheet["name"])
    for row, column, value, *_ in sheet["cells"]:
        page.write(row - 1, column - 1, value)
book.active_sheet = order.get("active", 0)
book.save(order["path"])
