"""Bakes every sprite to PNG: python3 -m art.bake OUTPUT_DIR SCRATCH_DIR

A picture is rendered again only when its SVG changed. The SVG files stay in SCRATCH_DIR.
"""

import math
import os
import subprocess
import sys
from multiprocessing import Pool
from pathlib import Path

from .families import all_sprites

SPRITES = all_sprites()
LARGE_FILE = 16_000  # bytes; only the smallest icons and glows keep every colour


def render(source, target, width, height):
    size = ["--width", str(math.ceil(width)), "--height", str(math.ceil(height))]
    subprocess.run(["rsvg-convert", *size, "--output", target, source], check=True)


def shrink(picture):
    """All but the smallest pictures take a palette, where that can hardly be seen. They also load faster so."""
    too_lossy = 99
    if picture.stat().st_size > LARGE_FILE:
        options = ["--speed", "8", "--quality", "85-100", "--force", "--output", picture]
        done = subprocess.run(["pngquant", *options, picture], env=os.environ | {"OMP_NUM_THREADS": "1"})
        if done.returncode != too_lossy:
            done.check_returncode()


def bake(job):
    """Bakes one level of one frame and returns its file name."""
    index, frame, level_index, output, scratch = job
    sprite = SPRITES[index]
    level = sprite.levels[level_index]
    area = level.crop or sprite.bounds
    stem = f"{sprite.name}.{frame}.{level_index}"
    document = f"<!-- {level.density} pixels a unit -->\n{sprite.document(frame, area, level.draw)}"
    source, target = scratch / f"{stem}.svg", output / f"{stem}.png"
    if not (target.exists() and source.exists() and source.read_text() == document):
        # The source takes its name last, so that an interrupted bake is never taken as done.
        draft = scratch / f"{stem}.draft.svg"
        draft.write_text(document)
        source.unlink(missing_ok=True)
        render(draft, target, area.width * level.density, area.height * level.density)
        shrink(target)
        draft.replace(source)
    return target.name


def usable_cores():
    """The cores this process may run on, so that `taskset` can keep a bake to a share of the machine."""
    if hasattr(os, "sched_getaffinity"):
        return len(os.sched_getaffinity(0))
    return os.cpu_count()


def main():
    output, scratch = map(Path, sys.argv[1:3])
    output.mkdir(parents=True, exist_ok=True)
    scratch.mkdir(parents=True, exist_ok=True)
    jobs = [
        (index, frame, level, output, scratch)
        for index, sprite in enumerate(SPRITES)
        for frame in range(sprite.frames)
        for level in range(len(sprite.levels))
    ]
    with Pool(usable_cores()) as pool:
        baked = set(pool.imap_unordered(bake, jobs))
    for picture in output.iterdir():
        if picture.name not in baked:
            picture.unlink()


if __name__ == "__main__":
    main()
