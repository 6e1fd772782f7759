"""Measures the box that shapes cover, so that pictures can be cropped tightly without counting by hand."""

import math
import re
from xml.etree import ElementTree

from svg import flatten

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"
_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7}
_SAMPLES = 12


def _numbers(text):
    return [float(number) for number in re.findall(_NUMBER, text)]


def _bezier(controls):
    for step in range(_SAMPLES + 1):
        points = controls
        while len(points) > 1:
            points = [a + (b - a) * step / _SAMPLES for a, b in zip(points, points[1:])]
        yield points[0]


def _oval(centre, rx, ry, start=0, sweep=math.tau):
    angles = (start + sweep * step / (4 * _SAMPLES) for step in range(4 * _SAMPLES + 1))
    return [centre + complex(rx * math.cos(angle), ry * math.sin(angle)) for angle in angles]


def _arc(start, end, rx, ry, large, clockwise):
    """Points on an arc of an upright ellipse, worked out where that ellipse is the unit circle."""
    half = complex((end - start).real / rx, (end - start).imag / ry) / 2
    if not half:
        return [end]
    grow = max(1, abs(half))
    rx, ry, half = rx * grow, ry * grow, half / grow
    side = 1j if large != clockwise else -1j
    centre = half + side * half / abs(half) * math.sqrt(max(0, 1 - abs(half) ** 2))
    first, last = (math.atan2(point.imag, point.real) for point in (-centre, 2 * half - centre))
    sweep = (last - first) % math.tau - (0 if clockwise else math.tau)
    return _oval(start + complex(centre.real * rx, centre.imag * ry), rx, ry, first, sweep)


def _segments(data):
    """Each command of path data with one set of its arguments."""
    for letter, text in re.findall(r"([MLHVCSQTAZ])([^MLHVCSQTAZ]*)", data, re.IGNORECASE):
        values, count = _numbers(text), _ARGUMENTS.get(letter.upper())
        if not count:
            yield letter, []
        for first in range(0, len(values), count or 1):
            yield {"M": "L", "m": "l"}.get(letter, letter) if first else letter, values[first:first + count]


def _path_points(data):
    pen = start = handle = 0j
    for letter, values in _segments(data):
        command, origin = letter.upper(), pen if letter.islower() else 0j
        if command == "Z":
            controls = [start]
        elif command == "H":
            controls = [complex(origin.real + values[0], pen.imag)]
        elif command == "V":
            controls = [complex(pen.real, origin.imag + values[0])]
        elif command == "A":
            controls = [origin + complex(*values[5:])]
            yield from _arc(pen, controls[0], *values[:2], *values[3:5])
        else:
            controls = [2 * pen - handle] if command in "ST" else []
            controls += [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
        yield from _bezier([pen, *controls]) if len(controls) > 1 else controls
        pen, handle = controls[-1], controls[-2:][0]
        start = pen if command == "M" else start


def outline(element):
    """Points along the edge of a parsed shape, as complex numbers."""
    def value(name):
        return float(element.get(name, 0))

    if element.tag == "path":
        return _path_points(element.get("d"))
    if element.tag == "rect":
        corners = ((0, 0), (1, 0), (1, 1), (0, 1), (0, 0))
        return [complex(value("x") + dx * value("width"), value("y") + dy * value("height")) for dx, dy in corners]
    return _oval(complex(value("cx"), value("cy")), value("r") or value("rx"), value("r") or value("ry"))


def _discs(element):
    """Discs (centre, radius) that together reach as far as the element does, outline included."""
    if element.tag == "g":
        discs = [disc for child in element for disc in _discs(child)]
    else:
        discs = [(point, float(element.get("stroke-width", 0)) / 2) for point in outline(element)]
    for kind, text in reversed(re.findall(r"(\w+)\(([^)]*)\)", element.get("transform", ""))):
        values = _numbers(text)
        if kind == "translate":
            discs = [(point + complex(*values), radius) for point, radius in discs]
        elif kind == "rotate":
            discs = [(point * 1j ** (values[0] / 90), radius) for point, radius in discs]
        else:
            sx, sy = values[0], values[-1]
            discs = [(complex(point.real * sx, point.imag * sy), radius * max(abs(sx), abs(sy)))
                     for point, radius in discs]
    return discs


def bounds(*shapes):
    """The whole-unit box (left, top, right, bottom) around the shapes, with a unit to spare for smoothed edges."""
    discs = _discs(ElementTree.fromstring(f"<g>{flatten(shapes)}</g>"))
    return (math.floor(min(point.real - radius for point, radius in discs)) - 1,
            math.floor(min(point.imag - radius for point, radius in discs)) - 1,
            math.ceil(max(point.real + radius for point, radius in discs)) + 1,
            math.ceil(max(point.imag + radius for point, radius in discs)) + 1)
