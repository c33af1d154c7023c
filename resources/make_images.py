#!/usr/bin/env python3
"""Draws the plug-in's icon and bitmap, and the test icon with two sizes.

Run once from the repository root; the outputs are committed:
  resources/Wisp.ico                16x16, 32 bits per pixel: a white "B" on a blue tile
  resources/Wisp.bmp                16x16, 24 bits per pixel: radio waves from a point
  tests/platform/data/TwoSizes.ico  16x16 at 8 bits and 32x32 at 32 bits
"""
import math
import struct

BLUE = (0x1E, 0x63, 0xC8)
WHITE = (0xFF, 0xFF, 0xFF)

B_GLYPH = [
    "#####..",
    "##..##.",
    "##..##.",
    "##..##.",
    "#####..",
    "##...##",
    "##...##",
    "##...##",
    "##...##",
    "######.",
]


def tile_with_b(side):
    """RGBA rows, top first: a rounded blue tile with the glyph scaled to the side."""
    scale = side // 16
    radius = 3 * scale
    rows = []
    for y in range(side):
        row = []
        for x in range(side):
            cx = min(max(x, radius), side - 1 - radius)
            cy = min(max(y, radius), side - 1 - radius)
            inside = (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
            gx, gy = x // scale - 4, y // scale - 3
            glyph = 0 <= gy < len(B_GLYPH) and 0 <= gx < 7 and B_GLYPH[gy][gx] == "#"
            if not inside:
                row.append((0, 0, 0, 0))
            else:
                row.append(WHITE + (0xFF,) if glyph else BLUE + (0xFF,))
        rows.append(row)
    return rows


def radio_waves():
    """RGB rows, top first: a point at the lower left and three arcs around it."""
    rows = []
    for y in range(16):
        row = []
        for x in range(16):
            dx, dy = x - 2.5, 13.5 - y
            distance = math.hypot(dx, dy)
            arc = dx >= -0.5 and dy >= -0.5 and any(abs(distance - r) < 0.75 for r in (5.0, 8.5, 12.0))
            row.append(BLUE if distance < 1.9 or arc else WHITE)
        rows.append(row)
    return rows


def info_header(width, height, bits, colours=0):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, 0, 0, 0, colours, 0)


def mask_rows(rows):
    stride = (len(rows[0]) + 31) // 32 * 4
    data = b""
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, pixel in enumerate(row):
            if pixel[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        data += bytes(bits)
    return data


def icon_image_32(rows):
    side = len(rows)
    pixels = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    return info_header(side, side * 2, 32) + pixels + mask_rows(rows)


def icon_image_8(rows):
    """An 8-bit image of the tile: palette 0 transparent black, 1 blue, 2 white."""
    side = len(rows)
    palette = [(0, 0, 0), BLUE, WHITE] + [(0, 0, 0)] * 253
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    index = {(0, 0, 0, 0): 0, BLUE + (0xFF,): 1, WHITE + (0xFF,): 2}
    pixels = b"".join(bytes(index[p] for p in row) for row in reversed(rows))
    return info_header(side, side * 2, 8, 256) + table + pixels + mask_rows(rows)


def ico_file(images):
    """images: (side, bits, image bytes)."""
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for side, bits, image in images:
        data += struct.pack("<BBBBHHII", side % 256, side % 256, 0, 0, 1, bits, len(image), offset + len(body))
        body += image
    return data + body


def bmp_file(rows):
    pixels = b"".join(bytes((b, g, r)) for row in reversed(rows) for (r, g, b) in row)
    header = info_header(16, 16, 24)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + pixels


def main():
    with open("resources/Wisp.ico", "wb") as f:
        f.write(ico_file([(16, 32, icon_image_32(tile_with_b(16)))]))
    with open("resources/Wisp.bmp", "wb") as f:
        f.write(bmp_file(radio_waves()))
    with open("tests/platform/data/TwoSizes.ico", "wb") as f:
        f.write(ico_file([(16, 8, icon_image_8(tile_with_b(16))), (32, 32, icon_image_32(tile_with_b(32)))]))


if __name__ == "__main__":
    main()
