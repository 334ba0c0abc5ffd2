"""Writes the C++ names and tables of all sprites and sounds: python3 manifest.py OUTPUT_DIR"""

import sys
from pathlib import Path

from art.families import all_sprites

NOTICE = "// Written by assets/manifest.py. Do not edit.\n"


def braces(values):
    return "{" + ", ".join(map(str, values)) + "}"


def names_header(sprites, sounds):
    def enum(name, members):
        body = "".join(f"    {member},\n" for member in members)
        return f"enum class {name} {{\n{body}}};\ninline constexpr int k{name}Count = {len(members)};\n"

    enums = enum("Sprite", [sprite.name for sprite in sprites]) + enum("Sound", [Path(s).name for s in sounds])
    return f"{NOTICE}#pragma once\nnamespace pockmire {{\n{enums}}}\n"


def tables_source(sprites, sounds):
    arrays, rows = [], []

    def array(kind, name, values):
        arrays.append(f"constexpr {kind} {name}[] = {braces(values)};\n")
        return name

    for sprite in sprites:
        levels = (
            braces([level.density, level.up_to_scale, braces(level.crop or sprite.bounds)]) for level in sprite.levels
        )
        outlines = [
            array("Vec2", f"{sprite.name}_outline{frame}", map(braces, points))
            for frame, points in enumerate(sprite.outlines)
        ]
        row = [
            f'"{sprite.name}"',
            sprite.frames,
            braces(sprite.bounds),
            braces(sprite.box or sprite.bounds),
            array("SpriteLevel", f"{sprite.name}_levels", levels),
            array("std::span<const Vec2>", f"{sprite.name}_outlines", outlines) if outlines else "{}",
        ]
        rows.append(braces(row))
    array("SpriteInfo", "kSprites", rows)
    array("SoundInfo", "kSounds", (braces([f'"{s}"', str(s.startswith("music/")).lower()]) for s in sounds))
    return (
        f'{NOTICE}#include "platform/assets.hpp"\nnamespace pockmire {{\nnamespace {{\n{"".join(arrays)}}}\n'
        "const SpriteInfo& sprite_info(Sprite sprite) { return kSprites[static_cast<int>(sprite)]; }\n"
        "const SoundInfo& sound_info(Sound sound) { return kSounds[static_cast<int>(sound)]; }\n}\n"
    )


def write_if_changed(path, text):
    """An untouched header spares the whole game a recompile when only a picture changed."""
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    output = Path(sys.argv[1])
    output.mkdir(parents=True, exist_ok=True)
    sprites = sorted(all_sprites(), key=lambda sprite: sprite.name)
    lines = (Path(__file__).parent / "sound" / "manifest.txt").read_text().splitlines()
    sounds = [line for line in lines if line and not line.startswith("#")]
    write_if_changed(output / "asset_names.hpp", names_header(sprites, sounds))
    write_if_changed(output / "asset_tables.cpp", tables_source(sprites, sounds))


if __name__ == "__main__":
    main()
