"""Where the game puts the stage pictures. Stages are painted in room coordinates and moved to their origins."""

from ..sprite import Box, Level
from ..svg import place

SCENE = Box(494, 510, 2514, 1690)  # the view, and the 50 units that a shake uncovers
HORIZON = 1350  # the far edge of the ground, just behind the goddess's other boot
GROUND_LINE = 1476  # where the runner and the chests stand; 1400 to 1600 stays calm and pale
PROP_ORIGIN = (1500, 1700)  # the large props grow from here with the goddess
PROP_FEET = 1388  # nothing in a large prop stands nearer than this
PROP_SCALES = ((1, 1), (1.5, 1.5), (2, 2.5), (3, 3.5), (4, 5), (5.5, 7))  # she grows from 1 to 7 in halves


def from_origin(picture, x, y):
    """A picture painted in room coordinates, as a sprite that the game draws at (x, y)."""
    return place(picture, x=-x, y=-y)


def seen_at(scale):
    """The part of a large prop that can be on screen at a scale."""
    x, y = PROP_ORIGIN
    reach = max(x - SCENE.left, SCENE.right - x) // scale + 2
    return Box(-reach, (SCENE.top - y) // scale - 2, reach, 0)


def prop_levels(paint):
    """The levels of a large prop, each for a run of scales, cropped for and painted with the smallest of them.

    Merely magnified, all that stands on the floor would leave by the top of the view. So each level is painted
    lower, by as much as brings the feet of those things back to where they are at scale 1.
    """
    x, y = PROP_ORIGIN

    def level(first, last):
        lowered = (y - PROP_FEET) * (1 - 1 / first)
        return Level(first, last + 0.25, seen_at(first), lambda _: from_origin(paint(first), x, y - lowered))

    return [level(*scales) for scales in PROP_SCALES]


def seamless(picture):
    """Repeats a picture to either side, so that what leaves one edge of the scene comes in at the other."""
    return "".join(place(picture, x=side * SCENE.width) for side in (-1, 0, 1))
