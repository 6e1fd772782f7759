"""What lies underfoot. A ground is a function of the height at which it begins; it runs to the screen's foot."""

import random

from svg import darker, ellipse, lighter, linear, mix, polygon, smooth, stroke

from .brushes import OVERHANG, SCREEN_HEIGHT, TILE, band, lines, row, tiled, under, wave

ROAD_END = 900


def _pebble(colour):
    return [ellipse(0, 2, 15, 6, darker(colour, 0.2), line=0), ellipse(0, 0, 13, 6, lighter(colour, 0.22), line=0)]


def trail(verge, road, growth, litter=()):
    """A road between two verges, with `growth` along its sides and `litter` in the foreground."""
    def draw(top):
        far, near = wave(top + 44, 8, 3, 1), wave(ROAD_END - 14, 11, 2, 4)
        depth = ROAD_END - top
        patch = ellipse(0, 0, 64, 8, lighter(road, 0.16), line=0, opacity=0.6)
        return [under(wave(top - 8, 7, 4), top + 70, linear(lighter(verge, 0.14), verge)),
                under(far, ROAD_END + 10, linear(lighter(road, 0.12), road, darker(road, 0.12))),
                stroke(smooth(far, closed=False), darker(verge, 0.2), 6),
                row([patch], depth // 26, top + 72, vary=0.35, drift=depth - 110),
                row([_pebble(road)], depth // 14, top + 66, 0.7, vary=0.45, drift=depth - 100),
                under(near, SCREEN_HEIGHT + 2, linear(verge, darker(verge, 0.3), darker(verge, 0.55))),
                stroke(smooth(near, closed=False), lighter(verge, 0.18), 7),
                row(growth, 13, top + 28, 0.7, vary=0.3, drift=16), row(growth, 11, ROAD_END + 4, vary=0.3, drift=26),
                row([*litter, *growth], 8, ROAD_END + 100, 1.15, vary=0.3, drift=290)]
    return draw


def _slab(x, y, length, depth, colour, corner):
    """It leans, so that it is seen to lie on the floor and not to stand in a wall."""
    gap, lean = 1.5 + corner / 2, depth * 0.4
    corners = [(x + lean + gap, y + gap), (x + length + lean - gap * 1.4, y + gap),
               (x + length - lean - gap + corner / 2, y + depth - gap), (x - lean + gap * 2, y + depth - gap)]
    return polygon(corners, colour, line=corner, ink=colour)


def paving(colour, length=80, corner=12, litter=()):
    """Courses of stones or boards that grow deeper towards the viewer."""
    def draw(top):
        chance = random.Random(length)
        stones, y, course = [], top + 18, 0
        while y < SCREEN_HEIGHT:
            depth = 21 + (y - top) * 0.075
            span = TILE / round(TILE / (length if depth < 42 else length * 1.5))
            tone = darker(colour, round(max(0, y - 800) / 1100, 1))
            for column in range(round(TILE / span)):
                x, paint = (column + course % 2 / 2) * span, mix(tone, lighter(tone), chance.choice((0, 0.15, 0.35)))
                stones.append(_slab(x, y, span, depth, paint, corner))
            y, course = y + depth, course + 1
        joints = [(x, top + 2, x, top + 14) for x in range(-OVERHANG, TILE + OVERHANG, 60)]
        return [band(top, SCREEN_HEIGHT + 2, linear(darker(colour, 0.1), darker(colour, 0.18), darker(colour, 0.56))),
                tiled(stones), band(top - 2, top + 15, lighter(colour, 0.25)), lines(joints, darker(colour, 0.2), 2),
                band(top + 15, top + 21, darker(colour, 0.35)),
                litter and row(litter, 7, ROAD_END + 70, vary=0.3, drift=300)]
    return draw
