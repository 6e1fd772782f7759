"""Plants, stones and small creatures."""

from svg import (GOLD, INK, PARCHMENT, PINK, WHITE, YELLOW, circle, darker, ellipse, glow, group, lighter, linear,
                 mirrored, path, polar, polygon, rect, shade, shine, sparkle, stroke, tube)

from .brushes import lines, put, rounded, scallop, shadow

BARK = "#8a5a3c"
LEAF = "#55b85a"
SNOW = "#f4faff"


def pine(colour="#2f8a62", snow=False):
    shapes = [rect(-13, -50, 26, 50, rounded(BARK), 4)]
    for foot, half, height in ((-42, 92, 120), (-108, 72, 110), (-172, 52, 108)):
        top = foot - height
        hem = "".join(f"Q{half * (0.75 - n / 2)} {foot + 18} {half * (0.5 - n / 2)} {foot + (0 if n < 3 else -6)}"
                      for n in range(4))
        slope = f"M{-half} {foot - 6}Q{-half / 3} {foot - height / 2.4} 0 {top}"
        slope += f"Q{half / 3} {foot - height / 2.4} {half} {foot - 6}"
        shapes.append(path(f"{slope}{hem}Z", linear(lighter(colour, 0.25), darker(colour, 0.2), end=(70, 100))))
        if snow:
            shapes.append(path(f"{slope}Q{half / 2} {foot - 8} {half / 3} {foot - 26}Q0 {foot - 4} {-half / 4} "
                               f"{foot - 28}Q{-half / 2} {foot - 6} {-half} {foot - 6}Z", SNOW, line=0, opacity=0.92))
    return shapes


def trunk(colour=BARK):
    return [path("M-42 0Q-16 -18 -17 -84L-56 -142L-40 -152L-3 -114L30 -162L46 -150L18 -88Q16 -18 44 0Z",
                 rounded(colour)), stroke("M-4 -20Q2 -46 -3 -72M9 -14V-34", darker(colour), 3)]


def crown(x, y, rx, ry, colour):
    return [scallop(x, y, rx, ry, 11, shade(colour)),
            scallop(x - rx * 0.18, y - ry * 0.3, rx * 0.58, ry * 0.46, 8, lighter(colour, 0.25), line=0, opacity=0.8),
            stroke(f"M{x + rx * 0.2} {y + ry * 0.4}Q{x + rx * 0.36} {y + ry * 0.62} {x + rx * 0.56} {y + ry * 0.32}",
                   darker(colour), 3)]


def tree(colour=LEAF, fruit=None):
    spots = ((-78, -160), (-30, -232), (28, -196), (76, -168), (44, -254), (-40, -182))
    return [trunk(), crown(-58, -172, 56, 44, darker(colour, 0.12)), crown(60, -176, 56, 46, darker(colour, 0.12)),
            crown(0, -222, 78, 60, colour),
            fruit and [circle(x, y, 8, shade(fruit), line=2.5) for x, y in spots]]


def willow(colour="#5c9463"):
    fronds = [path(f"M{x - 13} -200Q{x - 18} {end - 40} {x} {end}Q{x + 18} {end - 40} {x + 13} -200Z",
                   shade(darker(colour, 0.1)), line=3)
              for x, end in ((-92, -70), (-66, -40), (-42, -100), (44, -90), (68, -36), (92, -76))]
    return [trunk("#5d4a44"), fronds, crown(0, -214, 98, 52, colour)]


def dead_tree(colour="#5a4a66"):
    return [path("M-44 0Q-12 -24 -20 -100Q-70 -116 -96 -176Q-70 -150 -58 -146Q-66 -180 -52 -204Q-50 -150 -14 -134"
                 "Q-22 -210 22 -268Q4 -214 12 -176Q50 -184 62 -226Q78 -176 16 -146L18 -112Q56 -110 92 -142"
                 "Q76 -92 20 -84Q16 -24 48 0Z", rounded(colour)), ellipse(-1, -66, 8, 14, darker(colour, 0.7), line=0)]


def palm(colour="#4cb56a"):
    frond = [path("M0 0Q56 -56 128 6L100 0L96 -8L74 2L68 -10L46 4L40 -6Z", shade(colour), line=4)]
    fan = [put(frond, 26, -224, size, flip, -turn if flip else turn)
           for turn, size in ((-55, 0.8), (28, 0.85), (-14, 1)) for flip in (False, True)]
    return [path("M-20 0Q-18 -130 16 -226H36Q10 -120 18 0Z", rounded("#b9854e")),
            lines([(-15, -40, 12, -34), (-12, -84, 12, -78), (-5, -128, 16, -122), (4, -170, 22, -164)], BARK),
            fan, [circle(x, y, 12, shade(BARK), line=4) for x, y in ((14, -214), (38, -212))]]


def bush(colour=LEAF, bloom=None):
    return [crown(-34, -26, 32, 22, darker(colour, 0.1)), crown(36, -24, 30, 20, darker(colour, 0.1)),
            crown(0, -38, 40, 32, colour),
            bloom and [blossom(x, y, 7, bloom) for x, y in ((-42, -28), (-10, -54), (16, -30), (44, -28))]]


def blossom(x, y, radius, colour):
    return [scallop(x, y, radius, radius, 5, colour, line=0), circle(x, y, radius * 0.45, GOLD, line=0)]


def tuft(colour):
    return path("M-20 0Q-20 -14 -28 -24Q-14 -20 -9 -8Q-10 -26 -2 -36Q5 -24 5 -8Q12 -22 26 -26Q18 -14 18 0Z",
                linear(lighter(colour, 0.35), colour), line=0)


def flowers(colour=PINK, leaf=LEAF):
    return [stroke("M-4 0L-14 -30M4 0L13 -40", darker(leaf, 0.15), 3), tuft(leaf), blossom(-14, -32, 7, colour),
            blossom(13, -42, 8, colour)]


def sunflower():
    return [tube("M0 0Q-6 -60 0 -110", LEAF, 5, 3),
            mirrored(0, path("M0 -40Q12 -72 40 -62Q28 -36 0 -40Z", LEAF, line=3)),
            scallop(0, -122, 25, 25, 11, shade(YELLOW), line=3), circle(0, -122, 15, shade(BARK), line=3)]


def reeds(colour="#6f9a58"):
    return [[stroke(f"M{x / 3} 0Q{x / 2} {top / 2} {x} {top - 12}", colour, 4),
             rect(x - 7, top, 12, 32, shade(BARK), 6, line=3)] for x, top in ((-24, -92), (2, -120), (26, -80))
            ] + [put(tuft(colour), 0, 0, 1.5)]


def lily_pad():
    return [path("M0 0L34 -6C20 -20 -44 -16 -42 0C-40 16 30 18 40 4Z", shade("#68b862"), line=3),
            path("M-10 -2Q-30 -6 -30 -20L-18 -15L-10 -32L-2 -15L10 -20Q10 -6 -10 -2Z", linear(WHITE, PINK), line=2.5)]


def cactus(colour="#58ab62"):
    return [tube("M0 -56H-26Q-42 -56 -42 -74V-104M0 -76H26Q42 -76 42 -94V-120", colour, 20),
            rect(-20, -160, 40, 162, rounded(colour), 20), lines([(-6, -140, -6, -14), (7, -136, 7, -18)],
                                                                 darker(colour, 0.25), 2.5), blossom(8, -160, 9, PINK)]


def mushroom(colour, luminous=False):
    return [luminous and glow(0, -110, 125, colour, 0.5),
            path("M-26 0Q-12 -44 -17 -92H17Q14 -44 28 0Q0 8 -26 0Z", rounded("#eadcc8")),
            ellipse(0, -88, 70, 15, darker(colour, 0.45), line=4),
            path("M-80 -94C-76 -176 76 -176 80 -94Q76 -82 56 -88Q0 -100 -56 -88Q-76 -82 -80 -94Z", shade(colour, 0.3)),
            [ellipse(x, y, size, size * 0.7, lighter(colour, 0.8), line=0)
             for x, y, size in ((-44, -114, 12), (-4, -136, 15), (40, -116, 13), (4, -108, 6))]]


def rock(colour="#9a98ae", cap=None):
    return [path("M-58 0L-52 -36L-22 -66L22 -62L50 -34L58 0Z", shade(colour)),
            polygon([(-48, -35), (-21, -62), (21, -59), (34, -46), (-6, -36)], cap or lighter(colour, 0.3), line=0),
            stroke("M-6 -34L6 -18L0 -6", darker(colour), 3), path("M30 2L38 -20L62 -24L76 2Z", shade(colour), line=4)]


def spire(colour):
    """A stalagmite, or a stalactite when turned over."""
    return [path("M-60 0Q-30 -40 -26 -110Q-12 -140 -4 -230Q2 -240 8 -226Q14 -130 30 -96Q34 -40 62 0Z", rounded(colour)),
            stroke("M-22 -96Q0 -86 24 -90M-34 -40Q0 -28 36 -38", darker(colour, 0.2), 3)]


def crystal(colour):
    shard = [polygon([(-15, 0), (-25, -104), (0, -146), (25, -104), (15, 0)], linear(lighter(colour, 0.5), colour),
                     line=4),
             polygon([(2, -140), (23, -103), (14, -2), (3, -2), (6, -100)], darker(colour, 0.3), line=0, opacity=0.6),
             stroke("M-15 -100L-11 -56", WHITE, 4, 0.7)]
    return [glow(0, -80, 92, colour, 0.45), put(shard, -18, 0, 0.7, rotate=-30), put(shard, 20, 0, 0.8, rotate=24),
            shard, put(shard, 26, 2, 0.4, rotate=58), sparkle(-22, -124, 13)]


def coral(colour):
    branches = ("M0 0V-60Q0 -84 -22 -100V-132M0 -60Q22 -80 22 -112L36 -140M0 -26Q-46 -34 -50 -84"
                "M0 -36Q50 -40 56 -88M-48 -62L-72 -76")
    return [tube(branches, colour, 15, 4), group(stroke(branches, lighter(colour, 0.35), 4), x=-3, y=-2)]


def kelp(colour="#35b58a"):
    blade = path("M-8 0Q-34 -50 -8 -96Q12 -136 -12 -180Q-22 -214 4 -250Q0 -214 14 -182Q36 -136 16 -92Q-4 -50 10 0Z",
                 shade(colour), line=4)
    return [put(blade, 24, 0, 0.7, flip=True), blade]


def clam(colour="#f7a8c4"):
    return [path("M-14 -10L-52 -44Q-56 -70 -32 -72Q-24 -92 0 -84Q24 -92 32 -72Q56 -70 52 -44L14 -10Z", shade(colour)),
            lines([(x / 4, -18, x, -68) for x in (-30, 0, 30)], darker(colour, 0.2)),
            circle(0, -28, 15, shade("#f2f0ff"), line=3), shine(-5, -33, 5, 3, opacity=1),
            path("M-50 -20Q0 -10 50 -20Q40 4 0 2Q-40 4 -50 -20Z", shade(colour))]


def fish(colour):
    return [path("M-16 0L-38 -14Q-32 0 -38 14Z", darker(colour, 0.15), line=0),
            ellipse(0, 0, 24, 14, shade(colour), line=0),
            stroke("M-2 -11Q-7 0 -2 11", WHITE, 4), circle(13, -3, 2.6, INK, line=0)]


def bird(colour):
    return mirrored(0, path("M0 4Q8 -14 26 -6Q10 -6 0 9Z", colour, line=0))


def bat(colour):
    return mirrored(0, path("M0 -5L4 -12L6 -3Q18 -18 34 -4Q24 -5 22 5Q14 -1 10 8Q4 4 0 12Z", colour, line=0))


def pumpkin():
    return [tube("M0 -52Q0 -66 9 -70", "#5c9463", 6, 3), ellipse(0, -28, 42, 29, shade("#f08a2e")),
            ellipse(0, -28, 20, 28, None, line=2.5, ink="#c2621f"),
            mirrored(0, polygon([(8, -32), (17, -44), (25, -30)], YELLOW, line=2)),
            path("M-22 -20L-10 -16L0 -21L10 -16L22 -20Q0 4 -22 -20Z", YELLOW, line=2)]


def ribs():
    return [tube(f"M{x} 0Q{x - 34 * size} {-80 * size} {x + 26 * size} {-130 * size}", PARCHMENT, 12, 4)
            for x, size in ((-60, 1.1), (-14, 1), (28, 0.8), (64, 0.55))]


def snowman():
    return [shadow(44), tube("M-28 -62L-62 -88M28 -62L62 -84", BARK, 4, 3), circle(0, -38, 40, linear(SNOW, "#c4d8f2")),
            circle(0, -94, 28, linear(SNOW, "#d8e6f8")), tube("M-22 -72Q0 -62 22 -72L26 -46", "#e8434f", 8, 3),
            mirrored(0, circle(10, -100, 3.5, INK, line=0)),
            polygon([(0, -95), (24, -89), (0, -86)], "#ff8a2b", line=2),
            path("M-22 -114L-16 -144H16L22 -114Z", rounded("#5d78c9"), line=4)]


def isle(grass=LEAF, stone="#a58a9c"):
    """A floating island whose lawn lies at the origin."""
    return [path("M-110 4L-84 56L-56 66L-26 128L2 150L28 104L62 78L84 50L110 4Z", rounded(stone)),
            stroke("M-50 36L-28 76M30 40L18 84", darker(stone), 3),
            path("M-116 4Q0 -26 116 4Q112 30 84 20Q62 40 36 22Q6 44 -22 22Q-52 40 -74 20Q-110 32 -116 4Z",
                 shade(grass))]


def starfish(colour="#ff9a62"):
    points = [polar(0, -12, 9 if step % 2 else 22, step * 36 + 10) for step in range(10)]
    return [polygon(points, shade(colour), line=3), circle(0, -12, 3, lighter(colour, 0.6), line=0)]
