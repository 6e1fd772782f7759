"""Eight kinds of weapon in five grades. Long ones are drawn upright on x = 48, then laid along the diagonal."""

from collections import namedtuple

from icons.common import BRONZE, FINE, ICE, RUBY, at, crease, gleam, metal, twinkles, write_icons
from icons.props import book, coin, jewel
from icons.symbols import heater, leaf, moon, orb, sun, wing
from svg import (BLUE, GOLD, GREEN, INK, LEATHER, ORANGE, RED, STEEL, VIOLET, WHITE, WOOD, circle, glow, lighter,
                 mirrored, path, rect, shade, star, stroke, tube)

Make = namedtuple("Make", "grade blade trim grip gem colour")
PLAIN, FOREST, FROST, TWILIGHT, SUNFIRE = MAKES = (
    Make(1, STEEL, "#9aa0b8", WOOD, STEEL, WOOD),
    Make(2, "#c4efb4", BRONZE, "#b08848", GREEN, GREEN),
    Make(3, ICE, "#e4f0ff", "#2f66c4", BLUE, BLUE),
    Make(4, "#d0a4ff", "#b4a4e8", "#c04aa8", "#ff6ad0", VIOLET),
    Make(5, "#ffe27a", GOLD, RED, RUBY, RED),
)


def pick(make, *choices):
    return choices[make.grade - 1]


def snowflake():
    return [star(48, 48, 45, 19, metal(ICE), points=6), star(48, 48, 22, 9, WHITE, points=6, line=0)]


def badge(make):
    return pick(make, orb(48, 48, 26, STEEL, 7), leaf("#a6ec7a"), snowflake(), moon("#f0d8ff"), sun())


def diagonal(*shapes, scale=1):
    return at(shapes, 48, 48, scale, 45)


def two_faced(half, colour):
    """A blade from the outline of its left half, lit on one side of the ridge."""
    lit, dim = path(half + "Z", lighter(colour, 0.55), line=0), path(half + "Z", shade(colour), line=0)
    return [lit, at(dim, 48, 48, flip=True), mirrored(48, stroke(half, INK, 4.5))]


def hilt(make, y, length):
    guard = pick(make, "M48 -4H31Q27 0 31 5H48", "M48 -4Q36 -2 26 -9Q25 6 48 6", "M48 -6L36 -3L24 -10L30 5L48 7",
                 "M48 -5Q34 0 27 -14Q18 0 31 5L28 12L48 6", "M48 -7Q34 -3 22 -14Q20 -4 27 -1L23 2Q34 10 48 7")
    end = y + length
    return [rect(43, y, 10, length, shade(make.grip), line=4), crease(f"M44 {y + 12}l8 -2M44 {y + 17}l8 -2", 2),
            circle(48, end + 2, 6, metal(make.trim), line=4),
            at(mirrored(48, path(guard, metal(make.trim), line=4)), 48, 48 + y),
            make.grade > 1 and orb(48, y, 5.5, make.gem, 2.5)]


def sword(make=PLAIN):
    half = pick(make, "M48 -4L38 10V70H48", "M48 -6C30 18 38 40 41 70H48",
                "M48 -8L36 12L40 26L35 32L40 46L36 52L41 70H48",
                "M48 -8Q42 8 33 16Q44 26 37 40Q44 52 38 70H48", "M48 -9L34 10Q38 34 37 48L31 52L38 60V70H48")
    return diagonal(two_faced(half, make.blade), make.grade == 5 and stroke("M48 16V62", ORANGE, 4), hilt(make, 70, 22))


def dagger(make):
    blade = pick(make, "M40 58V30Q42 12 58 4Q60 30 56 58Z", "M41 58C30 36 42 12 62 3C56 22 62 38 55 58Z",
                 "M41 58L34 40L41 37L37 24L60 1L62 30L55 58Z", "M41 58C50 44 32 36 42 22Q50 12 48 0C70 18 52 30 59 40Z",
                 "M41 58C26 36 36 8 68 1Q56 14 58 24L65 22Q57 32 58 40L64 39L55 58Z")
    body = [path(blade, metal(make.blade), line=4.5), gleam("M46 48Q44 32 50 20", 3, 0.9), hilt(make, 60, 24)]
    return at(body, 52, 50, 1.02, -45, flip=True)


def wand(make):
    crook = [tube("M48 40C28 32 32 6 50 8C66 10 64 28 51 26", WOOD, 7, 4), orb(48, 20, 5, ICE, 2)]
    head = pick(make, crook, [at(leaf(), 62, 28, 0.32), at(leaf(), 34, 28, 0.32, flip=True), orb(48, 17, 14, GREEN, 4)],
                at(snowflake(), 48, 20, 0.58), [at(moon(make.blade), 48, 22, 0.56, -45), orb(48, 12, 7, make.gem)],
                [at(sun(), 48, 21, 0.62), orb(48, 21, 8, RUBY)])
    return diagonal(make.grade > 1 and glow(48, 20, 27, make.gem, 0.6), tube("M48 40V98", make.grip, 7, 4),
                    [rect(41, y, 14, 7, metal(make.trim), 3, line=FINE) for y in (42, 90)], head)


def scepter(make):
    cradle = pick(make, None, at(leaf(), 30, 34, 0.3, flip=True), path("M46 46L22 36L20 18L34 30Z", metal(ICE), line=4),
                  path("M46 48C20 44 16 20 26 6Q26 28 44 34Z", metal(make.blade), line=4), at(wing(), 29, 32, 0.42, 10))
    return diagonal(path("M42 40H54L52 96H44Z", shade(make.grip), line=4), mirrored(48, cradle),
                    orb(48, 96, 6.5, make.trim, 4), rect(37, 38, 22, 10, metal(make.trim), 4, line=4),
                    at(coin(), 48, 22, 0.48), make.grade > 2 and at(jewel(make.gem), 48, 46, 0.22), scale=0.95)


def bow(make):
    limb = pick(make, "M48 26Q18 28 2 58Q22 38 48 37", "M48 25C22 24 18 50 -2 54Q8 62 16 54Q28 36 48 37",
                "M48 25L30 24L26 16L20 32L10 32L-1 60L24 41L48 37",
                "M48 25Q30 26 22 14Q20 28 14 34Q2 44 -1 60Q22 38 48 38",
                "M48 24Q28 22 14 16L18 28L4 28L10 38Q0 46 -2 60Q22 40 48 38")
    fletch = path("M48 76L39 84V96L48 90Z", make.colour, line=FINE)
    return diagonal(tube("M3 58L48 76L93 58", "#f4ecd8", 1.5, 1.5),
                    mirrored(48, path(limb, metal(make.blade if make.grade > 1 else BRONZE), line=4), fletch),
                    tube("M48 12V88", lighter(WOOD), 3, 2.5),
                    path("M48 -4L58 16L48 13L38 16Z", metal(make.trim), line=3.5),
                    rect(40, 24, 16, 14, shade(make.grip), 4, line=FINE), scale=0.92)


def hammer(make=PLAIN):
    half = pick(make, "M48 14H22Q18 14 18 18V42Q18 46 22 46H48", "M48 13Q30 12 20 16Q13 30 20 45Q30 48 48 47",
                "M48 12L34 17L22 11L12 30L22 49L34 43L48 48", "M48 15Q32 18 22 8L19 22L9 30L19 38L22 52Q32 42 48 45",
                "M48 4L40 16L18 9Q11 30 18 51L40 44H48")
    return diagonal(tube("M48 44V96", make.grip, 8, 4), rect(41, 90, 14, 9, metal(make.trim), 3, line=FINE),
                    mirrored(48, path(half, metal(make.blade), line=4.5), rect(26, 14, 6, 32, make.trim, 2, line=2.5)),
                    make.grade > 1 and at(badge(make), 48, 30, 0.3, -45), scale=0.9)


def tome(make):
    marker = path("M56 76V93L62 88L68 93V76Z", make.gem, line=FINE)
    return at([book(make.colour, badge(make), make.trim), make.grade > 2 and marker,
               make.grade > 1 and rect(74, 35, 12, 14, metal(make.trim), 3, line=FINE)], 48, 48, 0.95, -8)


def shield(make):
    buckler = [circle(48, 48, 40, metal(make.trim)), circle(48, 48, 32, shade(WOOD), line=FINE),
               crease("M36 19V77M60 19V77M48 17V79"), orb(48, 48, 12, STEEL, 4)]
    if make is PLAIN:
        return buckler
    crest = pick(make, None, None, path("M30 20L8 6L14 36L4 44L22 60Z", metal(ICE), line=4),
                 path("M30 30Q8 26 12 4Q0 26 14 48L6 62L30 68Z", metal(make.blade), line=4),
                 at(wing(GOLD), 25, 36, 0.54, 10))
    body = heater(make.colour, badge(make), make.trim)
    return [mirrored(48, crest), at(body, 48, 53, 0.84)] if crest else body


def crossed_swords(make=PLAIN._replace(trim=GOLD, grip=LEATHER)):
    return [at(sword(make), 48, 48, 0.95, flip=True), at(sword(make), 48, 48, 0.95)]


def aura(make):
    return make is SUNFIRE and glow(48, 48, 46, ORANGE, 0.55)


def draw():
    for kind in (sword, dagger, wand, scepter, bow, hammer, tome, shield):
        write_icons("weapons", {
            f"weapon_{kind.__name__}_{make.grade}":
                [aura(make), kind(make), make.grade > 3 and twinkles((11, 13, 8), (86, 84, 6))] for make in MAKES})
