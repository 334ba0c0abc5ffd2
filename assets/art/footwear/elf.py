"""The Elf's five boots."""

from .. import svg
from ..svg import INK, light, shade
from . import legs, soles
from .pen import GLEAM, along, around, beside, cord, crease, line, piece, polyline, rope, spots, star
from .pen import stitches, strewn, tiled
from .soles import Sole
from .trimmings import buckle, flower, fur, gem, lacing, leaf, lobed_leaf, scroll, stud
from .upper import ALMOND, BULB, COUNTER, POINTED, ROUND, Upper, counter, grain, panel, toe_cap, wrinkles


def ranger(her):
    """Green suede, laced to a cuff of leaves."""
    boot = Upper(-580, 6, ALMOND)
    stem = "M-66 -62Q0 -58 64 -84"
    pair = spots(leaf(light(her.main, 0.3)), (0, 0, 0.36, -50), (0, 0, 0.36, -130))
    sprig = cord(stem, her.trim, 1.4) + along(stem, 22, pair)
    side_seam = polyline(boot.lengthwise(0.36)) + "M-107 -200Q-108 -170 -124 -138"
    leather = counter(her.second, her.trim), toe_cap(her.second, her.trim)
    long_leaf, short_leaf = spots(leaf(shade(her.main, 0.2)), (0, 0, 2)), spots(leaf("#8fce5e"), (0, 0, 1.45))
    return Sole(her.second, "#d9a860", soles.stacked("#9a6538", her.trim), soles.SLANTED), [
        legs.hose("#56604a", stitches(polyline(legs.LEG.lengthwise(0.45)), her.trim)),
        legs.drape(shade(her.main, 0.2), -830, legs.dagged, border=her.trim),
        boot.draw(her.main, stitches(side_seam, her.trim), *leather, sprig, grain(), wrinkles(), gloss=0.06),
        lacing(boot.instep(-122, -520), her.second, "#f6e7b8", her.trim),
        boot.strap(-290, 28, her.second, her.trim, tilt=-14) + spots(buckle(her.trim, 19), (-112, -277, 1, -4)),
        along(boot.across(-582, out=12), 42, long_leaf) + along(boot.across(-586, out=-6), 46, short_leaf),
        boot.band(-586, 22, her.second) + spots(gem("#5fe0a0", her.trim, 12), (-96, -575)),
    ]


def coronation(her):
    """An ivory riding boot with gold filigree and a spur."""
    boot = Upper(-690, 8, POINTED)
    link = scroll(her.trim)
    vine = link, svg.place(link, mirror=True, angle=180)
    tip = panel("M120 -34Q150 -62 128 -110", "H240V-30Z", her.second, her.trim) + spots(link, (176, -57, 0.75, 8))
    heel = counter(her.second, her.trim) + cord(COUNTER, her.trim, 3) + spots(link, (-128, -84, 1.25, 10))
    filigree = along("M-70 -68Q30 -56 122 -66", 38, *vine) + svg.place(
        along("M0 0L0 -200", 38, *vine), x=-96, y=-250, scale=1.7
    )
    stirrup = "M-182 -140Q-90 -112 14 -166"
    arcade = svg.path("M-6 9V-2Q-6 -7 0 -10Q6 -7 6 -2V9Z", her.second, 0.8) + spots(stud(her.main, 1.8), (0, 1))
    spur = cord("M-184 -140L-202 -143", her.trim, 5) + spots(piece(star(8, 12, 5), her.trim, depth=1.5), (-201, -143))
    return Sole(her.trim, light(her.trim, 0.4), soles.frieze(arcade, 17), soles.SPOOL), [
        legs.hose(shade(her.second, 0.35)),
        legs.drape(her.main, -840, legs.plain, along(legs.hemline(-890), 40, *vine), border=her.trim),
        boot.draw(her.main, grain(100), wrinkles(), tip, heel, filigree, gloss=0.5),
        cord(stirrup, her.second, 13) + along(stirrup, 13, stud(her.trim, 2.4)) + spur,
        spots(gem("#4fd6b8", her.trim, 13), (-66, -132)),
        boot.band(-660, 92, her.second, along(boot.across(-658, -30), 40, *vine), tilt=-30),
        cord(boot.across(-706, -30, 5), her.trim, 9) + cord(boot.across(-614, -30, 5), her.trim, 9),
    ]


def huntress(her):
    """Quilted blue felt, rolls of fur and horn toggles."""
    boot = Upper(-540, 16, BULB)
    flake = around(line("M0 0V-15M-4.5 -13L0 -8.5L4.5 -13", her.second, 1.5), 6)
    quilting = "".join(
        stitches(f"M{x} -230l{run} -330", light(her.main, 0.45)) for x in range(-440, 260, 56) for run in (-260, 260)
    )
    mudguard = "M-196 -88C-100 -92 -20 -68 90 -72C140 -76 170 -96 214 -92"
    whipped = along(mudguard, 8, cord("M-1.6 -4L1.6 4", her.second, 1.4))
    flakes = spots(
        flake, (-136, -122, 1.2), (-78, -112, 0.8, 20), (-24, -112, 1.45), (38, -98, 0.9, 15), (140, -102, 0.7)
    )
    horn = piece("M-5 -19Q8 -6 5 21Q-9 6 -5 -19Z", "#f3dfb4", depth=2)
    toggle = cord("M-34 0Q0 -13 32 0Q0 13 -34 0", her.trim, 4) + horn + spots(stud(her.trim, 5), (-34, 0))
    knit = tiled(line("M-6 -5L0 4L6 -5", "#7f8db0", 2.4), (-220, -900, 40, -540), 16, 13)
    return Sole("#5c4a48", her.trim, soles.lugged("#7a625a")), [
        legs.hose("#b5c0d8", knit),
        legs.drape(her.main, -840) + fur(legs.hemline(-840), her.second, 50),
        boot.draw(
            her.main, quilting, panel(mudguard, "V-30H-196Z", her.trim, "#f3dfb4"), whipped, flakes, grain(), gloss=0.05
        ),
        fur("M-172 -208Q-90 -180 2 -206", her.second, 36),
        spots(toggle, (-46, -290), (-46, -360), (-42, -430)),
        fur(boot.across(-540, out=8), her.second, 76),
    ]


def garland(her):
    """Woven straw on a rope sole, wound with flowers."""
    boot = Upper(-450, 10, ROUND)
    reeds = [
        svg.rect(-10, -9, 20, 18, tone, 0.7, shade(her.main, 0.65), rx=3)
        + line("M-9 -3H9M-9 3H9", shade(her.main, 0.35), 0.6)
        + line("M-7 -6.4H5", GLEAM, 0.9, 0.5)
        for tone in (light(her.main, 0.2), shade(her.main, 0.08))
    ]
    weave = tiled(reeds[0] + svg.place(reeds[1], x=18, angle=90), (-380, -500, 320, 170), 36, 18)
    greenery = spots(leaf("#5fae4e"), (0, 0, 0.5, -55), (8, 0, 0.42, -135))
    pink, white, blue = flower(her.trim, "#ffd75a", 5), flower("#ffffff", "#f5b02e", 8), flower("#8fa8f5", "#fff3b0", 5)
    vines = "M-184 -104C-120 -70 -30 -84 30 -150", "M-2 -206Q-100 -220 -172 -310", "M-174 -320Q-90 -330 -10 -400"
    posy = spots(pink, (-96, -92, 1.05), (96, -104, 1.15, 20), (-90, -240, 1.2), (-60, -362))
    posy += spots(white, (-140, -90, 0.7), (-20, -114, 0.85), (126, -98, 0.75), (-140, -276, 0.9))
    posy += spots(blue, (-56, -92, 0.55), (70, -118, 0.65), (-40, -214, 0.7), (-116, -332, 0.7))
    crown = boot.across(-452, out=14)
    return Sole(her.main, her.trim, soles.roped("#d8b98a")), [
        legs.hose(her.second),
        legs.breeches(her.second, -470, strewn(spots(pink, (0, 0, 0.5)), (-240, -1100, 60, -540), 26)),
        boot.draw(her.main, svg.place(weave, angle=-20), toe_cap(her.second, her.trim), gloss=0.05),
        *(cord(vine, "#4c9444", 3) + along(vine, 27, greenery) for vine in vines),
        spots(leaf("#5fae4e"), (96, -104, 0.75, 30), (100, -104, 0.7, -25)) + posy,
        rope(crown, her.main, 14) + along(crown, 24, spots(leaf("#5fae4e"), (0, 0, 0.9))),
        along(crown, 42, spots(pink, (0, 0, 1.3)), spots(white, (0, 0, 1.1))),
    ]


def _toadstool(colour):
    stalk = piece("M-5 0Q-3 -12 -4 -22H5Q4 -10 7 0Q0 3 -5 0Z", "#f6ead0", depth=2, outline=1.1)
    dots = spots(svg.ellipse(0, 0, 3, 2.3, "#fff6dc"), (-10, -26), (0, -34, 1.2), (10, -27, 0.9), (1, -24, 0.6))
    return stalk + piece("M-20 -19C-18 -45 18 -45 20 -19Q0 -14 -20 -19Z", colour, dots, depth=3, outline=1.2)


def deadwood(her):
    """A hollow stump with roots for toes, moss and toadstools."""
    boot = Upper(-560, 18, ROUND)
    furrows = ""
    for step in range(11):
        share = step / 10
        trunk = [(x + 4 * (-1) ** (index + step), y) for index, (x, y) in enumerate(boot.lengthwise(share)[::-8])]
        root = [
            (-176 + 215 * share, -135 + 6 * (step % 2)),
            (-180 + 300 * share**1.2, -88),
            (-186 + 400 * share**1.3, -40),
        ]
        furrow = svg.curve(trunk + root)
        furrows += line(furrow, shade(her.main, 0.6), 3.2) + line(beside(furrow, -4), light(her.main, 0.25), 2)
    cracks = strewn(line("M0 0l1.5 5l-1 6", shade(her.main, 0.65)), (-200, -300, 200, -45), 260, spin=25)
    hollow = piece(
        "M0 -27C22 -22 24 20 0 26C-24 20 -20 -20 0 -27Z", light(her.main, 0.2), svg.ellipse(0, 1, 11, 18, INK)
    )
    hollow += spots(svg.ellipse(0, 0, 2.4, 3.4, her.trim), (-4.5, -1), (4.5, -1))
    splinter = [piece(f"M-19 16L-12 {-h}L0 {-h / 2}L9 {-h * 0.8}L19 16", light(her.main, 0.12)) for h in (52, 28)]
    shelf = piece(
        "M-26 0C-22 -18 22 -18 26 0Q0 9 -26 0Z", her.second, line("M-22 -1Q0 -12 22 -1", "#ffd9a0", 2), depth=3
    )
    leaves = [spots(lobed_leaf(tone), (0, 0, 1.5)) for tone in (her.second, "#b8402a", "#e8a838")]
    moss = shade(her.trim, 0.28)
    return Sole("#8a6444", moss, soles.wooden("#8a6444")), [
        legs.hose("#4d5236", legs.hoops("#3b3f2c", 5, 34)),
        legs.drape(shade(her.second, 0.4), -850),
        *(along(legs.hemline(y), 52 + 10 * row, *leaves[row:], *leaves[:row]) for row, y in enumerate((-850, -900))),
        along(boot.across(-556), 36, *splinter),
        boot.draw(her.main, furrows, cracks, crease("M-180 -380Q-120 -350 -60 -390", 7), gloss=0.03),
        spots(hollow, (-70, -112), (-110, -440, 1.3))
        + spots(shelf, (-176, -330), (-164, -302, 0.75), (-18, -470, 0.9)),
        spots(
            _toadstool("#e0402e"), (128, -104, 1.15, 8), (162, -104, 0.7, 24), (-150, -60, 0.95, -8), (20, -46, 0.8, 6)
        ),
        spots(_toadstool(her.second), (100, -110, 0.6, -14), (-124, -58, 0.55, 12), (40, -44, 0.5, 18)),
        fur("M72 -122C100 -100 168 -118 190 -88", moss, 13)
        + fur("M-182 -54Q-148 -68 -104 -53", moss, 13)
        + fur("M-4 -44Q26 -53 58 -41", moss, 11),
        spots(lobed_leaf(her.second), (-30, -230, 0.8, 30), (-6, -100, 0.42, -60)),
    ]
