"""Emblems that many icons are built from."""

from icons.common import BONE, FINE, RUBY, around, at, crease, gleam, metal
from svg import (BLUE, ELEMENTS, GOLD, GREEN, INK, ORANGE, RED, WHITE, YELLOW, circle, darker, ellipse, lighter, linear,
                 mirrored, path, polar, polygon, rect, shade, shine, sparkle, star, stroke, tube)


def heart(colour=RED):
    return [path("M48 87C22 69 8 53 8 35C8 12 38 6 48 28C58 6 88 12 88 35C88 53 74 69 48 87Z", shade(colour)),
            shine(26, 30, 9, 5, -45), gleam("M76 44Q72 56 60 66", 3, 0.3)]


def flame(outer=RED, middle=ORANGE, core="#fff3b0"):
    return [path("M50 5C52 22 66 26 69 40C73 37 75 33 75 28C90 48 88 90 48 90C12 90 10 58 23 37C25 44 28 47 32 49"
                 "C28 30 38 14 50 5Z", linear(middle, outer)),
            path("M48 32C54 50 70 54 70 68C70 92 26 92 26 68C26 62 28 60 29 57L38 62C38 50 42 42 48 32Z",
                 lighter(middle, 0.2), line=0),
            path("M48 54C52 63 60 66 60 74C60 88 36 88 36 74C36 66 45 63 48 54Z", core, line=0)]


def drop(colour=BLUE):
    return [path("M48 6C58 26 79 42 79 60C79 100 17 100 17 60C17 42 38 26 48 6Z", shade(colour, 0.3)),
            path("M24 64Q36 56 48 64T72 63C70 91 26 91 24 64Z", lighter(colour, 0.35), line=0),
            shine(36, 44, 10, 4, -55, 0.8)]


def moon(colour=ELEMENTS["dark"]):
    return [path("M52 8A40 40 0 1 0 88 57A31 31 0 0 1 52 8Z", metal(colour)), gleam("M19 52Q17 32 32 21")]


def sun():
    return [star(48, 48, 44, 29, metal(GOLD), points=8, line=4), circle(48, 48, 22, linear("#fffbd8", YELLOW), line=4),
            shine(41, 39, 7, 4, opacity=0.9)]


def gust():
    curls = ("M10 36H48C68 36 66 12 50 13Q42 14 42 21", "M16 52H70C90 52 88 28 74 30", "M12 68H52C70 68 68 88 52 84")
    return [[stroke(curl, INK, 17) for curl in curls], [stroke(curl, "#6fe39a", 8) for curl in curls]]


def bolt(colour=GOLD):
    return [polygon([(60, 5), (18, 55), (43, 55), (35, 91), (79, 38), (53, 38)], metal(colour)), gleam("M48 28L31 48")]


def gold_star(colour=GOLD):
    facets = [polygon([(48, 52), polar(48, 52, 42, turn), polar(48, 52, 22, turn + 36)], darker(colour, 0.5), line=0,
                      opacity=0.2) for turn in range(0, 360, 72)]
    return [star(48, 52, 44, 23, metal(colour)), facets, shine(41, 36, 6, 2.5, -60, 0.7)]


def skull():
    return [path("M48 12C8 12 6 58 28 66V78Q28 86 36 86H60Q68 86 68 78V66C90 58 88 12 48 12Z", shade(BONE, 0.15)),
            mirrored(48, path("M24 42L42 49C42 64 22 62 24 42Z", INK, line=2), circle(34, 52, 2.8, "#ff6a5a", line=0),
                     stroke("M42 76V85", INK, 3)),
            path("M48 60L52 68H44Z", INK, line=2), crease("M56 15L52 24L58 30"), shine(32, 25, 8, 4, opacity=0.9)]


def horned_skull():
    horn = path("M28 44C8 42 2 22 12 6C14 20 24 24 38 26Z", shade(RED), line=4.5)
    return [mirrored(48, horn), at(skull(), 48, 55, 0.9)]


def crown(colour=GOLD):
    return [path("M18 72L10 30L32 48L48 20L64 48L86 30L78 72Z", metal(colour)),
            rect(16, 68, 64, 14, metal(colour), 5, line=4.5),
            [circle(x, y, 6, lighter(colour, 0.5), line=4) for x, y in ((11, 28), (48, 17), (85, 28))],
            path("M48 44L55 54L48 64L41 54Z", RUBY, line=FINE), mirrored(48, circle(29, 60, 3.5, BLUE, line=2))]


def wing(colour=WHITE):
    """Its root is at the lower right, and it spreads to the left."""
    return [path("M86 62C84 30 44 36 8 12C4 28 12 38 24 43L12 44C14 56 26 61 38 61L30 66C38 76 50 75 58 72"
                 "C66 86 88 80 86 62Z", linear(colour, darker(colour, 0.16))),
            crease("M24 43Q38 49 52 49M38 61Q48 62 58 59M58 72Q66 70 69 64", 3)]


def wings(y, scale, spread, colour=WHITE):
    return mirrored(48, at(wing(colour), 48 - spread, y, scale))


def paw(colour):
    toes = [ellipse(15, 46, 9, 12, colour, line=4), ellipse(36, 24, 10, 14, colour, line=4)]
    return [mirrored(48, toes), path("M48 46C62 46 64 58 73 66C84 80 68 90 48 84C28 90 12 80 23 66C32 58 34 46 48 46Z",
                                     colour, line=4)]


def infinity(colour="#c9a0ff"):
    return [tube("M48 48C34 22 12 30 12 48S34 74 48 48S84 30 84 48S62 74 48 48Z", colour, 10, 4.5),
            gleam("M13 42Q17 33 27 33M56 36Q62 31 70 32", 3)]


def leaf(colour=GREEN):
    return [path("M18 80C4 36 44 14 86 10C88 54 66 92 18 80Z", shade(colour)),
            stroke("M10 88L62 36M34 64V46M46 52H64", darker(colour, 0.5), 4)]


def heater(colour=BLUE, emblem=None, rim=None):
    """The plain heraldic shield."""
    outline = "M48 6Q64 17 84 17C86 52 76 76 48 91C20 76 10 52 12 17Q32 17 48 6Z"
    return [path(outline, metal(rim or lighter(colour, 0.6))),
            at(path(outline, shade(colour), line=FINE), 48, 48, 0.76),
            path("M48 17Q60 24 74 25C75 51 68 68 48 80Z", INK, line=0, opacity=0.13),
            sparkle(48, 46, 21, "#fff3c0") if emblem is None else at(emblem, 48, 46, 0.44)]


def arrow(colour=GOLD):
    """It points up."""
    return [path("M48 8L84 48H64V86H32V48H12Z", metal(colour)), gleam("M46 20L27 41")]


def clock_face(x, y, radius):
    ticks = around(12, stroke("M48 12V17", INK, 3, 0.55))
    face = [circle(48, 48, 44, linear(WHITE, "#e6e0f5"), line=4), ticks, stroke("M48 23V48L65 58", INK, 7),
            circle(48, 48, 6, RED, line=3)]
    return at(face, x, y, radius / 44)


def stopwatch(colour=RED):
    return [tube("M48 22V12M73 29L78 24", GOLD, 6, 4), rect(37, 5, 22, 9, metal(GOLD), 4, line=4),
            circle(48, 55, 36, shade(colour)), clock_face(48, 55, 27)]


def burst(colour, core=WHITE, points=9):
    return [star(48, 48, 44, 26, shade(colour), points=points, line=4),
            star(48, 48, 27, 15, core, points=points, line=0)]


def orb(x, y, radius, colour, line=FINE):
    return [circle(x, y, radius, shade(colour, 0.35), line=line),
            shine(x - radius * 0.3, y - radius * 0.38, radius * 0.36, radius * 0.2, opacity=0.85)]


def cog(colour, teeth=8):
    corners = [polar(48, 48, radius, tooth * 360 / teeth + turn * 8 / teeth)
               for tooth in range(teeth) for radius, turn in ((32, -13), (43, -8), (43, 8), (32, 13))]
    return [polygon(corners, metal(colour)), circle(48, 48, 22, None, line=3, ink=darker(colour)),
            circle(48, 48, 12, darker(colour, 0.7), line=4)]


def person(colour):
    return [path("M16 86C16 46 80 46 80 86Z", shade(colour)), circle(48, 34, 23, shade("#ffdcbc", 0.1)),
            path("M25 35C20 2 76 2 71 35Q58 32 52 22Q42 33 25 35Z", shade(darker(colour, 0.2)), line=4),
            mirrored(48, ellipse(39, 40, 2.6, 3.6, INK, line=0)), stroke("M44 48Q48 51 52 48", INK, 2.5)]


def query(colour):
    return [tube("M31 30C31 6 67 6 66 30C65 44 48 42 48 57", colour, 13, 4.5), circle(48, 81, 9.5, colour, line=4.5),
            gleam("M32 24Q36 13 48 12", 3)]


def plus(colour):
    return [path("M36 12H60V36H84V60H60V84H36V60H12V36H36Z", shade(colour), line=6), gleam("M42 19H54M19 42H34")]


def turning_arrows(colour, other):
    def half(paint):
        return path("M9 42C14 6 58 0 75 20L84 12L88 47L52 43L61 34C52 23 32 26 28 42Z", shade(paint), line=4.5)
    return [half(colour), at(half(other), 48, 48, rotate=180)]
