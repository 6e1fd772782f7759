"""Bosses of fur, scale and feather, drawn about x = 220 on ground at y = 440."""

from monsters.anatomy import (BONE, FIRE, ICE, MAW, TONGUE, ball, bat_wing, breath, crown, crystal, fan, feathered_wing,
                              flame, form, gem, leaf, limb, patch, paw, shag, spots, teeth)
from monsters.eyes import cross, eyes, fierce
from monsters.figure import Figure, Piece, feet, reflected
from svg import (BLUE, GOLD, INK, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, YELLOW, circle, darker, ellipse, glow,
                 group, lighter, mirrored, path, shade, shine, sparkle, stroke, tube)


def snout(skin, chin, nose=None):
    """The upper head and the lower jaw of a long-faced beast, hinged at (0, 0)."""
    jaw = [path("M-10-6L84-44Q78 0 92 34L0 24Z", MAW), limb(TONGUE, (20, 18, 7), (56, 18, 8), (80, 24, 4), line=3),
           teeth((44, 28), (100, 34), 3, -17), form("M-26 0Q30 28 104 32C100 62 0 66-26 0Z", chin)]
    head = [teeth((36, 0), (118, -6), 4, 17),
            form("M-44-24C-52-84 10-104 50-78Q66-66 74-54C112-60 134-44 124-6Q70 4 30-2Q8 0 0 16Q-36 14-44-24Z", skin),
            shine(-6, -72, 18, 6, -16, 0.45), stroke("M70-42Q78-36 78-28M84-46Q92-40 92-32", darker(skin, 0.5), 3),
            ellipse(118, -42, 14, 11, nose) if nose else ellipse(108, -34, 5, 3.5, INK, line=0)]
    return head, jaw


def beast_head(x, y, skin, chin, iris, behind, before, nose=None, on="body"):
    head, jaw = snout(skin, chin, nose)
    return [Piece("crest", (x, y - 40), group(behind, x=x, y=y), on="head", sway=2, beats=2),
            Piece("jaw", (x, y), group(jaw, x=x, y=y), on="head", sway=3, swing=(-24, 12)),
            Piece("head", (x - 16, y + 10), group(head, before, x=x, y=y), on=on, sway=3, swing=(22, -14)),
            eyes(fierce, iris, 1.45, (x + 30, y - 44), on="head")]


def wolf(fur, mane, iris, spikes, brow):
    def leg(colour):
        return lambda x, y: [limb(colour, (x + 4, y - 130, 34), (x - 8, y - 70, 22), (x - 2, y - 24, 20)),
                             paw(x + 4, y, 33, colour, BONE)]

    ears = [form("M10-84Q18-128 48-144Q60-104 46-70Z", darker(fur, 0.15)),
            shag(-22, -24, 56, 58, lighter(mane, 0.2), 10),
            form("M-36-62Q-50-112-28-150Q8-122 12-84Z", fur), patch("M-24-80Q-32-108-24-128Q-4-110-2-90Z", iris)]
    return Figure("bite", "walking", [
        Piece("tail", (92, 290),
              form("M104 312C50 310 14 280 6 240L22 246Q2 214 8 180L22 196Q22 146 64 118Q56 150 72 172"
                   "L80 156Q94 190 82 222L96 216Q92 256 112 276Z", mane),
              stroke("M70 280Q36 250 44 200", darker(mane), 4), sway=8, swing=(-12, 18)),
        Piece("legs_far", (220, 440), [leg(darker(fur, 0.22))(x, 436) for x in (156, 318)], on="root"),
        Piece("body", (200, 370), spikes, ball(184, 302, 112, 64, fur), shag(258, 266, 78, 84, mane, 13)),
        feet((104, 440), (250, 440), leg(fur)),
        Piece("ruff", (270, 270), shag(276, 290, 50, 46, lighter(mane, 0.35), 9), sway=2),
        beast_head(296, 222, fur, lighter(mane, 0.3), iris, ears, brow, INK)])


def serpent(scale, belly, iris, behind, before, tail_tip):
    neck = (236, 350, 44), (278, 300, 43), (230, 240, 40), (214, 186, 37), (250, 144, 34)

    def coil(left, right, y):
        """One turn of the body, which sags towards the viewer and shows its belly underneath."""
        middle = (left + right) / 2
        under = f"M{left + 4} {y + 8}Q{middle} {y + 46} {right - 4} {y + 8}"
        turn = (f"M{left} {y + 14}C{left - 26} {y - 10} {left - 4} {y - 52} {left + 30} {y - 44}"
                f"Q{middle} {y - 14} {right - 30} {y - 44}C{right + 4} {y - 52} {right + 26} {y - 10} {right} {y + 14}"
                f"Q{middle} {y + 70} {left} {y + 14}Z")
        return [form(turn, scale), patch(f"{under}L{right} {y + 14}Q{middle} {y + 70} {left} {y + 14}Z", belly),
                path(turn, None), [gem(middle + step * (right - left) / 5, y - 3 * step * step, 11, lighter(scale, 0.5))
                                   for step in range(-2, 3)]]

    return Figure("bite", "walking", [
        Piece("tail", (110, 390), tail_tip, limb(scale, (116, 392, 28), (54, 356, 22), (62, 296, 15), (48, 252, 7)),
              sway=7),
        Piece("coil_far", (220, 440), ball(226, 346, 104, 46, darker(scale, 0.2)), on="root"),
        Piece("body", (240, 360), limb(scale, *neck),
              limb(belly, *[(x + 17, y, width * 0.48) for x, y, width in neck], line=3),
              stroke("M276 304L314 304M262 278L288 256M240 256L268 238M220 226L256 216M214 194L248 198",
                     darker(belly), 3),
              [gem(x, y, 8, lighter(scale, 0.5)) for x, y in ((196, 200), (212, 252), (248, 292))], sway=3,
              swing=(10, -14)),
        Piece("coils", (220, 440), coil(92, 358, 398), coil(130, 326, 352), on="root"),
        beast_head(268, 148, scale, belly, iris, behind, before)])


def cobra_hood():
    return [form("M-20-104C-130-104-150 20-64 120L10 110C70 40 80-100-20-104Z", "#2f4fa8"),
            stroke("M-84-66L-30-40M-108-24L-40-10M-106 24L-44 20M-88 68L-44 52", GOLD, 11),
            glow(6, -116, 52, ORANGE), ball(6, -114, 24, 24, RED),
            mirrored(6, limb(GOLD, (0, -84, 8), (-26, -104, 8), (-24, -140, 0), line=4))]


def dragon(scale, belly, skin, spike, iris, jet):
    horns = [limb(darker(BONE, 0.12), (22, -80, 14), (12, -112, 10), (-14, -134, 0)),
             fan(-28, -14, skin, -130, 30, 56, 66, 60)]
    crest = [limb(BONE, (-14, -72, 16), (-46, -98, 12), (-88, -104, 0)), spike(96, -52, 32, 14)]
    return Figure("bite", "walking", [
        Piece("wing_far", (250, 250), bat_wing(236, 220, 170, darker(scale), darker(skin, 0.2), 34), sway=6,
              swing=(-14, 22)),
        Piece("wing", (180, 250), bat_wing(184, 252, 180, scale, skin, 4), sway=8, swing=(-20, 26)),
        Piece("tail", (160, 380), spike(36, 322, 66, -6), spike(96, 384, 40, -10),
              limb(scale, (170, 376, 40), (96, 402, 26), (42, 376, 16), (36, 316, 8)), sway=6, swing=(-10, 14)),
        Piece("foot_far", (290, 440), ball(282, 382, 38, 44, darker(scale, 0.2)),
              paw(298, 438, 38, darker(scale, 0.2), BONE),
              on="root"),
        Piece("body", (226, 420),
              [spike(x, y, 50, turn) for x, y, turn in ((222, 196, -76), (200, 246, -56), (156, 300, -56))],
              limb(darker(scale, 0.1), (290, 272, 18), (324, 298, 15), (346, 294, 13)),
              paw(354, 308, 20, darker(scale, 0.1), BONE),
              form("M226 140L296 150C286 220 330 270 322 350C314 440 140 444 138 350C138 280 220 250 226 140Z", scale),
              form("M262 170L292 170C288 230 322 280 316 350C308 408 230 424 218 370C210 310 256 260 262 170Z", belly,
                   line=4),
              stroke("M256 226L296 228M242 264L306 266M226 304L315 304M220 344L315 342M226 382L300 380", darker(belly),
                     3.5),
              limb(scale, (212, 278, 22), (230, 316, 16), (262, 312, 14)), paw(272, 326, 21, scale, BONE)),
        Piece("foot", (180, 440), ball(174, 378, 48, 48, scale), spots(lighter(scale), (160, 364, 8), (184, 356, 6)),
              paw(186, 440, 44, scale, BONE), on="root"),
        beast_head(284, 146, scale, belly, iris, horns, crest),
        Piece("blast", (380, 160), breath(380, 160, 190, *jet), on="head")])


def firebird(plume, tip, breast, beak, streamer):
    wing = feathered_wing(190, 232, 206, plume, tip, -6)
    return Figure("swoop", "flying", [
        Piece("tail", (206, 300),
              [[tube(f"M206 300Q{x + 70} {y - 6} {x} {y}", tip, 7, 4), streamer(x + 12, y, 84, turn)]
               for x, y, turn in ((84, 330, -76), (92, 378, -98), (140, 404, -112))],
              fan(210, 292, plume, -166, 22, 104, 116, 104, tip=tip), sway=6, swing=(-12, 10)),
        Piece("wing_far", (262, 226), reflected(222, wing), sway=-13, swing=(30, -34)),
        Piece("wing", (186, 226), wing, sway=13, swing=(-30, 34)),
        Piece("talons", (236, 310), [[tube(f"M{x - 8} 300L{x} 350", beak, 11),
                                      [limb(beak, (x, 350, 8), (x + dx, 364, 7), (x + dx * 1.1, 386, 0), line=4)
                                       for dx in (-18, 22, 2)]] for x in (274, 222)], sway=5, swing=(-20, 70)),
        Piece("body", (226, 260), ball(226, 254, 62, 74, plume), fan(242, 236, breast, 150, 30, 66, 78, 66, width=36),
              shag(240, 208, 44, 32, breast, 9), gem(248, 222, 13, TEAL)),
        Piece("crest", (232, 110), [streamer(x, y, size, turn) for x, y, size, turn in
                                    ((206, 130, 76, -72), (218, 110, 92, -40), (240, 104, 84, -8))], on="head", sway=6,
              beats=2),
        Piece("head", (236, 190), fan(216, 158, plume, -130, 26, 58, 62, tip=tip), ball(244, 140, 54, 50, plume),
              form("M268 160L310 164Q296 186 266 178Z", darker(beak, 0.15), line=4),
              form("M272 130C306 116 338 140 326 184Q308 160 264 164Z", beak), shine(298, 136, 10, 3, 20),
              patch("M208 122Q250 124 270 142Q262 168 236 162Q214 152 208 122Z", breast), sway=4, swing=(14, -16)),
        eyes(fierce, lighter(BLUE), 1.3, (244, 140), on="head")])


def fire(x, y, size, turn):
    return flame(x, y, size, FIRE, turn)


def icicle(x, y, size, turn):
    return crystal(x, y, size * 1.15, ICE, turn)


def bolt(x, y, size, turn):
    return group(path("M0 4L-20-46L-4-44L-16-100L24-34L6-36Z", shade(YELLOW, 0.5)), x=x, y=y, rotate=turn,
                 scale=size / 100)


def kraken(skin, sucker, hat, held):
    def tentacle(name, spine, *extra, **moves):
        return Piece(name, spine[0][:2], extra, limb(skin, *spine),
                     [circle(x, y + width * 0.25, width * 0.38, sucker, line=3) for x, y, width in spine[1:-1]],
                     **moves)

    return Figure("swing", "squishy", [
        tentacle("arm", ((160, 350, 28), (84, 330, 24), (44, 266, 20), (62, 206, 15), (40, 168, 10), (14, 176, 0)),
                 sway=-7, swing=(-16, 20)),
        tentacle("arm_far", ((280, 350, 28), (350, 336, 24), (386, 284, 19), (372, 236, 15), (394, 218, 7)), held,
                 sway=6, swing=(26, -52)),
        tentacle("leg0", ((170, 350, 30), (124, 402, 26), (66, 418, 19), (28, 392, 12), (40, 364, 0)), sway=3),
        tentacle("leg1", ((270, 350, 30), (318, 402, 26), (372, 418, 19), (410, 392, 12), (398, 364, 0)), sway=-3),
        tentacle("leg2", ((200, 340, 32), (190, 390, 27), (162, 422, 17), (122, 428, 0)), sway=-4),
        tentacle("leg3", ((248, 340, 32), (256, 390, 27), (282, 422, 17), (322, 428, 0)), sway=4),
        Piece("body", (222, 400)),
        Piece("head", (222, 350), form("M218 80C330 80 350 190 314 258C350 330 290 366 224 366C150 366 100 330 128 258"
                                       "C88 190 110 80 218 80Z", skin),
              spots(lighter(skin, 0.4), (140, 190, 13), (156, 218, 7), (306, 196, 8), (150, 300, 8)),
              path("M194 304Q240 318 288 298C282 352 206 358 194 304Z", MAW), teeth((200, 308), (282, 304), 5, 16), hat,
              sway=2, swing=(8, -10)),
        eyes(cross, GOLD, 1.85, (198, 256), (278, 254), on="head")], face="body")


def pirate_hat():
    return [leaf(150, 110, 110, RED, -44, 26),
            form("M70 150Q130 130 142 76C180 22 262 22 298 76Q312 128 374 146Q330 190 222 164"
                 "Q116 192 70 150Z", "#3a3158"),
            stroke("M88 152Q130 176 222 152Q320 176 356 148", GOLD, 7),
            tube("M194 126L252 92M194 92L252 126", BONE, 7, 3),
            ball(223, 96, 21, 20, BONE, line=4), spots(INK, (215, 97, 5.5), (232, 97, 5.5)),
            circle(118, 300, 16, None, ink=GOLD, line=7)]


def queen_crown():
    return [fan(220, 124, PINK, -60, 20, 84, 100, 112, 120, 112, 100, 84, width=24, tip=WHITE),
            crown(220, 134, 96, 0, TEAL),
            [ball(128 + step * 23, 158 - 9 * min(step, 8 - step, 2.4), 11, 11, WHITE, line=3.5) for step in range(9)]]


def figures():
    ridge = (112, 268, 66, -40), (150, 256, 92, -26), (196, 222, 104, -24), (232, 196, 70, -12)
    crescent = path("M-6-86C-34-80-30-42-2-46C-18-54-18-74-6-86Z", YELLOW, line=3)
    night = [glow(176, 150, 120, VIOLET, 0.6), form("M200 40C70 40 60 240 196 244C116 200 120 90 200 40Z", "#ffeea0"),
             sparkle(204, 96, 16, YELLOW), sparkle(96, 78, 11)]
    fins = [fan(-10, -30, "#ff8fb0", -136, 26, 84, 104, 118, 112, 92, width=26, tip=WHITE)]
    whisker = [limb(BONE, (40, -80, 11), (58, -108, 8), (84, -130, 0)),
               limb(GOLD, (100, -22, 4), (128, 10, 4), (118, 56, 0), line=3)]
    cutlass = [form("M368 226C356 160 376 110 420 82C412 140 404 180 390 228Z", STEEL),
               tube("M352 226L404 232", GOLD, 9),
               tube("M378 232L372 274", "#7a4a2c", 10)]
    trident = [tube("M372 330L384 120M356 96Q352 148 382 148Q412 150 414 100", GOLD, 8),
               [crystal(x, y, 46, TEAL, 3) for x, y in ((356, 106), (384, 122), (414, 110))]]

    return {
        "winterfang": wolf("#b4cdf0", "#eef6ff", "#38c4ff",
                           [crystal(x, y, size, ICE, turn) for x, y, size, turn in ridge],
                           crystal(52, -70, 54, ICE, 30)),
        "moon_eater": wolf("#4a3f7a", "#7c5cc8", "#ff5c8a", night, crescent),
        "tidecoil": serpent("#2fa6d8", "#d6fbef", YELLOW, fins, whisker,
                            fan(50, 264, "#ff8fb0", -44, 34, 64, 78, 64, tip=WHITE)),
        "sun_cobra": serpent("#f0902e", "#ffe9a8", TEAL, cobra_hood(), gem(0, -66, 10, TEAL),
                             flame(48, 260, 76, RED, -12)),
        "pyre_dragon": dragon("#e0403c", "#ffd98a", "#ffa23c", fire, YELLOW, (FIRE, YELLOW)),
        "glacier_dragon": dragon("#5a9cea", "#eaf8ff", "#b6ecff", icicle, PINK, (BLUE, ICE)),
        "storm_roc": firebird("#5570c8", "#ffe870", "#f2f4ff", GOLD, bolt),
        "ashwing": firebird("#f0482f", GOLD, "#ffd76a", "#ffe9b0", fire),
        "captain_inkbeard": kraken("#e8687a", "#ffe0d0", pirate_hat(), cutlass),
        "abyss_queen": kraken("#4a54c0", "#8ffbe8", queen_crown(), trident),
    }
