"""The shop's pictures: composed like any icon, and written larger."""

from icons.common import FINE, SIZE, around, at, crease, metal, twinkles, write_icons
from icons.props import card_fan, cup, jewel, lantern, pouch, present
from svg import (BLUE, GOLD, PINK, RED, VIOLET, WOOD, YELLOW, circle, darker, glow, group, linear, mirrored, path, rect,
                 shade, sparkle, stroke, tube, write)

PICTURE_SIZE = 160
BANNER_WIDTH = 520
BANNER_HEIGHT = 240


def heap(y, *rows):
    """Jewels piled in rows of the given lengths, from the top one down to the one at `y`."""
    return [at(jewel(), 48 + (place - (count - 1) / 2) * 15, y - (len(rows) - 1 - row) * 10 + place % 2 * 2, 0.27,
               (place * 47 + row * 31) % 60 - 30) for row, count in enumerate(rows) for place in range(count)]


def handful():
    return [at(jewel(), 27, 60, 0.4, -22), at(jewel(), 70, 61, 0.38, 20), at(jewel(), 48, 52, 0.56)]


def purse():
    return [at(pouch(VIOLET, jewel(), heap(22, 1, 2)), 48, 50, 0.9), at(jewel(), 17, 80, 0.28, -20),
            at(jewel(), 79, 81, 0.26, 20)]


def bowl():
    return [heap(46, 1, 2, 3, 4), path("M40 72H56L66 88H30Z", metal(GOLD), line=FINE),
            path("M12 52H84C80 84 16 84 12 52Z", metal(GOLD), line=FINE), rect(9, 49, 78, 7, metal(GOLD), 3, line=FINE),
            at(jewel(VIOLET), 48, 66, 0.18)]


def open_chest():
    return [path("M14 52L10 22Q10 10 24 10H72Q86 10 86 22L82 52Z", metal(GOLD), line=FINE),
            path("M20 52L17 24Q17 17 26 17H70Q79 17 79 24L76 52Z", darker(RED, 0.5), line=2), heap(50, 2, 3, 4),
            rect(12, 56, 72, 31, shade(WOOD), 4, line=FINE), crease("M14 73H82", 1.5),
            mirrored(48, rect(20, 56, 9, 31, metal(GOLD), line=2)), rect(9, 54, 78, 8, metal(GOLD), 3, line=FINE),
            rect(41, 56, 14, 17, metal(GOLD), 4, line=2.5), stroke("M48 62V67", width=3), at(jewel(), 85, 84, 0.22, 20)]


def cart():
    wheel = [circle(48, 48, 42, shade(WOOD), line=9), circle(48, 48, 28, darker(WOOD, 0.6), line=0),
             around(3, stroke("M48 20V76", GOLD, 7)), circle(48, 48, 10, GOLD)]
    return [heap(46, 2, 3, 4, 5), tube("M82 56L92 46", WOOD, 3, 2), path("M9 52H87L79 78H17Z", shade(RED), line=FINE),
            crease("M14 66H82", 1.5), rect(6, 49, 84, 7, metal(GOLD), 3, line=FINE),
            mirrored(48, at(wheel, 28, 79, 0.31))]


def banner(name, sky, *prizes):
    """A picture for the event notice: prizes under a string of lanterns. The window adds the words."""
    def frame(fill):
        return rect(3, 3, BANNER_WIDTH - 6, BANNER_HEIGHT - 6, fill, 20)
    lanterns = [[glow(x, y + 22, 38, YELLOW, 0.7), at(lantern(), x, y + 19, 0.5)]
                for x, y in ((48, 29), (130, 38), (390, 38), (472, 29))]
    stars = [sparkle(24 + step * 131 % 470, 84 + step * 53 % 90, 4 + step % 3 * 2, opacity=0.7) for step in range(14)]
    ground = path("M3 196Q260 160 517 196V217Q517 237 497 237H23Q3 237 3 217Z", darker(sky, 0.55), line=0)
    write(f"icons/shop/{name}", BANNER_WIDTH, BANNER_HEIGHT, frame(linear(darker(sky, 0.6), sky)), stars, ground,
          stroke("M4 18Q130 60 260 16Q390 60 516 18", width=3), lanterns, glow(260, 120, 116, YELLOW), prizes,
          frame(None))


def draw():
    banner("event_banner0", VIOLET, at(present(BLUE, PINK), 140, 172, 1.05, -8),
           at(present(RED, GOLD), 382, 172, 1.05, 8),
           at(open_chest(), 260, 132, 2))
    banner("event_banner1", BLUE, at(purse(), 128, 168, 1.2), at(cup(), 394, 168, 1.1, 8),
           at(card_fan(), 260, 132, 1.8))
    pictures = {"shop_draw": at(card_fan(), 48, 50, 0.95),
                **{f"shop_jewel{size}": motif() for size, motif in enumerate((handful, purse, bowl, open_chest, cart))}}
    sparks = twinkles((11, 30, 6), (86, 20, 7), colour=YELLOW)
    write_icons("shop", {name: group(glow(48, 48, 48, PINK, 0.7), shapes, sparks, scale=PICTURE_SIZE / SIZE)
                         for name, shapes in pictures.items()}, PICTURE_SIZE)
