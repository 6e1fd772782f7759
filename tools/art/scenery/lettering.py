"""The game's name in both editions, lettered with round strokes."""

from bounds import bounds
from svg import BLUE, INK, ORANGE, VIOLET, WHITE, YELLOW, group, linear, path, shade, sparkle, stroke, write

from .brushes import put
from .furniture import lantern

SIZE = (560, 300)
LANTERN_COLOURS = (VIOLET, ORANGE, YELLOW, BLUE)

# Each letter's advance and strokes, on a baseline at y = 0 with capitals 100 high.
LETTERS = {
    "F": (76, "M0 0V-100H58M0 -52H42"),
    "L": (76, "M0 -100V0H50"),
    "a": (82, "M52 -58V0M52 -30C52 -68 0 -68 0 -29C0 10 52 10 52 -30"),
    "e": (78, "M2 -30H50C50 -70 0 -68 0 -29C0 4 32 6 46 -5"),
    "n": (76, "M0 0V-58M0 -34C4 -66 46 -68 46 -34V0"),
    "o": (86, "M0 -29C0 -69 56 -69 56 -29C56 11 0 11 0 -29Z"),
    "r": (60, "M0 0V-58M0 -32Q8 -62 34 -57"),
    "s": (44, "M38 -54C6 -70 -14 -38 19 -30C54 -22 34 12 0 -4"),
    "t": (60, "M10 -86V-20Q10 4 32 -1M-4 -58H32"),
    "u": (78, "M46 -58V0M46 -24C42 8 0 10 0 -24V-58"),
    "네": (126, "M0 -88V-20Q22 -20 40 -26M38 -60H64M66 -96V-4M94 -100V0"),
    "개": (126, "M0 -86H38Q36 -40 0 -16M66 -96V-4M66 -54H92M94 -100V0"),
    "의": (90, "M6 -70C6 -104 56 -104 56 -70C56 -36 6 -36 6 -70ZM-2 -16Q34 -15 66 -21M90 -100V0"),
    "등": (128, "M84 -116H16V-88H86M0 -60H100M16 -17C16 -43 84 -43 84 -17C84 9 16 9 16 -17Z"),
    "불": (100, "M18 -124V-86H82V-124M18 -106H82M0 -64H100M50 -64V-44M16 -42H82V-20H18V2H86"),
    " ": (34, ""),
}


def _word(text, baseline, scale, weight):
    """A centred line in gold, with an ink edge and a thickness below it."""
    starts = [sum(LETTERS[letter][0] for letter in text[:index]) for index in range(len(text))]
    gold = linear("#fffbe0", "#ffd84f", "#ff9a2b", start=(0, -116), end=(0, 12), absolute=True)
    passes = ((WHITE, weight + 25, 0), (WHITE, weight + 25, 7), (INK, weight + 17, 7), (INK, weight + 17, 0),
              ("#c2571f", weight, 6), (gold, weight, 0))
    shapes = [group(stroke(LETTERS[letter][1], paint, width), x=x, y=drop)
              for paint, width, drop in passes for letter, x in zip(text, starts) if letter != " "]
    left, _, right, _ = bounds(shapes)
    return put(shapes, (SIZE[0] - (left + right) * scale) / 2, baseline, scale)


def _logo(*words):
    swash = path("M60 266Q280 294 500 266Q280 326 60 266Z", shade("#ffc234"), line=4)
    spots = ((44, 126, -8), (102, 100, -4), (458, 100, 4), (516, 126, 8))
    return [swash,
            [put(lantern(colour), x, y, 0.54, rotate=turn) for colour, (x, y, turn) in zip(LANTERN_COLOURS, spots)],
            words, sparkle(280, 284, 14, WHITE, line=3)]


def draw():
    write("scenery/title/title_logo_eng", *SIZE, _logo(_word("Four", 122, 0.94, 22), _word("Lanterns", 240, 0.88, 21)))
    write("scenery/title/title_logo_kor", *SIZE, _logo(_word("네 개의", 92, 0.7, 19), _word("등불", 252, 1.04, 14)))
