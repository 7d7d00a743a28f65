"""Draws the Tagharvest mark into kestrova-transparent.png: a navy disc with a cyan ring and a
white, slanted hash sign, on a transparent background. Standard library only; run it again to
get the same file byte for byte."""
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


def pixel(px, py):
    red = green = blue = alpha = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            colour = colour_at(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
            if colour:
                red, green, blue, alpha = red + colour[0], green + colour[1], blue + colour[2], alpha + 1
    if alpha == 0:
        return (0, 0, 0, 0)
    return (round(red / alpha), round(green / alpha), round(blue / alpha), round(255 * alpha / SAMPLES ** 2))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    raw = b"".join(b"\x00" + bytes(v for x in range(SIZE) for v in pixel(x, y)) for y in range(SIZE))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open("kestrova-transparent.png", "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
