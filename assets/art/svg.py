"""The drawing vocabulary that all families share: shapes, colours, gradients and transforms."""

import hashlib

INK = "#24182e"  # the dark outline of the whole game


def num(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    """An element. `stroke_width=2` is written stroke-width="2"; a None is left out."""
    text = "".join(
        f' {key.rstrip("_").replace("_", "-")}="{num(value)}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{text}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def place(*children, x=0, y=0, scale=1, angle=0, mirror=False, **attributes):
    """Moves, turns (clockwise, in degrees) and scales its children."""
    across = -scale if mirror else scale
    transform = f"translate({num(x)} {num(y)}) rotate({num(angle)}) scale({across:.4f} {scale:.4f})"
    return group(*children, transform=transform, **attributes)


class Gradient(str):
    """A fill, `url(#id)`, that carries its own definition to the shape that uses it."""

    definition = ""


def _identifier(content):
    return "d" + hashlib.sha1(content.encode()).hexdigest()[:10]


def _gradient(kind, stops, attributes):
    """A stop is a colour, or (offset, colour), or (offset, colour, opacity)."""
    body = ""
    for index, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (index / (len(stops) - 1), stop)
        offset, colour, opacity = (*stop, None)[:3]
        body += tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
    name = _identifier(tag(kind, body, **attributes))
    fill = Gradient(f"url(#{name})")
    fill.definition = tag(kind, body, id=name, **attributes)
    return fill


def linear(*stops, start=(0, 0), end=(0, 1), user_space=False):
    """A straight gradient, top to bottom of its shape unless told otherwise."""
    units = "userSpaceOnUse" if user_space else None
    ends = dict(x1=start[0], y1=start[1], x2=end[0], y2=end[1], gradientUnits=units)
    return _gradient("linearGradient", stops, ends)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, user_space=False):
    units = "userSpaceOnUse" if user_space else None
    disc = dict(cx=centre[0], cy=centre[1], r=radius, gradientUnits=units)
    return _gradient("radialGradient", stops, disc)


def _shape(name, fill, line, stroke, attributes):
    definitions = "".join(getattr(paint, "definition", "") for paint in (fill, stroke))
    if line:
        rounded = dict(stroke_linejoin="round", stroke_linecap="round")
        attributes = dict(stroke=stroke, stroke_width=line, **rounded) | attributes
    return definitions + tag(name, fill=fill or "none", **attributes)


# Each shape takes its fill and then the width of its outline.
def path(d, fill=None, line=0, stroke=INK, **attributes):
    return _shape("path", fill, line, stroke, dict(d=d, **attributes))


def ellipse(x, y, rx, ry, fill=None, line=0, stroke=INK, **attributes):
    return _shape("ellipse", fill, line, stroke, dict(cx=x, cy=y, rx=rx, ry=ry, **attributes))


def circle(x, y, r, fill=None, line=0, stroke=INK, **attributes):
    return ellipse(x, y, r, r, fill, line, stroke, **attributes)


def rect(x, y, width, height, fill=None, line=0, stroke=INK, **attributes):
    return _shape("rect", fill, line, stroke, dict(x=x, y=y, width=width, height=height, **attributes))


def clipped(d, *children):
    """Its children, cut to the path `d`."""
    name = _identifier(d)
    return tag("clipPath", tag("path", d=d), id=name) + group(*children, clip_path=f"url(#{name})")


def polygon(points):
    """Path data for straight lines through the points, closed."""
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points) + "Z"


def curve(points, closed=False, tension=1.0):
    """Path data for a smooth line through the points. A point given twice makes a corner."""
    count = len(points)

    def at(index):
        return points[index % count] if closed else points[min(max(index, 0), count - 1)]

    def handle(point, before, after):
        if point in (before, after) and closed:
            return point
        return tuple(p + (a - b) * tension / 6 for p, a, b in zip(point, after, before))

    d = "M{} {}".format(*map(num, points[0]))
    for i in range(count if closed else count - 1):
        controls = (*handle(at(i), at(i - 1), at(i + 1)), *handle(at(i + 1), at(i + 2), at(i)))
        d += "C" + " ".join(map(num, (*controls, *at(i + 1))))
    return d + ("Z" if closed else "")


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`, both "#rrggbb"."""
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def shade(colour, amount=0.3):
    """Shadows lean to violet and lights to cream, which keeps the families in one world."""
    return mix(colour, "#2a1650", amount)


def light(colour, amount=0.3):
    return mix(colour, "#fff6dc", amount)
