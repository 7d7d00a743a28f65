"""sheet_openpyxl.py ROWS PATH: the same rows as sheet_bench, written by openpyxl in write-only
mode, for comparison. The rows are built in memory first, as sheet_bench does."""
import sys

from openpyxl import Workbook

TITLES = ["Image Name", "Username", "Profile URL", "Media URL", "Embed URL", "Caption", "Hashtags"]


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
    count, path = int(sys.argv[1]), sys.argv[2]
    rows = [realistic_row(i) for i in range(count)]
    book = Workbook(write_only=True)
    sheet = book.create_sheet("Posts")
    sheet.append(TITLES)
    for row in rows:
        sheet.append(row)
    book.save(path)


if __name__ == "__main__":
    main()
