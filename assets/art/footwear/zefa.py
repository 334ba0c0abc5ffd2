"""ZEFA's three boots."""

import random

from .. import svg
from ..svg import INK, light, shade
from . import legs, soles
from .pen import GLEAM, SHADOW, along, around, beside, cord, disc, glow, line, piece, polyline, sliver, spots, star
from .pen import strewn, tiled
from .soles import Sole
from .trimmings import bubble, sparkle, stud
from .upper import ALMOND, LOWER_FOOT, POINTED, SEAM, SQUARE, Upper, panel

RUNES = (
    "M-5 8L0 -8L5 8M-7 -1H7",
    "M0 -8L6 0L0 8L-6 0ZM0 0h.1",
    "M-6 -8Q8 0 -6 8M5 -5v.1M5 5v.1",
    "M-6 -6H6L-2 2M0 2V8M-5 8H5",
    "M-6 -7Q0 4 6 -7M0 -2V8M-4 4H4",
)


def _facets(colours):
    """Chipped glass all over the boot."""
    draw = random.Random(7)
    grid = [
        [(x + draw.uniform(-17, 17), y + draw.uniform(-17, 17)) for x in range(-260, 290, 48)]
        for y in range(-10, -720, -52)
    ]
    chips = ""
    for row, above in zip(grid, grid[1:]):
        for a, b, c, d in zip(row, row[1:], above[1:], above):
            for corners in ((a, b, c), (a, c, d)):
                chips += svg.path(svg.polygon(corners), draw.choice(colours), 0.5, "#8f86d8", stroke_opacity=0.5)
    return chips


def obsidian(her):
    """Faceted black glass, shards and glowing runes."""
    boot = Upper(-600, 8, POINTED)
    tones = her.main, shade(her.main, 0.5), svg.mix(her.main, her.second, 0.5), svg.mix(her.main, "#8f86d8", 0.3)
    runes = [glow(rune, her.trim, 1.4) for rune in RUNES]
    sigil = glow(disc(34), her.trim, 1.6) + line(disc(27), her.trim) + glow(star(4, 24, 7), her.trim, 1.4)
    sigil += around(svg.circle(0, -30.5, 1.1, her.trim), 16)
    column = along(
        polyline(boot.lengthwise(0.5, -190, -560)), 62, *(spots(rune, (0, 0, 2.3)) for rune in runes), turn=False
    )
    shards = [
        piece(
            f"M-20 14L-16 {-h * 0.6}L0 {-h}L17 {-h * 0.55}L20 14L0 34Z",
            tone,
            svg.path(f"M0 {-h}V34H30V{-h}Z", SHADOW, fill_opacity=0.3),
            outline=2,
        )
        for h, tone in ((104, "#6f62c8"), (62, her.trim))
    ]
    night = strewn(sparkle(GLEAM, 9), (-240, -1100, 60, -790), 34, spin=0)
    return Sole(
        her.main, her.trim, lambda left, right: along(f"M{left + 10} -17L{right - 5} -17", 20, *runes), soles.SLANTED
    ), [
        legs.hose("#9a94cf"),
        legs.drape(svg.mix(her.main, "#6f62c8", 0.4), -810, legs.plain, night, border=her.trim),
        spots(shards[0], (-176, -130, 0.5, -38), (-170, -176, 0.62, -24)),
        boot.draw(
            her.main,
            _facets(tones),
            strewn(sparkle(GLEAM, 2.4), LOWER_FOOT, 60, spin=0),
            spots(sigil, (-110, -106)),
            along("M-62 -86Q40 -72 150 -60", 27, *runes[::-1]),
            column,
            glow(beside(boot.instep(-100, -600), -9), her.trim, 1.8),
            line(polyline(boot.lengthwise(0)), "#8f86d8", 9, 0.7),
            gloss=0.35,
        ),
        along(boot.across(-600, out=8), 33, *shards),
    ]


def _scallop(colour):
    rim = "M-6 4L-30 -16Q-34 -28 -23 -31Q-21 -42 -9 -40Q0 -48 9 -40Q21 -42 23 -31Q34 -28 30 -16L6 4L12 11H-12Z"
    return piece(rim, colour, line("M-23 -31L0 6L-9 -40M23 -31L0 6L9 -40", shade(colour, 0.4), 1), depth=3.5)


def tide(her):
    """Sea glass with scales, a breaking wave, shells and pearls."""
    boot = Upper(-540, 10, ALMOND)
    scale = svg.path("M-14 -14V0A14 14 0 0 0 14 0V-14Z", her.main, 0.9, shade(her.main, 0.4)) + sliver(
        "M-10 2Q-6 11 4 10", 2.6, GLEAM, 0.5
    )
    curl = "M-30 16C-14 12 -12 -18 10 -18C24 -18 26 -2 14 -2C18 -10 4 -10 6 2Q10 14 30 16"
    wave = (
        svg.path(curl + "V50H-30Z", her.second)
        + line(curl, INK, 4.2)
        + line(curl, GLEAM, 2.8)
        + spots(bubble(2.4), (-4, 14), (8, 22, 0.7))
    )
    pearl = stud("#fff4f2", 5.2)
    strings = "M-178 -172Q-110 -100 -2 -190", "M-168 -226Q-90 -170 -10 -232", "M-186 -400Q-110 -330 -10 -420"
    starfish = piece(
        star(5, 19, 8),
        "#ff8f70",
        around(spots(svg.circle(0, 0, 1, GLEAM), (0, -5), (0, -9.5), (0, -13.5, 0.7)), 5),
        depth=2,
        outline=1.2,
    )
    fin = piece(
        "M0 0Q-30 -6 -48 -70Q-34 -60 -28 -86Q-16 -66 -2 -84Q4 -56 20 -60Q20 -20 0 0Z",
        light(her.main, 0.45),
        line("M-44 -64L0 0L-27 -80M-2 -78L0 0L18 -56", her.second, 1.1),
    )
    ripples = "".join(line(legs.hemline(y), light(her.main, 0.4), 5) for y in (-900, -960, -1020))
    return Sole(light(her.main, 0.25), her.trim, soles.speckled(bubble(3.6), 3.5), soles.SPOOL), [
        legs.hose(light(her.main, 0.65)),
        legs.drape(her.main, -760, legs.frilled, border=GLEAM)
        + legs.drape(her.second, -830, legs.frilled, ripples, border=GLEAM),
        spots(fin, (-166, -150, 0.75, -22)),
        along(boot.across(-526, out=-4), 52, spots(_scallop(her.trim), (0, -14, 1.35))),
        boot.draw(
            her.main, tiled(scale, (-230, -560, 230, -50), 28, 17), along(beside(SEAM, -22), 58, wave), gloss=0.55
        ),
        *(along(string, 10.4, pearl, turn=False) for string in strings),
        spots(_scallop(her.trim), (-98, -112, 0.95), (-100, -340, 0.9)) + spots(pearl, (-98, -106, 1.5)),
        spots(starfish, (84, -102, 1.1, 16), (-50, -470, 1.3, -10)),
        along(boot.across(-538, out=6), 17, stud("#fff4f2", 9), turn=False),
    ]


def _scarab(gold, lapis):
    feathers = "".join(
        svg.place(
            piece(
                f"M0 -5H{length}Q{length + 12} 0 {length} 6H0Z",
                tone,
                spots(svg.rect(0, -6, 16, 13, gold, 0.7), (length * 0.42, 0)),
                depth=2,
                outline=1.1,
            ),
            angle=angle,
        )
        for angle, length, tone in (
            (26, 42, lapis),
            (13, 52, "#35b8b0"),
            (0, 62, lapis),
            (-13, 70, "#35b8b0"),
            (-25, 76, lapis),
        )
    )
    half = feathers + cord("M8 -12L17 -22L12 -33M10 14L20 22L17 32", gold, 2.4)
    shell = piece("M-15 -8Q0 -14 15 -8C20 30 -20 30 -15 -8Z", gold, line("M0 0V22M-16 -1Q0 3 16 -1", INK, 1), depth=3)
    return (
        half
        + svg.place(half, mirror=True)
        + spots(stud("#d9432e", 8), (0, -32))
        + spots(stud(gold, 8), (0, -15))
        + shell
    )


def tomb(her):
    """Linen wrappings, a gilded toe and a winged scarab."""
    boot = Upper(-580, 4, SQUARE)
    draw = random.Random(16)
    turns = [f"M{x + lean} -200Q{x + 14} -110 {x - lean} -20" for x, lean in zip(range(130, -200, -25), (30, -12) * 7)]
    turns += [boot.across(y, tilt, 30) for y, tilt in zip(range(-190, -600, -27), (44, -36) * 8)]
    wraps = "".join(
        line(turn, SHADOW, 39, 0.16)
        + line(turn, shade(her.main, 0.65), 33)
        + line(turn, light(her.main, draw.uniform(0, 0.5)), 31)
        + along(
            turn, 3.6, line("M0 -14v9M1 2v11", shade(her.main, 0.22), 0.4), line("M0 -8v13", shade(her.main, 0.22), 0.4)
        )
        for turn in turns
    )
    inlay = [svg.rect(-6, -11, 12, 22, tone, 1.6, her.trim) for tone in (her.second, "#35b8b0", her.second, "#d9432e")]
    edge = "M122 -34Q114 -70 134 -112"
    toe = panel(edge, "H240V-30Z", her.trim, light(her.trim, 0.6)) + along(
        beside(edge, 22), 12, *(spots(tile, (0, 0, 0.9)) for tile in inlay)
    )
    lotus = svg.path("M0 9Q-10 4 -9 -6Q-4 -4 -3 0Q-4 -6 0 -10Q4 -6 3 0Q4 -4 9 -6Q10 4 0 9Z", her.trim, 0.7)
    loose = piece(
        "M-176 -330C-226 -320 -196 -250 -214 -200L-204 -208L-196 -196C-178 -250 -200 -290 -172 -304Z",
        light(her.main, 0.3),
    )
    pleats = "".join(line(f"M{-215 + x * 0.82} -1100L{-244 + x} -720", her.trim, 8) for x in range(10, 330, 34))
    return Sole(her.second, her.trim, soles.frieze(lotus, 22)), [
        legs.hose(light(her.main, 0.4), legs.hoops(shade(her.main, 0.3), 1.6, 26)),
        legs.drape(her.second, -790, legs.plain, pleats, border=her.trim),
        loose,
        boot.draw(her.main, wraps, toe, spots(lotus, (178, -62, 1.3)), gloss=0.06),
        *(
            boot.band(y, height, her.trim, along(boot.across(y), 17, *(spots(tile, (0, 0, 1.4)) for tile in inlay)))
            for y, height in ((-250, 46), (-530, 46), (-578, 46))
        ),
        spots(_scarab(her.trim, her.second), (-66, -100, 1.1, 4)),
    ]
