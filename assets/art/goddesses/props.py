"""Things held in a hand. Each stands upright with the grip at its origin."""

from .. import svg
from ..footwear.pen import along, spots, star
from ..svg import light
from .brush import GOLD, WHITE, ball, band, both, folds, form, frond, oval, symmetric

WOOD = "#8a5a34"


def _aura(y, colour, radius=130):
    """A glow that eases out. It is measured in the prop's own units: the renderer sizes a gradient
    to the shape wrongly when the prop is turned, and that showed as a hard rim."""
    fade = ((0.2, colour, 0.7), (0.5, colour, 0.34), (0.75, colour, 0.1), (1, colour, 0))
    return svg.circle(0, y, radius, svg.radial(*fade, centre=(0, y), radius=radius, user_space=True))


def bow(wood):
    arms = "M-70 -340C-70 -260 20 -200 0 0C20 200 -70 260 -70 340"
    return (
        svg.path("M-68 -330V330", None, 3, WHITE)
        + band(arms, wood, 15)
        + spots(frond("#8fce5e"), (-70, -336, 1.3, 220))
    )


def staff(metal, jewel, below=520):
    cradle = both(band("M0 -250Q62 -280 36 -352", metal, 10))
    return _aura(-312, jewel) + band(f"M0 -250V{below}", metal, 13) + cradle + ball(0, -312, 32, jewel)


def spear(metal, pennant):
    flag = form("M0 -300Q70 -320 160 -270Q100 -262 140 -214Q60 -240 0 -226Z", pennant)
    blade = form(symmetric("M0 -440Q40 -360 26 -336L0 -306"), metal, folds("M0 -430L0 -310"))
    return flag + band("M0 -310V520", WOOD, 14) + blade


def trident(metal):
    barb = svg.path("M-14 0L0 -46L14 0Z", metal, 3)
    fork = band("M0 -350V520M-56 -330Q-60 -240 0 -240Q60 -240 56 -330", metal, 13)
    return fork + spots(barb, (0, -346), (-56, -324), (56, -324))


def sword(steel, glow=None):
    blade = form(symmetric("M0 -440L27 -390L22 -46L0 -46"), steel, folds("M0 -420L0 -50", width=9))
    hilt = band("M0 -40V56", WOOD, 16) + band("M-60 -58Q0 -34 60 -58", GOLD, 15) + ball(0, 66, 16, GOLD)
    return (_aura(-260, glow, 190) if glow else "") + blade + hilt


def broom():
    bristles = folds(*(f"M{x / 3} -220L{x} -400" for x in (-48, -18, 14, 44)), width=5)
    head = form("M-18 -210Q-80 -300 -62 -400L-30 -384L-8 -420L18 -388L58 -406Q80 -300 18 -210Z", "#e3bb6f", bristles)
    return band("M0 -210Q-12 100 6 440", WOOD, 14) + head + band("M-26 -230H26", "#b8322f", 14)


def flask(brew):
    d = "M-15 -70V30C-80 60 -70 160 0 160C70 160 80 60 15 30V-70Z"
    bubbles = ball(4, -104, 13, brew) + ball(-20, -146, 9, brew) + ball(16, -186, 17, brew)
    return form(d, "#dff5f2", svg.rect(-80, 76, 160, 99, brew), ball(-18, 108, 9, light(brew))) + bubbles


def fan(cloth, edge):
    ribs = folds(*(f"M0 0L{x} -190" for x in range(-180, 181, 60)), width=5)
    rim = "M-136 -104Q0 -240 136 -104"
    return along(rim, 26, ball(0, 0, 15, WHITE), turn=False) + form(rim + "L0 16Z", cloth, ribs, band(rim, edge, 22))


def parasol(cloth, stripe):
    gores = both(svg.path("M0 -420Q70 -380 66 -250H134Q130 -380 0 -420Z", stripe))
    d = symmetric("M0 -420Q170 -410 200 -270Q166 -296 132 -266Q100 -296 66 -264Q32 -296 0 -270")
    return band("M0 -446V70Q0 104 -30 92", WOOD, 9) + form(d, cloth, gores, depth=14)


def lantern():
    grin = both(svg.path("M12 104L28 80L42 106ZM0 134L16 126L26 136L48 124Q34 162 0 160Z", "#fff08a", 2.4))
    ribs = both(folds("M14 58Q66 116 16 176"))
    return (
        _aura(116, "#ffd04a", 150)
        + band("M-36 70Q0 -70 36 70", "#3a2454", 5)
        + form(oval(0, 116, 76, 62), "#f58a1f", ribs, grin)
    )


def melon():
    pips = spots(svg.ellipse(0, 0, 4, 7, svg.INK), (-30, -62), (4, -54), (32, -66), (0, -104))
    return form("M0 -170L84 -30Q0 20 -84 -30Z", "#f2566b", band("M-90 -36Q0 14 90 -36", "#3aa652", 26), pips)


def wand(jewel):
    return (
        _aura(-170, jewel, 100)
        + band("M0 40V-160", "#14122b", 9)
        + spots(svg.path(star(5, 42, 19), jewel, 3), (0, -170))
    )
