"""The goddesses in person: portraits, game-over illustrations and the trick-or-treat close-ups.

To dress a new one, add a `Costume` to wardrobe.py and a `Scene` to scenes.py.
"""

from ..sprite import Box, Level, Sprite, centred, top_left
from . import backdrops, feeding, portraits, scenes
from .backdrops import PAGE

FULL_SIZE = [Level(1)]
DISTANT = [Level(0.75)]
GUESTS = len(feeding.GUESTS)

SPRITES = [
    Sprite("faces", centred(180, 180), len(portraits.FACE_GROUNDS), portraits.medallion),
    Sprite("vote_portraits", centred(310, 540), len(portraits.CANDIDATES), portraits.candidate, [Level(1.5)]),
    Sprite("illustration_sky", PAGE, len(backdrops.SKIES), lambda frame: backdrops.SKIES[frame](), DISTANT),
    Sprite("illustration_forest", PAGE, 1, lambda _: backdrops.tall_grass(), DISTANT),
    Sprite("illustration_room", PAGE, 1, lambda _: backdrops.witch_room(), DISTANT),
    Sprite("illustration", PAGE, len(scenes.SCENES), scenes.illustration, FULL_SIZE),
    Sprite("illustration_front", PAGE, len(scenes.SCENES), scenes.foreground, [Level(1, crop=PAGE._replace(top=1100))]),
    Sprite("CG_VoreEvent_Goddess", top_left(1920, 1080), GUESTS, feeding.close_up, FULL_SIZE),
    Sprite("CG_VoreEvent_CloseMouth", centred(380, 200), GUESTS, feeding.closed_mouth, FULL_SIZE),
    Sprite("CG_VoreEvent_OpenMouth", Box(-270, -100, 270, 260), GUESTS, feeding.gaping_mouth, FULL_SIZE),
    Sprite("CG_VoreEvent_SalivaOpenMouth", Box(-320, -120, 320, 190), 1, feeding.crumbs, FULL_SIZE),
]
