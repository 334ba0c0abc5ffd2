"""Makes the Windows icon of the game from its window icon: python3 make_icon.py ICON.svg OUTPUT.ico

Each size is rendered from the drawing itself rather than scaled down from a large picture, so the small
ones stay sharp. The icon file holds them as PNG pictures, as Windows reads them since Vista.
"""

import struct
import subprocess
import sys
import tempfile
from pathlib import Path

SIZES = (16, 32, 48, 256)


def render(source, size, folder):
    target = Path(folder) / f"{size}.png"
    options = ["--width", str(size), "--height", str(size), "--output", str(target)]
    subprocess.run(["rsvg-convert", *options, str(source)], check=True)
    return target.read_bytes()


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
    source, output = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as folder:
        pictures = [(size, render(source, size, folder)) for size in SIZES]
    draft = Path(output + ".draft")
    draft.write_bytes(icon_file(pictures))
    draft.replace(output)


if __name__ == "__main__":
    main()
