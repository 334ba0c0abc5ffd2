"""Landscape: peaks, hills, fields, rocks and trees. Each thing stands on its origin."""

import random

from ..svg import circle, clipped, curve, light, linear, mix, path, polygon, shade
from .brush import discs, edge, flat, limb, pick, polar, put, rolling, scatter, slope, stroke, toned


def peak(seed, width, height, rock, mist, snow="#fbfcff"):
    """A mountain whose foot is lost in mist."""
    rng = random.Random(seed)

    def ridge(reach, rough):
        steps = [(i + rng.uniform(-0.3, 0.3)) / 6 for i in range(1, 6)]
        crags = [
            (reach * t**1.2 + rough * (-1) ** i * rng.uniform(0.4, 1), height * (t - 1)) for i, t in enumerate(steps)
        ]
        return [(0, -height), *crags, (reach, 0)]

    left, right = ridge(-width / 2, width * 0.018), ridge(width / 2, width * 0.018)
    outline = polygon(left[::-1] + right)
    hem = [(width * (i / 24 - 0.5), -height * (0.64 + 0.08 * (-1) ** i * rng.uniform(0.2, 1))) for i in range(25)]
    cap = path(polygon([(-width, -height), *hem, (width, -height)]), snow)
    dark_side = polygon(ridge(width * 0.1, width * 0.045) + [(width, 0), (width, -height)])
    gullies = "".join(
        polygon([(x, y), (x - width * 0.03, y + height * 0.3), (x + width * 0.035, y + height * 0.2)])
        for x, y in left[2:5]
    )
    shadows = path(dark_side, "#3d3a9a", fill_opacity=0.3) + path(gullies, "#3d3a9a", fill_opacity=0.16)
    veil = path(outline, linear((0.4, mist, 0), (1, mist, 1)))
    return path(outline, rock) + clipped(outline, cap, shadows) + veil


def peaks(spots, base, *colours):
    """A mountain at each (x, width, height)."""
    return "".join(put(peak(x, width, height, *colours), x, base) for x, width, height in spots)


def hill(skyline, bottom, colour):
    fill = linear(light(colour, 0.18), (0.35, colour), shade(colour, 0.1))
    return path(slope(skyline, bottom), fill) + stroke(curve(skyline), shade(colour, 0.25), 2)


def fields(seed, area, top, bottom, crops, rows=4):
    """A patchwork of hedged fields in rolling rows, deeper towards the viewer."""
    rng = random.Random(seed)
    picture = ""
    for row in range(rows):
        y = top + (bottom - top) * (row / rows) ** 1.3
        skyline = rolling(seed + row, area, y, (bottom - top) * 0.07)
        plots, x = "", area.left - 300
        while x < area.right + 300:
            width, crop = rng.uniform(130, 260) * (1 + row * 0.2), rng.choice(crops)
            lean = (x - area.left - area.width / 2) * 0.25 + 90
            plots += path(
                polygon([(x, y - 40), (x + 900, y - 40), (x + 900, y + 160), (x + lean, y + 160)]), crop, 2, "#4f8a4c"
            )
            if rng.random() < 0.5:
                furrows = "".join(f"M{x + k:.0f} {y - 40:.0f}l{lean:.0f} 200" for k in range(14, int(width), 14))
                plots += stroke(furrows, shade(crop, 0.1), 2.5)
            x += width
        picture += clipped(slope(skyline, bottom), plots) + stroke(curve(skyline), "#4f8a4c", 3)
    return picture


def conifer(colour):
    """A fir 50 tall."""
    half = "L7 -35H4L12 -19H8L17 -2Q8 2 0 1Z"
    whole = "M0 -50L7 -35H4L12 -19H8L17 -2Q0 4 -17 -2L-8 -19H-12L-4 -35H-7Z"
    return path(whole, colour, 1.2, shade(colour, 0.4)) + path("M0 -50" + half, shade(colour, 0.2))


def oak(colour):
    """A round tree 46 tall."""
    crown = discs([(0, -33, 13), (-12, -22, 11), (12, -22, 11), (0, -20, 11)])
    return flat("M-3 0L-2 -14H2L3 0Z", "#7a5238", 1) + toned(crown, colour, 4, line=0.9)


def grove(seed, count, area, colours, scale=1):
    return "".join(
        put((oak if chance > 0.55 else conifer)(pick(colours, chance)), x, y, scale * (0.7 + chance * 0.4))
        for x, y, chance in scatter(seed, count, *area)
    )


def foliage(seed, width, height, colour, size):
    """A mass of leaves around its origin, made of lobes of about `size`."""
    lobes = [
        (x * width / 2, y * height / 2 * (1 - x * x) ** 0.5, size * (0.6 + 0.5 * chance))
        for x, y, chance in scatter(seed, int(width * height / size**2 / 0.9) + 6, -1, -1, 1, 1)
    ]
    dabs = "".join(
        f"M{x - r / 2:.0f} {y - r / 5:.0f}q{r / 5:.0f} {-r / 3:.0f} {r / 2:.0f} {-r / 4:.0f}" for x, y, r in lobes[::2]
    )
    return toned(discs(lobes), colour, size * 0.3, stroke(dabs, light(colour, 0.3), size * 0.08, 0.7))


def rock(colour, line=2):
    """A boulder 100 wide."""
    facet = path("M-34 -40L-8 -56L22 -50L4 -34L-22 -28Z", light(colour, 0.3))
    return toned("M-50 0Q-52 -22 -34 -42L-8 -58L26 -52Q48 -32 50 0Q0 8 -50 0Z", colour, 14, facet, line=line)


def crag(colour, turf):
    """A flat-topped rock 460 wide that hangs 330 below its origin, for a castle to stand on."""
    d = "M-205 0H205L222 60L212 84L250 150L246 190L330 330H-340L-262 200L-258 140L-222 96L-228 54Z"
    faces = "M-150 0L-176 110L-140 170L-190 330H-120L-100 150L-122 90ZM-20 0L-40 90L-6 160L-30 330H40L30 140L8 80Z"
    faces += "M110 0L96 100L140 170L130 330H340V0Z"
    lawn = "M-214 -6H214Q226 24 190 22Q160 44 120 24Q70 46 20 26Q-30 48 -80 26Q-130 46 -170 24Q-228 34 -214 -6Z"
    return toned(d, colour, 0, path(faces, shade(colour, 0.22)), line=1.5) + toned(lawn, turf, 6, line=1.5)


def palm(lean, sway=0):
    """A coconut palm 300 tall, its crown `lean` to the side."""
    rings = stroke("".join(f"M-200 {y}l400 -40" for y in range(20, -320, -20)), "#7d5536", 2, 0.6)
    trunk = toned(limb([(0, 0), (lean * 0.2, -110), (lean * 0.55, -210), (lean, -290)], 30, 15), "#bd8a56", 7, rings)
    frond = "M0 0C30 -48 110 -52 156 22L128 2L126 16L102 -8L96 10L74 -12L64 6L46 -10L36 6Z"
    crown = "".join(
        put(toned(frond, colour, 5, line=1.5), 0, 0, size, (angle + sway) * side, side < 0)
        for angle, size, colour in (
            (42, 0.75, "#2b8a5a"),
            (-52, 0.75, "#2f9a5c"),
            (8, 1, "#3aa85c"),
            (-22, 0.95, "#58c062"),
        )
        for side in (1, -1)
    )
    return trunk + put(crown + toned(discs([(-9, 10, 10), (10, 12, 10)]), "#7a4e2d", 3, line=1.2), lean, -290)


def tuft(colour):
    """A few short blades, 20 tall."""
    return path("M-9 0L-14 -13L-5 -5L-3 -21L2 -6L11 -17L8 0Z", colour)


def flower(colour):
    """Five petals, 16 across, around its centre."""
    return path(discs((*polar(i * 72, 5), 3.4) for i in range(5)), colour) + circle(0, 0, 2.6, "#e69a2c")


def grit(seed, count, area, ground, size=1):
    """Flat stones and scuffs, close in tone to the ground so that nobody takes them for pick-ups."""
    stone = path("M-8 1Q0 5 10 1Q6 -3 -8 1Z", shade(ground, 0.16)) + path(
        "M-8 1Q-6 -5 1 -4Q7 -3 7 1Q0 3 -8 1Z", light(ground, 0.16)
    )
    scuff = stroke("M-16 0H6M12 0h6", mix(ground, edge(ground), 0.2), 2)
    return "".join(
        put(pick((stone, scuff), chance), x, y, size * (0.4 + chance * 0.7))
        for x, y, chance in scatter(seed, count, *area)
    )
