"""Stage 1: a castle on its crag, snowy peaks behind and a valley of farms in front."""

from ..svg import curve
from .brush import hazed, limb, flat, put, stroke, wash
from .buildings import castle, village, windmill
from .countryside import laid_hills, laid_verges, lane, wooded_ridge
from .heavens import balloon, bird, clouds, flock, sun
from .land import crag, fields, grove, peaks
from .layout import SCENE, seamless

MIST = "#cfe6ea"
CROPS = ("#9cc463", "#b7d06c", "#e6c965", "#86b85c", "#d9b05c", "#a8cc70")
TREES = ("#4c9a55", "#3f8a5c", "#6aae4e")


def citadel(*colours):
    """The castle with its crag; the origin is at the gate."""
    trees = grove(2, 3, (-215, 2, -180, 10), TREES, 0.8) + grove(4, 3, (180, 2, 215, 10), TREES, 0.8)
    return crag("#a79ab0", "#7cbb5a") + castle(*colours) + trees


def _foothills():
    """The game stands its paler line of firs on the second of these."""
    ridges = ((1, 62, 26, "#8fb8b4", 0.5), (4, 76, 6, "#74a894", 0.55), (2, 122, 20, "#5c9a74", 0.7))
    return put("".join(wooded_ridge(seed, SCENE.width + 28, *ridge) for seed, *ridge in ridges), SCENE.left - 14, 1024)


def _valley():
    course = [(1560, 1196), (1610, 1228), (1520, 1262), (1600, 1304), (1500, 1366)]
    river = flat(limb(course, 8, 52), "#74c3ea", 2) + stroke(curve(course[1:]), "#d8f3ff", 2.5, 0.7)
    picture = wash(SCENE, 1196, 1450, CROPS[0], CROPS[0]) + fields(3, SCENE, 1205, 1400, CROPS) + river
    picture += grove(8, 16, (500, 1250, 1480, 1275), TREES, 0.6) + grove(9, 14, (1660, 1250, 2510, 1275), TREES, 0.6)
    for seed, count, left, right in ((1, 7, 620, 900), (2, 8, 1130, 1460), (3, 6, 1690, 1930), (4, 4, 2300, 2480)):
        picture += village(seed, count, (left, 1272, right, 1296), 0.8)
        picture += village(seed + 9, count - 2, (left, 1308, right, 1338)) + grove(
            seed, 2, (right, 1330, right + 50, 1342), TREES
        )
    return picture + put(windmill(), 1020, 1318) + put(windmill(), 2080, 1306, 0.85)


def sky():
    far = ((560, 700, 330), (1120, 640, 300), (1480, 760, 390), (2050, 700, 320), (2500, 700, 360))
    near = ((700, 620, 270), (1290, 560, 230), (1830, 900, 440), (2290, 680, 330))
    return (
        wash(SCENE, SCENE.top, 1160, "#2a6fcf", (0.4, "#5fb0ec"), (0.75, "#bfe4f2"), "#fdf0cf")
        + put(sun(44), 1270, 690)
        + clouds([(700, 1000, 620), (1560, 990, 700), (2330, 960, 640)], "#f4f8fb", "#cfe2f4")
        + peaks(far, 1130, "#a3b8e4", MIST, "#eef4fd")
        + peaks(near, 1140, "#8493cf", MIST)
        + put(hazed(citadel(), MIST, 0.08), 960, 940, 0.85)
        + wash(SCENE, 965, 1150, (0, MIST, 0), (0.45, MIST, 0.85), (1, MIST, 1))
        + _foothills()
        + _valley()
        + lane("#d6b884", "#86b85c")
    )


def drift():
    high = clouds([(760, 668, 250), (1500, 640, 190), (2080, 700, 300)], "#a9d0f4", "#7fb3ea")
    low = clouds([(560, 890, 200), (1420, 850, 280), (2200, 900, 230)])
    return seamless(
        high + low + put(balloon("#e2463f"), 1720, 800, 0.8) + flock(bird("#3a4a80"), 1, 5, 1150, 760, 1330, 820)
    )


def whole():
    return sky() + drift() + laid_hills() + laid_verges()
