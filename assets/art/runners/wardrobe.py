"""Pieces that several looks are put together from."""

from ..objects.toon import GOLD, WOOD, mark, solid, tube
from ..svg import place, rect


def dome(colour, height=36):
    """A cap that ends above the eyes."""
    return solid(f"M-29 -9Q-29 -{height} 0 -{height}Q28 -{height} 28 -11Z", colour)


def brim(colour, reach=37):
    return solid(f"M-{reach} -6Q0 -29 {reach - 2} -12Q0 -7 -{reach} -6Z", colour)


def hair(colour):
    return solid("M-27 4Q-36 -28 0 -28Q29 -28 28 -7Q19 -10 15 -16Q8 -8 -2 -14Q-7 -6 -14 -7L-17 3Z", colour)


def hood(colour, peak="Q-30 -33 0 -32"):
    return solid(f"M-8 26Q-35 24 -33 -4{peak}Q30 -30 30 -6Q12 -19 -6 -12Q-20 4 -8 26Z", colour)


def plume(colour, x, y, angle=0):
    feather = solid("M0 0Q0 -20 -18 -17Q-32 -13 -35 3Q-27 -2 -24 0Q-14 -8 0 0Z", colour)
    return place(feather, x=x, y=y, angle=angle)


def moustache(colour):
    return solid("M11 9Q3 6 -6 13Q3 20 11 13Q21 19 29 10Q19 6 11 9Z", colour, 2)


def beard(colour):
    return solid("M-17 8Q-16 30 9 39Q28 26 27 8Q10 18 -17 8Z", colour, 2.5) + moustache(colour)


def long_ear(colour):
    return solid("M-18 1Q-30 -8 -45 -9Q-38 12 -19 12", colour, 2.5)


def cape(colour):
    return solid("M-8 -4Q-32 8 -38 44L-27 40L-20 48L0 38Z", colour)


def tail(colour):
    return tube("M-14 30Q-44 40 -42 12", colour, 8)


def belt(colour="#6b4026"):
    return rect(-24, 25, 48, 7, colour, 1.5) + rect(2, 24, 9, 9, GOLD, 1.5)


def stripes(colour):
    return mark("M-24 8q24 6 48 0M-24 20q24 6 48 0M-24 32q24 6 48 0", colour, 5.5)


def pole(tip, length=48, colour=WOOD):
    """A shaft through the hand, with `tip` drawn around its upper end."""
    return tube(f"M0 26V-{length}", colour, 3.5) + place(tip, y=-length)
