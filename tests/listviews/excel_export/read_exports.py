"""Reads each workbook NAME.xls of a folder with xlrd and compares it with
NAME.expected: the sheet names on the first line, then one row a line,
cells separated by tabs (code page 1252). Every cell must be a text."""
import pathlib
import sys

import xlrd

folder = pathlib.Path(sys.argv[1])
checked, failures = 0, []
for expected_path in sorted(folder.glob("*.expected")):
    workbook_path = expected_path.with_suffix(".xls")
    book = xlrd.open_workbook(str(workbook_path))
    text = expected_path.read_bytes().decode("cp1252")
    lines = text.split("\n")
    sheet_names, rows = lines[0].split("\t"), [line.split("\t") for line in lines[1:] if line]
    name = workbook_path.name
    if book.sheet_names() != sheet_names:
        failures.append("%s: sheets %r, expected %r" % (name, book.sheet_names(), sheet_names))
    sheet = book.sheet_by_index(0)
    found = [[sheet.cell_value(r, c) for c in range(len(rows[r]) if r < len(rows) else sheet.ncols)]
             for r in range(sheet.nrows)]
    if found != rows:
        first = next((r for r in range(min(len(found), len(rows))) if found[r] != rows[r]), min(len(found), len(rows)))
        failures.append("%s: %d rows read, %d expected; first difference in row %d: %r, expected %r" % (
            name, len(found), len(rows), first + 1, found[first] if first < len(found) else None,
            rows[first] if first < len(rows) else None))
    kinds = {sheet.cell_type(r, c) for r in range(sheet.nrows) for c in range(sheet.ncols)}
    if not kinds <= {xlrd.XL_CELL_TEXT, xlrd.XL_CELL_EMPTY}:
        failures.append("%s: cells that are no texts" % name)
    checked += 1
if checked == 0:
    failures.append("no workbook to read back in %s" % folder)
for failure in failures:
    print("xlrd read back:", failure)
if not failures:
    print("xlrd read %d exported workbook(s) as expected" % checked)
sys.exit(1 if failures else 0)
