"""sheet_openpyxl.py [--plain] ROWS PATH: the same rows as sheet_bench, written by openpyxl in
write-only mode with the same look (bold frozen header, filter, column widths, the three
addresses as links), for comparison; --plain writes the values alone. The rows are built in
memory first, as sheet_bench does."""
import sys

from openpyxl import Workbook
from openpyxl.cell import WriteOnlyCell
from openpyxl.styles import Font
from openpyxl.utils import get_column_letter

TITLES = ["Image Name", "Username", "Profile URL", "Media URL", "Embed URL", "Caption", "Hashtags"]
WIDTHS = [34, 20, 42, 50, 48, 60, 30]
LINK_COLUMNS = (2, 3, 4)


def realistic_row(i):
    user = f"user_{i % 997:03d}.name"
    code = f"C{i:010d}x"
    caption = (f"Evening light over the harbour \U0001F305 day {i}\nShot on a walk with friends \U0001F60D\U0001F389\n"
               + "A longer line about the place, the weather and the food we had there. " * 3
               + f"#sunset #travel #photo #t{i % 50}")
    media = (f"https://scontent-cdg4-1.cdninstagram.com/v/t51.2885-15/{i:012d}"
             f"_n.jpg?stp=dst-jpg_e35_p1080x1080&_nc_ht=scontent-cdg4-1.cdninstagram.com&_nc_cat=10{i % 7}"
             f"&_nc_ohc=AbCdEfGhIjKlMnOp&edm=AA5fTDYBAAAA&ccb=7-5&oh=00_{'A' * 40}&oe=6{i:07d}&_nc_sid=328259")
    return (f"{user}_{code}.jpg", user, f"https://www.instagram.com/{user}/", media,
            f"https://www.instagram.com/p/{code}/embed/", caption, f"sunset, travel, photo, t{i % 50}")


def main():
    plain = sys.argv[1] == "--plain"
    count, path = int(sys.argv[-2]), sys.argv[-1]
    rows = [realistic_row(i) for i in range(count)]
    book = Workbook(write_only=True)
    sheet = book.create_sheet("Posts")
    if plain:
        sheet.append(TITLES)
        for row in rows:
            sheet.append(row)
        book.save(path)
        return
    for column, width in enumerate(WIDTHS, start=1):
        sheet.column_dimensions[get_column_letter(column)].width = width
    sheet.freeze_panes = "A2"
    sheet.auto_filter.ref = f"A1:G{count + 1}"
    bold = Font(bold=True)
    header = []
    for title in TITLES:
        cell = WriteOnlyCell(sheet, value=title)
        cell.font = bold
        header.append(cell)
    sheet.append(header)
    for row in rows:
        cells = list(row)
        for column in LINK_COLUMNS:
            cell = WriteOnlyCell(sheet, value=row[column])
            cell.hyperlink = row[column]
            cell.style = "Hyperlink"
            cells[column] = cell
        sheet.append(cells)
    book.save(path)


if __name__ == "__main__":
    main()
