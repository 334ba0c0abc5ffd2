"""The six stages, their store pictures, and the backdrops of the menu."""

from ..sprite import Box, Level, Sprite, top_left
from ..standin import stand_in
from ..svg import place
from . import beach, countryside, forest, graveyard, kingdom, maps, meadow, room
from .layout import PROP_LEVELS, PROP_ORIGIN, SCENE, from_origin, seen_at

STAGES = (kingdom, forest, room, meadow, beach, graveyard)
FULL_SIZE = (Level(1),)


def _layer(name, painters, density):
    """A picture of the whole scene with a frame for each stage."""

    def draw(frame):
        return from_origin(painters[frame](), SCENE.left, SCENE.top)

    return Sprite(name, top_left(SCENE.width, SCENE.height), len(painters), draw, (Level(density),))


def _large_prop(name, stage):
    return Sprite(name, seen_at(1), 1, lambda _: from_origin(stage.prop(), *PROP_ORIGIN), PROP_LEVELS)


def _corner_props(name, stage):
    """A for the left corner of the view, and B, mirrored, for the right."""
    left, top, right, bottom = stage.IN_FRONT
    return (
        Sprite(f"{name}A", stage.IN_FRONT, 1, lambda _: stage.in_front(1), (Level(1.5),)),
        Sprite(f"{name}B", Box(-right, top, -left, bottom), 1, lambda _: place(stage.in_front(4), mirror=True), (Level(1.5),)),
    )


SPRITES = [
    _layer("sky", [stage.sky for stage in STAGES], 1),
    _layer("drift", [stage.drift for stage in STAGES], 1),
    Sprite("mountain1", countryside.HILLS, 2, countryside.hills, FULL_SIZE),
    Sprite("floor1", countryside.VERGES, 1, countryside.verges, FULL_SIZE),
    Sprite("floor2", beach.SAND_TILE, 1, beach.sand, FULL_SIZE),
    Sprite("beach", beach.SURF, 4, lambda frame: from_origin(beach.surf(frame), *beach.SURF_ORIGIN), FULL_SIZE),
    _large_prop("yembiroom", room),
    Sprite("yembiroomA", room.BY_THE_BOOT, 1, lambda _: room.by_the_boot()),
    Sprite("yembiroomB", room.IN_FRONT, 1, lambda _: room.in_front(), (Level(1.5),)),
    _large_prop("grass", meadow),
    *_corner_props("grass", meadow),
    _large_prop("cemetery", graveyard),
    *_corner_props("cemetery", graveyard),
    Sprite("maps", maps.BOUNDS, len(maps.VIEWS), maps.draw, FULL_SIZE),
    stand_in("menu_backdrop", top_left(1920, 1080), 3, "#445588", 0.1),
]
