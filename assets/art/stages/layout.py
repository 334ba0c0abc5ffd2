"""Where the game puts the stage pictures. Stages are painted in room coordinates and moved to their origins."""

from ..sprite import Box, Level
from ..svg import place

SCENE = Box(494, 510, 2514, 1690)  # the view, and the 50 units that a shake uncovers
HORIZON = 1350  # the far edge of the ground, just behind the goddess's other boot
GROUND_LINE = 1476  # where the runner and the chests stand; 1400 to 1600 stays calm and mid-toned
PROP_ORIGIN = (1500, 1700)  # the large props grow from here with the goddess


def from_origin(picture, x, y):
    """A picture painted in room coordinates, as a sprite that the game draws at (x, y)."""
    return place(picture, x=-x, y=-y)


def seen_at(scale):
    """The part of a large prop that can be on screen at a scale."""
    x, y = PROP_ORIGIN
    reach = max(x - SCENE.left, SCENE.right - x) // scale + 2
    return Box(-reach, (SCENE.top - y) // scale - 2, reach, 0)


# Her scale goes from 1 to 7 in halves. Each level serves a run of scales and is cropped for the smallest.
PROP_LEVELS = tuple(
    Level((first + last) / 2, last + 0.25, seen_at(first))
    for first, last in ((1, 1), (1.5, 1.5), (2, 2.5), (3, 4), (4.5, 7))
)


def seamless(picture):
    """Repeats a picture to either side, so that what leaves one edge of the scene comes in at the other."""
    return "".join(place(picture, x=side * SCENE.width) for side in (-1, 0, 1))
