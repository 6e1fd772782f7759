"""Crops finished shapes to a picture, because the rasteriser cannot clip."""

import math
import re
from xml.etree import ElementTree

from bounds import outline
from svg import flatten, through

TAG = re.compile(r"<[^>]*>")
GEOMETRY = re.compile(r' (?:d|x|y|cx|cy|r|rx|ry|width|height)="[^"]*"')
CORNER_STEP = 5


def _steps(tag):
    """The steps of a group's transform, outermost first, each as a shift, a turn and a scale in complex numbers."""
    steps = []
    for kind, text in re.findall(r"(\w+)\(([^)]*)\)", tag):
        value = complex(*map(float, text.split()))
        steps.append((value if kind == "translate" else 0, 1j ** (value.real / 90) if kind == "rotate" else 1,
                      value if kind == "scale" else 1 + 1j))
    return steps


def _outwards(point, steps):
    for shift, turn, scale in reversed(steps):
        point = complex(point.real * scale.real, point.imag * scale.imag) * turn + shift
    return point


def _inwards(point, steps):
    for shift, turn, scale in steps:
        point = (point - shift) / turn
        point = complex(point.real / scale.real, point.imag / scale.imag)
    return point


def _box(points, margin=0):
    xs, ys = [point.real for point in points], [point.imag for point in points]
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def _pressed(line, steps, width, height, radius, inset):
    """The line with every point that lies outside a rounded box moved onto the box's edge."""
    reach = radius + inset
    kept = []
    for start, end in zip(line, line[1:]):
        start, end = _outwards(start, steps), _outwards(end, steps)
        count = int(abs(end - start) / CORNER_STEP) + 1
        for step in range(count + 1):
            point = start + (end - start) * step / count
            core = complex(min(max(point.real, reach), width - reach), min(max(point.imag, reach), height - reach))
            if abs(point - core) > radius:
                point = core + (point - core) * radius / abs(point - core)
            if len(kept) > 1 and abs(((kept[-1] - kept[-2]).conjugate() * (point - kept[-1])).imag) < 0.01:
                kept.pop()
            kept.append(point)
    return [_inwards(point, steps) for point in kept]


def _without_corners(text, element, steps, *box):
    style = GEOMETRY.sub("", text[text.index(" "):])
    pieces = [ElementTree.Element("path", d=data) for data in re.findall("M[^M]*", element.get("d", ""))] or [element]
    pressed = [_pressed(list(outline(piece)), steps, *box) for piece in pieces]
    data = "".join(through([(point.real, point.imag) for point in line], closed=False) for line in pressed)
    if "url(" not in style:
        return f'<path d="{data}"{style}'
    # A gradient spans its shape's box, so two lines of no area keep the box at its old size.
    left, top, right, bottom = _box(list(outline(element)))
    span = "".join(through([(left, y), (right, y)], closed=False) for y in (top, bottom))
    paint = re.sub(r' stroke(-width)?="[^"]*"', "", style)
    edge = re.sub(r"url\([^)]*\)", "none", style)
    return f'<path d="{data}{span}"{paint}' + (f'<path d="{data}"{edge}' if "stroke" in style else "")


def _cropped_shape(text, steps, width, height, radius, inset):
    element = ElementTree.fromstring(text)
    margin = float(element.get("stroke-width", 0)) / 2 * math.prod(abs(scale.imag) for *_, scale in steps)
    left, top, right, bottom = _box([_outwards(point, steps) for point in outline(element)], margin)
    if right <= 0 or bottom <= 0 or left >= width or top >= height:
        return ""
    corner = radius + inset
    if radius and (left < corner or right > width - corner) and (top < corner or bottom > height - corner):
        return _without_corners(text, element, steps, width, height, radius, max(inset, margin))
    return text


def cropped(shapes, width, height, radius=0, inset=0):
    """The shapes without those outside the picture, and with its corners rounded `inset` from its edge."""
    kept, groups = [], [[]]
    for text in TAG.findall(flatten(shapes)):
        if text.startswith("<g"):
            groups.append(groups[-1] + _steps(text))
        elif text == "</g>":
            groups.pop()
        else:
            text = _cropped_shape(text, groups[-1], width, height, radius, inset)
        if text == "</g>" and kept[-1].startswith("<g"):
            kept.pop()
        elif text:
            kept.append(text)
    return "".join(kept)
