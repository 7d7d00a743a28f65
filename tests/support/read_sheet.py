"""Prints a workbook's rows as JSON, read independently of the writer: used by the C++ tests."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1], read_only=True)
sheet = book.worksheets[0]
rows = []
for row in sheet.iter_rows(values_only=True):
    rows.append([None if v is None else v for v in row])
types = sorted({type(v).__name__ for row in rows for v in row if v is not None})
json.dump({"sheets": len(book.worksheets), "rows": rows, "types": types}, sys.stdout, ensure_ascii=False)
