"""Plain shapes that hold a sprite's place until it is drawn."""

from . import svg
from .sprite import Level, Sprite


def stand_in(name, bounds, frames=1, colour="#8899aa", density=1, **more):
    def draw(_):
        return svg.rect(*bounds[:2], bounds.width, bounds.height, colour, rx=12) if colour else ""

    return Sprite(name, bounds, frames, draw, (Level(density),), **more)
