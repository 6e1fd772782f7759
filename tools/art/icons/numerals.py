"""Damage digits, the critical mark and the count gauges. The rasteriser has no text, so glyphs are pen strokes."""

from svg import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, VIOLET, WHITE, group, lighter, linear, polygon, rect, stroke,
                 write)

# Each glyph is about 20 wide and 36 high, around the origin.
GLYPHS = {
    "0": "M0 -18C14 -18 14 18 0 18S-14 -18 0 -18Z",
    "1": "M-7 -11L3 -18V18",
    "2": "M-9 -11C-6 -22 11 -20 9 -8C8 0 -6 8 -10 18H10",
    "3": "M-9 -14C2 -24 18 -8 -1 -1C20 2 8 26 -10 15",
    "4": "M5 18V-18L-11 8H11",
    "5": "M9 -18H-7L-8 -2C16 -10 16 26 -10 16",
    "6": "M7 -17C-14 -20 -16 18 0 18C15 18 13 -10 -9 1",
    "7": "M-10 -18H10Q0 -2 -2 18",
    "8": "M0 -2C-13 -6 -10 -18 0 -18S13 -6 0 -2C-15 3 -12 18 0 18S15 3 0 -2Z",
    "9": "M-7 17C14 20 16 -18 0 -18C-15 -18 -13 10 9 -1",
    "A": "M-12 18L0 -18L12 18M-7 8H7",
    "C": "M10 -14C-18 -32 -18 32 10 14",
    "E": "M9 -18H-8V18H9M-8 0H6",
    "I": "M0 -18V18",
    "L": "M-8 -18V18H9",
    "N": "M-10 18V-18L10 18V-18",
    "R": "M-9 18V-18C16 -22 16 4 -7 1H0L10 18",
    "T": "M-11 -18H11M0 -18V18",
    "W": "M-14 -18L-8 18L0 -6L8 18L14 -18",
}
PIPS = 5
MOST_COUNTED = 25
# The pips fill again in the next colour for every five counted.
PIP_COLOURS = (GOLD, GREEN, BLUE, VIOLET, PINK)


def lettering(text, x, y, scale, colour=WHITE, step=30, outline=4.5):
    """Outlined text centred on (x, y)."""
    widths = [step * (0.6 if letter == "I" else 1) for letter in text]
    centres = [sum(widths[:index]) + width / 2 - sum(widths) / 2 for index, width in enumerate(widths)]
    layers = [[group(stroke(GLYPHS[letter], paint, width), x=centre) for letter, centre in zip(text, centres)]
              for paint, width in ((INK, 9 + 2 * outline), (colour, 9))]
    return group(layers, x=x, y=y, scale=scale)


def pip(x, colour):
    return [polygon([(x, 3), (x + 8, 12), (x, 21), (x - 8, 12)], colour, line=2),
            polygon([(x, 5), (x + 5, 11), (x - 5, 11)], lighter(colour, 0.4), line=0)]


def count_gauge(count):
    colours = [PIP_COLOURS[(count - 1 - place) // PIPS] if place < count else "#453a70" for place in range(PIPS)]
    return [rect(0, 0, 120, 24, INK, 12, line=0, opacity=0.85),
            [pip(13 + place * 16, colour) for place, colour in enumerate(colours)],
            lettering(str(count), 101, 12, 0.42, step=31, outline=0)]


def draw():
    gold = linear(WHITE, "#ffe45c", start=(0, -16), end=(0, 20), absolute=True)
    for digit in range(10):
        write(f"icons/numerals/digit_{digit}", 44, 60, lettering(str(digit), 22, 30, 1.05, gold))
    fire = linear("#ffd9a0", ORANGE, "#ff4d4d", start=(0, -20), end=(0, 20), absolute=True)
    write("icons/numerals/digit_critical", 150, 36, lettering("CRITICAL", 75, 18, 0.58, fire, step=33, outline=6))
    for count in range(MOST_COUNTED + 1):
        write(f"icons/numerals/slot_on{count}", 120, 24, count_gauge(count))
