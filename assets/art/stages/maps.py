"""The store's picture of each stage: its own layers, put together and framed."""

from ..sprite import top_left
from ..svg import INK, clipped, path, place
from . import beach, countryside, forest, graveyard, kingdom, meadow, room
from .brush import put, tinted

BOUNDS = top_left(715, 410)
CORNERS = "M28 4H687a24 24 0 0 1 24 24V382a24 24 0 0 1 -24 24H28a24 24 0 0 1 -24 -24V28a24 24 0 0 1 24 -24Z"


def _kingdom():
    return kingdom.sky() + kingdom.drift() + countryside.laid_hills() + countryside.laid_verges()


def _forest():
    undergrowth = tinted(countryside.laid_hills(), "#80ff40") + tinted(countryside.laid_verges(), "#a0ff80")
    return forest.sky() + forest.drift() + undergrowth


def _beach():
    return tinted(beach.sky() + beach.drift(), "#e6ffec") + beach.surf(0)


def _with_prop(stage):
    return lambda: stage.sky() + stage.drift() + stage.prop()


# Each stage, with the left edge, top edge and width of its best view.
VIEWS = (
    (_kingdom, 620, 640, 1360),
    (_forest, 520, 580, 1500),
    (_with_prop(room), 520, 640, 1440),
    (_with_prop(meadow), 640, 600, 1520),
    (_beach, 760, 640, 1380),
    (_with_prop(graveyard), 720, 590, 1560),
)


def draw(frame):
    paint, left, top, width = VIEWS[frame]
    view = place(put(paint(), -left, -top), scale=BOUNDS.width / width)
    return clipped(CORNERS, view) + path(CORNERS, None, 7, INK)
