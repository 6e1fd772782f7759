"""The drawing kit that all pictures share: palette, paints, shapes and the writing of files.

A shape is a string of SVG and a picture is a list of shapes, back to front; lists may be nested, and None is
skipped. Coordinates are SVG's own, with y down. Every shape takes a paint and the options of `style`, and has the
ink outline unless `line=0` is given.

    body = [ellipse(48, 56, 36, 30, shade(RED)), shine(36, 40, 12, 6)]
    write("icons/apple", 96, 96, body)
"""

import hashlib
import math
import re
from pathlib import Path

RESOURCES = Path(__file__).resolve().parents[2] / "resources"

INK = "#241a3a"
LINE = 5

WHITE = "#ffffff"
PARCHMENT = "#fff6e3"
PANEL_TOP = "#463a75"
PANEL_BOTTOM = "#2d2452"
RED = "#e8434f"
ORANGE = "#ff8a2b"
GOLD = "#ffc234"
YELLOW = "#ffe45c"
GREEN = "#4cc764"
TEAL = "#35c9b8"
BLUE = "#3f9ff2"
VIOLET = "#a55bee"
PINK = "#ff7fae"
GREY = "#9a98ae"
STEEL = "#c9d6ea"
WOOD = "#a8672f"
LEATHER = "#7a4a2c"
SKIN = "#ffdcbc"

GRADES = (GREY, GREEN, BLUE, VIOLET, GOLD)
ELEMENTS = {"dark": "#8a56dc", "fire": "#f2562f", "light": "#ffd04a", "water": "#3fa9f5"}

_gradients = {}


def num(value):
    """A number as short text, to one decimal."""
    return f"{round(value, 1) + 0:g}"


def mix(colour, other, amount):
    """The colour `amount` (0 to 1) of the way from one "#rrggbb" to another."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def lighter(colour, amount=0.3):
    return mix(colour, WHITE, amount)


def darker(colour, amount=0.3):
    """Shadows lean towards the ink, which keeps them from turning muddy."""
    return mix(colour, INK, amount)


def _gradient(tag, geometry, stops):
    text = ""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        fade = f' stop-opacity="{opacity[0]:g}"' if opacity else ""
        text += f'<stop offset="{num(offset * 100)}%" stop-color="{colour}"{fade}/>'
    name = "g" + hashlib.sha256((geometry + text).encode()).hexdigest()[:7]
    _gradients[name] = f'<{tag} id="{name}" {geometry}>{text}</{tag}>'
    return f"url(#{name})"


def _geometry(names, values, absolute):
    text = " ".join(f'{name}="{num(value)}{"" if absolute else "%"}"' for name, value in zip(names, values))
    return text + (' gradientUnits="userSpaceOnUse"' if absolute else "")


def linear(*stops, start=(0, 0), end=(0, 100), absolute=False):
    """A linear gradient, top to bottom by default.

    A stop is a colour (evenly spaced), (offset, colour) or (offset, colour, opacity), with offsets from 0 to 1.
    `start` and `end` are percentages of the shape's box, or picture coordinates if `absolute`.
    """
    return _gradient("linearGradient", _geometry(("x1", "y1", "x2", "y2"), (*start, *end), absolute), stops)


def radial(*stops, centre=(50, 50), radius=50, absolute=False):
    """A radial gradient. The rasteriser keeps it circular: scale a `group` to get an oval one."""
    return _gradient("radialGradient", _geometry(("cx", "cy", "r"), (*centre, radius), absolute), stops)


def oval(*stops, centre, radii):
    """A radial gradient stretched to an ellipse, in picture coordinates."""
    stretch = f'gradientTransform="matrix({radii[0] / 100:.2f} 0 0 {radii[1] / 100:.2f} {_pair(centre)})"'
    return _gradient("radialGradient", f'{_geometry(("cx", "cy", "r"), (0, 0, 100), True)} {stretch}', stops)


def shade(colour, amount=0.22):
    """The gentle top-to-bottom gradient that nearly every shape has."""
    return linear(lighter(colour, amount), colour, darker(colour, amount))


def style(fill, line=LINE, ink=INK, opacity=1):
    """The attributes of a shape: its paint (None for hollow), the width and colour of its outline, its opacity."""
    text = f'fill="{fill or "none"}"'
    if line:
        text += f' stroke="{ink}" stroke-width="{num(line)}"'
    return text + (f' opacity="{round(opacity, 2):g}"' if opacity != 1 else "")


def path(data, fill, **options):
    data = re.sub(r"-?\d+\.\d\d+(e-\d+)?", lambda match: num(float(match[0])), data)
    return f'<path d="{data}" {style(fill, **options)}/>'


def stroke(data, colour=INK, width=LINE, opacity=1):
    """An open line with round ends."""
    return path(data, None, line=width, ink=colour, opacity=opacity)


def tube(data, colour, width, line=LINE):
    """A thick line with an outline around it: a limb, a handle, a rope."""
    return stroke(data, INK, width + 2 * line) + stroke(data, colour, width)


def circle(x, y, radius, fill, **options):
    return f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(radius)}" {style(fill, **options)}/>'


def ellipse(x, y, rx, ry, fill, **options):
    return f'<ellipse cx="{num(x)}" cy="{num(y)}" rx="{num(rx)}" ry="{num(ry)}" {style(fill, **options)}/>'


def rect(x, y, width, height, fill, radius=0, **options):
    corners = f' rx="{num(min(radius, width / 2, height / 2))}"' if radius else ""
    box = f'x="{num(x)}" y="{num(y)}" width="{num(width)}" height="{num(height)}"'
    return f"<rect {box}{corners} {style(fill, **options)}/>"


def _pair(point):
    return f"{num(point[0])} {num(point[1])}"


def through(points, closed=True):
    """Path data for straight lines through the points."""
    return "M" + "L".join(map(_pair, points)) + ("Z" if closed else "")


def smooth(points, closed=True):
    """Path data for a smooth curve through the points. A point given twice is a corner."""
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    data = "M" + _pair(points[0])
    for before, start, end, after in zip(padded, padded[1:], padded[2:], padded[3:]):
        if start != end:
            leave = [start[axis] + (end[axis] - before[axis]) / 6 for axis in (0, 1)]
            arrive = [end[axis] - (after[axis] - start[axis]) / 6 for axis in (0, 1)]
            data += f"C{_pair(leave)} {_pair(arrive)} {_pair(end)}"
    return data + ("Z" if closed else "")


def polygon(points, fill, **options):
    return path(through(points), fill, **options)


def blob(points, fill, **options):
    return path(smooth(points), fill, **options)


def polar(x, y, radius, degrees):
    """The point at a distance from (x, y), at an angle measured clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, fill, points=5, **options):
    corners = [polar(x, y, inner if step % 2 else outer, step * 180 / points) for step in range(2 * points)]
    return polygon(corners, fill, **options)


def sparkle(x, y, radius, fill=WHITE, line=0, **options):
    """A four-pointed twinkle with hollow sides."""
    sides = "".join(f"Q{_pair(polar(x, y, radius / 5, turn - 45))} {_pair(polar(x, y, radius, turn))}"
                    for turn in (90, 180, 270, 360))
    return path(f"M{_pair((x, y - radius))}{sides}Z", fill, line=line, **options)


def glow(x, y, radius, colour, opacity=0.8):
    """A soft disc of light that fades to nothing at its edge."""
    return circle(x, y, radius, radial((0, colour, opacity), (0.5, colour, opacity * 0.45), (1, colour, 0)), line=0)


def shine(x, y, rx, ry, rotate=-30, opacity=0.6):
    """The white highlight of a glossy surface."""
    return group(ellipse(0, 0, rx, ry, WHITE, line=0, opacity=opacity), x=x, y=y, rotate=rotate)


def flatten(shapes):
    if isinstance(shapes, str):
        return shapes
    return "".join(flatten(shape) for shape in shapes if shape)


def group(*shapes, x=0, y=0, rotate=0, scale=1, about=(0, 0), opacity=1):
    """Shapes scaled (a number or a pair) and turned clockwise about a point, then moved by (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    steps = [
        (x + about[0] or y + about[1]) and f"translate({_pair((x + about[0], y + about[1]))})",
        rotate and f"rotate({num(rotate)})",
        (sx, sy) != (1, 1) and f"scale({round(sx, 3):g} {round(sy, 3):g})",
        any(about) and f"translate({_pair((-about[0], -about[1]))})",
    ]
    transform = " ".join(step for step in steps if step)
    attributes = f' transform="{transform}"' if transform else ""
    attributes += f' opacity="{round(opacity, 2):g}"' if opacity != 1 else ""
    return f"<g{attributes}>{flatten(shapes)}</g>"


def mirrored(axis, *shapes):
    """The shapes together with their reflection in the upright line x = axis."""
    return flatten(shapes) + group(shapes, scale=(-1, 1), about=(axis, 0))


def recoloured(shapes, change):
    """The shapes with every colour, those of their gradients too, passed through a function."""
    def colours(text):
        return re.sub(r"#[0-9a-fA-F]{6}\b", lambda match: change(match[0]), text)

    def gradient(match):
        changed = colours(_gradients[match[1]])
        name = "g" + hashlib.sha256(changed.encode()).hexdigest()[:7]
        _gradients[name] = changed.replace(match[1], name)
        return f"url(#{name})"

    return re.sub(r"url\(#(\w+)\)", gradient, colours(flatten(shapes)))


def save(relative_path, text):
    """Writes a file under resources/, leaving it untouched if it already holds the text."""
    target = RESOURCES / relative_path
    target.parent.mkdir(parents=True, exist_ok=True)
    if not target.exists() or target.read_text(encoding="utf-8") != text:
        target.write_text(text, encoding="utf-8")


def read(name):
    """The shapes of a picture that `write` has written, for use in another."""
    text = (RESOURCES / f"art/{name}.svg").read_text(encoding="utf-8")
    _gradients.update({match[2]: match[0] for match in re.finditer(r'<(\w+Gradient) id="(\w+)".*?</\1>', text)})
    return text[text.index("<g "):text.rindex("</svg>")].strip()


def write(name, width, height, *shapes, slices=None):
    """Writes resources/art/NAME.svg. `slices` (left, top, right, bottom) makes it a nine-slice piece."""
    body = flatten(shapes)
    used = "".join(_gradients[key] for key in dict.fromkeys(re.findall(r"url\(#(\w+)\)", body)))
    size = f'width="{num(width)}" height="{num(height)}" viewBox="0 0 {num(width)} {num(height)}"'
    cut = f' data-slice="{" ".join(map(num, slices))}"' if slices else ""
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" {size}{cut}>',
        used and f"<defs>{used}</defs>",
        f'<g stroke-linejoin="round" stroke-linecap="round">{body}</g>',
        "</svg>",
    ]
    save(f"art/{name}.svg", "".join(line + "\n" for line in lines if line))
