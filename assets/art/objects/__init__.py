from ..sprite import Box, centred
from ..standin import stand_in

CHESTS = "chest chest_silver chest_golden chest_diamond chest_emerald chest_magical chest_spirit".split()

SPRITES = [
    *(stand_in(name, centred(150, 110), 3, "#e2ac35") for name in CHESTS),
    stand_in("powerups", centred(160, 160), 8, "#44ccaa"),
    stand_in("atomic", centred(200, 200), 8, "#ffffff"),
    stand_in("summer2024coin", centred(110, 110), 2, "#44aaff"),
    stand_in("halloween2024coin", centred(110, 110), 2, "#ff8800"),
    stand_in("shadow", centred(440, 60), 1, "#ffffff"),
    stand_in("dust", Box(0, -60, 260, 10), 8, "#ddccaa"),
    stand_in("impact", Box(-300, -60, 300, 10), 8, "#ddccaa"),
    stand_in("impact_dust", Box(-300, -30, 300, 20), 8, "#ddccaa"),
    stand_in("CG_VoreEvent_Candy", centred(140, 140), 6, "#ff88aa"),
    stand_in("CG_VoreEvent_Air", centred(200, 200), 9, "#ffffff"),
]
