from .. import svg
from ..sprite import Box, Level, Sprite
from ..standin import stand_in
from .lasts import last_of

BOUNDS = Box(-190, -1100, 210, 10)
OUTLINES = [last_of(goddess).outline() for goddess in range(18)]

SPRITES = [
    Sprite("boot", BOUNDS, 18, lambda frame: svg.path(svg.polygon(OUTLINES[frame]), "#7a4e2d", 3), (Level(1),), outlines=OUTLINES),
    stand_in("boot_back", BOUNDS, 18, None, 0.1),
    stand_in("bootb", BOUNDS, 8, None, 0.1),
    stand_in("rhosa_b", BOUNDS, 1, None, 0.1),
]
