"""The tiny people: runner skins, decoys, their crushed pictures and the carriages."""

from functools import partial

from ..sprite import Box, Level, Sprite, centred
from . import carriages
from .crushed import crushed
from .decoys import DECOYS, flattened_armour, flattened_dummy, flattened_ghost, splat_from_above
from .rig import FRAMES, idle, run
from .skins import SKINS

BOUNDS = Box(-72, -92, 86, 76)  # hats and props reach past the 110 x 130 figure
BODY = Box(-33, -65, 33, 65)
REMAINS_BOX = centred(60, 44)  # what a boot leaves; a crushed runner's hat and prop reach past it
REMAINS = {
    "skin_decoy": flattened_dummy(),
    "skin_translucent_decoy": flattened_ghost(),
    "skin_shield_decoy": flattened_armour(),
}


def _figure(name, pose, look):
    return Sprite(name, BOUNDS, FRAMES, partial(pose, look), (Level(1.5),), BODY)


def _carriage(name, carriage):
    draw = partial(carriages.draw, carriage)
    return Sprite(f"carriage_skin_{name}", centred(268, 208), FRAMES, draw, (Level(1),), centred(256, 200))


def _still(name, bounds, picture, box=None):
    return Sprite(name, bounds, 1, lambda _: picture, box=box)


SPRITES = [
    *(_figure(f"skin_{name}_idle", idle, look) for name, look in SKINS.items()),
    *(_figure(f"skin_{name}_run", run, look) for name, look in SKINS.items()),
    *(_figure(name, run, look) for name, look in DECOYS.items()),
    *(_still(f"skin_{name}_gore", centred(72, 48), crushed(look), REMAINS_BOX) for name, look in SKINS.items()),
    *(_still(f"{name}_gore", REMAINS_BOX, remains) for name, remains in REMAINS.items()),
    _still("illustration_gore", centred(120, 120), splat_from_above()),
    *(_carriage(name, carriage) for name, carriage in carriages.CARRIAGES.items()),
]
