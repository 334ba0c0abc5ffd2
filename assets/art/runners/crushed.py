"""What a boot leaves of a runner: the same look pressed flat, seeing stars, with its prop knocked loose."""

from ..objects.toon import LINE, ball, mark, rimmed, solid, tube
from ..svg import clipped, ellipse, group, num, path, place
from .decoys import seeing_stars
from .rig import Look, head

# Drawn in the rig's units with the floor at y 0, then shrunk a little less than the runner is in play,
# since a flattened runner spreads wider than a standing one.
SHEET = "M-50 0Q-62 -1 -54 -7Q-64 -13 -46 -13Q-38 -20 -20 -17Q0 -23 20 -17Q38 -20 46 -13Q64 -13 54 -7Q62 -1 50 0Z"
BOOT = "M-7 -6H6V-2Q15 -2 15 6H-7Z"
SIZE = 0.4
FLOOR = 20


def squash(picture, across, down, x=0, y=0):
    return group(picture, transform=f"translate({num(x)} {num(y)}) scale({num(across)} {num(down)})")


def dazed_face():
    """Crossed-out eyes, drawn tall to be squashed with the head."""
    eyes = "".join(f"M{x - 5} -6l10 12m0 -12l-10 12" for x in (2, 18))
    return ellipse(-6, 11, 6, 4, "#ff6a70", opacity=0.45) + mark(eyes, width=3) + mark("M4 16q3 -4 6 0t6 0t5 0")


def legs(look):
    """Both legs stick out from under the sheet, splayed flat."""
    leg = tube("M40 -6H54", look.legs, 10) + place(solid(BOOT, look.boots), x=56, y=-6)
    return leg + place(leg, mirror=True)


def arms(look):
    """Flung out along the top of the sheet."""
    arm = tube("M30 -16L48 -13", look.coat, 8) + ball(51, -13, 5.5, look.skin, 2.5)
    return arm + place(arm, mirror=True)


def sheet(look):
    """The torso rolled out: its coat and outfit spread wide and pressed thin."""
    cloth = solid("M-70 -30H70V4H-70Z", look.coat, 0) + squash(look.outfit + look.front, 2.6, 0.4, y=-18)
    return clipped(SHEET, cloth) + path(SHEET, None, LINE)


def crushed(look: Look):
    prop = place(look.prop, x=38, y=-14, angle=55, scale=0.65)
    behind = squash(look.back, 1.4, 0.4, x=-8, y=-14) + prop + legs(look)
    figure = behind + arms(look) + sheet(look) + squash(head(look, features=dazed_face()), 1.1, 0.42, x=4, y=-28)
    return rimmed(place(figure, y=FLOOR, scale=SIZE) + seeing_stars((-13, -8, 3.5), (0, -12, 4), (13, -8, 3.5)), 1)
