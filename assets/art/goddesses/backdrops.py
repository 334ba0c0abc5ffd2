"""What lies behind a game-over illustration: each stage again, as a page tall enough to scroll down.

The ground fills the lower half, so that any goddess can stand on any stage. Its middle stays calm.
"""

from ..sprite import Box, top_left
from ..stages import beach, furniture, graves, graveyard, kingdom, meadow, plants, room
from ..stages.brush import flat, glow, hazed, limb, pick, put, rolling, scatter, wash
from ..stages.buildings import castle, ship, village, windmill
from ..stages.heavens import balloon, bat, bird, butterfly, clouds, flock, light_shaft, moon, motes, stars, sun
from ..stages.land import fields, grit, grove, hill, palm, peaks, rock, tuft
from ..svg import shade

PAGE = top_left(1920, 2478)
HORIZON = 1300
FOOT = PAGE.bottom + 10
NEAR = (0, 1560, PAGE.right, PAGE.bottom)


def _ground(seed, y, colour):
    return hill(rolling(seed, PAGE, y, 22, 320), FOOT, colour)


def _receding(seed, count, *things):
    """Things strewn over the near ground, larger towards the viewer."""
    spots = scatter(seed, count, *NEAR)
    return "".join(put(pick(things, chance), x, y, (y - HORIZON + 200) / 700) for x, y, chance in spots)


def _tufts(seed, ground):
    return _receding(seed, 130, tuft(shade(ground, 0.14)), tuft(shade(ground, 0.06)))


def day():
    mist, grass, trees = kingdom.MIST, "#8fbe5e", kingdom.TREES
    far = (60, 760, 420), (640, 700, 300), (1250, 760, 340), (1800, 820, 470)
    near = (380, 640, 250), (980, 620, 190), (1560, 700, 290)
    picture = (
        wash(PAGE, -10, HORIZON + 20, "#2462c4", (0.4, "#5fb0ec"), (0.75, "#bfe4f2"), "#fdf0cf")
        + put(sun(60), 230, 170)
        + clouds([(620, 190, 260), (1700, 250, 380), (1330, 90, 200)], "#b4d8f6", "#86b8ec")
        + clouds([(170, 720, 720), (1760, 760, 820), (960, 1060, 900)])
        + flock(bird("#ffffff"), 1, 6, 120, 330, 420, 450)
        + peaks(far, HORIZON, "#a3b8e4", mist, "#eef4fd")
        + peaks(near, HORIZON + 10, "#8f9ed6", mist)
        + put(balloon("#e2463f"), 1800, 470, 0.9)
        + put(hazed(kingdom.citadel(), mist, 0.15), 1700, 1210, 0.55)
        + wash(PAGE, 1230, HORIZON + 70, (0, mist, 0), (0.5, mist, 1), (1, mist, 1))
        + hazed(_ground(1, HORIZON + 20, "#5f9a78") + grove(2, 110, (0, 1325, 1920, 1365), trees, 0.7), mist, 0.35)
        + fields(5, PAGE, 1375, 1640, kingdom.CROPS)
        + flat(limb([(420, 1372), (330, 1410), (430, 1460), (250, 1520), (300, 1620)], 8, 70), "#74c3ea", 2)
        + grove(8, 40, (0, 1400, 1920, 1500), trees, 0.75)
    )
    for seed, left in enumerate((30, 520, 1080, 1600)):
        picture += village(seed, 6, (left, 1440, left + 240, 1500), 0.75)
    picture += put(windmill(), 1500, 1480) + _ground(3, 1575, grass) + _tufts(4, grass)
    for seed, left in ((5, -20), (6, 1640)):
        picture += grove(seed, 7, (left, 1600, left + 300, 1660), trees, 1.3)
        picture += village(seed, 5, (left + 20, 1690, left + 280, 1790), 1.3)
        picture += grove(seed + 2, 6, (left, 1880, left + 300, 2440), trees, 2)
    return picture


def seaside():
    shore, sand = 1500, beach.SAND
    level = HORIZON - 110
    picture = (
        wash(PAGE, -10, level + 10, "#1f7fe0", (0.5, "#6cc8f8"), (0.85, "#d8f2f8"), "#fff0dc")
        + put(sun(70), 260, 210)
        + clouds([(1650, 300, 420), (560, 520, 300), (1850, 640, 300)])
        + clouds([(200, level, 1100), (1000, level, 640), (1700, level, 1200)], "#fffaf4", "#d4e0f6")
        + flock(bird("#ffffff"), 2, 10, 60, 380, 1860, 760)
        + peaks(((120, 560, 170), (440, 380, 90)), level + 30, "#7fa8d6", "#d0e6f4", "#7fbfb8")
        + put(beach.island(), 1700, level + 50, 1.1)
        + wash(PAGE, shore - 40, FOOT, sand, "#efd29a", sand)
        + beach.sea(PAGE, level, shore)
        + put(ship(), 400, 1330, 1.1)
        + put(ship("#f0a030"), 1460, 1250, 0.6)
        + grit(4, 150, NEAR, sand, 1.6)
        + _receding(7, 12, beach.starfish(), put(rock("#b98f88", 4), 0, 0, 0.3))
    )
    for x, y, size, lean in ((130, 1620, 0.7, 60), (30, 1700, 0.95, 70), (1870, 1680, 0.9, -80)):
        picture += put(palm(lean), x, y, size)
    parasols = ("#e2463f", 250, 1760), ("#2f86c9", 1700, 1720), ("#f0a030", 1790, 1930)
    return picture + "".join(put(beach.parasol(colour), x, y, 0.9) for colour, x, y in parasols)


def night():
    turf = graveyard.TURF
    picture = (
        wash(PAGE, -10, HORIZON + 40, "#241f5c", (0.45, "#5248a0"), (0.8, "#a474b8"), "#e8a8b8")
        + stars(1, 260, 0, 0, PAGE.right, 1000)
        + put(moon(330), 1010, 430)
        + clouds([(260, 420, 520), (1680, 620, 620)], "#8a7cc8", "#6458a8")
        + clouds([(240, 1160, 900), (1700, 1180, 860)], "#b08ecc", "#8a70b4")
        + flock(bat(), 3, 12, 60, 160, 1860, 860)
        + put(hazed(castle(), "#544a92", 1), 1690, 1270, 0.9)
        + graveyard.burial_hills(PAGE, HORIZON - 40, 1560)
        + put(hazed(graves.railings(0, PAGE.right + 30, 90), graveyard.MIST, 0.25), 0, 1530)
        + _ground(5, 1500, turf)
        + _tufts(6, turf)
        + put(graves.dead_tree("#55426f"), 40, 1600, 0.8)
        + put(graves.crypt(), 1760, 1600, 0.6)
    )
    for seed, left in ((1, 30), (2, 1620)):
        for x, y, chance in scatter(seed, 6, left, 1620, left + 280, 2400):
            stone = graves.headstone(int(chance * 40) % len(graves.HEADSTONES)) + put(graves.pumpkin(), 90, 24, 0.6)
            picture += put(stone, x, y, (y - 1000) / 1700, chance * 12 - 6)
    mist = "".join(glow(x, y, 420, "#d0e6ff", 0.3, 0.12) for x, y, _ in scatter(2, 6, 0, 1500, PAGE.right, 1700))
    return picture + mist + put(graves.ghost(), 300, 1400, 0.9) + put(graves.ghost(), 1560, 1330, 0.6)


SKIES = (day, seaside, night)


def tall_grass():
    """Laid over the day sky, whose farms it must hide even when the game moves it 400 down."""
    greens, air, earth = meadow.GREENS, meadow.AIR, meadow.EARTH
    edge = 1370

    def stand(seed, count, left, right, height, line=2):
        return plants.sward(seed, count, (left, edge + 20, right, edge + 40), height, greens, line)

    return (
        wash(PAGE, 200, edge + 40, (0, air, 0), (0.35, air, 1), (1, "#9fd08a", 1))
        + hazed(stand(1, 70, 0, 1920, 1050, 0), air, 0.6)
        + hazed(stand(2, 50, 0, 1920, 700, 1.5), air, 0.35)
        + stand(3, 9, -40, 300, 1250)
        + stand(5, 9, 1640, 1960, 1250)
        + put(plants.daisy(800, 30, 130), 130, edge + 20)
        + put(plants.daisy(640, -40, 120, "#ff7f9f", "#ffd04a"), 1830, edge + 20)
        + stand(6, 50, 0, 1920, 260, 1.3)
        + put(butterfly("#ff9a3c"), 330, 330, 1.4, 24)
        + _ground(3, edge, earth)
        + grit(8, 220, (0, edge + 50, PAGE.right, PAGE.bottom), earth, 1.6)
        + _receding(9, 26, put(plants.clover(greens[0]), 0, 0, 0.3), tuft(greens[1]), tuft(greens[2]))
        + put(plants.toadstool("#e8563a", 1), 1790, 1560, 1.7)
        + put(plants.snail(), 130, 1620, 1.3, mirror=True)
        + put(plants.ladybird(), 1730, 1900, 0.9, mirror=True)
    )


def witch_room():
    floor = 1440
    half = Box(0, 0, PAGE.right // 2, PAGE.bottom // 2)
    herbs = "".join(put(furniture.herbs(x / 997), x, y, 1.3) for x, y in ((720, -30), (1480, -60), (1620, -10)))
    return (
        put(room.wall(half, -10, floor // 2) + room.floorboards(half, floor // 2, half.bottom + 4), 0, 0, 2)
        + put(furniture.window(), 300, 860, 1.3)
        + light_shaft(120, 800, 2000, 330, 380, "#dfe6ff", 0.16)
        + put(furniture.shelf(0, 520), 1440, 480)
        + put(furniture.shelf(1, 520), 1500, 820)
        + herbs
        + glow(960, 1850, 900, "#ffe9c8", 0.25, 0.35)
        + put(furniture.cauldron(), 150, 1530, 1.05)
        + put(furniture.stool() + put(furniture.cat(), -10, -430, 0.9), 1760, 1520, 0.9)
        + put(furniture.potion(1), 1800, 1700, 1.2)
        + put(furniture.yarn("#e0609a"), 1750, 1960, 1.1)
        + _receding(3, 5, put(furniture.button("#5f9a9a"), 0, 0, 0.6), put(furniture.button("#b8607a"), 0, 0, 0.5))
        + motes(8, 30, "#ffe2a8", 0, 200, PAGE.right, floor)
    )
