"""Stage 4: bare earth at the foot of the grass, under flowers as tall as towers."""

from ..sprite import Box
from ..svg import circle, ellipse, light, linear, path, radial, shade
from .brush import cast_shadow, glow, hazed, pick, put, rolling, scatter, slope, stroke, wash
from .heavens import butterfly, clouds, light_shaft, motes, sun
from .land import grit, rock, tuft
from .layout import HORIZON, PROP_FEET, SCENE, seamless
from .plants import bluebell, clover, daisy, ladybird, leaf, snail, sward, toadstool

AIR = "#d9f2c4"
EARTH = "#bd9a6e"
GREENS = ("#58b04a", "#3f9a50", "#7cc24a", "#2f8a58")
IN_FRONT = Box(-10, -50, 470, 145)


def sky():
    far = sward(1, 70, (SCENE.left, 1370, SCENE.right, 1380), 560, GREENS, 0)
    far += "".join(
        put(daisy(height, lean, 56, petals), x, 1370)
        for x, height, lean, petals in (
            (1290, 430, 40, "#ff8fb0"),
            (1700, 480, -50, "#ffffff"),
            (1500, 330, 20, "#ffd04a"),
            (2060, 520, 30, "#ff8fb0"),
        )
    )
    return (
        wash(SCENE, SCENE.top, HORIZON + 12, "#2f9ad8", (0.4, "#8fd8ea"), (0.7, "#f0f6c8"), AIR)
        + put(sun(52), 1400, 680)
        + clouds([(1000, 900, 520), (1900, 860, 600)], "#f6fdfb", "#bfe6ea")
        + hazed(far, AIR, 0.58)
        + hazed(sward(2, 54, (SCENE.left, 1380, SCENE.right, 1390), 400, GREENS, 1.5), AIR, 0.3)
        + "".join(light_shaft(x, 640, 1340, width, 220, "#fffbd0", 0.2) for x, width in ((1380, 40), (1480, 70)))
        + wash(SCENE, HORIZON + 10, SCENE.bottom + 10, EARTH, EARTH)
    )


def _seed_head():
    hairs = "".join(put(stroke("M0 0V-20", "#ffffff", 1.2), 0, 0, 1, turn) for turn in range(-80, 81, 20))
    return hairs + stroke("M0 0V26", "#ffffff", 1.4) + ellipse(0, 30, 2.2, 6, "#a5784a")


def drift():
    seeds = "".join(
        put(_seed_head(), x, y, 0.8 + chance * 0.7, chance * 50 - 10)
        for x, y, chance in scatter(2, 9, SCENE.left, 720, SCENE.right, 1050)
    )
    fliers = put(butterfly("#ff9a3c"), 1150, 820, 1.3, 24) + put(butterfly("#7f9cf6"), 2150, 900, 0.9, -18)
    return seamless(motes(4, 18, "#fffbd0", SCENE.left, 760, SCENE.right, 1200) + seeds + fliers)


def _dewdrop(r):
    water = radial((0, "#ffffff", 0.15), (0.75, "#c9f4ff", 0.5), (1, "#ffffff", 0.9))
    return circle(0, -r, r, water, r / 12, "#3f8a88") + ellipse(-r * 0.35, -r * 1.4, r * 0.25, r * 0.18, "#ffffff")


def _earth():
    soil = linear(shade(EARTH, 0.4), (0.1, EARTH), (0.3, light(EARTH, 0.16)), shade(EARTH, 0.08))
    picture = path(slope(rolling(3, SCENE, HORIZON, 6, 90), 1710), soil)
    for x, y, chance in scatter(7, 46, SCENE.left, 1400, SCENE.right, 1690):
        picture += glow(x, y, 50 + 90 * chance, pick(("#7f9a48", "#e6cf94", "#80604f"), chance), 0.4, 0.16)
    picture += grit(8, 170, (SCENE.left, 1440, SCENE.right, 1690), EARTH)
    picture += grit(9, 200, (1150, 1365, 1850, 1500), EARTH, 0.24)
    # Seedlings and pebbles: specks at first, they come into their own as she grows.
    small = (
        put(clover(GREENS[0], 2.5), 0, 0, 0.14),
        put(tuft(GREENS[1]), 0, 0, 0.6),
        put(rock("#a9a0a0", 3), 0, 0, 0.13),
        put(leaf("#c9a04a", 3), -8, -2, 0.2, 80),
    )
    spots = scatter(12, 30, 1050, 1364, 1950, PROP_FEET)
    return picture + "".join(put(cast_shadow(1, 0, 10) + pick(small, chance), x, y) for x, y, chance in spots)


def prop():
    picture = sward(3, 15, (SCENE.left, 1366, 1040, 1372), 900, GREENS) + sward(
        5, 14, (1990, 1366, SCENE.right, 1372), 900, GREENS
    )
    picture += put(bluebell(), 1010, 1370, 0.85) + put(daisy(520, -40, 140), 830, 1370)
    picture += put(daisy(560, -70, 135, "#ff7f9f", "#ffd04a"), 2000, 1370) + put(
        daisy(380, 30, 95, "#ffcf3a", "#b8702f"), 2330, 1370
    )
    picture += sward(6, 44, (SCENE.left, 1368, SCENE.right, 1374), 220, GREENS, 1.3) + _earth()
    for x, size in ((580, 1.4), (1130, 1), (1215, 0.7), (1850, 1.1), (2440, 1.3)):
        picture += put(cast_shadow(4, 0, 40) + clover(GREENS[x % 3]), x, 1372, size)
    picture += put(cast_shadow(8, 0, 66) + toadstool("#e8563a", 1), 1700, 1376, 1.7) + put(
        toadstool("#f0a030"), 1600, 1380, 0.7
    )
    picture += put(cast_shadow(6, 2, 62) + rock("#a9a6b4", 1.2) + put(ladybird(), -2, -54, 0.55, 4), 1350, 1378, 1.4)
    picture += put(cast_shadow(0, 0, 70) + snail(), 930, 1384, 1.15)
    return picture + put(_dewdrop(20), 1480, 1380) + put(_dewdrop(12), 1516, 1384) + put(_dewdrop(26), 700, 1386)


def in_front(seed):
    """For the left corner, and too low to hide the runner."""
    blades = sward(seed, 12, (0, 150, 200, 160), 195, GREENS) + sward(seed + 1, 10, (180, 150, 410, 160), 130, GREENS)
    return hazed(blades + put(clover(GREENS[2]), 110 + seed * 8, 160, 1.1), "#123a3a", 0.35)


def whole():
    return sky() + drift() + prop()
