"""Stage 5: a turquoise bay with a lighthouse. The game washes the sky with green, so it is painted rosy."""

import math

from ..sprite import Box
from ..svg import curve, ellipse, light, linear, mix, path, shade
from .brush import arch, block, cast_shadow, flat, glow, hazed, oval, polar, put, scatter, slope, stroke, toned, wash
from .buildings import castle, lighthouse, ship, village
from .heavens import bird, clouds, flock, sun
from .land import crag, grit, grove, palm, peaks, rock
from .layout import SCENE, seamless

SAND = "#f0d090"
SEA_LEVEL = 1036
SURF_ORIGIN = (1500, 1000)
SURF = Box(SCENE.left - 1500, -310, SCENE.right - 1500, 396)
SAND_TILE = Box(-2, 64, 502, 416)  # two rows, 350 apart, reach from under the sea to below the view
HUTS = ((860, "#f2607d"), (960, "#ffc04a"), (1060, "#3fb8b0"))
ROCKS = ((1790, 1052, 0.5), (2040, 1056, 0.6), (1990, 1062, 0.3), (1700, 1240, 0.7), (1756, 1246, 0.4))


def island():
    """The lighthouse on its rock; the origin is at the waterline."""
    top = grove(1, 5, (-190, -4, 190, 0), ("#3aa85c",), 1.5) + put(lighthouse(), 30, 0, 1.7)
    return put(crag("#d9a58c", "#6cc060") + top + village(2, 2, (-170, 6, -40, 10), 1.6), 0, -150, 0.6)


def sky():
    air = wash(SCENE, SCENE.top, SEA_LEVEL + 20, "#2a68ff", (0.5, "#6cb8ff"), (0.85, "#d0d8ff"), "#ffe0f0")
    return air + put(sun(56, "#ffe0a0"), 1230, 730) + wash(SCENE, SEA_LEVEL + 10, SCENE.bottom + 10, SAND, SAND)


def _offing():
    """Part of the surf, not of the sky, so that the green wash does not dull it."""
    banks = clouds([(640, 1040, 700), (1420, 1044, 560), (2250, 1040, 860)], "#ffffff", "#cfe2f8")
    isles = peaks(((820, 520, 150), (1080, 380, 90), (1640, 300, 56)), SEA_LEVEL + 30, "#6fb0c4", "#c4e6ee", "#7fd0a4")
    return banks + isles + put(island(), 1900, SEA_LEVEL + 50)


def drift():
    puffs = clouds([(700, 880, 260), (1500, 850, 200), (2240, 890, 300)], "#fff8ff", "#e0d4ff")
    return seamless(puffs + flock(bird("#ffffff"), 2, 9, 800, 700, 2300, 900))


def _shell(colour):
    ribs = stroke("M0 0L-9 -13M0 0L-3 -17M0 0L3 -17M0 0L9 -13", shade(colour, 0.25), 1)
    return flat("M-4 2L-14 -9C-12 -22 12 -22 14 -9L4 2Z", colour, 1) + ribs


def sand(_frame):
    """The upper row is all but hidden by the sea; the lower one brings a low dune to the bottom of the view."""
    ripples = "".join(f"M{x:.0f} {y:.0f}q14 -5 28 0t28 0" for x, y, _ in scatter(3, 22, 6, 78, 440, 404))
    deeper = mix(SAND, "#d9904c", 0.4)
    picture = wash(SAND_TILE, SAND_TILE.top - 2, SAND_TILE.bottom + 2, SAND, (0.25, light(SAND, 0.3)), (0.6, SAND))
    dune = [(x, 258 + 14 * math.cos(x * math.pi / 500)) for x in range(-50, 551, 50)]
    picture += path(slope(dune, 370), linear(deeper, (0.5, deeper), SAND)) + stroke(curve(dune), light(SAND, 0.5), 3)
    picture += put(stroke(ripples, light(SAND, 0.3), 3), 0, -3) + stroke(ripples, shade(SAND, 0.07), 2.5)
    picture += put(_shell("#ffc4c0"), 90, 302, 1, -20) + put(_shell("#fffaf0"), 400, 280, 0.8, 25)
    return picture + put(starfish(), 250, 294, 0.9, 14) + grit(4, 20, (20, 170, 480, 408), SAND, 0.8)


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
        picture += put(
            stroke("M-16 0q8 3 16 -3q8 6 16 3", "#e6fbff", 2.2, 0.45 + 0.25 * math.sin(turn)),
            x + 4 * math.cos(turn),
            y,
            size,
        )
    return picture


def parasol(colour):
    """110 tall."""
    stripes = path("M0 -112Q-34 -100 -38 -66H-13Q-12 -96 0 -112Q12 -96 13 -66H38Q34 -100 0 -112Z", "#fffaf0")
    d = "M-62 -72C-50 -124 50 -124 62 -72q-12 -8 -25 0q-12 -8 -25 0q-12 -8 -24 0q-13 -8 -25 0q-13 -8 -25 0Z"
    return cast_shadow(10, 0, 56) + put(
        stroke("M0 0V-116", "#7a5238", 3.5) + toned(d, colour, 6, stripes, line=1.3), 0, 0, 1, -10
    )


def starfish():
    arms = curve([polar(i * 36, 7 if i % 2 else 18) for i in range(10)], closed=True)
    return flat(arms, "#ee9a78", 1)


def _hut(colour):
    """A bathing hut 130 tall."""
    stripes = path("".join(block(x, -130, 11, 130) for x in range(-28, 40, 22)), "#fffaf0")
    door = flat(arch(0, -8, 30, 62), shade(colour, 0.5))
    walls = toned("M-39 -8V-88L0 -120L39 -88V-8Z", colour, 6, stripes, door, line=1.2)
    roof = flat("M-50 -84L0 -132L50 -84L44 -78L0 -118L-44 -78Z", shade(colour, 0.2))
    return cast_shadow(10, 0, 60) + walls + roof + flat(block(-46, -9, 92, 9), "#bd8a56")


def _sandcastle():
    """The Kingdom's castle, a third of the size."""
    return cast_shadow(6, 0, 74) + hazed(put(castle(), 0, 0, 0.33), "#d9a45c", 0.62)


def _shore(phase):
    picture = "".join(put(_hut(colour), x, 1356, 0.9) for x, colour in HUTS) + put(_sandcastle(), 1500, 1368)
    for x, y, size, lean in ((700, 1362, 0.8, 70), (590, 1384, 1.05, 60), (2440, 1380, 1.02, -80)):
        picture += ellipse(x + lean, y, 90, 8, shade(SAND, 0.14)) + put(palm(lean, 1.2 * math.sin(phase)), x, y, size)
    for x, colour in ((1230, "#e2463f"), (1860, "#2f86c9")):
        towel = flat("M-10 -4H70L84 12H-2Z", colour, 1) + stroke("M8 -3l8 14M54 -3l11 14", "#fffaf0", 4)
        picture += put(towel + parasol(colour), x, 1366, 0.85)
    return picture


def surf(frame):
    """The sea, what lies beyond it and what stands on the shore, in room coordinates."""
    phase = frame * math.pi / 2
    picture = _offing() + sea(SCENE, SEA_LEVEL, 1296, phase) + glow(1230, 1070, 260, "#ffffff", 0.5, 0.13)
    picture += put(ship(), 1120, 1130 + math.sin(phase), 0.95, math.cos(phase)) + put(ship("#f0a030"), 1560, 1064, 0.45)
    for x, y, size in ROCKS:
        foam = path(oval(x, y, size * (66 + 4 * math.sin(phase)), size * 10), "#f0fdff")
        picture += foam + put(rock("#b98f88"), x, y, size)
    return picture + _shore(phase)


def whole():
    return sky() + drift() + surf(0)
