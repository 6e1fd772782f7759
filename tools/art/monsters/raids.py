"""The five raid bosses, drawn about x = 220 on ground at y = 440, and the town's training dummy."""

from monsters.anatomy import (BONE, MAW, ball, bat_wing, blush, breath, crown, fan, flame, fluff, form, gem, limb,
                              patch, paw, shag, spots, teeth)
from monsters.beasts import beast_head, snout
from monsters.eyes import cross, eyes, fierce, staring, sweet
from monsters.figure import Figure, Piece, feet, reflected
from svg import (GOLD, GREEN, INK, LEATHER, ORANGE, RED, STEEL, VIOLET, WHITE, WOOD, YELLOW, circle, darker, ellipse,
                 glow, group, lighter, path, polar, polygon, rect, shade, shine, star, stroke, tube)


def boar_king():
    hide = "#96603f"

    def leg(colour):
        return lambda x, y: [limb(colour, (x, y - 104, 36), (x - 2, y - 56, 26), (x, y - 30, 22)),
                             form(f"M{x - 24} {y - 28}L{x + 24} {y - 28}L{x + 32} {y}L{x - 26} {y}Z", "#4a3a50"),
                             stroke(f"M{x + 8} {y - 16}L{x + 10} {y}", INK, 4)]

    return Figure("lunge", "walking", [
        Piece("tail", (50, 290), tube("M52 290C10 290 14 250 32 256C44 264 20 274 12 240", hide, 7), sway=12, beats=2),
        Piece("legs_far", (220, 440), [leg(darker(hide, 0.25))(x, 436) for x in (140, 306)], on="root"),
        feet((90, 440), (240, 440), leg(hide)),
        Piece("body", (190, 390), shag(206, 206, 104, 86, "#54364a", 15), ball(178, 286, 138, 104, hide),
              form("M96 204Q156 170 214 184L206 316L152 344L96 312Z", RED),
              stroke("M108 214L108 304L152 330L195 308L202 196", GOLD, 6), crown(153, 286, 44)),
        Piece("head", (270, 300), form("M322 186Q350 146 384 150Q382 190 354 214Z", darker(hide, 0.2)),
              shag(284, 270, 76, 80, "#6e4444", 12), limb(BONE, (390, 322, 14), (428, 290, 12), (424, 226, 0)),
              ball(308, 266, 82, 84, hide), form("M262 206Q222 166 192 176Q200 224 244 240Z", hide),
              patch("M246 212Q224 190 208 188Q216 214 238 224Z", "#f0a0a0"),
              form("M316 272L384 262L390 330Q340 356 296 330Z", lighter(hide, 0.12), line=0),
              ball(378, 296, 34, 36, "#f29a96"),
              [ellipse(x, 294, 6, 11, MAW, line=0) for x in (368, 392)], circle(382, 326, 15, None, ink=GOLD, line=7),
              stroke("M280 316Q310 344 350 334"), limb(BONE, (306, 328, 17), (280, 300, 15), (270, 244, 0)),
              crown(304, 192, 84, 6), sway=3, swing=(-14, 22)),
        eyes(cross, RED, 1.3, (304, 240), (362, 234), on="head")])


def fortress_turtle():
    skin, shell, stone = "#86b86a", "#6b7a58", "#cfc6c0"

    def tower(x, top, width):
        half = width / 2
        return [rect(x - half, top, width, 250 - top, shade(stone)), rect(x - 7, top + 22, 14, 24, YELLOW, 7, line=4),
                stroke(f"M{x - half + 4} {top + 62}L{x} {top + 62}M{x} {top + 78}L{x + half - 4} {top + 78}",
                       darker(stone), 3),
                group(form(f"M{-half - 10} 0Q-8-24 0-56Q8-24 {half + 10} 0Z", RED), x=x, y=top)]

    def leg(colour):
        return lambda x, y: [limb(colour, (x, y - 90, 36), (x, y - 36, 33)), spots(lighter(colour), (x - 8, y - 60, 8)),
                             paw(x + 2, y, 42, colour, BONE)]

    return Figure("bite", "walking", [
        Piece("tail", (50, 360), limb(skin, (64, 360, 20), (26, 372, 12), (2, 356, 0)), sway=8),
        Piece("legs_far", (220, 440), [leg(darker(skin, 0.25))(x, 434) for x in (150, 310)], on="root"),
        feet((96, 440), (246, 440), leg(skin)),
        Piece("neck", (290, 340), limb(skin, (280, 344, 38), (326, 322, 33), (342, 280, 30)), swing=(12, -16), sway=2),
        Piece("flag", (176, 40), stroke("M176 44L176 4"), path("M176 4Q156 0 132 14Q156 24 176 22Z", GOLD, line=4),
              sway=6, beats=2),
        Piece("body", (180, 390), tower(112, 150, 46), tower(242, 146, 46), tower(176, 94, 62),
              form("M38 346C34 160 322 160 320 346Z", shell),
              [polygon([polar(x, y, 38, turn) for turn in range(30, 390, 60)], shade(lighter(shell, 0.2)), line=4)
               for x, y in ((104, 304), (178, 292), (252, 304))], fluff(176, 224, 92, 20, GREEN, 12),
              spots(WHITE, (130, 222, 5), (206, 216, 5), (232, 230, 4)),
              limb("#e0c888", (36, 346, 15), (110, 362, 16), (246, 362, 16), (320, 346, 15))),
        Piece("head", (340, 296), form("M330 292L420 290Q410 330 356 326Z", "#e0c888"),
              ball(358, 260, 60, 48, skin), form("M386 258Q428 244 434 276L424 312L410 292L358 292Z", "#e0c888"),
              form("M298 250C296 190 400 186 408 232Q350 222 298 250Z", STEEL),
              limb(BONE, (360, 210, 11), (374, 172, 0)),
              on="neck", sway=3, swing=(10, -8)),
        eyes(cross, ORANGE, 1.25, (358, 260), on="head")])


def cyclops():
    skin = "#7fa8d8"
    club = group([limb(STEEL, (side * 24, y, 9), (side * 56, y - 8, 0), line=4) for side in (-1, 1)
                  for y in (-110, -160)],
                 limb(WOOD, (0, 34, 11), (0, -50, 16), (0, -120, 31), (0, -170, 34)),
                 stroke("M-24-88L24-88", "#54506e", 11), stroke("M-8-112L-10-170M12-130L12-180", darker(WOOD), 3),
                 x=364, y=282, rotate=8)
    return Figure("swing", "walking", [
        feet((166, 440), (274, 440), lambda x,
             y: [limb(skin, (x + 4, y - 90, 34), (x, y - 32, 27)), paw(x + 4, y, 44, skin)]),
        Piece("arm_far", (296, 210), club, limb(darker(skin, 0.1), (294, 212, 34), (322, 270, 27), (356, 282, 22)),
              ball(364, 282, 29, 28, skin), sway=3, swing=(56, -80)),
        Piece("body", (220, 390), ball(218, 268, 108, 104, skin),
              ellipse(236, 288, 62, 52, lighter(skin, 0.45), line=0),
              stroke("M232 304Q240 312 248 304", INK, 4), limb(LEATHER, (140, 196, 11), (220, 262, 11), (312, 312, 10)),
              form("M118 322Q220 352 320 322L324 380L290 368L266 398L232 376L196 400L170 372L116 384Z", "#e8a040"),
              spots("#7a4a2c", (150, 354, 9), (200, 368, 8), (290, 350, 8)), ball(240, 340, 21, 19, BONE),
              spots(INK, (232, 340, 5), (249, 340, 5))),
        Piece("head", (232, 206), shag(214, 84, 34, 24, "#54364a", 7),
              limb(BONE, (242, 82, 17), (252, 44, 12), (274, 14, 0)),
              ball(160, 144, 17, 22, skin), circle(156, 172, 11, None, ink=GOLD, line=6),
              form("M234 68C290 68 304 120 308 160C322 232 150 238 162 160C164 110 180 68 234 68Z", skin),
              path("M194 180Q244 164 292 178Q286 208 244 206Q204 210 194 180Z", MAW),
              [limb(BONE, (x, 198, 9), (x + 2, 162, 0), line=4) for x in (210, 278)],
              teeth((224, 204), (266, 204), 3, -12),
              limb("#54364a", (198, 92, 6), (244, 98, 10), (290, 90, 6)), sway=3, swing=(10, -10)),
        eyes(staring, ORANGE, 1.9, (244, 134), on="head"),
        Piece("arm", (132, 210), limb(skin, (134, 214, 36), (88, 268, 29), (84, 322, 25)), ball(86, 344, 34, 31, skin),
              rect(54, 296, 62, 22, shade("#54506e"), 8), stroke("M80 356L80 372M98 354L98 370", INK, 4),
              [limb(BONE, (x, 190, 10), (x - 16, 148, 0), line=4) for x in (104, 134)],
              form("M82 232C76 160 176 156 176 214Q124 208 82 232Z", "#6e6a8e"), sway=-4, swing=(-30, 30))])


def hydra():
    scale, belly = "#a8384a", "#ffc46a"
    crest = [flame(-18, -50, 96, rotate=-48), flame(8, -72, 70, rotate=-14)]

    def neck(colour, spine):
        return [limb(colour, *spine), limb(belly, *[(x + 11, y, width * 0.4) for x, y, width in spine], line=3)]

    def side_head(name, spine, **moves):
        head, jaw = snout(darker(scale, 0.12), belly)
        return Piece(name, spine[0][:2], neck(darker(scale, 0.12), spine),
                     group(crest, jaw, head, group(fierce(YELLOW), x=30, y=-44, scale=1.5), x=spine[-1][0] + 8,
                           y=spine[-1][1], scale=0.74), **moves)

    return Figure("bite", "walking", [
        Piece("tail", (100, 390), flame(26, 330, 70), limb(scale, (110, 388, 32), (46, 392, 20), (26, 326, 7)), sway=7),
        side_head("neck_back", ((150, 350, 30), (104, 290, 25), (72, 230, 23), (88, 176, 22)), sway=-5,
                  swing=(14, -30)),
        side_head("neck_front", ((250, 370, 30), (304, 350, 25), (316, 304, 23), (332, 268, 22)), sway=5,
                  swing=(18, -16)),
        Piece("neck", (206, 340), neck(scale, ((204, 350, 38), (226, 270, 32), (204, 196, 29), (232, 136, 28))), sway=3,
              swing=(12, -22)),
        Piece("body", (200, 420), [flame(x, y, 54, rotate=turn) for x, y, turn in ((100, 346, -56), (130, 326, -32))],
              ball(198, 366, 116, 60, scale), patch("M150 416Q250 400 284 332Q330 372 286 403Q226 430 150 416Z", belly),
              stroke("M112 350L140 362L158 338L184 348", ORANGE, 5)),
        feet((128, 440), (270, 440), lambda x, y: [ball(x - 4, y - 44, 34, 36, scale), paw(x, y, 38, scale, BONE)]),
        beast_head(246, 134, scale, belly, YELLOW, crest, limb(BONE, (96, -50, 10), (106, -84, 0)), on="neck"),
        Piece("blast", (342, 148), breath(342, 148, 180), on="head")])


def eclipse():
    night = "#3c2c70"
    wing = bat_wing(150, 226, 146, night, "#8a4ad8", -6)
    return Figure("cast", "flying", [
        Piece("wing_far", (290, 226), reflected(220, wing), sway=-12), Piece("wing", (150, 226), wing, sway=12),
        [Piece(f"tendril{x}", (x, 280), limb(night, (x, 280, 17), (x + curl, 336, 13), (x - curl / 2, 376, 9),
                                             (x + curl, 416, 0)),
               gem(x + curl, 336, 7, VIOLET), sway=curl / 2, swing=(-20, 44))
         for x, curl in ((164, -22), (276, 22), (202, -12), (240, 12))],
        Piece("body", (220, 210)),
        Piece("corona", (220, 196), glow(220, 196, 176, ORANGE),
              [flame(*polar(220, 196, 92, turn), 62 if turn % 60 else 86, ORANGE, turn)
               for turn in range(-120, 121, 30)],
              on="head", sway=4, pulse=0.04, beats=2),
        Piece("head", (220, 196), circle(220, 196, 110, shade(YELLOW, 0.5)), ball(220, 196, 101, 101, night, line=0),
              spots(lighter(night, 0.15), (156, 150, 14), (144, 216, 9), (278, 126, 9)),
              path("M164 244Q228 272 290 240C272 300 186 304 164 244Z", MAW), teeth((172, 252), (284, 250), 6, 19),
              star(226, 114, 12, 5, GOLD, 4, line=0)),
        eyes(great_eye, RED, 3, (228, 184), on="head", squint=YELLOW),
        Piece("blast", (240, 184), breath(240, 184, 250, VIOLET, "#f0c8ff"), on="head")])


def great_eye(iris):
    return [path("M-24 0C-12-20 12-20 24 0C12 19-12 19-24 0Z", shade(BONE, 0.1), line=1.8),
            circle(2, 0, 13, shade(iris, 0.35), line=1.2), circle(2, 0, 8, GOLD, line=0, opacity=0.7),
            ellipse(2, 0, 3, 10, INK, line=0), shine(7, -6, 3.5, 2.5, opacity=1)]


def bosses():
    return [boar_king(), fortress_turtle(), cyclops(), hydra(), eclipse()]


def dummy():
    sack, straw = "#e8c690", "#ffd95a"
    return Figure(None, "waddling", [
        Piece("mound", (150, 300), form("M100 300C106 272 194 272 200 300Z", "#9a98ae"), on="root"),
        Piece("arms", (150, 160), fan(74, 160, straw, -120, 30, 38, 44, 38), fan(226, 160, straw, 60, 30, 38, 44, 38),
              tube("M76 160L224 160", sack, 24), stroke("M88 148L88 172M212 148L212 172", LEATHER, 6),
              ball(226, 178, 27, 27, WOOD), ball(226, 178, 9, 9, STEEL, line=4), sway=4),
        Piece("body", (150, 286), tube("M150 282L150 220", WOOD, 16), fan(150, 218, straw, 132, 24, 48, 46, 46, 46, 48),
              ball(150, 184, 48, 52, sack), circle(152, 186, 31, RED, line=4), circle(152, 186, 20, WHITE, line=0),
              circle(152, 186, 10, RED, line=0)),
        Piece("head", (150, 138), fan(150, 84, straw, -100, 25, 62, 62, width=16), ball(152, 96, 48, 44, sack),
              tube("M124 136Q150 144 178 136", LEATHER, 6, 3), blush((122, 112), (188, 110)),
              stroke("M140 116Q158 128 176 114M148 116L146 126M159 118L159 128M169 114L171 124", INK, 3),
              group(form("M112 70L122 22L180 22L190 70Z", STEEL), rect(104, 62, 94, 12, shade(STEEL), 6),
                    shine(134, 42, 12, 4, -76),
                    rotate=-10, about=(150, 70)), sway=6),
        eyes(sweet, LEATHER, 0.75, (138, 97), (176, 95), on="head")])
