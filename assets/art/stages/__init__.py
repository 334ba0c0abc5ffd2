"""The six stages, their store pictures and the menu's backdrops."""

from ..sprite import Box, Level, Sprite, top_left
from ..svg import place
from . import beach, countryside, forest, graveyard, kingdom, maps, meadow, menus, room
from .layout import SCENE, from_origin, prop_levels, seen_at

STAGES = (kingdom, forest, room, meadow, beach, graveyard)
FULL_SIZE = (Level(1),)


def _layer(name, painters, density):
    """A picture of the whole scene with a frame for each stage."""

    def draw(frame):
        return from_origin(painters[frame](), SCENE.left, SCENE.top)

    return Sprite(name, top_left(SCENE.width, SCENE.height), len(painters), draw, (Level(density),))


def _large_prop(name, paint):
    """`paint` takes the smallest scale that its level is drawn at."""
    levels = prop_levels(paint)
    return Sprite(name, seen_at(1), 1, levels[0].draw, levels)


def _corner_props(name, stage):
    """A for the left corner of the view, and B, mirrored, for the right."""
    left, top, right, bottom = stage.IN_FRONT
    mirrored = Box(-right, top, -left, bottom)
    return (
        Sprite(f"{name}A", stage.IN_FRONT, 1, lambda _: stage.in_front(1), (Level(1.5),)),
        Sprite(f"{name}B", mirrored, 1, lambda _: place(stage.in_front(4), mirror=True), (Level(1.5),)),
    )


SPRITES = [
    _layer("sky", [stage.sky for stage in STAGES], 1),
    _layer("drift", [stage.drift for stage in STAGES], 1),
    Sprite("mountain1", countryside.HILLS, 2, countryside.hills, FULL_SIZE),
    Sprite("floor1", countryside.VERGES, 1, countryside.verges, FULL_SIZE),
    Sprite("floor2", beach.SAND_TILE, 1, beach.sand, FULL_SIZE),
    Sprite("beach", beach.SURF, 4, lambda frame: from_origin(beach.surf(frame), *beach.SURF_ORIGIN), FULL_SIZE),
    _large_prop("yembiroom", lambda _: room.prop()),
    Sprite("yembiroomA", room.BY_THE_BOOT, 1, lambda _: room.by_the_boot()),
    Sprite("yembiroomB", room.IN_FRONT, 1, lambda _: room.in_front(), (Level(1.5),)),
    _large_prop("grass", lambda _: meadow.prop()),
    *_corner_props("grass", meadow),
    _large_prop("cemetery", graveyard.prop),
    *_corner_props("cemetery", graveyard),
    Sprite("maps", maps.BOUNDS, len(maps.VIEWS), maps.draw, FULL_SIZE),
    Sprite("menu_backdrop", menus.BOUNDS, len(menus.SEASONS), menus.draw, FULL_SIZE),
]
