"""Makes the Windows icon of the game from its window icon: python3 make_icon.py ICON.svg SMALL.svg OUTPUT.ico

Each size is rendered from a drawing rather than scaled down from a large picture, so the small ones stay
sharp: 16 pixels from SMALL.svg, drawn pixel by pixel, and 32, 48 and 256 from ICON.svg. The 256-pixel
picture is stored as PNG, the others as plain bitmaps with their transparency mask, as every part of
Windows reads them.
"""

import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

SIZES = (16, 32, 48, 256)
SMALLEST = 16


def render(source, size, folder):
    target = Path(folder) / f"{size}.png"
    options = ["--width", str(size), "--height", str(size), "--output", str(target)]
    subprocess.run(["rsvg-convert", *options, str(source)], check=True)
    return target.read_bytes()


def rgba_rows(png):
    """The rows of an 8-bit RGBA PNG that isn't interlaced, as rsvg-convert writes it."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    position, data = 8, b""
    while position < len(png):
        (length,) = struct.unpack(">I", png[position : position + 4])
        kind, body = png[position + 4 : position + 8], png[position + 8 : position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert (depth, colour, interlace) == (8, 6, 0), "not a plain RGBA picture"
        elif kind == b"IDAT":
            data += body
    raw, stride, rows = zlib.decompress(data), width * 4, []
    above = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1 : start + 1 + stride])
        for i in range(stride):
            left = row[i - 4] if i >= 4 else 0
            corner = above[i - 4] if i >= 4 else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + above[i]) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + above[i]) // 2) & 255
            elif kind == 4:
                guess = left + above[i] - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - above[i]), 1, above[i]),
                              (abs(guess - corner), 2, corner))
                row[i] = (row[i] + nearest[2]) & 255
        rows.append(bytes(row))
        above = row
    return width, rows


def bitmap(png):
    """A picture as an icon's bitmap: its header, the BGRA pixels from the bottom row up, and the AND mask,
    which marks the pixels that are fully transparent."""
    width, rows = rgba_rows(png)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * width, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels, mask = b"", b""
    mask_stride = (width + 31) // 32 * 4
    for row in reversed(rows):
        pixels += b"".join(bytes((row[x + 2], row[x + 1], row[x], row[x + 3])) for x in range(0, len(row), 4))
        bits = 0
        for x in range(width):
            bits = bits << 1 | (row[4 * x + 3] == 0)
        bits <<= mask_stride * 8 - width
        mask += bits.to_bytes(mask_stride, "big")
    return header + pixels + mask


def icon_file(pictures):
    """The icon's header, one entry for each size, and the pictures after them."""
    header = struct.pack("<HHH", 0, 1, len(pictures))
    entries, offset = b"", len(header) + 16 * len(pictures)
    for size, picture in pictures:
        side = size % 256  # 0 stands for 256
        entries += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(picture), offset)
        offset += len(picture)
    return header + entries + b"".join(picture for _, picture in pictures)


def main():
    source, small, output = sys.argv[1:4]
    pictures = []
    with tempfile.TemporaryDirectory() as folder:
        for size in SIZES:
            png = render(small if size == SMALLEST else source, size, folder)
            pictures.append((size, png if size == 256 else bitmap(png)))
    draft = Path(output + ".draft")
    draft.write_bytes(icon_file(pictures))
    draft.replace(output)


if __name__ == "__main__":
    main()
