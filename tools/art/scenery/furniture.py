"""Things that people have made and left standing about."""

from svg import (BLUE, GOLD, GREEN, INK, ORANGE, PARCHMENT, PINK, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW, circle,
                 darker, ellipse, glow, lighter, linear, mirrored, path, polar, polygon, rect, shade, sparkle, stroke,
                 tube)

from .brushes import LAMPLIGHT, arch, lines, masonry, put, rounded, scallop, shadow
from .nature import LEAF, blossom

IRON = "#4d4468"
STONE = "#b9b2c8"
BRASS = "#d19a3e"
WATER = "#6fd0f7"
BINDINGS = ("#c9484f", "#3f7fc2", "#d9a441", "#4d9e6a", "#8a5ac2", "#d97941", "#3aa39c")


def flame(colour=ORANGE):
    return [path("M0 0C-34 -2 -32 -34 -16 -52Q-14 -40 -8 -38Q-12 -62 6 -80Q6 -58 20 -44C34 -26 28 -2 0 0Z",
                 linear(lighter(colour, 0.3), colour), line=0),
            path("M0 -2C-18 -4 -14 -24 1 -42C14 -24 18 -4 0 -2Z", lighter(colour, 0.75), line=0)]


def lantern(colour=LAMPLIGHT, lit=True):
    """A lantern, 96 high with its ring."""
    glass = linear(lighter(colour, 0.65), colour) if lit else linear("#4a4374", "#332b58")
    return [lit and glow(0, -36, 84, colour, 0.7), circle(0, -87, 8, None, line=4),
            polygon([(-25, -62), (25, -62), (18, -8), (-18, -8)], glass, line=4),
            lit and put(flame(colour), 0, -14, 0.5), lines([(-13, -60, -10, -10), (13, -60, 10, -10)], IRON, 2.5),
            path("M-33 -60Q-12 -68 -7 -80H7Q12 -68 33 -60Z", shade(IRON), line=4),
            rect(-22, -10, 44, 10, shade(IRON), 4, line=4)]


def lamp_post():
    """The post of a street lamp, whose lantern stands at y = -196."""
    return [shadow(30), rect(-6, -196, 12, 180, rounded(IRON), line=4),
            path("M-22 0Q-20 -16 -11 -22V-52H11V-22Q20 -16 22 0Z", rounded(IRON), line=4),
            mirrored(0, stroke("M4 -166Q26 -168 22 -184Q16 -190 13 -182", INK, 4)),
            rect(-12, -60, 24, 9, shade(GOLD), 4, line=3)]


def street_lamp(colour=LAMPLIGHT, lit=True):
    return [lamp_post(), put(lantern(colour, lit), 0, -194, 0.85)]


def paper_lantern(colour=RED):
    """Hangs from its origin."""
    return [glow(0, 36, 56, LAMPLIGHT, 0.55), stroke("M0 0V78", INK, 3), rect(-10, 10, 20, 52, GOLD, 3, line=3),
            ellipse(0, 36, 24, 21, linear(lighter(colour, 0.45), colour), line=3),
            ellipse(0, 36, 11, 20, None, line=2, ink=darker(colour, 0.15))]


def stone_lantern():
    return [path("M-30 0L-13 -18V-62H13V-18L30 0Z", rounded(STONE)), rect(-22, -104, 44, 38, rounded(STONE)),
            rect(-32, -70, 64, 12, shade(STONE), 4, line=4), glow(0, -86, 50, LAMPLIGHT, 0.7),
            arch(0, -74, 20, 24, LAMPLIGHT, line=3), circle(0, -136, 8, STONE, line=4),
            path("M-48 -108Q-18 -110 0 -132Q18 -110 48 -108Q40 -98 0 -100Q-40 -98 -48 -108Z",
                 shade(darker(STONE, 0.2)))]


def brazier(colour=ORANGE):
    return [glow(0, -120, 96, colour, 0.55), put(flame(colour), 0, -84, 1.1),
            tube("M-26 0L-8 -60M26 0L8 -60", IRON, 7, 4),
            path("M-42 -94H42Q36 -54 0 -54Q-36 -54 -42 -94Z", shade(IRON)),
            rect(-46, -100, 92, 12, shade(BRASS), 5, line=4)]


def candles():
    return [glow(0, -136, 84, LAMPLIGHT, 0.6), tube("M0 -4V-116M-32 -104Q-32 -76 0 -76Q32 -76 32 -104", BRASS, 6, 3),
            path("M-26 0Q0 -28 26 0Z", shade(BRASS), line=4),
            [[rect(x - 6, y - 28, 12, 30, PARCHMENT, 3, line=3), put(flame(), x, y - 30, 0.28)]
             for x, y in ((-32, -104), (0, -118), (32, -104))]]


def barrel():
    return [path("M-26 0Q-40 -38 -26 -76H26Q40 -38 26 0Z", rounded(WOOD), line=4),
            stroke("M-10 -72Q-15 -38 -10 -4M10 -72Q15 -38 10 -4", darker(WOOD), 2),
            stroke("M-30 -56Q0 -50 30 -56M-30 -20Q0 -14 30 -20", IRON, 6),
            ellipse(0, -76, 26, 6, lighter(WOOD), line=4)]


def crate():
    return [rect(-32, -62, 64, 62, shade("#c98f4e"), 3, line=4), rect(-22, -52, 44, 42, WOOD, line=2.5),
            tube("M-19 -13L19 -49", "#d9a464", 7, 2)]


def stores():
    return [shadow(84), put(crate(), -38, 0), put(crate(), -30, -62, 0.75), put(barrel(), 34, 2)]


def fence(colour="#f4e6cc"):
    return [[rect(-84, y, 168, 10, darker(colour, 0.2), 3, line=3) for y in (-48, -22)],
            [path(f"M{x - 9} 0V-56L{x} -68L{x + 9} -56V0Z", shade(colour, 0.12), line=3) for x in range(-64, 65, 32)]]


def railing():
    return [tube("M-84 -22H84M-84 -72H84", IRON, 4, 2),
            [[tube(f"M{x} 0V-92", IRON, 4, 2), polygon([(x - 7, -90), (x, -110), (x + 7, -90)], IRON, line=2.5)]
             for x in range(-70, 71, 28)]]


def balustrade(colour):
    """A length of 160 that joins its neighbours."""
    post = path("M-7 -8Q-20 -26 -5 -50V-60H5V-50Q20 -26 7 -8Z", rounded(colour), line=3)
    return [[put(post, x, 0) for x in (-40, 0, 40)], [rect(-80, y, 160, 12, shade(colour), line=3) for y in (-70, -12)],
            circle(-80, -92, 12, shade(colour), line=3), rect(-94, -82, 28, 82, rounded(colour), 3, line=3)]


def bench():
    return [shadow(64), tube("M-46 0V-70M46 0V-70", IRON, 6, 3),
            [rect(-half, y, 2 * half, 13, shade(WOOD), 4, line=3) for y, half in ((-74, 58), (-57, 58), (-34, 64))]]


def signpost():
    board = [polygon([(-34, -14), (38, -14), (54, 0), (38, 14), (-34, 14)], shade("#d9a464"), line=4),
             stroke("M-20 0H4M14 0H30", darker(WOOD), 4)]
    return [shadow(24), rect(-7, -140, 14, 140, rounded(WOOD), 4, line=4), put(board, 4, -114, rotate=-6),
            put(board, -4, -78, flip=True, rotate=-4)]


def notice_board():
    notes = ((-34, -104, -5, PARCHMENT), (4, -96, 4, "#ffe9a8"), (38, -106, -3, PARCHMENT))
    note = [lines([(-8, y, 8, y) for y in (-4, 3, 10)], WOOD, 2), circle(0, -15, 3, RED, line=0)]
    return [shadow(64), tube("M-52 0V-140M52 0V-140", WOOD, 9, 4), rect(-62, -138, 124, 80, shade(WOOD), 4, line=4),
            [put([rect(-14, -19, 28, 38, paper, line=2), note], x, y, rotate=turn) for x, y, turn, paper in notes],
            polygon([(-76, -136), (-60, -160), (60, -160), (76, -136)], shade(GREEN), line=4)]


def wheel(x, y, radius):
    return [lines([(*polar(x, y, radius, turn), *polar(x, y, radius, turn + 180)) for turn in (0, 45, 90, 135)],
                  darker(WOOD), 4), circle(x, y, radius, None, line=13), circle(x, y, radius, None, line=6, ink=WOOD),
            circle(x, y, 6, GOLD, line=3)]


def flower_cart():
    blooms = zip(range(-54, 60, 18), (-96, -112, -98, -118, -100, -110, -94), (PINK, WHITE, RED, YELLOW) * 2)
    return [shadow(80), tube("M50 -48L108 -66M54 -40V0", WOOD, 6, 3), scallop(0, -90, 62, 26, 12, shade(LEAF), line=4),
            [blossom(x, y, 9, colour) for x, y, colour in blooms],
            polygon([(-74, -82), (74, -82), (64, -34), (-64, -34)], shade("#c98f4e"), line=4),
            lines([(-68, -66, 68, -66), (-65, -50, 65, -50)], WOOD, 2.5), wheel(-22, -32, 27)]


def haystack():
    return [path("M-62 0C-66 -116 66 -116 62 0Z", shade("#f0c552")),
            lines([(-34, -50, -42, -22), (-8, -70, -12, -44), (22, -60, 28, -34), (4, -28, 4, -8)], "#c9952f")]


def awning(half, top, colour):
    """A striped canopy, 46 deep."""
    width = half / 3.5
    stripes = []
    for index in range(7):
        left, right = -half + index * width, -half + (index + 1) * width
        stripes.append(path(f"M{left * 0.86} {top}H{right * 0.86}L{right} {top + 34}C{right} {top + 52} {left} "
                            f"{top + 52} {left} {top + 34}Z", shade(PARCHMENT if index % 2 else colour, 0.12), line=3))
    return stripes


def potion(colour):
    return [rect(-4, -36, 8, 14, PARCHMENT, 2, line=2.5), circle(0, -13, 13, shade(colour, 0.4), line=2.5),
            circle(-4, -17, 3, WHITE, line=0)]


def fruit(colour):
    return [circle(x, y, 9, shade(colour), line=2.5) for x, y in ((0, -21), (-9, -7), (9, -7))]


def stall(colour, ware):
    return [shadow(98), tube("M-78 0V-150M78 0V-150", WOOD, 8, 3),
            [put(ware(tint), x, -60) for x, tint in zip((-54, -18, 18, 54), (RED, GREEN, ORANGE, VIOLET))],
            rect(-84, -58, 168, 58, shade(WOOD), 3, line=4), lines([(x, -50, x, -4) for x in (-56, 56)], darker(WOOD)),
            path("M-40 -58H40V-24L0 -10L-40 -24Z", shade(colour), line=3), sparkle(0, -34, 12, PARCHMENT),
            rect(-90, -64, 180, 12, shade("#d9a464"), 4, line=4), awning(100, -182, colour)]


def well():
    return [shadow(64), tube("M-44 -50V-132M44 -50V-132M-44 -108H44", WOOD, 7, 3), stroke("M0 -108V-84", INK, 3),
            polygon([(-12, -88), (12, -88), (9, -68), (-9, -68)], WOOD, line=3),
            rect(-54, -52, 108, 52, rounded(STONE), 6), masonry(-52, -46, 104, 46, STONE, 20),
            rect(-60, -60, 120, 14, shade(STONE), 6, line=4),
            polygon([(-72, -124), (-44, -166), (44, -166), (72, -124)], shade(TEAL))]


def fountain():
    jets = "M0 -168Q30 -216 52 -134M56 -116Q92 -116 96 -46"
    return [shadow(130), ellipse(0, -46, 116, 16, shade(WATER), line=4),
            path("M-26 -42Q-8 -70 -14 -104H14Q8 -70 26 -42Z", rounded(STONE), line=4),
            mirrored(0, stroke(jets, WATER, 9, 0.85), stroke(jets, WHITE, 3, 0.8)),
            rect(-9, -170, 18, 50, rounded(STONE), line=4), circle(0, -176, 13, shade(GOLD), line=4),
            path("M-64 -126H64Q54 -96 0 -96Q-54 -96 -64 -126Z", shade(STONE), line=4),
            path("M-120 -44Q0 -22 120 -44L112 -6Q0 14 -112 -6Z", rounded(STONE)),
            tube("M-118 -44Q0 -22 118 -44", lighter(STONE, 0.4), 8, 3),
            [sparkle(x, y, 9, GOLD) for x, y in ((-66, -17), (0, -12), (66, -17))]]


def bunting(half):
    """A string of flags that sags between (-half, 0) and (half, 0)."""
    spots = [(half * n / 5, 40 * (1 - (n / 5) ** 2)) for n in range(-4, 5)]
    return [stroke(f"M{-half} 0Q0 80 {half} 0", INK, 3),
            [put(polygon([(-12, 0), (12, 0), (0, 28)], colour, line=2.5), x, y, rotate=-x / half * 24)
             for (x, y), colour in zip(spots, (RED, GOLD, BLUE, GREEN, PINK) * 2)]]


def pennant(colour, x, y):
    """A small flag that flies from the top of a pole at (x, y)."""
    return put(path("M0 0Q14 -4 24 4Q34 10 46 8Q34 20 22 18Q10 18 0 24Z", shade(colour), line=3), x, y)


def pennon(colour):
    """A banner that hangs from its origin."""
    return [path("M-26 0H26V104L0 84L-26 104Z", shade(colour), line=4), sparkle(0, 42, 18, GOLD),
            stroke("M-22 12H22", GOLD, 3), tube("M-33 0H33", BRASS, 5, 3)]


def standard(colour):
    return [shadow(22), tube("M0 0V-214", WOOD, 7, 3), polygon([(-9, -212), (0, -240), (9, -212)], shade(GOLD), line=3),
            put(pennon(colour), 0, -196)]


def tent(colour):
    return [shadow(116), rect(-92, -84, 184, 84, rounded("#f4e6cc")),
            lines([(x, -80, x, -4) for x in (-62, 62)], colour, 18),
            path("M-36 0Q-8 -36 0 -80Q8 -36 36 0Z", darker(colour, 0.7), line=4), stroke("M0 -170V-208", INK, 4),
            pennant(GOLD, 0, -208),
            path("M-108 -84Q-36 -116 0 -176Q36 -116 108 -84Q82 -60 54 -82Q28 -60 0 -82"
                 "Q-28 -60 -54 -82Q-82 -60 -108 -84Z", shade(colour)),
            path("M0 -168Q-8 -120 -26 -80H26Q8 -120 0 -168Z", PARCHMENT, line=0, opacity=0.85)]


def weapon_rack():
    sword = [polygon([(-6, -30), (-6, -112), (0, -126), (6, -112), (6, -30)], rounded(STEEL), line=3),
             tube("M-13 -30H13M0 -28V-8", GOLD, 4, 3)]
    return [shadow(66), tube("M-56 0V-92M56 0V-92M-60 -78H60", WOOD, 8, 3), put(sword, -30, 0), put(sword, 0, 0, 1.1),
            circle(40, -34, 31, shade(RED), line=4), circle(40, -34, 22, None, line=3, ink=GOLD),
            circle(40, -34, 8, shade(GOLD), line=3)]


def anvil():
    return [rect(-36, -34, 72, 34, rounded(WOOD), 5),
            path("M-30 -34Q-10 -46 -20 -60Q-56 -60 -76 -86H50V-66Q16 -62 18 -48L32 -34Z", shade("#77789a")),
            stroke("M-56 -80H42", lighter(STEEL), 3)]


def chain(links):
    """Hangs from its origin."""
    return [[rect(-9, 44 * n, 18, 32, None, 9, line=6, ink=IRON),
             stroke(f"M0 {44 * n + 25}V{44 * n + 51}", "#6e6490", 7)]
            for n in range(links)]


def column(colour=STONE, height=240, broken=False):
    top = -height
    head = [(-26, top + 16), (-12, top - 6), (2, top + 14), (14, top + 4), (26, top + 24)]
    return [polygon([(-26, -14), *head, (26, -14)], rounded(colour)),
            lines([(x, top + 34, x, -26) for x in (-13, 0, 13)], darker(colour, 0.2)),
            rect(-37, -20, 74, 20, shade(colour), 4),
            not broken and [rect(-32, top + 6, 64, 20, shade(colour), 9),
                            rect(-41, top - 10, 82, 18, shade(colour), 3)]]


def obelisk(colour, rune=TEAL):
    return [polygon([(-32, -16), (-22, -200), (0, -232), (22, -200), (32, -16)], rounded(colour)),
            rect(-44, -22, 88, 22, shade(colour), 3), glow(0, -130, 60, rune, 0.5),
            circle(0, -166, 9, None, line=4, ink=lighter(rune)),
            stroke("M0 -146V-112M-10 -134H10M-10 -96L0 -82L10 -96M-10 -62H10", lighter(rune), 4)]


def grave(cross=False):
    stone = "#9793b5"
    if cross:
        body = path("M-11 -8V-70H-34V-92H-11V-118H11V-92H34V-70H11V-8Z", shade(stone))
    else:
        body = [arch(0, -8, 66, 84, shade(stone)), lines([(-16, y, 16, y) for y in (-58, -44, -30)], darker(stone), 4)]
    return [body, rect(-42, -14, 84, 14, shade(stone), 4), scallop(-26, -12, 14, 7, 6, "#5c9473", line=0)]


def books():
    return [[rect(x - 38, -18 * (n + 1), 76, 18, shade(BINDINGS[n]), 4, line=3),
             rect(x - 24, -18 * n - 13, 59, 8, PARCHMENT, line=0)] for n, x in enumerate((0, 7, -5, 4))]


def flying_book(colour):
    return [glow(0, -8, 56, LAMPLIGHT, 0.45), mirrored(0, path("M0 8L38 -4L36 -12L0 0Z", colour, line=3),
            path("M0 2Q16 -12 35 -10L28 -32Q10 -32 0 -16Z", PARCHMENT, line=3))]


def bookcase(shelves, first=0):
    height = shelves * 66
    shapes = [rect(-86, -height - 14, 172, height + 14, shade("#7a4a34")),
              rect(-74, -height, 148, height - 8, "#3a2330", line=0)]
    for shelf in range(shelves):
        floor = -12 - shelf * 66
        for slot in range(7):
            key = first + shelf * 11 + slot * 3 + slot * slot
            tall = 36 + key % 4 * 5
            if key % 11:
                shapes.append(rect(-71 + slot * 20.5, floor - tall, 18, tall, BINDINGS[key % 7], 2, line=0))
        shapes += [stroke(f"M-68 {floor - 26}H68", GOLD, 3, 0.3), rect(-76, floor, 152, 9, "#9a6240", line=0)]
    return [shapes, rect(-94, -height - 26, 188, 18, shade("#9a6240"), 4)]


def gear(radius, colour=BRASS):
    """Centred on its origin."""
    teeth = 6 + radius // 14
    corners = [polar(0, 0, reach, (tooth + share) * 360 / teeth) for tooth in range(teeth)
               for share, reach in ((0, radius - 16), (0.12, radius), (0.42, radius), (0.54, radius - 16))]
    spokes = [(*polar(0, 0, radius * 0.58, turn), *polar(0, 0, radius * 0.58, turn + 180)) for turn in (0, 60, 120)]
    return [polygon(corners, shade(colour, 0.3)), circle(0, 0, radius * 0.6, darker(colour, 0.6), line=3),
            lines(spokes, colour, radius / 7), circle(0, 0, radius * 0.2, shade(lighter(colour)), line=3)]


def clock(radius):
    """Centred on its origin."""
    ticks = [(*polar(0, 0, radius * 0.66, turn), *polar(0, 0, radius * 0.78, turn)) for turn in range(0, 360, 30)]
    return [circle(0, 0, radius, shade(BRASS)), circle(0, 0, radius * 0.86, linear("#fffbe8", "#ffd98a"), line=3),
            lines(ticks, IRON, radius / 20),
            lines([(0, 0, *polar(0, 0, radius * 0.42, 305)), (0, 0, *polar(0, 0, radius * 0.6, 55))], IRON,
                  radius / 13),
            circle(0, 0, radius / 11, RED, line=0)]


def boiler(colour="#c9764a"):
    return [tube("M30 -110H74V-200M-30 -50H-72V0", BRASS, 16, 4), arch(0, 0, 104, 170, rounded(colour)),
            [rect(-56, y, 112, 12, shade(BRASS), 4, line=3) for y in (-76, -12)], put(clock(50), 0, -116, 0.5),
            rect(-26, -54, 52, 32, linear(YELLOW, ORANGE), 6, line=4),
            lines([(x, -52, x, -24) for x in (-9, 9)], IRON, 4),
            scallop(80, -228, 22, 15, 7, WHITE, line=0, opacity=0.6)]


def boat(sail=PARCHMENT):
    return [tube("M0 -30V-190", WOOD, 6, 3), path("M8 -180Q76 -130 78 -58H8Z", shade(sail, 0.1), line=4),
            path("M-8 -160Q-34 -100 -66 -58H-8Z", shade(RED), line=4),
            path("M-96 -46H100Q82 0 52 0H-56Q-84 -4 -96 -46Z", shade(WOOD)), stroke("M-84 -32H88", PARCHMENT, 5)]


def parasol(colour):
    return [shadow(70), tube("M0 0V-150", PARCHMENT, 5, 3),
            path("M-88 -124Q-60 -186 0 -186Q60 -186 88 -124Q58 -136 30 -122Q0 -136 -30 -122Q-58 -136 -88 -124Z",
                 shade(colour)), path("M0 -182Q-26 -164 -28 -126Q0 -139 28 -126Q26 -164 0 -182Z", PARCHMENT, line=0),
            rect(-44, -52, 88, 11, shade(WOOD), 4, line=3), put(potion(TEAL), 24, -53, 0.8)]


def urn(colour="#cf7a48"):
    return [mirrored(0, tube("M16 -74Q44 -76 30 -50", colour, 4, 3)),
            path("M-16 0C-48 -36 -34 -58 -13 -68L-20 -86H20L13 -68C34 -58 48 -36 16 0Z", rounded(colour), line=4),
            stroke("M-28 -40L-17 -32L-6 -42L6 -32L17 -42L28 -34", TEAL, 4)]
