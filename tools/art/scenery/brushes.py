"""Skies, hills, haze and rows of props, from which every place is composed.

A place is TILE wide and repeats sideways. A prop stands on its origin, so its y coordinates are negative.
"""

import math
import random
import re

from svg import (INK, WHITE, circle, darker, ellipse, flatten, glow, group, lighter, linear, mix, path, polygon,
                 recoloured, rect, smooth, sparkle, stroke, through)

TILE = 960
SCREEN_WIDTH = 640
SCREEN_HEIGHT = 1316
HORIZON = 730
# Bands run past both ends of the tile, for pictures that show more than one tile's width.
OVERHANG = 240
LAMPLIGHT = "#ffd76a"


def put(prop, x, y, scale=1, flip=False, rotate=0):
    return group(prop, x=x, y=y, scale=(-scale if flip else scale, scale), rotate=rotate)


def tiled(*shapes):
    """The shapes with their copies in both neighbouring tiles, so that nothing is cut at the seam."""
    return [group(shapes, x=-TILE), shapes, group(shapes, x=TILE)]


def hazy(shapes, haze, amount):
    """Shapes as seen from afar: without ink, and faded towards the colour of the air."""
    text = re.sub(f'<path [^>]*fill="none" stroke="{INK}"[^>]*>', "", flatten(shapes))
    text = re.sub(f' stroke="{INK}" stroke-width="[^"]*"', "", text)
    return recoloured(text, lambda colour: mix(colour, haze, amount))


def row(props, count, y, scale=1, vary=0.2, drift=0, seed=0):
    """Props in turn along the tile, each a little off in place and size, and up to `drift` lower."""
    chance = random.Random(seed * 1000 + count + y)
    placed = []
    for index in range(count):
        x = (index + 0.5 + chance.uniform(-1.5, 1.5) * vary) * TILE / count
        size = scale * (1 + chance.uniform(-vary, vary))
        foot = y + chance.uniform(0, drift)
        placed.append((foot, put(props[index % len(props)], x, foot, size, flip=vary and chance.random() < 0.5)))
    return tiled([shape for _, shape in sorted(placed, key=lambda entry: entry[0])])


def band(top, bottom, fill, **options):
    return rect(-OVERHANG, top, TILE + 2 * OVERHANG, bottom - top, fill, line=0, **options)


def sky(*colours):
    return band(0, HORIZON + 30, linear(*colours))


def mist(top, bottom, colour, opacity=0.7):
    return band(top, bottom, linear((0, colour, 0), (1, colour, opacity)))


def wave(y, height, crests=2, phase=0):
    """The points of an uneven wave that repeats with the tile."""
    step = 60 if crests < 4 else 20
    angles = {x: 2 * math.pi * x / TILE for x in range(-OVERHANG, TILE + OVERHANG + 1, step)}
    return [(x, y + height * (0.7 * math.sin(crests * turn + phase) + 0.3 * math.sin((crests + 1) * turn + 3 * phase)))
            for x, turn in angles.items()]


def under(points, bottom, fill, **options):
    """The area between a wave and a level line."""
    return path(smooth(points, closed=False) + f"V{bottom}H{-OVERHANG}Z", fill, line=0, **options)


def hills(y, height, colour, crests=2, phase=0, bottom=HORIZON + 30):
    crest = wave(y, height, crests, phase)
    return [under(crest, bottom, linear(colour, darker(colour, 0.14))),
            stroke(smooth(crest, closed=False), lighter(colour, 0.16), 5)]


def mountain(colour, cap=None):
    body = [(-230, 0), (-140, -130), (-108, -142), (-58, -226), (0, -300), (52, -232), (92, -170), (122, -160),
            (235, 0)]
    shadow = [(0, -300), *body[5:], (50, 0), (64, -70), (10, -140), (26, -205)]
    snow = [(0, -300), (52, -232), (72, -200), (40, -212), (22, -180), (-4, -214), (-36, -186), (-42, -212),
            (-76, -196), (-58, -226)]
    return [polygon(body, linear(lighter(colour, 0.12), colour), line=0), cap and polygon(snow, cap, line=0),
            polygon(shadow, darker(colour, 0.6), line=0, opacity=0.22)]


def scallop(x, y, rx, ry, bumps, fill, **options):
    """An oval with a bumpy edge, as of leaves or smoke."""
    def at(step, swell):
        angle = 2 * math.pi * (step + 0.16 * math.sin(step % bumps * 2.4)) / bumps
        return f"{x + rx * swell * math.sin(angle):.1f} {y - ry * swell * math.cos(angle):.1f}"
    swell = 1 + 2.2 / bumps
    edge = "".join(f"C{at(n + 0.15, swell)} {at(n + 0.85, swell)} {at((n + 1) % bumps, 1)}" for n in range(bumps))
    return path(f"M{at(0, 1)}{edge}Z", fill, **options)


def cloud(colour=WHITE, shadow="#cfe2fb"):
    outline = ("M-105 0C-140 0 -138 -42 -102 -42C-104 -76 -62 -88 -44 -66C-36 -118 44 -120 52 -64C76 -80 106 -62 100 "
               "-38C138 -42 142 0 108 0Z")
    return [path(outline, linear(colour, colour, shadow), line=0),
            stroke("M-44 -64Q-30 -52 -36 -36M52 -62Q38 -54 40 -40", shadow, 4, 0.6)]


def stars(count, top, bottom, colour=WHITE, seed=1):
    chance = random.Random(seed)
    spots = [(chance.uniform(12, TILE - 12), chance.uniform(top, bottom)) for _ in range(count)]
    return tiled([sparkle(x, y, chance.uniform(6, 11), colour) if index % 6 == 0 else
                  circle(x, y, chance.uniform(1.2, 2.6), colour, line=0, opacity=chance.uniform(0.4, 1))
                  for index, (x, y) in enumerate(spots)])


def motes(count, top, bottom, colour):
    """Fireflies, sparks or spores."""
    mote = [glow(0, 0, 16, colour, 0.7), circle(0, 0, 3, lighter(colour, 0.6), line=0)]
    return row([mote], count, top, vary=0.4, drift=bottom - top)


def sun(x, y, radius, colour, halo=LAMPLIGHT):
    return [tiled(glow(x, y, radius * 3.6, halo, 0.65)), circle(x, y, radius * 1.3, colour, line=0, opacity=0.2),
            circle(x, y, radius, linear(lighter(colour, 0.5), colour), line=0)]


def moon(x, y, radius, colour="#fff3cf", halo="#c9c2ff"):
    craters = ((-0.35, -0.25, 0.2), (0.3, 0.3, 0.27), (0.35, -0.42, 0.11), (-0.35, 0.45, 0.1))
    return [sun(x, y, radius, colour, halo),
            [circle(x + dx * radius, y + dy * radius, size * radius, darker(colour, 0.1), line=0)
             for dx, dy, size in craters]]


def shaft(colour):
    """A slanting beam of light that hangs from its origin."""
    return polygon([(-24, 0), (24, 0), (-50, 700), (-190, 700)], linear((0, colour, 0.4), (1, colour, 0)), line=0)


def shadow(width):
    return ellipse(0, 0, width, 4 + width / 16, INK, line=0, opacity=0.22)


def lines(segments, colour, width=3, opacity=1):
    """Many straight strokes, each given as (x1, y1, x2, y2), in one shape."""
    data = "".join(through([segment[:2], segment[2:]], closed=False) for segment in segments)
    return stroke(data, colour, width, opacity)


def arch(x, bottom, width, height, fill, **options):
    """A round-topped door or window."""
    left, right, top = x - width / 2, x + width / 2, bottom - height
    spring, pull = top + width / 2, top - width / 6
    return path(f"M{left} {bottom}V{spring}C{left} {pull} {right} {pull} {right} {spring}V{bottom}Z", fill, **options)


def rounded(colour):
    """The paint of something round that stands upright, lit from the left."""
    return linear(colour, lighter(colour, 0.22), colour, darker(colour, 0.3), end=(100, 0))


def masonry(left, top, width, height, colour, course=26):
    """A scatter of lighter and darker blocks that makes a wall read as stone."""
    chance = random.Random(width * height)
    length = course * 1.6
    return [rect(left + 4 + (column + level % 2 / 2) * length, top + 4 + level * course, length - 5, course - 6,
                 chance.choice((lighter(colour, 0.3), darker(colour, 0.25))), 4, line=0, opacity=0.55)
            for level in range(int(height / course)) for column in range(int((width - 4) / length - level % 2 / 2))
            if chance.random() < 0.5]
