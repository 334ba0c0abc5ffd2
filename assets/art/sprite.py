"""What a picture family tells the build about its sprites.

All lengths are game units at scale 1, measured from the sprite's origin with y growing downward.
"""

from dataclasses import dataclass
from typing import Callable, NamedTuple, Optional, Sequence

Point = tuple[float, float]


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top


def centred(width, height):
    """The bounds of a picture whose origin is its centre."""
    return Box(-width / 2, -height / 2, width / 2, height / 2)


def top_left(width, height):
    """The bounds of a picture whose origin is its top left corner."""
    return Box(0, 0, width, height)


class Level(NamedTuple):
    """One baked copy of a sprite. The game draws the first level that reaches the scale asked for.

    A sprite that grows far past the screen bakes its dense levels with a `crop`, so that memory
    holds only the part that can be seen at that scale. With a `draw` of its own it can
    show another picture there.
    """

    density: float  # pixels per unit
    up_to_scale: float = 1000
    crop: Optional[Box] = None
    draw: Optional[Callable[[int], str]] = None


@dataclass(frozen=True)
class Sprite:
    name: str
    bounds: Box
    frames: int
    draw: Callable[[int], str]  # frame number -> SVG elements, drawn around the origin
    levels: Sequence[Level] = (Level(2),)
    box: Optional[Box] = None  # collision box; the bounds when left out
    outlines: Sequence[Sequence[Point]] = ()  # one collision polygon a frame, for outline tests

    def document(self, frame, area, draw=None):
        """A whole SVG file that shows `area` of one frame, drawn by the sprite unless `draw` is given."""
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{area.left} {area.top} {area.width} {area.height}" '
            f'preserveAspectRatio="none">{(draw or self.draw)(frame)}</svg>'
        )
