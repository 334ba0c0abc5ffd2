"""Stage 5: a turquoise bay with a lighthouse. The game washes the sky with green, so it is painted rosy."""

import math

from ..sprite import Box
from ..svg import curve, ellipse, light, linear, path, shade
from .brush import cast_shadow, flat, glow, hazed, oval, polar, put, scatter, stroke, toned, wash
from .buildings import lighthouse, ship, village
from .heavens import bird, clouds, flock, sun
from .land import crag, grit, grove, palm, peaks, rock
from .layout import SCENE, seamless

SAND = "#dcb87c"
SEA_LEVEL = 1036
SURF_ORIGIN = (1500, 1000)
SURF = Box(SCENE.left - 1500, -24, SCENE.right - 1500, 396)
SAND_TILE = Box(-2, 64, 502, 416)  # two rows, 350 apart, reach from under the sea to below the view


def island():
    """The lighthouse on its rock; the origin is at the waterline."""
    top = grove(1, 5, (-190, -4, 190, 0), ("#3aa85c",), 1.5) + put(lighthouse(), 30, 0, 1.7)
    return put(crag("#d9a58c", "#6cc060") + top + village(2, 2, (-170, 6, -40, 10), 1.6), 0, -150, 0.6)


def sky():
    isles = peaks(((820, 520, 150), (1080, 380, 90), (1640, 300, 56)), SEA_LEVEL + 30, "#8fa8e6", "#d8d4f8", "#8fbfd0")
    return (
        wash(SCENE, SCENE.top, SEA_LEVEL + 20, "#2a78f8", (0.5, "#6cc0ff"), (0.85, "#e0e4ff"), "#ffe6e6")
        + put(sun(56, "#ffeccc"), 1230, 730)
        + clouds([(640, 1040, 700), (1420, 1044, 560), (2250, 1040, 860)], "#fff4fa", "#ecd4fa")
        + isles
        + put(hazed(island(), "#ffd0f0", 0.06), 1900, SEA_LEVEL + 50)
        + wash(SCENE, SEA_LEVEL + 10, SCENE.bottom + 10, SAND, SAND)
    )


def drift():
    puffs = clouds([(700, 880, 260), (1500, 850, 200), (2240, 890, 300)], "#fff8ff", "#e0d4ff")
    return seamless(puffs + flock(bird("#ffffff"), 2, 9, 800, 700, 2300, 900))


def sand(_frame):
    ripples = "".join(f"M{x:.0f} {y:.0f}q14 -5 28 0t28 0" for x, y, _ in scatter(3, 22, 6, 78, 440, 404))
    picture = wash(SAND_TILE, SAND_TILE.top - 2, SAND_TILE.bottom + 2, SAND, SAND)
    picture += put(stroke(ripples, light(SAND, 0.2), 3), 0, -3) + stroke(ripples, shade(SAND, 0.06), 2.5)
    return picture + grit(4, 20, (20, 76, 480, 408), SAND, 0.8)


def _waterline(area, y, swing, phase):
    return [
        (x, y + swing * math.sin(x / 170 + y / 40) + swing * 0.4 * math.sin(x / 47 + phase))
        for x in range(area.left - 40, area.right + 80, 40)
    ]


def sea(area, top, shore, phase=0):
    """Water from the horizon to the shore. The waves come and go once as `phase` turns through 2 pi."""

    def water(y, fill, **style):
        return path(curve(_waterline(area, y, 9, phase)) + f"V{top}H{area.left - 40}Z", fill, **style)

    reach = shore + 7 * math.sin(phase)
    picture = water(shore + 26, shade(SAND, 0.13)) + water(reach + 10, "#fbfff8")
    picture += water(reach, linear("#1f6fc4", (0.3, "#22a2d4"), (0.7, "#45d0d0"), "#b4eed8"))
    for back, width in ((34, 5), (78, 3.5)):
        crest = curve(_waterline(area, shore - back + 4 * math.sin(phase - back), 7, phase))
        picture += path(crest, None, width, "#ffffff", stroke_opacity=0.75, stroke_dasharray="190 30 60 46 8 20")
    for x, y, chance in scatter(5, 90, area.left, top + 8, area.right, shore - 100):
        size = 0.3 + (y - top) / (shore - top) * 1.3
        turn = phase + chance * 40
        picture += put(stroke("M-16 0q8 3 16 -3q8 6 16 3", "#e6fbff", 2.2, 0.45 + 0.25 * math.sin(turn)), x + 4 * math.cos(turn), y, size)
    return picture


def parasol(colour):
    """110 tall."""
    stripes = path("M0 -112Q-34 -100 -38 -66H-13Q-12 -96 0 -112Q12 -96 13 -66H38Q34 -100 0 -112Z", "#fffaf0")
    d = "M-62 -72C-50 -124 50 -124 62 -72q-12 -8 -25 0q-12 -8 -25 0q-12 -8 -24 0q-13 -8 -25 0q-13 -8 -25 0Z"
    return cast_shadow(10, 0, 56) + put(stroke("M0 0V-116", "#7a5238", 3.5) + toned(d, colour, 6, stripes, line=1.3), 0, 0, 1, -10)


def starfish():
    arms = curve([polar(i * 36, 7 if i % 2 else 18) for i in range(10)], closed=True)
    return flat(arms, "#ee9a78", 1)


def surf(frame):
    """The sea and what stands on the shore, in room coordinates."""
    phase = frame * math.pi / 2
    picture = sea(SCENE, SEA_LEVEL, 1296, phase) + glow(1230, 1070, 260, "#ffffff", 0.5, 0.13)
    picture += put(ship(), 1120, 1130 + math.sin(phase), 0.95, math.cos(phase)) + put(ship("#f0a030"), 1560, 1064, 0.45)
    for x, y, size in ((1790, 1052, 0.5), (2040, 1056, 0.6), (1990, 1062, 0.3), (1700, 1240, 0.7), (1756, 1246, 0.4)):
        picture += path(oval(x, y, size * (66 + 4 * math.sin(phase)), size * 10), "#f0fdff") + put(rock("#b98f88"), x, y, size)
    for x, y, size, lean in ((700, 1362, 0.8, 70), (590, 1384, 1.05, 60), (2440, 1380, 1.02, -80)):
        picture += ellipse(x + lean, y, 90, 8, shade(SAND, 0.14)) + put(palm(lean, 1.2 * math.sin(phase)), x, y, size)
    return picture + put(parasol("#e2463f"), 940, 1366, 0.8) + put(parasol("#2f86c9"), 1900, 1362, 0.7) + put(starfish(), 1380, 1352, 0.8)
