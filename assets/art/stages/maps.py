"""The store's picture of each stage: its own layers, put together and framed."""

from ..sprite import top_left
from ..svg import INK, clipped, path, place
from . import beach, forest, graveyard, kingdom, meadow, room
from .brush import put

BOUNDS = top_left(715, 410)
CORNERS = "M28 4H687a24 24 0 0 1 24 24V382a24 24 0 0 1 -24 24H28a24 24 0 0 1 -24 -24V28a24 24 0 0 1 24 -24Z"

# Each stage, with the left edge, top edge and width of its best view.
VIEWS = (
    (kingdom, 590, 590, 1500),
    (forest, 520, 580, 1500),
    (room, 520, 640, 1440),
    (meadow, 640, 600, 1520),
    (beach, 760, 640, 1380),
    (graveyard, 720, 590, 1560),
)


def draw(frame):
    stage, left, top, width = VIEWS[frame]
    view = place(put(stage.whole(), -left, -top), scale=BOUNDS.width / width)
    return clipped(CORNERS, view) + path(CORNERS, None, 7, INK)
