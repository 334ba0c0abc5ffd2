"""What lies on the floor or drifts over it: chests, pick-ups, sweets, dust and glows."""

from functools import partial

from ..sprite import Box, Level, Sprite, centred
from . import chests, effects, pickups

CHEST_BOUNDS = Box(-104, -126, 96, 66)  # with room for the open lid
SINGLE = (Level(1),)

SPRITES = [
    *(
        Sprite(name, CHEST_BOUNDS, 3, partial(chests.draw, chest), SINGLE, centred(150, 110))
        for name, chest in chests.CHESTS.items()
    ),
    Sprite("powerups", centred(160, 160), len(pickups.POWER_UPS), pickups.POWER_UPS.__getitem__, (Level(1.25),)),
    Sprite("atomic", centred(200, 200), effects.FRAMES, effects.glow, SINGLE),
    Sprite("summer2024coin", centred(110, 110), 2, pickups.summer_coin, (Level(1.5),)),
    Sprite("halloween2024coin", centred(110, 110), 2, pickups.halloween_coin, (Level(1.5),)),
    Sprite("shadow", centred(440, 60), 1, effects.shadow, SINGLE),
    Sprite("dust", Box(40, -44, 260, 10), effects.FRAMES, effects.slide_dust),
    Sprite("impact", Box(-300, -48, 300, 10), effects.FRAMES, effects.stomp_dust),
    Sprite("impact_dust", Box(-300, -20, 300, 16), effects.FRAMES, effects.stomp_dust_front),
    Sprite("CG_VoreEvent_Candy", centred(140, 140), len(pickups.SWEETS), pickups.SWEETS.__getitem__, (Level(1.5),)),
    Sprite("CG_VoreEvent_Air", centred(200, 200), effects.BREATH_FRAMES, effects.breath, SINGLE),
]
