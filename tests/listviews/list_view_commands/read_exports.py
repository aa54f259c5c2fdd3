"""Reads an exported workbook with xlrd and compares it with the expected
cells (one row a line, cells separated by tabs, code page 1252)."""
import sys

import xlrd

workbook_path, expected_path = sys.argv[1], sys.argv[2]
book = xlrd.open_workbook(workbook_path)
failures = []
if book.sheet_names() != ["Morvek"]:
    failures.append("sheets: %r" % book.sheet_names())
sheet = book.sheet_by_index(0)
with open(expected_path, encoding="cp1252", newline="") as expected_file:
    expected = [line.split("\t") for line in expected_file.read().split("\n") if line]
found = [[sheet.cell_value(r, c) for c in range(sheet.ncols)] for r in range(sheet.nrows)]
if found != expected:
    failures.append("cells: %r, expected %r" % (found, expected))
for r in range(sheet.nrows):
    for c in range(sheet.ncols):
        if sheet.cell_type(r, c) not in (xlrd.XL_CELL_TEXT, xlrd.XL_CELL_EMPTY):
            failures.append("cell %d,%d is no text" % (r, c))
for failure in failures:
    print("xlrd read back:", failure)
if not failures:
    print("xlrd read the exported workbook as expected")
sys.exit(1 if failures else 0)
