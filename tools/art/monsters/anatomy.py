"""Shapes that many creatures share: shaded masses, limbs, fur, wings, mouths and ornaments."""

import math

from bounds import bounds
from svg import (GOLD, INK, PINK, RED, WHITE, YELLOW, circle, darker, ellipse, group, lighter, linear, mix, oval, path,
                 polar, polygon, shade, smooth, stroke, through)

BONE = "#fff3d6"
MAW = "#5c1638"
TONGUE = "#ff6f8b"
ICE = "#9fe6ff"
FIRE = "#ff6a2a"


def _lit(shape, colour):
    """A paint lit from the upper front, with a crisp crescent of shadow that follows the shape's box."""
    left, top, right, bottom = bounds(shape)
    width, height = right - left, bottom - top
    shadow = mix(colour, "#3a1f7a", 0.24)
    stops = (0, lighter(colour, 0.3)), (0.55, colour), (0.76, colour), (0.775, shadow), (1, darker(shadow, 0.1))
    return oval(*stops, centre=(left + width * 0.58, top + height * 0.33), radii=(width * 0.7, height * 0.68))


def form(data, colour, **options):
    """A rounded mass of any outline."""
    return path(data, _lit(path(data, None, line=0), colour), **options)


def ball(x, y, rx, ry, colour, **options):
    return ellipse(x, y, rx, ry, _lit(ellipse(x, y, rx, ry, None, line=0), colour), **options)


def patch(data, colour, opacity=1):
    """A marking without an outline."""
    return path(data, shade(colour, 0.1), line=0, opacity=opacity)


def spots(colour, *places, opacity=1):
    return [ellipse(x, y, radius, radius * 0.8, colour, line=0, opacity=opacity) for x, y, radius in places]


def limb(colour, *spine, **options):
    """A tapering tail, horn or tentacle along (x, y, half width) points. A last width of 0 makes a sharp tip."""
    sides = [], []
    for index, (x, y, width) in enumerate(spine):
        before, after = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        heading = math.degrees(math.atan2(after[0] - before[0], before[1] - after[1]))
        if index == 0:
            sides[0].append(polar(x, y, width * 0.8, heading + 180))
        sides[0].append(polar(x, y, width, heading - 90))
        sides[1].append(polar(x, y, width, heading + 90))
    tip = [polar(x, y, width * 0.9, heading)] if width else []
    return path(smooth(sides[0] + tip + sides[1][::-1]), shade(colour), **options)


def _rim(x, y, rx, ry, share):
    return f"{x + rx * math.sin(share * math.tau):.1f} {y - ry * math.cos(share * math.tau):.1f}"


def fluff(x, y, rx, ry, colour, lobes=9, **options):
    """A scalloped mass: wool, foliage, a cloud."""
    bulge = 1 + 2.8 / lobes
    lobe = (f"C{_rim(x, y, rx * bulge, ry * bulge, (step + 0.1) / lobes)} "
            f"{_rim(x, y, rx * bulge, ry * bulge, (step + 0.9) / lobes)} {_rim(x, y, rx, ry, (step + 1) / lobes)}"
            for step in range(lobes))
    return form(f"M{_rim(x, y, rx, ry, 0)}{''.join(lobe)}Z", colour, **options)


def shag(x, y, rx, ry, colour, tufts=11, **options):
    """A mass of pointed, swept tufts: a mane or a ruff."""
    tuft = (f"Q{_rim(x, y, rx * 1.05, ry * 1.05, (step + 0.15) / tufts)} "
            f"{_rim(x, y, rx * 1.28, ry * 1.28, (step + 0.1) / tufts)}"
            f"Q{_rim(x, y, rx * 1.22, ry * 1.22, (step + 0.7) / tufts)} {_rim(x, y, rx, ry, (step + 1) / tufts)}"
            for step in range(tufts))
    return form(f"M{_rim(x, y, rx, ry, 0)}{''.join(tuft)}Z", colour, **options)


def _placed(x, y, size, rotate, draw):
    """Puts a drawing that is 100 tall at (x, y); `draw` gets the line width that comes out normal."""
    return group(draw(450 / size), x=x, y=y, rotate=rotate, scale=size / 100)


def flame(x, y, size, colour=FIRE, rotate=0, core=YELLOW, outline=True):
    return _placed(x, y, size, rotate, lambda line: [
        path("M0 4C-38 4-42-32-28-58Q-24-46-16-44C-20-68-6-88 10-100C6-78 20-70 22-54Q28-58 30-68C46-38 38 4 0 4Z",
             linear(colour, mix(colour, core, 0.45)), line=line * outline),
        path("M0-2C-22-2-22-24-12-34Q-6-28 2-56C8-40 20-32 18-18Q16-2 0-2Z", linear(core, lighter(core, 0.8)), line=0)])


def breath(x, y, size, colour=FIRE, core=YELLOW):
    """A jet that widens to the right of (x, y)."""
    def jet(paint, scale):
        return group(path("M0 0Q30-10 52-26Q66-40 84-32L76-24Q96-26 104-12L94-8Q110 2 102 16L92 12Q94 32 72 34L76 24"
                          "Q54 30 40 16Q22 6 0 0Z", paint, line=0), scale=scale)

    return group(jet(colour, 1), jet(core, (0.8, 0.66)), jet(WHITE, (0.52, 0.34)), x=x, y=y, scale=size / 100)


def crystal(x, y, size, colour=ICE, rotate=0):
    corners = [(-15, 4), (-23, -66), (0, -100), (23, -66), (15, 4)]
    return _placed(x, y, size, rotate, lambda line: [
        polygon(corners, linear(lighter(colour, 0.45), colour), line=0),
        polygon([(0, -100), (-23, -66), (-15, 4), (-2, 4), (-4, -62)], darker(colour, 0.22), line=0),
        polygon([(0, -100), (23, -66), (-4, -62)], WHITE, line=0, opacity=0.65), polygon(corners, None, line=line)])


def leaf(x, y, size, colour, rotate=0, width=34, tip=None):
    """A leaf or a feather that grows from (x, y)."""
    paint = linear(tip or lighter(colour, 0.25), colour, darker(colour, 0.12))
    return _placed(x, y, size, rotate, lambda line: [
        path(f"M0 0C{-width}-25 {-width}-72 0-100C{width}-72 {width}-25 0 0Z", paint, line=line),
        stroke("M0-14L0-66", darker(colour, 0.3), line * 0.6, 0.6)])


def fan(x, y, colour, first, step, *sizes, width=22, tip=None):
    """Feathers spread from one point, `step` degrees apart."""
    return [leaf(x, y, size, colour, first + index * step, width, tip) for index, size in enumerate(sizes)]


def feathered_wing(x, y, size, colour, tip, rotate=0):
    """A wing that spreads up and to the left of its shoulder."""
    lengths = [size * share for share in (0.62, 0.74, 0.86, 0.95, 1)]
    return [fan(x, y, colour, rotate - 104, 18, *lengths, tip=tip),
            fan(x, y, lighter(colour, 0.3), rotate - 96, 20, *[length * 0.58 for length in lengths[1:]], width=30)]


def bat_wing(x, y, size, colour, skin, rotate=0):
    """A leathery wing that spreads up and to the left of its shoulder."""
    return _placed(x, y, size, rotate, lambda line: [
        path("M0 0L-26-74Q-70-84-104-44Q-78-48-78-14Q-54-28-44 6Q-24-10 0 14Z", shade(skin), line=line),
        stroke("M-26-72Q-60-52-77-16M-26-72Q-42-36-44 3", darker(skin, 0.45), line * 0.8),
        path("M6 4Q-4-44-18-74L-14-92L-30-81Q-76-88-104-44Q-70-76-32-68Q-14-34-6 8Z", shade(colour), line=line)])


def crown(x, y, size, rotate=0, jewel=RED, metal=GOLD):
    return _placed(x, y, size, rotate, lambda line: [
        form("M-50 0L-64-70L-30-42L0-88L30-42L64-70L50 0Q0 14-50 0Z", metal, line=line),
        [circle(*tip, 10, lighter(metal, 0.5), line=line * 0.8) for tip in ((-64, -72), (0, -90), (64, -72))],
        polygon([(0, -46), (14, -26), (0, -6), (-14, -26)], shade(jewel, 0.4), line=line * 0.6)])


def gem(x, y, radius, colour):
    return [polygon([(x, y - radius * 1.25), (x + radius, y), (x, y + radius * 1.25), (x - radius, y)],
                    shade(colour, 0.35), line=4),
            polygon([(x, y - radius * 0.8), (x + radius * 0.6, y), (x, y)], WHITE, line=0, opacity=0.7)]


def teeth(start, end, count, length, colour=BONE):
    """A row of points that hang down, or stand up if `length` is negative."""
    steps = 2 * count
    corners = [(start[0] + (end[0] - start[0]) * step / steps,
                start[1] + (end[1] - start[1]) * step / steps + step % 2 * length) for step in range(steps + 1)]
    return path(through(corners), colour, line=3)


def grin(x, y, size, fangs=True):
    """An open mouth whose upper lip is centred on (x, y)."""
    return _placed(x, y, size * 2, 0, lambda line: [
        path("M-50-4Q0 8 50-8C48 70-44 72-50-4Z", MAW, line=line * 0.9),
        path("M-26 38Q0 16 26 36Q0 56-26 38Z", TONGUE, line=0),
        fangs and path("M-40 1L-28 28L-16 4ZM16 2L29 26L40-2Z", WHITE, line=0)])


def smile(x, y, size):
    """The two small curves of a cat's mouth."""
    return stroke(f"M{x - size} {y}Q{x - size / 2} {y + size} {x} {y}Q{x + size / 2} {y + size} {x + size} {y}", INK, 4)


def blush(*places):
    return [ellipse(x, y, 12, 7, PINK, line=0, opacity=0.65) for x, y in places]


def paw(x, y, size, colour, claws=None):
    """A foot that stands on (x, y), with toe lines, or claws of the given colour."""
    return _placed(x, y, size * 2, 0, lambda line: [
        form("M-44 0C-56-62 50-72 54 0Z", colour, line=line),
        [path(f"M{toe} 0Q{toe + 2}-34 {toe + 30} 0Z", claws, line=line * 0.7) for toe in (40, 16, -8)] if claws
        else stroke("M8-2L6-18M30-2L27-18", INK, line * 0.7)])
