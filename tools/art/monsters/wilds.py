"""Small creatures of meadow and forest, drawn about x = 150 on ground at y = 300."""

from monsters.anatomy import (BONE, FIRE, ICE, MAW, TONGUE, ball, blush, crown, crystal, fan, flame, fluff, form, gem,
                              grin, leaf, limb, patch, paw, shag, smile, spots, teeth)
from monsters.eyes import cross, eyes, fierce, staring, sweet
from monsters.figure import Figure, Piece, feet
from svg import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, YELLOW, circle, darker, ellipse,
                 glow, group, lighter, linear, mirrored, path, shade, shine, sparkle, stroke, tube)


def slime(colour, look, topper, marks=None):
    return Figure("slam", "squishy", [
        Piece("drop", (34, 296), ball(30, 286, 16, 13, colour), shine(28, 281, 5, 3), on="root", bob=7),
        Piece("body", (150, 300),
              form("M150 106C168 140 252 160 256 244C274 262 262 300 226 298Q150 306 76 298C40 300 34 266 48 248"
                   "C48 170 130 146 150 106Z", colour),
              patch("M84 280Q160 298 238 272Q226 292 160 294Q110 294 84 280Z", lighter(colour, 0.55), 0.8),
              shine(100, 188, 26, 11, -45, 0.75), shine(74, 222, 7, 5), marks,
              spots(WHITE, (92, 256, 8), (110, 270, 4), opacity=0.35), grin(182, 244, 17, look is cross),
              blush((128, 246), (232, 242))),
        eyes(look, darker(colour, 0.1), 1.25, (148, 218), (214, 215)),
        Piece("topper", (150, 134), topper, sway=7, swing=(18, -22))])


def mushroom(cap, stem, iris):
    return Figure("lunge", "walking", [
        Piece("arm_far", (196, 224), limb(darker(stem, 0.12), (196, 224, 10), (220, 232, 10), (232, 218, 13)),
              sway=10, swing=(50, -30)),
        feet((118, 300), (184, 300), lambda x, y: paw(x, y, 30, "#c9905a")),
        Piece("body", (150, 284), form("M104 140L198 140C206 190 224 230 208 262C194 292 104 292 92 262C78 230 98 190 "
                                       "104 140Z", stem),
              patch("M102 160L200 160L203 180Q150 194 98 180Z", darker(stem, 0.3), 0.5),
              form("M150 256Q168 226 188 254Q168 248 150 256Z", MAW, line=4), teeth((171, 251), (183, 253), 1, -11),
              blush((120, 234), (202, 230))),
        eyes(cross, iris, 1.05, (140, 206), (190, 206)),
        Piece("arm", (98, 226), limb(stem, (100, 224, 10), (78, 236, 10), (76, 254, 13)), sway=-10, swing=(-40, 60)),
        Piece("cap", (150, 156), ellipse(150, 156, 100, 20, darker(stem, 0.25)),
              stroke("M80 160L72 168M112 162L108 173M150 162L150 175M188 162L192 173M220 160L228 168", INK, 3, 0.5),
              cap, sway=3, swing=(12, -16))])


def toadstool_cap():
    return [form("M36 144C30 30 266 26 264 142C262 168 200 158 150 158C100 158 40 170 36 144Z", RED),
            spots(BONE, (108, 98, 22), (186, 86, 16), (224, 126, 18), (154, 132, 13), (66, 134, 12)),
            shine(146, 70, 20, 5, -4)]


def witch_cap():
    return [form("M28 150C70 130 92 110 104 70C110 46 84 40 62 56C70 0 160 0 180 66C192 110 226 128 272 146"
                 "C250 172 200 156 150 158C100 158 50 174 28 150Z", "#7448d0"),
            [[glow(x, y, radius * 2, TEAL), spots("#c6fff0", (x, y, radius))]
             for x, y, radius in ((144, 70, 11), (118, 122, 13), (182, 124, 10), (222, 144, 7), (76, 146, 7))],
            glow(60, 72, 26, TEAL), ball(60, 70, 10, 12, "#9ffbe4", line=4)]


def bee(colour, band, look, gear):
    def wing(name, tilt):
        glass = linear((0, WHITE, 0.95), (1, ICE, 0.75))
        return Piece(name, (136, 128), group(path("M0 0C-50-40-40-104 0-104C36-104 34-40 0 0Z", glass, line=4),
                                             stroke("M0-8Q-8-50-2-86M-4-44L14-64", BLUE, 2.5, 0.5),
                                             x=136, y=128, rotate=tilt), sway=16, beats=8)

    return Figure("swoop", "flying", [
        wing("wing_far", -6), wing("wing", -48),
        Piece("sting", (130, 168), limb(STEEL, (96, 226, 15), (124, 254, 10), (182, 262, 0)),
              ball(96, 190, 56, 52, colour),
              patch("M44 182Q92 196 126 148L142 164Q104 216 50 210Z", band),
              patch("M66 230Q122 226 148 184L147 208Q126 238 90 240Z", band),
              ellipse(96, 190, 56, 52, None), shine(78, 160, 16, 7), sway=6, swing=(-25, 42)),
        Piece("body", (150, 170), tube("M160 190L166 216L180 220M184 186L196 208L208 208", band, 5, 4),
              fluff(150, 158, 32, 38, BONE)),
        Piece("feelers", (196, 96), stroke("M184 96Q172 56 192 44M212 94Q220 58 244 56"),
              ball(194, 44, 9, 9, colour, line=4), ball(246, 57, 9, 9, colour, line=4), on="head", sway=9, beats=2),
        Piece("head", (166, 166), ball(198, 138, 58, 52, colour), shine(174, 104, 15, 6), gear, smile(216, 162, 9),
              blush((170, 162)), sway=3),
        eyes(look, "#b4601e", 1.05, (190, 140), (234, 138), on="head")], face="body")


def rabbit(fur, inner, horn, neckwear):
    def ear(name, x, tilt, colour):
        return Piece(name, (x, 128), group(form("M-12 6C-44-50-26-104 0-108C28-104 34-50 12 6Z", colour),
                                           patch("M-2-10C-20-46-12-84 0-88C12-80 14-46-2-10Z", inner),
                                           x=x, y=128, rotate=tilt), on="head", sway=7, swing=(20, 36))

    return Figure("lunge", "walking", [
        Piece("tail", (86, 256), fluff(66, 250, 20, 20, WHITE, 7), sway=12, beats=3),
        Piece("body", (140, 296), ball(138, 244, 62, 52, fur), ellipse(160, 254, 28, 30, WHITE, line=0, opacity=0.7),
              stroke("M96 244Q130 232 134 278", INK, 4), limb(fur, (176, 236, 10), (198, 250, 12)), neckwear),
        feet((122, 300), (182, 300), lambda x, y: paw(x, y, 31, fur)),
        ear("ear_far", 160, -10, darker(fur, 0.1)), ear("ear", 132, -36, fur),
        Piece("head", (158, 212), form("M164 108C214 106 234 146 234 174C234 226 120 230 100 196L86 190L98 178L88 168"
                                       "L100 160C104 126 130 110 164 108Z", fur), horn,
              path("M192 189L206 189L205 202L193 202Z", WHITE, line=3), smile(199, 185, 11),
              ellipse(199, 180, 6, 4, PINK, line=3), blush((138, 190)), sway=3, swing=(12, -28)),
        eyes(sweet, darker(inner, 0.1), 1.1, (164, 164), (216, 161), on="head")])


def flytrap(skin, petal, stalk, thorns):
    return Figure("bite", "walking", [
        Piece("body", (140, 296), thorns and [limb(BONE, (x, y, 7), (x - 22, y - 8, 0), line=4)
                                             for x, y in ((100, 226), (98, 196))],
              limb(stalk, (142, 290, 17), (112, 238, 13), (104, 192, 12), (128, 150, 12))),
        Piece("leaves", (140, 286), leaf(136, 286, 100, stalk, -72), leaf(142, 286, 104, stalk, 62), sway=5,
              swing=(10, -8)),
        Piece("soil", (140, 300), form("M88 300C92 268 186 266 194 300Z", "#8a5a3c"),
              spots("#c49468", (124, 288, 6), (160, 286, 4)), on="root"),
        Piece("petals", (130, 130), fan(136, 126, petal, -150, 32, 76, 86, 92, 92, 88, 84, width=38), on="head",
              sway=4, beats=2),
        Piece("throat", (124, 142), path("M124 130L236 122Q214 150 228 180L130 168Z", MAW), on="head"),
        Piece("jaw", (124, 146), limb(TONGUE, (160, 164, 8), (214, 160, 10), (246, 170, 6), line=4),
              teeth((164, 168), (240, 180), 4, -20),
              form("M112 140Q170 168 246 178C232 224 118 218 112 140Z", darker(skin, 0.1)), on="head", sway=5, beats=2,
              swing=(-26, 18)),
        Piece("head", (124, 156), teeth((160, 134), (254, 122), 5, 21),
              form("M106 146C88 50 236 24 262 122Q180 128 106 146Z", skin),
              stroke("M116 142Q180 126 258 121", lighter(petal, 0.3), 7),
              spots(lighter(skin, 0.6), (132, 106, 9), (152, 80, 7), (128, 126, 4)), sway=5, swing=(26, -14)),
        eyes(cross, petal, 0.95, (186, 96), (226, 94), on="head")])


def owl(plume, breast, iris, hat):
    def wing(name, x, side):
        return Piece(name, (x, 178), fan(x, 174, darker(plume, 0.14), 180 - side * 40, side * 16, 76, 92, 100,
                                         width=28), sway=6 * side, swing=(95 * side, 30 * side))

    return Figure("swoop", "walking", [
        Piece("tail", (110, 262), fan(110, 258, darker(plume), -124, 20, 64, 74, 64), sway=6),
        wing("wing_far", 206, 1),
        feet((128, 300), (182, 300), lambda x, y: paw(x, y, 22, GOLD, BONE)),
        Piece("body", (150, 286), ball(152, 214, 74, 72, plume), ellipse(166, 230, 46, 46, shade(breast, 0.1), line=0),
              [stroke(f"M{x - 8} {y}Q{x} {y + 12} {x + 8} {y}", darker(breast, 0.35), 3.5)
               for x, y in ((146, 218), (170, 220), (192, 216), (156, 242), (182, 242))]),
        wing("wing", 98, -1),
        Piece("head", (154, 186), form("M84 112Q68 84 72 54Q96 76 122 76Q156 66 192 76Q218 74 238 52Q244 84 230 112"
                                       "C252 208 62 212 84 112Z", plume),
              patch("M166 112C130 78 92 112 102 148C112 180 150 174 166 166C184 176 222 174 226 140C228 102 194 84 "
                    "166 112Z", breast),
              form("M156 146Q168 134 180 146Q178 164 168 174Q158 164 156 146Z", GOLD, line=4),
              hat, sway=7, swing=(10, -14)),
        eyes(staring, iris, 1.35, (136, 134), (198, 133), on="head")])


def scholar_cap():
    return [form("M118 62L196 62L198 90Q156 102 116 90Z", "#3b4a9c"), form("M84 60L158 32L232 58L156 80Z", "#4d60c0"),
            stroke("M158 56L100 68L98 92", GOLD, 4), leaf(98, 88, 26, GOLD, 180),
            circle(136, 134, 28, None, ink="#c98a1c", line=4), ellipse(199, 133, 24, 27, None, ink="#c98a1c", line=4)]


def fox(fur, sock, tail, mark):
    def leg(x, y):
        return [limb(sock, (x, y - 56, 15), (x - 2, y - 30, 11), (x, y - 12, 11)), paw(x + 3, y, 18, sock)]

    return Figure("lunge", "walking", [
        Piece("tail", (86, 228), tail, sway=9, swing=(-18, 24)),
        Piece("legs_far", (150, 300), leg(116, 298), leg(194, 298), on="root"),
        feet((92, 300), (168, 300), leg),
        Piece("body", (136, 262), ball(134, 230, 66, 38, fur), stroke("M96 226Q118 228 116 256", INK, 3.5, 0.5),
              shag(182, 218, 28, 28, WHITE, 8)),
        Piece("ears", (190, 124), form("M196 112Q206 70 238 52Q252 92 238 134Z", darker(fur, 0.12)),
              form("M130 140Q112 92 126 50Q166 70 180 110Z", fur),
              patch("M140 122Q128 96 134 72Q156 88 162 110Z", sock),
              on="head", sway=3, beats=2, swing=(8, 14)),
        Piece("head", (180, 200),
              form("M186 102C226 102 246 128 248 158L272 170C266 204 220 212 184 210Q140 208 108 184"
                   "L124 174L108 158L126 152C128 120 152 102 186 102Z", fur),
              patch("M120 184Q160 168 192 182Q226 168 266 174C256 202 214 208 184 207Q146 204 120 184Z", WHITE),
              ellipse(267, 169, 8, 6, INK), stroke("M214 188Q232 198 250 188", INK, 4),
              teeth((220, 192), (231, 193), 1, 10), mark, sway=3, swing=(14, -14)),
        eyes(fierce, YELLOW, 1.05, (180, 154), (228, 151), on="head")])


def figures():
    sprout = [tube("M150 116Q148 96 156 84", GREEN, 5, 4), leaf(155, 86, 60, GREEN, 62), leaf(154, 88, 40, GREEN, -52)]
    crust = [limb("#54404e", (112, 156, 17), (92, 126, 12), (98, 92, 0)), flame(150, 140, 84),
             limb("#54404e", (192, 156, 16), (214, 128, 11), (210, 96, 0))]
    helmet = [form("M142 126C146 66 244 66 254 120Q220 106 206 124Q180 106 142 126Z", "#5b4a6e"),
              gem(205, 102, 8, GOLD)]
    horn = [limb(GOLD, (192, 124, 14), (208, 92, 9), (228, 56, 0)), stroke("M190 104L210 110M202 84L216 90", INK, 3)]
    scarf = [limb(RED, (112, 216, 9), (84, 212, 11), (58, 198, 12)), limb(RED, (108, 212, 11), (156, 228, 12),
                                                                        (200, 216, 10))]
    antlers = [crystal(184, 120, 44, ICE, -16), crystal(204, 126, 42, ICE, 52), crystal(194, 124, 68, ICE, 18)]
    ice_tail = [crystal(64, 190, 84, ICE, -48), crystal(64, 190, 84, ICE, 14), crystal(64, 190, 116, ICE, -16),
                shag(68, 200, 32, 34, "#e6f3ff", 8)]
    brows = mirrored(166, path("M160 112Q130 100 104 84Q122 112 160 118Z", BONE, line=3.5))
    return {
        "puddle": slime("#4db8f7", sweet, sprout),
        "magma_blob": slime(FIRE, cross, crust, spots("#6b3340", (82, 246, 17), (112, 276, 9), (232, 266, 10))),
        "king_jellybean": slime("#ffd54e", sweet,
                                [ball(150, 112, 34, 30, RED), crown(150, 146, 82, -6, BLUE, "#ffb020")],
                                [sparkle(92, 240, 14), sparkle(196, 176, 10)]),
        "grumpcap": mushroom(toadstool_cap(), "#ffeccb", "#8a4a2c"),
        "nightcap": mushroom(witch_cap(), "#d9d4f5", TEAL),
        "bumblebuzz": bee("#ffd23e", "#5a3a30", sweet, None),
        "blaze_hornet": bee("#ff7038", "#43263c", fierce, helmet),
        "hornhop": rabbit("#ffe9c2", "#ff9fb0", horn, None),
        "snowhop": rabbit("#eef6ff", "#7cc4ff", antlers, scarf),
        "snapdragon": flytrap("#f2503f", GOLD, GREEN, False),
        "bog_maw": flytrap("#8a4fc8", "#a8e04a", "#4a7a62", True),
        "gloomhoot": owl("#65549e", "#cfc2ee", ORANGE, [brows, sparkle(164, 90, 10, YELLOW)]),
        "dawn_scholar": owl("#f3dfb4", WHITE, BLUE, scholar_cap()),
        "cinder_fox": fox("#ff8a3a", "#5c3040", flame(78, 232, 150, rotate=-24),
                          flame(204, 132, 26, RED, outline=False)),
        "frost_fox": fox("#dcecff", "#5b8fe0", ice_tail, gem(204, 124, 8, VIOLET)),
    }
