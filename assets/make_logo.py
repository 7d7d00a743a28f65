"""Draws the Tagharvest mark into kestrova-transparent.png: a navy disc with a cyan ring and a
white, slanted hash sign, on a transparent background; kestrova-transparent@4x.png is the same
mark at four times the size, which the window draws from on screens scaled past 100 %. The same mark, drawn at other sizes, makes
the program's icons: tagharvest.png (256 x 256), the desktop menus' hicolor/<n>x<n>/tagharvest.png
(16 to 256) and tagharvest.svg (any size), and tagharvest.ico (16 to 256 pixels, for Windows).
Standard library only; run it again to get the same files byte for byte."""
import os
import math
import struct
import zlib

SIZE = 100
SAMPLES = 4  # per axis, for smooth edges
CENTRE = SIZE / 2
NAVY = (0, 8, 24)
CYAN = (0x35, 0xCD, 0xFF)
WHITE = (255, 255, 255)
STROKES = [((43, 27), (36, 73)), ((63, 27), (56, 73)), ((27, 42), (73, 42)), ((25, 58), (71, 58))]
STROKE_RADIUS = 4.0


def distance_to_segment(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def colour_at(x, y):
    r = math.hypot(x - CENTRE, y - CENTRE)
    if r > 47:
        return None
    if any(distance_to_segment(x, y, a, b) <= STROKE_RADIUS for a, b in STROKES):
        return WHITE
    return CYAN if r > 43.5 else NAVY


def pixel(px, py, scale=1.0):
    red = green = blue = alpha = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            colour = colour_at((px + (sx + 0.5) / SAMPLES) / scale, (py + (sy + 0.5) / SAMPLES) / scale)
            if colour:
                red, green, blue, alpha = red + colour[0], green + colour[1], blue + colour[2], alpha + 1
    if alpha == 0:
        return (0, 0, 0, 0)
    return (round(red / alpha), round(green / alpha), round(blue / alpha), round(255 * alpha / SAMPLES ** 2))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png_of_size(size):
    scale = size / SIZE
    raw = b"".join(b"\x00" + bytes(v for x in range(size) for v in pixel(x, y, scale)) for y in range(size))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico(sizes):
    """A Windows icon whose images are PNGs, as Windows reads them since Vista."""
    images = [png_of_size(size) for size in sizes]
    offset = 6 + 16 * len(images)
    directory = b""
    for size, image in zip(sizes, images):
        side = size % 256  # 0 stands for 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(images)


HICOLOR_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def svg():
    """The same disc, ring and strokes as shapes, for menus drawn at any size."""
    ring = 45.25  # the middle of the cyan ring, between 43.5 and 47
    lines = "".join(
        f'  <line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}"/>\n' for a, b in STROKES)
    navy, cyan = "#%02x%02x%02x" % NAVY, "#%02x%02x%02x" % CYAN
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <circle cx="{CENTRE:g}" cy="{CENTRE:g}" r="{ring}" fill="{navy}" stroke="{cyan}" stroke-width="3.5"/>\n'
            f'  <g stroke="#ffffff" stroke-width="{2 * STROKE_RADIUS:g}" stroke-linecap="round">\n'
            f'{lines}  </g>\n</svg>\n')


def main():
    with open("kestrova-transparent.png", "wb") as out:
        out.write(png_of_size(SIZE))
    with open("kestrova-transparent@4x.png", "wb") as out:
        out.write(png_of_size(4 * SIZE))
    with open("tagharvest.png", "wb") as out:
        out.write(png_of_size(256))
    for size in HICOLOR_SIZES:
        os.makedirs(f"hicolor/{size}x{size}", exist_ok=True)
        with open(f"hicolor/{size}x{size}/tagharvest.png", "wb") as out:
            out.write(png_of_size(size))
    with open("tagharvest.svg", "w") as out:
        out.write(svg())
    with open("tagharvest.ico", "wb") as out:
        out.write(ico([16, 32, 48, 256]))


if __name__ == "__main__":
    main()
