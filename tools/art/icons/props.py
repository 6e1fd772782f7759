"""Things that many icons are built from."""

from icons.common import AMBER, FINE, ICE, PAPER, RUBY, at, crease, gleam, metal
from icons.symbols import gold_star, paw
from svg import (BLUE, GOLD, GREEN, INK, RED, VIOLET, WHITE, WOOD, YELLOW, circle, darker, ellipse, lighter, linear,
                 mirrored, path, polygon, radial, rect, shade, shine, sparkle, stroke, tube)


def coin():
    return [circle(48, 48, 40, metal(GOLD), line=5.5),
            circle(48, 48, 29, linear(AMBER, "#ffcf4a"), line=3, ink="#d47a16"),
            sparkle(48, 48, 22, "#fff8d6"), gleam("M16 38Q21 22 36 16")]


def facets(outline, colour, *faces):
    """A cut stone. Each face is (points, light), where the light runs from -1 (ink) to 1 (white)."""
    tones = [polygon(points, lighter(colour, light) if light > 0 else darker(colour, -light), line=0)
             for points, light in faces]
    return [polygon(outline, colour, line=0), tones, polygon(outline, None)]


def jewel(colour=RUBY):
    return [facets([(27, 15), (69, 15), (90, 40), (48, 88), (6, 40)], colour,
                   ([(27, 15), (32, 40), (6, 40)], 0.35), ([(27, 15), (48, 15), (32, 40)], 0.65),
                   ([(48, 15), (64, 40), (32, 40)], 0.4), ([(48, 15), (69, 15), (64, 40)], 0.2),
                   ([(64, 40), (90, 40), (48, 88)], -0.28), ([(6, 40), (32, 40), (48, 88)], -0.08)),
            sparkle(32, 30, 9)]


def rune_shard():
    return [facets([(48, 5), (76, 28), (76, 66), (48, 91), (20, 66), (20, 28)], VIOLET,
                   ([(48, 5), (48, 18), (31, 33), (20, 28)], 0.6), ([(48, 5), (76, 28), (65, 33), (48, 18)], 0.3),
                   ([(20, 28), (31, 33), (31, 62), (20, 66)], 0.25), ([(76, 28), (76, 66), (65, 62), (65, 33)], -0.2),
                   ([(20, 66), (31, 62), (48, 78), (65, 62), (76, 66), (48, 91)], -0.35)),
            stroke("M48 34L58 48L48 62L38 48ZM48 27V34M48 62V69", "#fbefff", 4), circle(48, 48, 2.5, WHITE, line=0)]


def ingot(colour=BLUE):
    return [facets([(56, 18), (80, 26), (91, 52), (40, 80), (5, 64), (14, 40)], colour,
                   ([(56, 18), (80, 26), (38, 50), (14, 40)], 0.55), ([(14, 40), (38, 50), (40, 80), (5, 64)], -0.25)),
            gleam("M47 54L76 37", 3), sparkle(46, 34, 10)]


def angel_gem():
    return [facets([(48, 6), (76, 38), (78, 66), (48, 90), (18, 66), (20, 38)], GREEN,
                   ([(48, 6), (48, 32), (34, 48), (20, 38)], 0.65), ([(48, 6), (76, 38), (62, 48), (48, 32)], 0.25),
                   ([(48, 32), (62, 48), (60, 62), (48, 71), (36, 62), (34, 48)], 0.42),
                   ([(78, 66), (48, 90), (48, 71), (60, 62), (62, 48), (76, 38)], -0.25)), sparkle(40, 40, 10)]


def chest(body=WOOD, band=GOLD, emblem=None):
    """A round-lidded chest, with an emblem in place of its lock if one is given."""
    lock = [rect(39, 41, 18, 22, metal(band), 5, line=FINE), circle(48, 50, 3, INK, line=0),
            stroke("M48 50V57", INK, 3)]
    strap = [path("M19 84V42Q19 24 27 19H35Q29 26 29 42V84Z", metal(band), line=FINE),
             [circle(24, y, 1.7, darker(band, 0.5), line=0) for y in (38, 62, 76)]]
    return [rect(10, 48, 76, 36, shade(darker(body, 0.12)), 5), crease("M13 67H83"),
            path("M8 50V42Q8 19 30 19H66Q88 19 88 42V50Z", shade(body, 0.28)), crease("M12 36H84"), gleam("M39 26H58"),
            mirrored(48, strap), rect(7, 46, 82, 8, metal(band), 3, line=FINE),
            lock if emblem is None else at(emblem, 48, 54, 0.52)]


def strongbox(body, band, emblem):
    """A flat-lidded coffer on feet, whose wide front shows its emblem large."""
    corner = [path("M12 68Q24 70 25 83H12Z", metal(band), line=FINE), rect(13, 82, 14, 7, darker(band), 2, line=FINE)]
    return [rect(12, 38, 72, 45, shade(darker(body, 0.1)), 4), mirrored(48, corner),
            path("M9 36L20 17H76L87 36Z", shade(lighter(body, 0.15))), gleam("M26 24H70", 3, 0.45),
            rect(7, 33, 82, 10, metal(band), 3, line=4), at(emblem, 48, 57, 0.56)]


def crate(colour=WOOD, top=24):
    height = 86 - top
    return [rect(12, top, 72, height, shade(darker(colour, 0.15)), 3), crease(f"M36 {top}V86M60 {top}V86"),
            tube(f"M20 78L76 {top + 8}", lighter(colour, 0.15), 8, 2.5),
            [rect(9, y, 78, 11, shade(lighter(colour, 0.2)), 3, line=4) for y in (top - 2, 77)],
            mirrored(48, [circle(17, y, 1.8, INK, line=0) for y in (top + 3.5, 82.5)])]


def present(colour, ribbon):
    loop = path("M48 30C36 2 12 10 22 25Q30 32 48 30Z", shade(ribbon), line=4)
    return [rect(16, 44, 64, 44, shade(colour), 5), rect(18, 48, 60, 7, INK, line=0, opacity=0.2), mirrored(48, loop),
            rect(10, 30, 76, 18, shade(lighter(colour, 0.15)), 5), rect(40, 30, 16, 58, metal(ribbon), line=3.5),
            ellipse(48, 27, 8, 6.5, metal(ribbon), line=3.5), gleam("M17 37H32")]


def pouch(colour, emblem, contents=None):
    return [contents, path("M34 38L23 22Q36 28 48 23Q60 28 73 22L62 38Z", shade(colour), line=4.5),
            path("M34 38C4 56 2 90 48 90S92 56 62 38Z", shade(colour)), crease("M36 43L30 52M60 43L66 52"),
            tube("M33 38Q48 43 63 38", GOLD, 4, 3), gleam("M19 68Q19 59 25 53", 3, 0.4), at(emblem, 48, 66, 0.42)]


def ticket(colour, emblem):
    outline = "M6 22H90V39A9 9 0 0 0 90 57V74H6V57A9 9 0 0 0 6 39Z"
    face = [path(outline, shade(colour), line=4.5), rect(20, 28, 56, 40, lighter(colour, 0.62), 6, line=0),
            mirrored(48, [circle(13, y, 1.8, lighter(colour, 0.7), line=0) for y in (30, 66)])]
    return [at(face, 48, 48, 0.95, -16), at(emblem, 48, 48, 0.56, -8)]


def card(colour, emblem):
    return [rect(19, 8, 58, 80, linear(WHITE, PAPER), 8, line=4.5), rect(25, 14, 46, 68, shade(colour), 4, line=0),
            path("M25 52V18Q25 14 29 14H62Z", WHITE, line=0, opacity=0.2), at(emblem, 48, 48, 0.46)]


def card_fan():
    return [at(card(BLUE, paw(WHITE)), 30, 52, 0.68, -22), at(card(VIOLET, paw(WHITE)), 66, 52, 0.68, 22),
            at(card(RED, gold_star()), 48, 46, 0.82)]


def scroll(*marks):
    rolls = [rect(12, y, 72, 14, shade(darker(PAPER, 0.08)), 7, line=4.5) for y in (8, 74)]
    return [rect(20, 16, 56, 64, linear("#fffaf0", PAPER), line=4.5), rolls, gleam("M20 13H50", 2.5), marks]


def hourglass(sand=GOLD):
    glass = "M26 16C24 40 43 42 43 48S24 56 26 80H70C72 56 53 54 53 48S72 40 70 16Z"
    return [path(glass, linear(WHITE, ICE), line=4.5),
            path("M33 29H63Q58 38 49 44V62Q62 66 66 78H30Q34 66 47 62V44Q38 38 33 29Z", sand, line=0),
            [rect(17, y, 62, 11, shade(WOOD), 5, line=4.5) for y in (7, 78)]]


def cup(colour=GOLD):
    return [mirrored(48, tube("M26 21H12C10 42 22 47 32 48", colour, 5, 4)),
            rect(41, 56, 14, 20, metal(colour), line=4),
            path("M23 11H73C75 48 62 62 48 62S21 48 23 11Z", metal(colour)), rect(26, 74, 44, 15, shade(WOOD), 4),
            rect(38, 79, 20, 5, colour, 2, line=0), sparkle(50, 34, 14), gleam("M31 19Q30 34 34 44")]


def lantern():
    return [circle(48, 13, 7, None, line=4), path("M27 36H69L63 78H33Z", radial("#fffde8", YELLOW, AMBER, radius=65)),
            path("M48 46C54 56 57 60 56 65C54 74 42 74 40 65C39 60 43 56 48 46Z", WHITE, line=0),
            path("M19 37Q38 30 42 19H54Q58 30 77 37Z", shade(RED)), rect(27, 77, 42, 11, shade(RED), 4)]


def tower():
    stone = linear("#d5cdf0", "#8a7cc0", start=(0, 0), end=(100, 0))
    return [path("M30 38H66L72 90H24Z", stone), crease("M29 55H40M56 62H68M27 74H36M52 50H60"),
            path("M40 90V77Q48 64 56 77V90Z", shade(WOOD), line=3.5),
            rect(36, 20, 24, 18, radial(WHITE, YELLOW), line=4), path("M29 22L48 4L67 22Z", shade(RED), line=4.5),
            path("M23 31H33V36H43V31H53V36H63V31H73V45H23Z", stone, line=4), rect(45, 52, 6, 10, YELLOW, 3, line=2.5)]


def castle():
    stone = shade("#c3bede")
    turret = [path("M7 88V32H15V38H22V32H30V88Z", stone, line=4.5), rect(15, 50, 7, 12, YELLOW, 3, line=2.5)]
    return [stroke("M48 42V7", INK, 4), path("M48 8H74L67 16L74 24H48Z", shade(RED), line=3.5),
            path("M28 88V42H37V48H43V40H53V48H59V42H68V88Z", stone, line=4.5), mirrored(48, turret),
            path("M37 88V72Q48 54 59 72V88Z", shade(WOOD), line=4), crease("M48 65V87")]


def house(roof=RED):
    return [rect(63, 14, 12, 24, shade("#b7aec9"), 2, line=4), rect(18, 44, 60, 44, shade(PAPER, 0.12), 3),
            path("M5 52L48 10L91 52L82 57L48 25L14 57Z", shade(roof)),
            path("M27 88V68Q37 54 47 68V88Z", shade(WOOD), line=4), rect(55, 60, 15, 15, YELLOW, 2, line=3.5),
            stroke("M62.5 60V75M55 67.5H70", INK, 2), circle(48, 43, 5, ICE, line=FINE)]


def quill(colour=WHITE, tip=None):
    return [path("M22 72C18 38 52 10 88 7C88 24 82 36 72 44L62 44L66 51C56 64 40 72 22 72Z",
                 linear(tip or colour, colour if tip else darker(colour, 0.18)), line=4.5),
            stroke("M10 88Q34 50 68 24", INK, 3.5), crease("M38 53L36 40M50 41L50 29M40 54L52 56")]


def mushroom(cap, *marks):
    return [path("M32 50C24 78 30 89 48 89S72 78 64 50Z", shade("#fbe8c8", 0.12)),
            path("M7 48C7 -4 89 -4 89 48C89 60 7 60 7 48Z", shade(cap)),
            [ellipse(x, y, r, r * 0.8, "#fffbe8", line=0) for x, y, r in ((27, 34, 8), (52, 22, 7), (70, 40, 7))],
            ellipse(47, 44, 4, 3, "#fffbe8", line=0), marks]


def book(colour, emblem, trim=GOLD):
    corners = [path(data, metal(trim), line=2.5) for data in ("M64 8H75Q80 8 80 13V24Z", "M80 60V71Q80 76 75 76H64Z")]
    return [path("M16 70V80Q16 89 26 89H78V70Z", PAPER, line=4.5), crease("M28 82H76", 2),
            path("M16 80V18Q16 8 26 8H75Q80 8 80 13V71Q80 76 75 76H26Q16 76 16 80Z", shade(colour)),
            path("M18 76V18Q18 10 28 10V74Z", INK, line=0, opacity=0.25), corners, at(emblem, 53, 42, 0.46),
            shine(38, 16, 6, 2, 0, 0.4)]
