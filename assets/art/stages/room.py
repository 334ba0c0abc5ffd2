"""Stage 3: Yembi's room from the floorboards. The wall stays; the floor and what stands on it grow with her."""

from ..sprite import Box
from ..svg import curve, ellipse, light, mix, path, polygon, shade
from . import furniture
from .brush import arch, block, flat, glow, hazed, oval, pick, put, scatter, stroke, toned, wash
from .heavens import motes, sparkle
from .land import grit
from .layout import HORIZON, SCENE, seamless

PAPER = "#54468c"
BOARDS = "#d0bc7c"  # yellowish: the game lays magenta over this stage
BY_THE_BOOT = Box(-450, -200, -120, -55)
IN_FRONT = Box(-720, -345, -180, -150)


def wall(area, top, bottom):
    """Starry striped paper over panelling."""
    dado = bottom - 210
    picture = wash(area, top, bottom, shade(PAPER, 0.5), PAPER, light(PAPER, 0.08))
    panels = ""
    for column, x in enumerate(range(area.left, area.right, 128)):
        picture += path(block(x, top, 64, bottom - top), "#ffffff", fill_opacity=0.04)
        for y in range(dado - 50 - column % 2 * 60, top, -120):
            picture += put(sparkle(13, "#e6c88a", 0.3), x + 96, y)
        if column % 2 == 0:
            panels += path(block(x + 24, dado + 44, 208, 104), "#3f5a72", 4, "#2f4058") + stroke(
                f"M{x + 26} {dado + 150}h208v-104", "#62879a", 3
            )
    rails = "".join(
        toned(block(area.left - 20, y, area.width + 60, height), "#527a8c", 6)
        for y, height in ((dado, 20), (bottom - 38, 60))
    )
    return picture + wash(area, dado, bottom, "#3d5670", "#4a6c82") + panels + rails


def floorboards(area, top, bottom, rows=13):
    """Boards that run across the view, with grain fine enough to be seen at seven times their size."""
    picture = ""
    for row in range(rows):
        y, below = (top + (bottom - top) * ((row + i) / rows) ** 1.15 for i in (0, 1))
        depth = below - y
        for x in range(area.left - 700 + row * 263 % 640, area.right, 640):
            colour = mix(BOARDS, pick(("#8f6a55", "#b98f62"), (x + row) / 1013), 0.3)
            spots = scatter(x + row, 16, x, y + depth * 0.2, x + 540, below - depth * 0.15)
            grain = "".join(
                curve([(a, b), (a + 30, b - 1 + 2 * chance), (a + 60, b), (a + 96, b + 1 - 2 * chance)])
                for a, b, chance in spots
            )
            a, b, _ = spots[8]
            knot = "".join(oval(a, b, r * 3.6, r * 0.7) for r in (1, 2.4, 4))
            picture += path(block(x, y, 640, depth + 1), colour) + stroke(grain + knot, shade(colour, 0.13), 0.7)
            picture += stroke(f"M{x} {y + 1.4:.1f}h640", light(colour, 0.16), 1.2) + stroke(
                f"M{x} {below:.1f}V{y:.1f}h640", shade(colour, 0.32), 1.3
            )
            picture += "".join(ellipse(x + 9, y + depth * down, 2.4, 1.3, shade(colour, 0.35)) for down in (0.3, 0.7))
    return picture + wash(area, top, top + 36, (0, "#2a1650", 0.4), (1, "#2a1650", 0))


def sky():
    bunches = "".join(put(furniture.herbs(x / 997), x, y) for x, y in ((1090, 520), (1170, 480), (1930, 500)))
    return (
        wall(SCENE, SCENE.top, HORIZON)
        + put(furniture.window(), 1540, 1075, 0.92)
        + put(furniture.shelf(0, 520), 1930, 960)
        + bunches
        + wash(SCENE, HORIZON, SCENE.bottom + 10, BOARDS, BOARDS)
    )


def drift():
    return seamless(motes(8, 30, "#ffe2a8", SCENE.left, 700, SCENE.right, 1280))


def _chalk_circle():
    rings = "".join(oval(1500, 1560, r, r * 0.2) for r in (330, 300))
    star = polygon([(1500, 1500), (1676, 1608), (1215, 1541), (1785, 1541), (1324, 1608)])
    return stroke(rings + star, "#f0e0d8", 1.8, 0.28)


def _dropped_things():
    """Specks at first; they come into their own as she grows."""
    pin = stroke("M0 0L26 -3", "#c9cede", 0.9) + flat(oval(0, -1, 2.6, 2.4), "#c9607a", 0.4)
    buttons = ((1492, 1380, 0.2, "#5f9a9a"), (1575, 1386, 0.16, "#b8607a"), (1370, 1386, 0.24, "#8a76b0"))
    things = "".join(put(furniture.button(colour), x, y, size) for x, y, size, colour in buttons)
    return things + put(pin, 1520, 1386) + grit(2, 70, (1100, 1390, 1900, 1520), BOARDS, 0.25)


def prop():
    hole = flat(arch(0, 0, 64, 76), "#1d1433", 5) + "".join(ellipse(x, -30, 4, 6, "#ffe9a8") for x in (-9, 9))
    picture = floorboards(SCENE, HORIZON, 1702) + glow(1560, 1470, 560, "#ffe9c8", 0.3, 0.2)
    picture += _chalk_circle() + _dropped_things()
    picture += put(hole, 1540, HORIZON) + put(furniture.broom(), 2420, 1372, 0.8, 5)
    picture += put(furniture.stool() + put(furniture.cat(), -10, -430, 0.9), 720, 1378, 0.88)
    picture += put(furniture.book_pile(1, 2), 716, 1384, 0.7) + put(furniture.cauldron(), 1190, 1382, 0.88)
    picture += put(furniture.book_pile(0, 3) + put(furniture.candle(), -20, -180, 1.2), 1790, 1378, 0.85)
    return picture + put(furniture.potion(1), 1630, 1380, 0.95) + put(furniture.potion(2), 1432, 1376, 0.7)


def by_the_boot():
    return put(furniture.yarn("#e0609a"), -200, -68)


def in_front():
    things = put(furniture.book_pile(2, 2), -340, -170, 1) + put(
        furniture.yarn("#3fa8a8"), -590, -165, 0.9, mirror=True
    )
    return hazed(things, "#2a1650", 0.3)


def whole():
    return sky() + drift() + prop()
