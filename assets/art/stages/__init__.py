from ..sprite import centred, top_left
from ..standin import stand_in

PROPS = "yembiroom yembiroomA yembiroomB grass grassA grassB cemetery cemeteryA cemeteryB".split()

SPRITES = [
    stand_in("sky", top_left(2020, 1180), 6, "#88bbee", 0.1),
    stand_in("drift", top_left(2020, 1180), 6, None, 0.1),
    stand_in("mountain1", top_left(608, 320), 2, "#778899"),
    stand_in("floor1", top_left(1000, 400), 1, "#669944", 0.2),
    stand_in("floor2", top_left(1000, 400), 1, "#eedd99", 0.2),
    stand_in("beach", centred(2020, 200), 4, "#3399dd", 0.2),
    *(stand_in(name, centred(10, 10), 1, None) for name in PROPS),
    stand_in("maps", top_left(715, 410), 6, "#669944", 0.5),
    stand_in("menu_backdrop", top_left(1920, 1080), 3, "#445588", 0.1),
    stand_in("illustration_sky", top_left(1920, 2478), 3, "#88bbee", 0.05),
    stand_in("illustration_forest", top_left(1920, 2478), 1, "#336633", 0.05),
    stand_in("illustration_room", top_left(1920, 2478), 1, "#664477", 0.05),
]
