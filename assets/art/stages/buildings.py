"""The little people's buildings and boats. Each stands on its origin."""

from ..svg import circle, path, polygon, shade
from .brush import arch, block, flat, glow, pick, put, scatter, stroke, toned

STONE = "#f6e8d2"
WINDOW = "#4a3f78"
ROOFS = ("#d9543f", "#e58a3c", "#c2455a", "#5577c4")


def pennant(x, y, colour):
    return stroke(f"M{x} {y}v-22", "#5a4a66", 1.5) + flat(f"M{x} {y - 22}q9 -3 12 1t13 3q-9 7 -14 4t-11 2Z", colour, 1)


def tower(x, width, height, roof, window):
    half, tip = width / 2 + 5, -height - width * 1.45
    cone = f"M{x - half} {-height}Q{x - half / 3} {-height - width / 2} {x} {tip}"
    cone += f"Q{x + half / 3} {-height - width / 2} {x + half} {-height}Q{x} {7 - height} {x - half} {-height}Z"
    slits = path("".join(arch(x - 2, y, 7, 15) for y in range(34 - height, -30, 44)), window)
    eaves = path(block(x - half, -height, 2 * half, 11), shade(STONE, 0.3))
    shaft = toned(block(x - width / 2, -height, width, height), STONE, width * 0.28, eaves, slits, line=1.2)
    return shaft + pennant(x, tip, "#ffd04a") + toned(cone, roof, width * 0.22, line=1.2)


def rampart(left, width, height):
    merlons = "".join(block(x, -height - 8, 9, 9) for x in range(left, left + width, 15))
    courses = "".join(
        f"M{x:.0f} {y:.0f}h10" for x, y, _ in scatter(width, width // 14, left, 8 - height, left + width, -6)
    )
    return toned(
        block(left, -height, width, height) + merlons, shade(STONE, 0.08), 2, stroke(courses, "#c8b4ae", 2), line=1.2
    )


def castle(roof="#d9543f", window=WINDOW):
    """370 wide and 300 tall."""

    def towers(*sizes):
        return "".join(tower(*size, roof, window) for size in sizes)

    keep = towers((-52, 30, 165), (58, 32, 150), (4, 46, 210)) + rampart(-78, 159, 108)
    keep += path("".join(arch(x, -72, 11, 24) for x in (-44, -15, 15, 44)), window)
    wall = towers((-100, 36, 112), (104, 36, 100)) + rampart(-160, 320, 48)
    gate = flat(arch(0, 0, 30, 40), window) + stroke("M-7 0v-36M0 0v-39M7 0v-36M-14 -14h28M-14 -26h28", "#a58a70", 1.2)
    return keep + wall + gate + towers((-164, 36, 70), (164, 36, 70), (-34, 22, 58), (34, 22, 58))


def cottage(roof, window=WINDOW):
    """50 wide."""
    walls = flat("M-24 0V-17L-11 -31L2 -17V0Z", STONE, 1) + flat(block(2, -17, 24, 17), shade(STONE, 0.22), 1)
    tiles = flat(block(12, -39, 5, 10), "#b98a78", 1) + flat("M-12 -33H17L30 -15H2Z", roof, 1)
    openings = path(arch(-11, 0, 7, 12) + block(7, -11, 5, 6) + block(17, -11, 5, 6) + block(-13, -22, 4, 4), window)
    return walls + tiles + stroke("M-27 -15L-12 -33", shade(roof, 0.3), 2.5) + openings


def village(seed, count, area, scale=1, window=WINDOW):
    return "".join(
        put(cottage(pick(ROOFS, chance), window), x, y, scale * (0.75 + chance * 0.3))
        for x, y, chance in scatter(seed, count, *area)
    )


def windmill():
    """95 tall."""
    sail = stroke("M0 0V-40", "#6b4a36", 2) + flat(block(1, -40, 10, 30), "#fffaf0", 1)
    body = toned("M-16 0L-10 -50H10L16 0Z", STONE, 8, path(arch(-2, 0, 8, 14), WINDOW), line=1)
    cap = flat("M-13 -49Q0 -76 13 -49Z", ROOFS[0], 1)
    return body + cap + "".join(put(sail, 0, -53, 1, 30 + 90 * i) for i in range(4)) + circle(0, -53, 3, "#6b4a36")


def lighthouse():
    """230 tall."""
    bands = path(
        "".join(polygon([(-40, y), (40, y - 16), (40, y - 44), (-40, y - 28)]) for y in (0, -56, -112)), "#e2463f"
    )
    shadow = path("M12 0L7 -170H40V0Z", "#2a1650", fill_opacity=0.22)
    body = toned("M-30 0L-18 -165H18L30 0Z", "#fffaf0", 0, bands, shadow, path(arch(-3, 0, 13, 24), WINDOW), line=1.3)
    lamp = (
        glow(0, -185, 70, "#fff3b8")
        + flat(block(-13, -198, 26, 28), "#ffe27a")
        + flat(block(-26, -172, 52, 8), "#4a5a8c")
    )
    return body + lamp + toned("M-20 -198L0 -226L20 -198Z", "#e2463f", 7, line=1.2)


def ship(stripe="#e2463f"):
    """120 long, on its waterline."""
    stripes = path(block(-50, -72, 100, 11) + block(-50, -49, 100, 11), stripe)
    sail = toned("M-26 -88H22Q38 -58 22 -26H-26Q-14 -58 -26 -88Z", "#fffaf0", 5, stripes, line=1)
    hull = toned("M-54 -28H-32V-19H34L60 -28Q50 -4 34 1H-40Q-52 -8 -54 -28Z", "#a5683f", 5, line=1.2)
    rig = stroke("M-2 -18V-92", "#5a4035", 3) + pennant(-2, -88, stripe) + flat("M30 -80L62 -30H36Z", "#fffaf0", 1)
    return rig + sail + hull + stroke("M-66 2H56", "#ffffff", 3, 0.8)
