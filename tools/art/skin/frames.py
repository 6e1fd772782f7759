"""The tiles behind icons and faces, and the rims that show an element."""

from skin.common import WELL, piece, plate
from svg import (ELEMENTS, GRADES, WHITE, circle, darker, glow, group, lighter, linear, mix, path, polar, polygon,
                 sparkle)

SIZE = 104
MIDDLE = SIZE / 2
FIVE_ELEMENTS = {**ELEMENTS, "wind": "#5fd68a"}


def in_corners(*shapes, turns=range(0, 360, 90)):
    return [group(shapes, rotate=turn, about=(MIDDLE, MIDDLE)) for turn in turns]


# The bottom right corner holds a tile's count, which an ornament there would crowd.
CLEAR_OF_COUNT = (0, 90, 270)


def tile(colour):
    rim = linear(lighter(colour, 0.35), colour, darker(colour, 0.15))
    well = linear(darker(colour, 0.55), darker(colour, 0.36))
    return [plate(SIZE, SIZE, rim, 18, line=4.5),
            plate(SIZE, SIZE, well, 11, inset=9, line=1.5, ink=darker(colour, 0.6)),
            glow(MIDDLE, MIDDLE, 43, lighter(colour, 0.55), 0.7)]


def rays(colour):
    return [polygon([(MIDDLE, MIDDLE), polar(MIDDLE, MIDDLE, 41, turn - 8), polar(MIDDLE, MIDDLE, 41, turn + 8)],
                    lighter(colour, 0.5), line=0, opacity=0.16) for turn in range(0, 360, 36)]


def grade_ornament(grade, colour):
    """Higher grades are richer as well as differently coloured, so they can be told apart without colour."""
    bracket = path("M5 27V19Q5 5 19 5H27Q22 12 17 17Q12 22 5 27Z", lighter(colour, 0.5), line=2)
    return [grade >= 4 and [rays(colour), in_corners(bracket, turns=CLEAR_OF_COUNT)],
            grade == 3 and in_corners(circle(12, 12, 3.5, lighter(colour, 0.7), line=1.5), turns=CLEAR_OF_COUNT),
            grade == 5 and in_corners(sparkle(12, 12, 8, WHITE), turns=CLEAR_OF_COUNT)]


def element_rim(colour):
    """Hollow, so that it can lie over a face inside a grade's tile."""
    return [plate(SIZE, SIZE, None, 10, inset=8, line=6), plate(SIZE, SIZE, None, 10, inset=9, line=4, ink=colour),
            in_corners(path("M11 26V20Q11 11 20 11H26Z", lighter(colour), line=0))]


def draw():
    for grade, colour in enumerate(GRADES, 1):
        warm = mix(colour, "#ff8a2b", 0.3) if grade == 5 else colour
        piece(f"grade_{grade}", SIZE, SIZE, tile(warm), grade_ornament(grade, colour))
    for element, colour in FIVE_ELEMENTS.items():
        piece(f"inframe1_{element}", SIZE, SIZE, element_rim(colour))
        piece(f"mainweapon_{element}", SIZE, SIZE, tile(colour), rays(colour), element_rim(colour))
        piece(f"tile_{element}", SIZE, SIZE, tile(colour))
    piece("slot_empty", SIZE, SIZE, plate(SIZE, SIZE, "#443876", 18, line=4.5),
          plate(SIZE, SIZE, linear(WELL, "#2a2150"), 12, inset=8, line=0), slices=24)
