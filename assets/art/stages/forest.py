"""Stage 2: a sunlit glade under trees so great that the wooded hills are their undergrowth."""

from ..svg import curve, mix
from .brush import arch, flat, glow, hazed, limb, put, scatter, stroke, tinted, wash
from .countryside import laid_hills, laid_verges, lane
from .heavens import butterfly, light_shaft, motes
from .land import foliage, rock
from .layout import SCENE, seamless
from .plants import fern, leaf, toadstool, trunk

AIR = "#cfe4b8"
BARK = "#8a5a3c"


def _canopy(seed, y, colour, size):
    """Lower at the sides, like a vault."""
    return "".join(
        put(foliage(seed + i, size * 8, size * 2.6, colour, size), x, y + ((x - 1500) / 1000) ** 2 * 110 + i % 2 * 26)
        for i, x in enumerate(range(SCENE.left, SCENE.right + 200, size * 6))
    )


def _thicket(seed, y, colour):
    spots = scatter(seed, 16, SCENE.left - 60, y, SCENE.right + 60, y + 20)
    bushes = "".join(put(foliage(seed + round(x), 260, 60, colour, 26), x, down) for x, down, _ in spots)
    return wash(SCENE, y, y + 100, colour, colour) + bushes


def _vine(length):
    points = [(8 * (-1) ** i, y) for i, y in enumerate(range(0, length, 34))]
    leaves = "".join(put(leaf("#5fae4c", 3), x, y, 0.3, 180 - x * 7) for x, y in points)
    return stroke(curve(points), "#2c5a38", 3.5) + leaves


def _tree_house():
    window = (
        glow(0, -18, 70, "#ffd978")
        + flat(arch(0, 0, 30, 42), "#ffd978", 4)
        + stroke("M0 0v-42M-15 -20h30", "#4a2f2a", 3)
    )
    return window + put(window, 52, 84, 0.8) + put(window, -34, 130, 0.7)


def _glade():
    course = [(1330, 1196), (1270, 1240), (1400, 1285), (1330, 1368)]
    picture = wash(SCENE, 1196, 1450, "#2c5a48", (0.25, "#467a5c"), (0.6, "#7aa468"), "#7aa468")
    picture += glow(1500, 1310, 620, "#e6f08a", 0.6, 0.12) + flat(limb(course, 14, 90), "#7fc8e6", 2)
    for x, y, chance in scatter(4, 30, SCENE.left, 1296, SCENE.right, 1350):
        if not 1250 < x < 1460:
            picture += put(fern(mix("#5fa070", "#b4c860", chance)), x, y, 0.5 + chance * 0.3)
    picture += "".join(
        put(rock("#8f9a8c"), *spot) for spot in ((1250, 1340, 0.7), (1450, 1330, 0.5), (2020, 1344, 0.9))
    )
    caps = (
        (700, 1342, 0.9, "#e0452f"),
        (790, 1346, 0.5, "#e0452f"),
        (1080, 1340, 0.55, "#f0a030"),
        (1740, 1342, 0.8, "#e0452f"),
        (1672, 1346, 0.42, "#f0a030"),
        (2380, 1342, 0.85, "#f0a030"),
    )
    return picture + "".join(put(toadstool(colour, 2), x, y, size) for x, y, size, colour in caps)


def sky():
    picture = wash(SCENE, SCENE.top, 1160, "#3f8a8a", (0.5, "#a0cfb4"), "#fbeebc") + glow(
        1420, 880, 700, "#fffbd0", 0.9
    )
    for seed, count, width, haze in ((1, 15, 36, 0.8), (2, 8, 74, 0.55)):
        row = "".join(
            put(trunk(seed, width * (0.8 + chance / 2), 720, "#4a6a5a"), x, 1180, 1, chance * 8 - 4, chance > 0.5)
            for x, _, chance in scatter(seed, count, SCENE.left, 0, SCENE.right, 0)
        )
        picture += hazed(row + _canopy(seed * 20, 720 - seed * 50, "#2a7478", 36), AIR, haze)
    for x, width, haze in ((1130, 130, 0.2), (1870, 150, 0.16), (690, 250, 0), (2320, 270, 0)):
        picture += put(hazed(trunk(x, width, 760, BARK), AIR, haze), x, 1200)
    picture += put(_tree_house(), 680, 810)
    picture += wash(SCENE, 950, 1150, (0, AIR, 0), (0.6, AIR, 0.7), (1, AIR, 1))
    picture += _thicket(1, 1096, "#7fae8c") + _thicket(2, 1160, "#568f74")
    picture += "".join(
        light_shaft(x, 560, 1180, width, 260, "#fffbd0")
        for x, width in ((1000, 50), (1200, 90), (1460, 40), (1620, 70))
    )
    picture += "".join(
        put(_vine(length), x, 600) for x, length in ((900, 330), (960, 220), (1680, 200), (2040, 340), (2110, 250))
    )
    return (
        picture
        + _canopy(70, 560, "#4a8a5c", 44)
        + _canopy(90, 496, "#265650", 52)
        + _glade()
        + lane("#d0a880", "#6a9c62")
    )


def drift():
    leaves = "".join(
        put(leaf(mix("#e6b43c", "#8fc44a", chance), 3), x, y, 0.24, chance * 900)
        for x, y, chance in scatter(6, 12, SCENE.left, 740, SCENE.right, 980)
    )
    fliers = put(butterfly("#58b7f0"), 1000, 880, 0.45, 20) + put(butterfly("#ff9a3c"), 2000, 820, 0.4, -25)
    return seamless(motes(3, 26, "#fffbd0", SCENE.left, 720, SCENE.right, 1010) + leaves + fliers)


def whole():
    return sky() + drift() + tinted(laid_hills(), "#80ff00") + tinted(laid_verges(), "#80ff80")
