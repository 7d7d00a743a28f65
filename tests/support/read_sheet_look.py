"""Prints how a workbook's first sheet looks as JSON: the header's font, the frozen pane, the
filter, the column widths, wrapping and the links, read independently of the writer; and under
"sheets", each worksheet's name, values and look. With
--link-cells after the file, only the names of the cells that carry links."""
import json
import re
import sys
import zipfile

import openpyxl

if len(sys.argv) > 2 and sys.argv[2] == "--link-cells":
    # Only the cells that carry links, straight from the worksheet's XML: openpyxl takes minutes
    # over the tens of thousands of links of a sheet at Excel's limit.
    with zipfile.ZipFile(sys.argv[1]) as archive:
        xml = archive.read("xl/worksheets/sheet1.xml").decode()
    json.dump({"link_cells": re.findall(r'<hyperlink ref="([A-Z]+[0-9]+)"', xml)}, sys.stdout)
    sys.exit(0)

book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
rows = list(sheet.iter_rows())
look = {
    "header_bold": [bool(cell.font.b) for cell in rows[0]],
    "data_bold": any(cell.font.b for row in rows[1:] for cell in row if cell.value is not None),
    "wrapped": any(cell.alignment.wrap_text for row in rows for cell in row),
    "freeze": sheet.freeze_panes,
    "filter": sheet.auto_filter.ref,
    "widths": [sheet.column_dimensions[letter].width for letter in "ABCDEFG"],
    # Each link's cell, its target and the cell's value.
    "links": {cell.coordinate: [cell.hyperlink.target, cell.value] for row in rows for cell in row if cell.hyperlink},
}
# Every worksheet, by name: its values and the same look, for a workbook of several.
look["sheets"] = [{
    "name": each.title,
    "rows": [[cell.value for cell in row] for row in each.iter_rows()],
    "header_bold": [bool(cell.font.b) for cell in next(each.iter_rows())],
    "freeze": each.freeze_panes,
    "filter": each.auto_filter.ref,
    "widths": [each.column_dimensions[letter].width for letter in "ABCDEFG"],
} for each in book.worksheets]
json.dump(look, sys.stdout, ensure_ascii=False)
