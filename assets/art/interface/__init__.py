from ..sprite import centred
from ..standin import stand_in

SPRITES = [
    stand_in("icons", centred(480, 480), 4, "#ffffff", 0.5),
    stand_in("lock", centred(160, 200)),
    stand_in("check_mark", centred(32, 32), 1, "#ffffff"),
    stand_in("clock", centred(56, 56)),
    stand_in("censure", centred(660, 660), 1, "#222222"),
    stand_in("vote_panel", centred(394, 234)),
    stand_in("feeding_panel", centred(266, 310)),
    stand_in("window_icon", centred(256, 256)),
]
