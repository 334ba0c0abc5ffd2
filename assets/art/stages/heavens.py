"""What is in the air: clouds, sun, moon, stars and things that fly. Each is drawn around its centre."""

import random

from ..svg import circle, clipped, ellipse, linear, mix, path, place, polygon, radial
from .brush import block, discs, flat, glow, oval, polar, put, scatter, stroke, toned


def cloud(seed, width, lit="#ffffff", shadow="#c4d8f4"):
    """A heaped cloud with its flat underside on y 0."""
    rng = random.Random(seed)
    crown = rng.uniform(-0.12, 0.12)
    heaps = []
    for i in range(9):
        along = (i - 4) / 9
        r = width * max(0.035, 0.15 - 0.27 * abs(along - crown)) * rng.uniform(0.8, 1.15)
        heaps.append((along * width, -r * (1.5 if abs(along - crown) < 0.1 else 1), r))
    d = discs(heaps) + block(-width * 4 / 9, -width * 0.05, width * 8 / 9, width * 0.05)
    d += oval(crown * width, -width * 0.08, width * 0.26, width * 0.08)
    tops = discs((x - r * 0.16, y - r * 0.3, r * 0.95) for x, y, r in heaps)
    return path(d, shadow) + clipped(d, path(tops, linear(lit, (0.55, lit), mix(lit, shadow, 0.55))))


def clouds(spots, *colours):
    """A cloud at each (x, y, width)."""
    return "".join(put(cloud(x + y, width, *colours), x, y) for x, y, width in spots)


def sun(r, colour="#fff3b8"):
    halos = "".join(circle(0, 0, r * size, colour, fill_opacity=0.16) for size in (1.35, 1.8))
    return glow(0, 0, r * 6, colour, 0.7) + halos + circle(0, 0, r, radial("#ffffff", (0.7, "#fffbe6"), colour))


def sunburst(reach, colour, strength, count=18):
    step = 360 / count
    d = "".join(polygon([(0, 0), polar(i * step, reach), polar((i + 0.45) * step, reach)]) for i in range(count))
    return path(d, radial((0, colour, strength), (1, colour, 0)))


def light_shaft(x, top, bottom, width, lean, colour, strength=0.3):
    corners = [(x, top), (x + width, top), (x + lean + width * 2.2, bottom), (x + lean, bottom)]
    return path(polygon(corners), linear((0, colour, strength), (0.6, colour, strength * 0.6), (1, colour, 0)))


def moon(r, colour="#fff4c9"):
    craters = ((-0.35, -0.3, 0.2), (0.3, 0.25, 0.26), (-0.3, 0.45, 0.12), (0.35, -0.45, 0.1), (-0.68, 0.1, 0.07))
    marks = path(discs((x * r, y * r, size * r) for x, y, size in craters), "#8f7fb8", fill_opacity=0.2)
    rim = path(
        oval(0, 0, r * 2, r * 2) + oval(-r * 0.12, -r * 0.08, r, r), "#8f7fb8", fill_rule="evenodd", fill_opacity=0.25
    )
    return glow(0, 0, r * 3.6, colour, 0.5) + circle(0, 0, r, colour) + clipped(oval(0, 0, r, r), marks, rim)


def sparkle(r, colour, opacity=None):
    return path(f"M0 {-r}Q0 0 {r} 0Q0 0 0 {r}Q0 0 {-r} 0Q0 0 0 {-r}Z", colour, fill_opacity=opacity)


def stars(seed, count, *area):
    return "".join(
        put(sparkle(9, "#fff6dc"), x, y)
        if chance > 0.9
        else circle(x, y, 1 + chance * 1.6, "#dfe0ff", fill_opacity=0.7)
        for x, y, chance in scatter(seed, count, *area)
    )


def motes(seed, count, colour, *area):
    """Fireflies, pollen or dust."""
    return "".join(
        glow(x, y, 9 + 14 * chance, colour, 0.55) + circle(x, y, 1.5 + 2 * chance, colour)
        for x, y, chance in scatter(seed, count, *area)
    )


def bird(colour):
    return path("M-16 -4Q-7 -11 0 -1Q7 -12 17 -6Q7 -6 0 4Q-7 -5 -16 -4Z", colour)


def bat(colour="#1d1433"):
    wing = path("M0 -3Q12 -18 34 -14Q27 -8 28 1Q20 -4 16 5Q9 0 0 8Z", colour)
    return wing + place(wing, mirror=True) + path("M-5 -13L-1 -8H1L5 -13L6 2Q0 16 -6 2Z", colour)


def flock(flier, seed, count, *area):
    return "".join(
        put(flier, x, y, 0.6 + chance * 0.6, chance * 40 - 20) for x, y, chance in scatter(seed, count, *area)
    )


def butterfly(colour):
    spots = path(discs([(27, -24, 6), (17, -12, 3), (17, 15, 4)]), "#fff6dc")
    wing = toned("M0 0C6 -40 50 -48 42 -16Q36 -2 16 0C42 8 24 46 0 6Z", colour, 4, spots, line=1.2)
    half = wing + stroke("M0 -12Q3 -26 10 -30", "#3a2a45", 1.5)
    return half + place(half, mirror=True) + ellipse(0, 0, 3.5, 16, "#3a2a45")


def balloon(colour):
    d = "M-9 34C-50 -4 -34 -46 0 -46C34 -46 50 -4 9 34Z"
    gores = path(oval(0, -4, 22, 46), "#fff0cf") + path(oval(0, -4, 8, 46), colour)
    ropes = stroke("M-8 34L-6 46M8 34L6 46", "#5a4035", 1.2)
    return ropes + toned(d, colour, 6, gores, line=1.2) + flat(block(-7, 45, 14, 10), "#b98348", 1.2)
