"""Brushwork for scenery. Its outlines are a dark tone of the fill, not ink, so that the actors stand out.

Translucent shapes use fill_opacity: a plain opacity costs the rasteriser a whole extra layer for each.
"""

import math
import random
import re

from ..svg import INK, clipped, curve, ellipse, light, linear, mix, num, path, place, polygon, radial, rect, shade


def edge(colour):
    return mix(colour, INK, 0.62)


def flat(d, colour, line=1.5):
    return path(d, colour, line, edge(colour))


def stroke(d, colour, width, opacity=None):
    return path(d, None, width, colour, stroke_opacity=opacity)


def toned(d, colour, depth, *markings, line=2):
    """An outlined shape, lit from the upper left, with a rim of shadow `depth` wide and markings cut to it."""
    lit = path(d, linear(light(colour, 0.28), (0.55, colour), colour, end=(0.6, 1)))
    outline = stroke(d, edge(colour), 2 * line) if line else ""
    return outline + path(d, shade(colour, 0.27)) + clipped(d, place(lit, x=-depth, y=-depth * 0.7), *markings)


def block(left, top, width, height):
    return polygon([(left, top), (left + width, top), (left + width, top + height), (left, top + height)])


def arch(x, base, width, height):
    """Path data for a round-topped door standing on (x, base)."""
    r = width / 2
    return f"M{num(x - r)} {num(base)}v{num(r - height)}a{num(r)} {num(r)} 0 0 1 {num(width)} 0V{num(base)}Z"


def oval(x, y, rx, ry):
    half = f"a{num(rx)} {num(ry)} 0 0 1"
    return f"M{num(x - rx)} {num(y)}{half} {num(2 * rx)} 0{half} {num(-2 * rx)} 0Z"


def discs(circles):
    """Path data for the union of (x, y, radius) circles."""
    return "".join(oval(x, y, r, r) for x, y, r in circles)


def polar(angle, distance):
    """The point at an angle in degrees, clockwise from straight up."""
    return distance * math.sin(math.radians(angle)), -distance * math.cos(math.radians(angle))


def limb(points, first_width, last_width):
    """Path data for a branch that follows the points and tapers."""
    left, right, last = [], [], len(points) - 1
    for i, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, last)]
        half = (first_width + (last_width - first_width) * i / last) / 2 / math.hypot(bx - ax, by - ay)
        left.append((x + (by - ay) * half, y - (bx - ax) * half))
        right.append((x - (by - ay) * half, y + (bx - ax) * half))
    return curve(left) + "L" + curve(right[::-1])[1:] + "Z"


def slope(points, bottom):
    """Path data for land under a smooth skyline."""
    return curve(points) + f"V{num(bottom)}H{num(points[0][0])}Z"


def rolling(seed, area, y, swing, step=260):
    """A skyline across an area that wanders `swing` above and below y."""
    rng = random.Random(seed)
    return [(x, y + rng.uniform(-swing, swing)) for x in range(area.left - step, area.right + 2 * step, step)]


def wash(area, top, bottom, *stops):
    """A gradient from top to bottom across the whole width of an area."""
    return rect(area.left - 10, top, area.width + 20, bottom - top, linear(*stops))


def glow(x, y, radius, colour, strength=0.6, squash=1):
    fill = radial((0, colour, strength), (0.45, colour, strength * 0.4), (1, colour, 0))
    return ellipse(x, y, radius, radius * squash, fill)


def cast_shadow(x, y, reach):
    return ellipse(x, y, reach, reach * 0.11, "#2a1650", fill_opacity=0.25)


def scatter(seed, count, left, top, right, bottom):
    """Evenly strewn (x, y, chance) from far to near; chance is 0 to 1, for varying what stands there."""
    rng = random.Random(seed)
    step = (right - left) / count
    spots = [(left + (i + rng.random()) * step, rng.uniform(top, bottom), rng.random()) for i in range(count)]
    return sorted(spots, key=lambda spot: spot[1])


def pick(choices, chance):
    return choices[int(chance * 997) % len(choices)]


def put(picture, x, y, scale=1, angle=0, mirror=False):
    return place(picture, x=x, y=y, scale=scale, angle=angle, mirror=mirror)


def _recoloured(picture, change, suffix):
    picture = re.sub(r'"(#[0-9a-f]{6})"', lambda found: f'"{change(found[1])}"', picture)
    return re.sub(r'(id="|url\(#)(\w+)', rf"\g<1>\g<2>{suffix}", picture)  # changed gradients need new names


def hazed(picture, air, share):
    """A picture seen through coloured air: distance, dusk or mist."""
    return _recoloured(picture, lambda colour: mix(colour, air, share), f"h{air[1:]}{round(share * 100)}")


def _channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def _scaled(colour, gains):
    return "#" + "".join(f"{min(255, round(value * gain)):02x}" for value, gain in zip(_channels(colour), gains))


def tinted(picture, tint):
    """A picture multiplied by a colour, as the game tints sprites."""
    gains = [value / 255 for value in _channels(tint)]
    return _recoloured(picture, lambda colour: _scaled(colour, gains), f"t{tint[1:]}")


def brightened(picture, gain):
    """A picture with every colour multiplied by `gain`, for showing under a dark veil."""
    return _recoloured(picture, lambda colour: _scaled(colour, (gain,) * 3), f"b{round(gain * 100)}")
