"""What all icons share. A motif is a function that fills a 96-unit square; `at` places it in another picture."""

from svg import INK, WHITE, darker, flatten, group, lighter, linear, sparkle, stroke, write

SIZE = 96
MIDDLE = SIZE / 2
FINE = 3

BONE = "#f6eedc"
PAPER = "#fbeac4"
BRONZE = "#d68a4a"
IRON = "#7d84a0"
ICE = "#9fe4ff"
RUBY = "#f5406e"
NIGHT = "#4b3a8c"
AMBER = "#f79a22"


def at(motif, x, y, scale=1, rotate=0, flip=False):
    """A motif with its centre moved to (x, y)."""
    return group(motif, x=x - MIDDLE, y=y - MIDDLE, rotate=rotate, scale=(-scale if flip else scale, scale),
                 about=(MIDDLE, MIDDLE))


def around(count, *shapes):
    """The shapes repeated evenly around the centre."""
    return [at(shapes, MIDDLE, MIDDLE, rotate=step * 360 / count) for step in range(count)]


def metal(colour):
    """A brighter, harder gradient than `shade`. Yellows deepen towards amber, since ink would dull them."""
    red, green, blue = bytes.fromhex(colour[1:])
    is_yellow = red > 240 and green > 170 and blue < 110
    return linear(lighter(colour, 0.45), colour, AMBER if is_yellow else darker(colour, 0.25))


def gleam(data, width=3.5, opacity=0.65):
    return stroke(data, WHITE, width, opacity)


def crease(data, width=2.5, opacity=0.35):
    return stroke(data, INK, width, opacity)


def twinkles(*places, colour=WHITE):
    """Sparkles from (x, y, radius), outlined so that they show on parchment too."""
    return [sparkle(*place, colour, line=2) for place in places]


def write_icons(folder, icons, size=SIZE):
    for name, shapes in icons.items():
        write(f"icons/{folder}/{name}", size, size, flatten(shapes))
