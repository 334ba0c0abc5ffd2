"""A contact sheet for looking at sprites: python3 -m art.sheet OUT.png FAMILY 'NAME_PATTERN'"""

import argparse
import fnmatch
import math
import tempfile
from pathlib import Path

from . import svg
from .bake import render
from .families import FAMILIES, all_sprites


def cell(sprite, frame, x, y, width, height, shapes):
    bounds = sprite.bounds
    body = sprite.draw(frame)
    if shapes and sprite.outlines:
        body += svg.path(svg.polygon(sprite.outlines[frame]), None, 1, "red")
    elif shapes and sprite.box:
        body += svg.rect(*sprite.box[:2], sprite.box.width, sprite.box.height, None, 1, "red")
    view = f"{bounds.left} {bounds.top} {bounds.width} {bounds.height}"
    cut = svg.polygon([bounds[:2], (bounds.right, bounds.top), bounds[2:], (bounds.left, bounds.bottom)])
    picture = svg.tag("svg", svg.clipped(cut, body), x=x, y=y, width=width - 6, height=height - 6, viewBox=view)
    return picture + svg.tag("text", f"{sprite.name} {frame}", x=x + 2, y=y + 11, font_size=11, fill="white")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    parser.add_argument("family", choices=FAMILIES)
    parser.add_argument("pattern", nargs="?", default="*")
    parser.add_argument("--frames", type=int, nargs="*", help="only these frames")
    parser.add_argument("--columns", type=int, default=6)
    parser.add_argument("--width", type=int, default=1800)
    parser.add_argument("--background", default="#6f7787")
    parser.add_argument("--shapes", action="store_true", help="show the collision shapes")
    options = parser.parse_args()

    shown = [
        (sprite, frame)
        for sprite in all_sprites([options.family])
        if fnmatch.fnmatch(sprite.name, options.pattern)
        for frame in range(sprite.frames)
        if not options.frames or frame in options.frames
    ]
    width = options.width / options.columns
    height = width * max(sprite.bounds.height / sprite.bounds.width for sprite, _ in shown)
    total = height * math.ceil(len(shown) / options.columns)
    body = svg.rect(0, 0, options.width, total, options.background)
    for index, (sprite, frame) in enumerate(shown):
        row, column = divmod(index, options.columns)
        body += cell(sprite, frame, column * width, row * height, width, height, options.shapes)
    namespaces = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "sheet.svg"
        source.write_text(svg.tag("svg", body, viewBox=f"0 0 {options.width} {total}", **namespaces))
        render(source, options.output, options.width, total)


if __name__ == "__main__":
    main()
