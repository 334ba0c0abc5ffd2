"""Renders the manifest's sounds to ogg/. Usage: render.py [part of a name]"""
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import effects
import music
import voices
from studio import HERE, rows

FAMILIES = {"music": music, "effects": effects, "voices": voices}


def render(sound):
    family, name = sound.split("/")
    out = HERE / "ogg" / f"{sound}.ogg"
    out.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        FAMILIES[family].render(name, Path(work), out)


if __name__ == "__main__":
    part = "".join(sys.argv[1:2])
    with ProcessPoolExecutor() as pool:
        list(pool.map(render, [sound for sound in rows("manifest.txt") if part in sound]))
