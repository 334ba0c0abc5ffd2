"""Pictures for menus and the HUD."""

from ..sprite import Level, Sprite, centred
from . import panels, symbols


def single(name, bounds, picture, density):
    return Sprite(name, bounds, 1, lambda _: picture(), (Level(density),))


WINDOW_ICONS = (panels.window_icon, panels.small_window_icon)  # the second for 16 pixels

SPRITES = [
    Sprite("icons", centred(480, 480), len(symbols.ICONS), lambda frame: symbols.ICONS[frame](), (Level(0.5),)),
    single("lock", centred(110, 140), symbols.lock, 2),
    single("check_mark", centred(32, 32), symbols.check_mark, 3),
    single("clock", centred(56, 56), symbols.clock, 2),
    single("censure", centred(660, 660), symbols.censure, 1),
    single("vote_panel", panels.VOTE, panels.vote_panel, 1.5),
    single("feeding_panel", panels.FEEDING, panels.feeding_panel, 1.5),
    Sprite("window_icon", panels.WINDOW_ICON, 2, lambda frame: WINDOW_ICONS[frame](), (Level(1),)),
]
