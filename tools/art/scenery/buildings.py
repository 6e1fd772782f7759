"""The town's houses and the landmarks of the other places."""

from svg import (BLUE, GOLD, INK, ORANGE, PARCHMENT, PINK, RED, TEAL, WHITE, WOOD, circle, darker, ellipse, glow, group,
                 lighter, linear, mirrored, path, polygon, rect, shade, stroke, tube)

from .brushes import LAMPLIGHT, arch, lines, masonry, put, rounded, scallop, shadow
from .furniture import IRON, STONE, awning, clock, lantern, paper_lantern, pennon
from .nature import BARK, LEAF, blossom, crown, rock

PLASTER = "#fbeacb"
TIMBER = "#8a5636"
PANE = linear("#fff6c9", "#ffc65a")


def window(x, y, shutters=None, planted=False):
    """Centred on (x, y)."""
    return group(shutters and mirrored(0, rect(19, -23, 14, 46, shade(shutters), 3, line=3)),
                 arch(0, 23, 38, 50, PANE, line=4), lines([(0, -24, 0, 21), (-17, 0, 17, 0)], TIMBER),
                 planted and [scallop(0, 21, 25, 8, 9, LEAF, line=2.5),
                              [blossom(dx, 17, 5, tint) for dx, tint in ((-15, PINK), (0, WHITE), (15, RED))]],
                 rect(-26, 23, 52, 10, shade(WOOD), 3, line=3), x=x, y=y)


def porthole(x, y, radius):
    return [circle(x, y, radius, PANE, line=4),
            lines([(x - radius + 3, y, x + radius - 3, y), (x, y - radius + 3, x, y + radius - 3)], TIMBER)]


def door(x, colour=WOOD):
    return group(arch(0, 0, 74, 108, shade(STONE), line=4), arch(0, 0, 54, 96, shade(colour), line=4),
                 lines([(-9, -88, -9, -6), (9, -88, 9, -6)], darker(colour), 2), circle(17, -42, 4, GOLD, line=2),
                 rect(-42, -7, 84, 10, shade(STONE), 4, line=3), x=x)


def roof(eaves, half, ridge_half, height, colour):
    """A tiled roof seen from its long side."""
    top = eaves - height
    shapes = [path(f"M{-half} {eaves}Q{-ridge_half - 10} {eaves - height / 2} {-ridge_half} {top}H{ridge_half}"
                   f"Q{ridge_half + 10} {eaves - height / 2} {half} {eaves}Z", shade(colour))]
    for course in (1, 2, 3):
        y, reach = top + height * course / 4 - 4, ridge_half + (half - ridge_half) * (course / 4) ** 1.7 - 6
        count = round(reach / 14)
        step = 2 * reach / count
        tiles = "".join(f"Q{-reach + (n + 0.5) * step} {y + 16} {-reach + (n + 1) * step} {y}" for n in range(count))
        shapes.append(stroke(f"M{-reach} {y}{tiles}", darker(colour, 0.28), 2.5))
    return [shapes, rect(-ridge_half - 8, top - 7, 2 * ridge_half + 16, 13, lighter(colour, 0.2), 6, line=4),
            rect(-half - 3, eaves - 5, 2 * half + 6, 11, darker(colour, 0.2), 5, line=4)]


def cone(eaves, half, height, colour):
    top = eaves - height
    return [path(f"M{-half} {eaves}Q{-half / 3} {eaves - height / 2.5} 0 {top}"
                 f"Q{half / 3} {eaves - height / 2.5} {half} {eaves}Q0 {eaves + 18} {-half} {eaves}Z", rounded(colour)),
            circle(0, top, 7, GOLD, line=3)]


def storey(half, bottom, height, plaster=PLASTER):
    """A half-timbered wall."""
    top = bottom - height
    beams = [(half - 7, top + 4, half - 7, bottom - 4), (half - 9, top + 38, half - 40, top + 6)]
    return [rect(-half, top, 2 * half, height, linear(darker(plaster, 0.22), plaster, plaster, plaster)),
            mirrored(0, lines(beams, TIMBER, 8)), rect(-half - 4, bottom - 9, 2 * half + 8, 12, TIMBER, 3, line=3)]


def stone_storey(half, height, colour=STONE):
    return [rect(-half, -height, 2 * half, height, linear(darker(colour, 0.2), lighter(colour, 0.2), colour)),
            masonry(-half, -height, 2 * half, height, colour, 22)]


def chimney(x, top):
    return [rect(x - 16, top, 32, 90, rounded("#c9765a"), line=4), rect(x - 21, top - 8, 42, 14, STONE, 3, line=4)]


def cottage(colour, plaster=PLASTER):
    return [shadow(135), chimney(56, -268), storey(112, 0, 142, plaster), door(-46, darker(colour, 0.15)),
            window(50, -72, colour, True), roof(-140, 136, 84, 100, colour),
            polygon([(-62, -160), (-62, -196), (-32, -222), (-2, -196), (-2, -160)], plaster, line=4),
            porthole(-32, -184, 14), tube("M-70 -190L-32 -224L6 -190", darker(colour, 0.2), 6, 3)]


def gabled_house(colour, plaster=PLASTER):
    gable = "M-128 -226Q-50 -280 0 -366Q50 -280 128 -226"
    return [shadow(120), chimney(-66, -346), stone_storey(96, 126), door(38), window(-48, -66),
            storey(110, -124, 112, plaster), window(-46, -186, colour, True), window(46, -186, colour, True),
            path("M-110 -236Q-44 -284 0 -356Q44 -284 110 -236Z", shade(plaster, 0.1)),
            lines([(-96, -238, 96, -238), (0, -340, 0, -300)], TIMBER, 8), porthole(0, -278, 19),
            tube(gable, colour, 24), group(stroke(gable, lighter(colour), 5), y=-7)]


def shop(colour, emblem, ware, plaster=PLASTER):
    """A shop with its wares in the window and its emblem on a board."""
    return [shadow(160), stone_storey(136, 140, "#dcc3a5"), door(84, colour),
            rect(-116, -104, 146, 74, PANE, 5, line=4),
            [put(ware(tint), x, -34) for x, tint in ((-88, RED), (-43, TEAL), (2, ORANGE))],
            rect(-122, -34, 158, 11, shade(WOOD), 3, line=3), storey(142, -138, 104, plaster),
            group(awning(92, -146, colour), x=-43), window(-84, -194), window(84, -194),
            roof(-240, 164, 112, 92, colour), circle(0, -198, 37, shade(WOOD), line=4),
            circle(0, -198, 29, PARCHMENT, line=2), put(emblem, 0, -178)]


def inn(colour):
    return [shadow(200), chimney(104, -384), stone_storey(172, 130), door(0, RED), storey(184, -128, 116),
            [window(x, -68, colour) for x in (-108, 108)], [window(x, -190, None, True) for x in (-112, -38, 38, 112)],
            roof(-242, 208, 146, 112, colour), [put(lantern(), x, -62, 0.5) for x in (-54, 54)],
            [[arch(x, -262, 58, 66, PLASTER, line=4), porthole(x, -292, 17)] for x in (-76, 76)]]


def clock_tower(colour):
    return [shadow(90), stone_storey(70, 250), door(0), window(0, -176), storey(80, -248, 122),
            put(clock(46), 0, -310), cone(-370, 100, 124, colour)]


def sails():
    """A windmill's sails, centred on their hub."""
    sail = [rect(4, -132, 36, 102, PARCHMENT, 2, line=3), lines([(6, y, 38, y) for y in (-106, -81, -56)], WOOD, 2),
            tube("M0 0V-136", WOOD, 5, 3)]
    return [[group(sail, rotate=turn) for turn in (0, 90, 180, 270)], circle(0, 0, 11, shade(GOLD), line=4)]


MILL_HUB = 232


def mill():
    return [path("M-78 0L-50 -216H50L78 0Z", rounded(PLASTER)), masonry(-54, -130, 108, 120, "#dcc3a5", 22),
            put(door(0), 0, 0, 0.8), porthole(0, -136, 15), path("M-62 -212C-56 -300 56 -300 62 -212Z", shade(RED))]


def windmill():
    return [mill(), put(sails(), 0, -MILL_HUB, rotate=28)]


def great_tower(colour, lit=False):
    """The tower of the story, 800 high."""
    shapes, foot = [], 0
    for half, height in ((112, 190), (92, 160), (74, 140), (58, 120)):
        top = foot - height
        shapes += [polygon([(-half, foot), (8 - half, top), (half - 8, top), (half, foot)], rounded(colour)),
                   masonry(10 - half, top + 12, 2 * half - 20, height - 12, colour, 20),
                   [arch(x * half, foot - height * 0.3, half * 0.24, height * 0.34,
                         PANE if lit else darker(colour, 0.6), line=3) for x in (-0.5, 0, 0.5)]]
        shapes.append([[rect(x * half / 2.3 - 9, top - 20, 18, 18, lighter(colour, 0.15), 2, line=3)
                        for x in range(-2, 3)],
                       rect(-half - 4, top - 6, 2 * half + 8, 17, shade(lighter(colour, 0.1)), 4, line=4)])
        foot = top
    beacon = [lit and glow(0, -660, 190, LAMPLIGHT, 0.85),
              polygon([(-44, -706), (44, -706), (34, -618), (-34, -618)], PANE if lit else darker(colour, 0.55)),
              lines([(-15, -702, -12, -622), (15, -702, 12, -622)], darker(colour, 0.2), 5),
              cone(-706, 64, 90, darker(colour, 0.25))]
    return [beacon, shapes]


def battlement(half, height, colour):
    merlons = range(13 - half, half, (2 * half - 26) // (half // 22))
    return [[rect(x - 13, -height - 22, 26, 28, shade(colour), 3, line=4) for x in merlons],
            stone_storey(half, height, colour)]


def turret(height, stone, colour):
    return [rect(-46, -height, 92, height, rounded(stone)), masonry(-44, -height, 88, height, stone, 22),
            arch(0, 76 - height, 24, 44, PANE, line=4), rect(-54, -height - 6, 108, 22, shade(stone), 4),
            cone(-height - 6, 64, 112, colour)]


def gateway(colour):
    return [arch(0, 0, 124, 146, shade(lighter(colour, 0.25))), arch(0, 0, 96, 130, shade(TIMBER), line=4),
            lines([(0, -126, 0, -2), (-45, -84, 45, -84), (-45, -34, 45, -34)], IRON, 5),
            mirrored(0, circle(13, -58, 6, None, line=3, ink=GOLD))]


def keep(stone, colour):
    return [shadow(260), put(turret(130, stone, colour), 0, -240, 1.05), put(battlement(104, 110, stone), 0, -160),
            [window(x, -226) for x in (-52, 52)], battlement(190, 160, stone), gateway(stone),
            mirrored(0, put(pennon(colour), 106, -146, 0.9), put(turret(236, stone, colour), 200, 0))]


def ice_fort():
    ice = "#bfe3fa"
    shard = polygon([(-34, 0), (-40, -210), (0, -300), (40, -210), (34, 0)], rounded("#8fd0f7"))
    facet = [shard, polygon([(0, -292), (-34, -208), (-28, -4), (-8, -4)], WHITE, line=0, opacity=0.4)]
    icicles = "".join(f"L{x + 10} {-118 + x % 3 * 8}L{x + 20} -142" for x in range(-190, 190, 20))
    return [shadow(260), mirrored(0, put(facet, 84, -110, 0.85, rotate=8)), put(facet, 0, -110, 1.25),
            porthole(0, -300, 22), stone_storey(190, 150, ice),
            path(f"M190 -142Q196 -172 150 -168Q0 -180 -150 -168Q-196 -172 -190 -142{icicles}Z", WHITE, line=4),
            gateway(ice), mirrored(0, put(facet, 204, 0), put(facet, 250, 0, 0.5, rotate=14),
                                   put(pennon(BLUE), 112, -112, 0.8))]


def bastion():
    stone = "#6b5468"
    horn = path("M-16 0Q-26 -56 22 -96Q4 -48 20 0Z", shade(PARCHMENT), line=4)
    bulwark = [put(horn, 30, -226), put(horn, -30, -226, flip=True), battlement(56, 220, stone),
               arch(0, -130, 26, 56, linear(GOLD, RED), line=4)]
    return [shadow(260), glow(0, -330, 130, ORANGE, 0.6), mirrored(0, put(horn, 78, -290, 1.3)),
            put(battlement(100, 150, stone), 0, -150),
            mirrored(0, polygon([(18, -232), (66, -262), (58, -222)], linear(GOLD, RED), line=4)),
            battlement(180, 156, stone), arch(0, 0, 130, 150, shade(darker(stone))),
            arch(0, 0, 100, 132, linear(RED, GOLD), line=4),
            lines([(x, -116, x, -30) for x in (-30, -10, 10, 30)] + [(-46, y, 46, y) for y in (-88, -56)], INK, 6),
            mirrored(0, put(bulwark, 196, 0), put(pennon(RED), 102, -142, 0.85))]


def dome(colour):
    return [stroke("M0 -130V-164", GOLD, 5), circle(0, -150, 7, GOLD, line=3),
            path("M-58 0C-104 -62 -26 -92 0 -136C26 -92 104 -62 58 0Z", rounded(colour)),
            stroke("M-24 -6C-48 -56 -14 -86 0 -124C14 -86 48 -56 24 -6", lighter(colour, 0.4), 3),
            rect(-64, -6, 128, 14, shade(GOLD), 5, line=4)]


def palace():
    sand = "#f6dcaa"
    minaret = [rect(-26, -260, 52, 260, rounded(sand)), arch(0, -200, 18, 38, IRON, line=3),
               rect(-38, -184, 76, 16, shade(TEAL), 5, line=4), put(dome(GOLD), 0, -262, 0.55)]
    return [shadow(250), rect(-86, -230, 172, 80, rounded(sand)), put(dome(TEAL), 0, -232, 1.4),
            [arch(x, -176, 22, 38, PANE, line=3) for x in (-50, 0, 50)], mirrored(0, put(dome(TEAL), 134, -166, 0.6)),
            stone_storey(186, 160, sand), rect(-192, -168, 384, 18, shade(TEAL), 4, line=4),
            arch(0, 0, 118, 142, shade(TEAL)), arch(0, 0, 88, 124, linear("#5a2f52", "#b8584a"), line=4),
            mirrored(0, arch(120, -40, 44, 80, PANE, line=4), put(minaret, 212, 0))]


def pyramid(colour):
    return [polygon([(-220, 0), (0, -230), (220, 0)], shade(colour, 0.12)),
            lines([(-220 + y * 0.96, -y, 220 - y * 0.96, -y) for y in range(30, 200, 30)], darker(colour, 0.15), 2.5),
            polygon([(-38, -190), (0, -230), (38, -190)], lighter(GOLD), line=0),
            polygon([(0, -230), (220, 0), (70, 0)], "#7a3a4a", line=0, opacity=0.28)]


def swept_roof(eaves, half, colour):
    return [path(f"M{-half} {eaves - 22}Q{-half * 0.6} {eaves - 16} {-half * 0.42} {eaves - 62}H{half * 0.42}"
                 f"Q{half * 0.6} {eaves - 16} {half} {eaves - 22}Q{half * 0.92} {eaves + 2} {half * 0.7} {eaves + 2}"
                 f"H{-half * 0.7}Q{-half * 0.92} {eaves + 2} {-half} {eaves - 22}Z", shade(colour)),
            lines([(half * n * 0.1, eaves - 54, half * n * 0.17, eaves - 6) for n in range(-3, 4)], darker(colour),
                  2.5),
            tube(f"M{-half * 0.44} {eaves - 62}H{half * 0.44}", GOLD, 5, 3)]


def pagoda(floors, half=110, colour="#4f6a9e"):
    shapes = []
    for floor in range(floors):
        reach, foot = half * (1 - floor * 0.2), -floor * 128
        shapes += [rect(-reach, foot - 84, 2 * reach, 84, linear("#d9b99a", PARCHMENT, PARCHMENT)),
                   rect(-reach * 0.5, foot - 66, reach, 60, PANE, line=3),
                   lines([(reach * n / 6, foot - 64, reach * n / 6, foot - 8) for n in range(-2, 3)]
                         + [(-reach / 2, foot - 38, reach / 2, foot - 38)], TIMBER, 2.5),
                   mirrored(0, rect(reach - 14, foot - 84, 14, 84, RED, line=3)),
                   swept_roof(foot - 76, reach * 1.5, colour)]
    return shapes


def teahouse():
    return [shadow(220), put(pagoda(2, 130), 0, -22, 1.15), rect(-186, -26, 372, 26, shade(WOOD), 4),
            rect(-54, -14, 108, 16, shade(STONE), 4, line=4), mirrored(0, put(paper_lantern(), 186, -112))]


def garden_gate():
    return [mirrored(0, rect(62, -190, 22, 190, rounded(RED)), rect(57, -24, 32, 24, IRON, 3, line=4)),
            rect(-104, -160, 208, 18, shade(RED), 3), swept_roof(-186, 140, "#4f6a9e"),
            put(paper_lantern(GOLD), 0, -142, 0.7)]


def chapel(stone="#7d78a3"):
    return [put(turret(240, stone, IRON), 84, 0, 0.9),
            polygon([(-110, 0), (-110, -140), (-24, -240), (62, -140), (62, 0)], shade(stone)),
            masonry(-106, -136, 164, 130, stone), tube("M-122 -132L-24 -246L74 -132", IRON, 14),
            porthole(-24, -160, 24), arch(-24, 0, 62, 100, darker(stone, 0.6))]


def stilt_hut():
    return [tube("M-56 0V-90M56 0V-90M-56 -20L56 -70", "#5d4a44", 9, 4), rect(-70, -176, 140, 92, shade("#8a6a4c")),
            lines([(x, -170, x, -90) for x in range(-50, 60, 20)], "#5d4a44", 2), porthole(24, -128, 17),
            arch(-32, -88, 36, 64, IRON, line=3), rect(-88, -92, 176, 12, WOOD, 3, line=4),
            path("M-98 -160Q-40 -200 -4 -268Q40 -200 98 -160L66 -166L48 -154L22 -166L-6 -154L-34 -166L-62 -154Z",
                 shade("#a89a58"))]


def treehouse():
    return [shadow(170), crown(-130, -340, 100, 70, "#d9722e"), crown(130, -350, 100, 72, "#d9722e"),
            crown(0, -410, 140, 80, "#f0983a"),
            path("M-120 0Q-56 -30 -58 -170L-140 -290L-104 -300L0 -220L104 -304L140 -290L58 -170Q56 -30 124 0Z",
                 rounded(BARK)), put(door(0, TEAL), 0, 0, 0.85),
            path("M-92 -300C-104 -200 -60 -176 0 -176C60 -176 104 -200 92 -300Z", rounded("#e6b36a")),
            window(-38, -246), window(38, -246), tube("M0 -370Q2 -396 20 -402", BARK, 10, 4),
            path("M-112 -292C-110 -402 110 -402 112 -292Q0 -272 -112 -292Z", shade(TIMBER)),
            lines([(x - 18, -298, x + 12, -340) for x in range(-66, 80, 28)], darker(TIMBER), 3),
            rect(-136, -184, 272, 16, shade(WOOD), 5), tube("M98 -170L112 0M132 -170L146 0", WOOD, 4, 3),
            [tube(f"M{99 + n * 2.4} {-148 + n * 29}H{133 + n * 2.4}", WOOD, 3, 2) for n in range(5)],
            put(lantern(), -116, -106, 0.65)]


def lighthouse():
    def edge(y):
        return 74 + y * 0.1
    stripes = [polygon([(-edge(y), y), (-edge(y - 56), y - 56), (edge(y - 56), y - 56), (edge(y), y)], rounded(RED),
                       line=3)
               for y in (-110, -222)]
    return [shadow(190), put(cottage(BLUE), 116, 0, 0.68),
            polygon([(-74, 0), (-42, -320), (42, -320), (74, 0)], rounded("#f2eef4")), stripes,
            put(door(0, BLUE), 0, 0, 0.8),
            porthole(0, -194, 14), glow(0, -362, 130, LAMPLIGHT, 0.8), rect(-34, -392, 68, 68, PANE),
            lines([(x, -390, x, -326) for x in (-12, 12)], IRON), rect(-62, -330, 124, 15, shade(IRON), 4),
            cone(-392, 52, 58, RED), put(rock(), -104, 4, 0.9, flip=True)]


def toadstool_house():
    spots = ((-124, -238, 26), (-50, -300, 34), (52, -252, 28), (128, -236, 18), (44, -326, 16))
    return [shadow(160), chimney(96, -364), path("M-112 0Q-128 -90 -84 -200H84Q128 -90 112 0Z", rounded(PLASTER)),
            door(-30, TEAL), window(58, -84, RED, True), ellipse(0, -192, 168, 26, "#c99a8a"),
            path("M-196 -206C-176 -402 176 -402 196 -206Q190 -180 150 -190Q0 -220 -150 -190Q-190 -180 -196 -206Z",
                 shade(RED, 0.3)), [ellipse(x, y, size, size * 0.7, PARCHMENT, line=0) for x, y, size in spots],
            porthole(-26, -240, 20), put(lantern(), -150, -112, 0.75)]
