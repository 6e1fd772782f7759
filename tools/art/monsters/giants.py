"""Bosses of wood and stone, drawn about x = 220 on ground at y = 440."""

from monsters.anatomy import BONE, MAW, ball, crystal, flame, fluff, form, gem, leaf, limb, patch, shag, spots, teeth
from monsters.eyes import burning, eyes
from monsters.figure import Figure, Piece, feet
from svg import (GOLD, GREEN, ORANGE, RED, TEAL, VIOLET, YELLOW, circle, darker, glow, group, lighter, path, polygon,
                 shade, shine, stroke)


def treant(bark, light, top, beard, sprig):
    def arm(side):
        shapes = [[limb(bark, (118, 40, 11), (x - 4, y - 26, 8), (x, y, 0))
                   for x, y in ((112, 106), (146, 100), (170, 66))],
                  limb(bark, (0, 0, 26), (54, -16, 19), (100, 8, 18), (122, 44, 20)),
                  stroke("M24-8Q62-24 96 10", darker(bark, 0.45), 3.5), sprig(66, -28)]
        return group(shapes, x=220 + side * 58, y=256, scale=(side * 0.92, 1))

    return Figure("swing", "walking", [
        Piece("arm_far", (278, 256), arm(1), sway=5, swing=(72, -22)),
        Piece("roots", (220, 440),
              [limb(darker(bark, 0.15), (x, 392, 24), (x + reach * 0.5, 420, 17), (x + reach, 436, 0))
               for x, reach in ((170, -92), (272, 92))], on="root"),
        Piece("arm", (162, 256), arm(-1), sway=-5, swing=(-44, 30)),
        Piece("body", (220, 436),
              form("M144 150L296 150C284 230 292 300 294 350Q298 400 326 438Q286 440 264 416Q246 448 216 438"
                   "Q196 432 190 414"
                   "Q160 444 116 438Q146 400 148 350C150 290 158 220 144 150Z", bark),
              stroke("M168 200Q176 250 166 300M166 340Q170 380 152 412M276 350Q276 386 290 410M214 392L218 420",
                     darker(bark, 0.45), 4), beard,
              path("M190 312L208 298L222 314L240 296L254 312L276 298C280 350 252 352 248 338L232 354L216 338"
                   "C204 356 186 "
                   "342 190 312Z", MAW), glow(234, 326, 30, light),
              [path(f"M{x - 28} 228Q{x} 214 {x + 24} 232C{x + 28} 280 {x - 34} 282 {x - 28} 228Z", darker(bark, 0.75),
                    line=0)
               for x in (206, 264)], limb(lighter(bark, 0.15), (238, 266, 11), (262, 276, 9), (286, 268, 3), line=4),
              limb(darker(bark), (172, 218, 6), (200, 226, 9), (230, 240, 4), line=4),
              limb(darker(bark), (298, 216, 6), (272, 226, 9), (246, 240, 4), line=4)),
        eyes(burning, light, 1.25, (207, 249), (264, 249)),
        Piece("top", (220, 190), top, sway=2, swing=(6, -8))], face="body")


def oak_top():
    return [fluff(122, 140, 66, 46, "#3a9a58"), fluff(320, 138, 64, 46, "#3a9a58"),
            fluff(220, 82, 96, 56, "#4cb85e", 11),
            fluff(166, 152, 58, 36, "#62cc62"), fluff(274, 152, 60, 36, "#62cc62"),
            fluff(222, 116, 46, 28, "#86dd6c", 7),
            [[glow(x, y, 28, YELLOW), ball(x, y, 12, 13, GOLD, line=4), shine(x - 3, y - 4, 4, 2)]
             for x, y in ((104, 138), (176, 70), (282, 84), (336, 146), (220, 166))]]


def dead_top(bark):
    boughs = [((170, 170, 24), (132, 116, 16), (84, 96, 10), (64, 44, 0)), ((132, 116, 11), (140, 72, 8), (120, 34, 0)),
              ((270, 170, 24), (308, 118, 16), (352, 102, 10), (378, 50, 0)),
              ((308, 118, 11), (298, 76, 8), (318, 36, 0)),
              ((220, 160, 26), (212, 96, 16), (232, 54, 9), (220, 14, 0))]
    return [[limb(bark, *bough) for bough in reversed(boughs)], fluff(220, 168, 84, 22, "#6e8f5a", 11),
            [leaf(x, y, size, "#6e8f5a", 180, 22) for x, y, size in ((90, 102, 62), (108, 108, 44), (348, 108, 60))],
            toadstool(172, 156, 1.3), toadstool(264, 152, 1), toadstool(214, 110, 0.8)]


def toadstool(x, y, size=0.9):
    return group(glow(0, -26, 42, VIOLET), path("M-7 4L-6-20L6-20L8 4Z", BONE, line=4),
                 form("M-27-16C-26-52 26-52 27-16Q0-10-27-16Z", "#c064f0", line=4),
                 spots(BONE, (-10, -28, 5), (11, -24, 4)), x=x, y=y, scale=size)


def boulder(x, y, rx, ry, colour):
    """A chiselled block with a lit upper face."""
    def placed(corners):
        return [(x + across * rx, y + down * ry) for across, down in corners]

    rim = placed(((-1, -0.45), (-0.55, -1), (0.5, -0.95), (1, -0.4), (0.92, 0.6), (0.45, 1), (-0.6, 0.95),
                  (-0.98, 0.5)))
    return [polygon(rim, shade(colour, 0.14), line=0),
            polygon(rim[:4] + placed(((0.45, -0.52), (-0.45, -0.5))), lighter(colour, 0.35), line=0),
            polygon([rim[0], *placed(((-0.62, -0.48), (-0.55, 0.5), (0.5, 0.66))), *rim[4:]], darker(colour, 0.26),
                    line=0),
            polygon(rim, None)]


def golem(rock, light, growth):
    def cracks(data):
        return [stroke(data, light, 13, 0.3), stroke(data, light, 6), stroke(data, lighter(light, 0.7), 2.5)]

    def arm(side, colour):
        knuckles = [boulder(x, 182, 18, 22, lighter(colour, 0.1)) for x in (54, 22, -10)]
        return group(group(boulder(18, 62, 30, 44, darker(colour, 0.15)), rotate=-14, about=(18, 62)),
                     growth(34, -8, 60, 52), growth(16, -26, 88, 20),
                     group(boulder(0, 0, 54, 46, colour), rotate=16), boulder(22, 132, 54, 52, colour), knuckles,
                     cracks("M-8 128L12 116L26 138L52 124"), spots(darker(colour, 0.2), (-14, 8, 7), (18, 20, 4)),
                     x=222 + side * 116, y=196, scale=(side, 1))

    chest = "M110 190L160 148L286 148L334 190L312 280L270 326L176 326L132 280Z"
    return Figure("swing", "walking", [
        Piece("arm_far", (338, 196), arm(1, darker(rock, 0.1)), sway=3, swing=(140, 44)),
        feet((176, 440), (268, 440), lambda x, y: [boulder(x, y - 66, 30, 38, darker(rock, 0.15)),
                                                   boulder(x + 4, y - 25, 42, 26, rock)]),
        Piece("body", (222, 370), boulder(222, 340, 62, 34, darker(rock, 0.1)), form(chest, rock),
              [group(boulder(x, 216, 50, 38, lighter(rock, 0.08)), rotate=turn, about=(x, 216))
               for x, turn in ((176, 12), (280, -12))],
              cracks("M230 264L184 276L160 262M230 264L274 280L296 262M230 264L216 304L230 322"),
              circle(230, 260, 32, darker(rock, 0.6)), gem(230, 260, 21, light)),
        Piece("core", (230, 260), glow(230, 260, 62, light, 0.6), pulse=0.2),
        Piece("head", (234, 186), growth(196, 108, 58, -32), growth(274, 106, 56, 32), growth(234, 100, 84, 0),
              boulder(236, 140, 62, 52, rock), path("M192 122L242 134L290 120L286 176L196 178Z", darker(rock, 0.8)),
              glow(242, 170, 30, light), teeth((198, 174), (286, 174), 4, -15, lighter(rock, 0.4)),
              boulder(240, 188, 58, 18, rock), sway=2, swing=(8, -10)),
        eyes(burning, light, 1.15, (218, 140), (267, 140), on="head"),
        Piece("arm", (106, 196), arm(-1, rock), sway=-3, swing=(-30, 40))])


def figures():
    blight = "#63506e"
    return {
        "old_oakheart": treant("#a06c3e", YELLOW, oak_top(), shag(232, 350, 44, 36, "#7cc45c"),
                               lambda x, y: [leaf(x, y, 46, GREEN, -24), leaf(x, y, 52, GREEN, 36)]),
        "blightwood": treant(blight, "#a6ff5c", dead_top(blight),
                             [patch("M206 346Q214 400 224 350Q236 380 246 348Z", "#a6e04a"), toadstool(160, 416)],
                             toadstool),
        "crystal_colossus": golem("#a9b4d8", lighter(TEAL), lambda x, y, size,
                                  turn: crystal(x, y, size, "#ffdf70", turn)),
        "forge_titan": golem("#7a5560", ORANGE, lambda x, y, size, turn: flame(x, y, size * 1.1, RED, turn)),
    }
