"""Small creatures of ruins and halls, drawn about x = 150 on ground at y = 300."""

from monsters.anatomy import BONE, MAW, TONGUE, ball, bat_wing, blush, flame, form, gem, grin, leaf, limb, paw, teeth
from monsters.eyes import burning, cross, eyes, fierce, staring, sweet
from monsters.figure import Figure, Piece, feet
from svg import (GOLD, INK, ORANGE, RED, STEEL, VIOLET, WOOD, YELLOW, circle, darker, ellipse, glow, lighter, path,
                 rect, shade, shine, stroke, tube)


def ghost(sheet, look, iris, topper, carried):
    return Figure("cast", "flying", [
        Piece("arm_far", (206, 170), carried, limb(sheet, (200, 172, 15), (232, 172, 12), (252, 160, 8)), sway=7,
              swing=(-24, 44)),
        Piece("body", (150, 170), form("M156 62C210 62 228 110 222 160C218 210 204 244 180 258Q168 240 152 262Q132 244 "
                                       "112 262C80 264 44 246 32 212C62 228 84 214 84 170C82 110 100 62 156 62Z",
                                       sheet),
              shine(122, 90, 18, 7, -38, 0.8), grin(176, 156, 18, look is not sweet), blush((124, 158), (210, 154))),
        eyes(look, iris, 1.2, (146, 130), (196, 128)),
        Piece("topper", (154, 72), topper, sway=5, beats=2, swing=(10, -14)),
        Piece("arm", (112, 180), limb(sheet, (112, 180, 11), (130, 198, 12), (146, 204, 7), line=4), sway=-9,
              swing=(-20, 50))])


def cold_lantern():
    return [stroke("M252 162L254 186"), rect(236, 196, 36, 42, shade("#5a5690"), 7), stroke("M254 198L254 236", INK, 3),
            path("M230 198L254 178L278 198Z", shade("#8a7aa8")), rect(232, 236, 44, 9, "#8a7aa8", 3, line=4)]


def wax():
    return [glow(154, 32, 52, ORANGE, 0.6), stroke("M154 66L154 46"), flame(154, 50, 60),
            form("M102 88C112 52 200 50 212 88C214 108 198 108 196 92Q186 84 180 98Q170 108 164 90Q140 80 132 100"
                 "C130 124 110 122 114 100Q102 104 102 88Z", "#fffaf0", line=4)]


def imp(skin, cloth, weapon, hood):
    face = [form("M96 150C84 100 96 62 62 44C150 30 228 70 226 146C224 208 104 212 96 150Z", cloth),
            ellipse(172, 146, 46, 42, INK), teeth((156, 166), (198, 164), 4, 9)] if hood else [
        leaf(112, 148, 58, skin, -70), leaf(208, 142, 46, skin, 62), ball(162, 140, 60, 54, skin),
        shine(134, 104, 13, 5), grin(178, 160, 22)]
    return Figure("swing", "walking", [
        Piece("wing", (126, 212), bat_wing(126, 212, 78, darker(skin), cloth, -8), sway=16, beats=3),
        Piece("tail", (126, 256), tube("M128 256C90 280 60 272 56 244", skin, 6, 4),
              path("M42 248L54 216L72 244Z", shade(skin), line=4), sway=12),
        feet((130, 300), (176, 300), lambda x, y: [tube(f"M{x + 2} 262L{x - 2} 286", skin, 13),
                                                   paw(x + 2, y, 19, darker(cloth))]),
        Piece("arm_far", (180, 212), weapon, tube("M180 212L226 222", skin, 12), ball(234, 222, 13, 13, skin), sway=5,
              swing=(44, -74)),
        Piece("body", (152, 270), ball(152, 228, 38, 42, skin),
              form("M114 238Q152 252 190 238L194 270L174 262L156 278L136 262L112 272Z", cloth), gem(160, 248, 7, GOLD),
              tube("M128 210L108 226L120 238", skin, 11)),
        Piece("head", (156, 192), limb(BONE, (194, 100, 11), (210, 76, 8), (204, 48, 0)), face,
              limb(BONE, (136, 98, 12), (120, 74, 9), (128, 44, 0)), sway=4, swing=(10, -10)),
        eyes(burning if hood else cross, "#ff7ae0" if hood else GOLD, 1.05, (152, 138), (196, 136), on="head")])


def mimic(wood, metal, gaze, hoard):
    return Figure("bite", "squishy", [
        feet((96, 300), (204, 300), lambda x, y: paw(x, y, 24, metal, BONE)),
        Piece("palate", (70, 200), path("M66 190L226 140Q222 200 206 236L80 214Z", MAW), on="lid"),
        Piece("throat", (70, 200), path("M66 206L76 168L222 140Q206 176 226 206Z", MAW), hoard),
        Piece("body", (150, 290), teeth((84, 204), (234, 204), 6, -23), form("M60 204L240 204L232 284L68 284Z", wood),
              stroke("M70 234L232 234M72 260L230 260", darker(wood, 0.45), 3),
              [rect(x, 204, 22, 82, shade(metal), 4) for x in (60, 216)], rect(54, 198, 192, 16, shade(metal), 6),
              [circle(x, y, 3, INK, line=0) for x in (71, 227) for y in (232, 268)],
              form("M112 222L146 222L146 250L129 264L112 250Z", metal, line=4), stroke("M129 234L129 248", INK, 7)),
        Piece("tongue", (170, 196), limb(TONGUE, (160, 190, 10), (206, 190, 15), (238, 216, 17), (242, 250, 12)),
              stroke("M196 190Q236 200 241 240", darker(TONGUE), 3), sway=7, beats=2, swing=(-10, 50)),
        Piece("lid", (62, 196), teeth((92, 178), (238, 142), 6, 25),
              form("M58 184C30 104 90 84 130 76C180 62 226 66 240 138Z", wood),
              stroke("M70 124Q130 92 212 92", darker(wood, 0.45), 3),
              limb(metal, (66, 176, 10), (60, 132, 10), (82, 96, 9)),
              limb(metal, (230, 136, 9), (218, 100, 9), (198, 76, 8)),
              limb(metal, (58, 186, 8), (150, 164, 8), (242, 140, 8)), sway=5, beats=2, swing=(26, -17)),
        gaze])


def figures():
    fork = [tube("M228 286L242 130", WOOD, 6, 4),
            tube("M220 100Q218 136 242 136Q266 138 268 104M242 136L246 90", GOLD, 6, 4),
            [path(f"M{x - 9} {y}L{x + 1} {y - 22}L{x + 9} {y}Z", GOLD, line=4)
             for x, y in ((220, 104), (246, 92), (268, 108))]]
    scythe = [tube("M228 286L246 92", "#6a5a8e", 6, 4),
              form("M240 88C280 72 320 104 322 154C302 124 274 114 240 118Z", STEEL),
              gem(244, 102, 9, VIOLET)]
    coins = [circle(x, y, 13, shade(GOLD, 0.4), line=3) for x, y in ((108, 194), (130, 186), (152, 192))]
    bow = [leaf(132, 72, 40, VIOLET, -76, 46), leaf(132, 72, 40, VIOLET, 36, 46), ball(132, 72, 9, 9, lighter(VIOLET))]
    return {
        "boolet": ghost("#e9e4ff", sweet, VIOLET, bow, cold_lantern()),
        "candle_wraith": ghost("#ffdca6", cross, RED, wax(), [glow(258, 128, 44, ORANGE), flame(258, 146, 52)]),
        "scorch_imp": imp("#f0503f", "#55305e", fork, False),
        "shade_imp": imp("#8f7ad0", "#4b3592", scythe, True),
        "gilded_mimic": mimic(WOOD, GOLD, eyes(fierce, YELLOW, 1.15, (132, 126), (186, 114), on="lid"), coins),
        "void_mimic": mimic("#43356e", "#b9a6ea", eyes(staring, "#e04ad0", 1.85, (152, 116), on="lid"),
                            glow(150, 186, 44, "#e04ad0")),
    }
