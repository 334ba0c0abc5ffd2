"""The 18 game-over illustrations.

The game puts the splat, or the runner, at fixed points of each picture, so the soles and the things she has
trodden on stand at those points. It scrolls from her face down to her boots.
"""

from typing import NamedTuple

from .. import svg
from ..sprite import Point
from .figure import BRANDISHING, CHEERING, DANGLING, FANNING, HANGING, HOLDING, ON_HIP, POINTING, WAVING
from .figure import Arm, Foot, figure, hand
from .scenery import cage, crag, dent, dust, flock, hamlet, hill, ridge, tower
from .wardrobe import COSTUMES

LEFT, RIGHT = -1, 1
GROUND = 2110  # where things that stand near the horizon meet the ground
DANGLER, CHASER, JAILER = 3, 9, 14


class Scene(NamedTuple):
    hips: Point
    scale: float
    feet: tuple[Foot, Foot]
    arms: tuple[Arm, Arm]
    scenery: tuple = ()  # (function, x, y), back to front
    lean: float = 0
    wind: float = 0
    toward: int = LEFT


SCENES = (
    Scene((900, 985), 1.2, (Foot(696, 1795, LEFT), Foot(1420, 1315, RIGHT)), (HOLDING, ON_HIP),
          ((crag, 1430, 1315), (hill, 696, 1795)), 5, -160, RIGHT),
    Scene((960, 1070), 1.28, (Foot(780, 1945, LEFT), Foot(1170, 1945, RIGHT)), (POINTING, HOLDING),
          ((tower, 190, 1170), (ridge, 975, 1945)), -2, 200),
    Scene((900, 1130), 1.3, (Foot(400, 1775, LEFT), Foot(1090, 2020, RIGHT)), (ON_HIP, HOLDING),
          ((tower, 275, 1070), (crag, 390, 1775)), -5, 220),
    Scene((1262, 1290), 1.4, (Foot(1060, 2240, LEFT), Foot(1520, 2240, RIGHT)), (DANGLING, BRANDISHING), wind=90),
    Scene((920, 945), 1.1, (Foot(930, 1705, LEFT), Foot(1310, 1465, RIGHT)), (HOLDING, POINTING),
          ((crag, 1310, 1465), (hill, 950, 1705)), 4, -200, RIGHT),
    Scene((610, 1190), 1.28, (Foot(500, 2080, LEFT), Foot(1060, 1585, RIGHT)), (ON_HIP, BRANDISHING),
          ((crag, 1040, 1585), (crag, 1290, 1845)), 4, 0, RIGHT),
    Scene((1140, 1040), 1.18, (Foot(690, 1475, LEFT), Foot(1260, 1850, RIGHT)), (FANNING, ON_HIP),
          ((crag, 680, 1475), (hill, 1260, 1850)), 3, 180),
    Scene((930, 930), 1.15, (Foot(720, 1735, LEFT), Foot(1090, 1735, RIGHT)), (WAVING, HOLDING),
          ((tower, 1300, 1140), (ridge, 900, 1735)), 0, -300, RIGHT),
    Scene((1090, 1010), 1.2, (Foot(740, 1472, LEFT), Foot(1000, 1825, RIGHT)), (WAVING, HANGING),
          ((crag, 720, 1472), (hill, 960, 1825)), 4),
    Scene((1200, 1120), 1.34, (Foot(790, 1880, LEFT, 18), Foot(1330, 2050, RIGHT)), (CHEERING, HOLDING), (), -6, 140),
    Scene((1170, 1310), 1.55, (Foot(800, 2045, LEFT), Foot(1110, 2395, RIGHT)), (HANGING, HOLDING),
          ((crag, 770, 2045), (dent, 965, 2390)), -2, 60),
    Scene((1210, 1130), 1.38, (Foot(790, 1637, LEFT), Foot(1130, 2090, RIGHT)), (HOLDING, ON_HIP),
          ((crag, 780, 1637), (dent, 1015, 2085)), 3),
    Scene((1150, 1150), 1.3, (Foot(930, 1880, LEFT, 16), Foot(1290, 2055, RIGHT)), (POINTING, BRANDISHING),
          ((dent, 570, 2025), (tower, 660, 1135)), -3),
    Scene((790, 930), 1.15, (Foot(670, 1735, LEFT), Foot(980, 1735, RIGHT)), (HOLDING, POINTING),
          ((tower, 1300, 1140), (ridge, 820, 1735)), 3, -200, RIGHT),
    Scene((1020, 1290), 1.55, (Foot(700, 2330, LEFT), Foot(1340, 2330, RIGHT)), (ON_HIP, HOLDING), wind=-200),
    Scene((1040, 1100), 1.24, (Foot(860, 1968, LEFT), Foot(1250, 1968, RIGHT)), (CHEERING, BRANDISHING),
          ((tower, 560, 1215), (ridge, 1055, 1968)), -3, 220),
    Scene((1270, 880), 1.1, (Foot(870, 1183, LEFT), Foot(1360, 1635, RIGHT)), (POINTING, BRANDISHING),
          ((tower, 410, 675), (crag, 861, 1183), (hill, 1360, 1635)), -3, 180),
    Scene((970, 1120), 1.3, (Foot(770, 2030, LEFT), Foot(1200, 2030, RIGHT)), (POINTING, WAVING),
          ((tower, 190, 1170),), -4, 300),
)


def _posed(scene, drawing):
    return svg.place(drawing, x=scene.hips[0], y=scene.hips[1], scale=scene.scale)


def _planted(scene):
    return [foot for foot in scene.feet if foot.tilt == 0]


def illustration(goddess):
    scene = SCENES[goddess]
    x, y = scene.hips
    feet = [foot._replace(x=(foot.x - x) / scene.scale, y=(foot.y - y) / scene.scale) for foot in scene.feet]
    woman = figure(COSTUMES[goddess], goddess, feet, scene.arms, scene.lean, scene.wind, scene.toward)
    ground = max(GROUND, *(foot.y - 40 for foot in scene.feet))
    land = "".join(draw(at, top, ground) for draw, at, top in scene.scenery)
    land += "".join(dent(foot.x, foot.y) for foot in _planted(scene) if foot.y > 2000)
    villages = hamlet(150, ground - 60) + hamlet(1760, ground - 50)
    birds = flock(x - 640 if x > 860 else x + 640, 330) + flock(1740, 1010)
    return villages + land + birds + _posed(scene, woman)


def foreground(goddess):
    scene = SCENES[goddess]
    if goddess == CHASER:
        return ""
    drawing = "".join(dust(foot.x, foot.y) for foot in _planted(scene) if foot.y > 1400)
    if goddess == DANGLER:
        drawing += _posed(scene, svg.place(hand(COSTUMES[goddess], DANGLING), mirror=True))
    return drawing + (cage(1015, 2278) if goddess == JAILER else "")
