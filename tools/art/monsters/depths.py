"""Small creatures of caves, ice and sea, drawn about x = 150 on ground at y = 300."""

from monsters.anatomy import (BONE, ICE, ball, bat_wing, blush, breath, crown, crystal, flame, fluff, form, gem, grin,
                              leaf, limb, patch, paw, shag, smile, spots)
from monsters.eyes import eyes, fierce, staring, sweet
from monsters.figure import Figure, Piece, feet, reflected
from svg import (BLUE, GOLD, INK, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, YELLOW, circle, darker, ellipse, glow,
                 group, lighter, mirrored, path, rect, shade, shine, sparkle, star, stroke, tube)


def bat(fur, skin, look, crest):
    wing = bat_wing(112, 160, 108, fur, skin, -6)
    return Figure("swoop", "flying", [
        Piece("wing_far", (188, 160), reflected(150, wing), sway=-24, beats=4, swing=(40, -30)),
        Piece("wing", (112, 160), wing, sway=24, beats=4, swing=(-40, 30)),
        Piece("toes", (150, 206), mirrored(150, limb(darker(fur), (130, 204, 8), (126, 228, 7), (134, 242, 0))),
              sway=8),
        Piece("body", (150, 170)),
        Piece("head", (150, 170), mirrored(152, form("M100 136Q76 90 92 48Q132 68 144 110Z", fur),
                                           patch("M108 118Q94 92 100 70Q122 84 128 108Z", skin)),
              crest, ball(152, 158, 62, 58, fur), shag(156, 206, 24, 11, lighter(fur, 0.55), 7, line=4),
              shine(124, 120, 14, 6, opacity=0.35), grin(164, 174, 17), ellipse(165, 165, 6, 4, PINK, line=3)),
        eyes(look, GOLD, 1.1, (138, 148), (188, 147), on="head")])


def crab(colour, shell):
    def claw(x, y, size):
        return group(form("M2 16C-46 10-48-54-6-76Q-14-44 2-30Q20-40 22-62C52-36 44 14 2 16Z", colour),
                     shine(-22, -30, 12, 5, -70), x=x, y=y, scale=size, rotate=14)

    def legs(side):
        shapes = [limb(darker(colour, 0.18), (110, 258, 9), (x + 6, 256, 9), (x, 298, 0)) for x in (44, 68, 94)]
        return shapes if side < 0 else reflected(146, shapes)

    return Figure("swing", "walking", [
        Piece("legs", (110, 260), legs(-1), sway=3, beats=3), Piece("legs_far", (182, 260), legs(1), sway=-3, beats=3),
        Piece("shell", (130, 220), shell, sway=2),
        Piece("claw_far", (200, 236), tube("M200 236Q236 232 240 204", colour, 13), claw(242, 194, 1.05), sway=8,
              swing=(42, -62)),
        Piece("body", (146, 272), tube("M146 206L142 172M186 206L192 172", colour, 10),
              circle(142, 160, 19, shade(colour)), circle(193, 160, 18, shade(colour)),
              form("M70 236C74 176 216 176 222 236C214 294 80 294 70 236Z", colour),
              patch("M96 258Q150 276 206 252Q190 278 148 277Q114 276 96 258Z", BONE), shine(110, 210, 15, 6, -20),
              grin(168, 228, 15, False), blush((132, 232), (202, 228))),
        eyes(staring, darker(colour, 0.3), 1.1, (142, 160), (194, 160)),
        Piece("claw", (88, 246), tube("M88 246Q60 244 58 226", colour, 11), claw(58, 222, 0.7), sway=-9,
              swing=(20, -30))])


def conch():
    return [form("M72 220C40 170 60 110 76 64C120 92 180 140 186 210Z", "#ffc9b8"),
            stroke("M58 160Q110 176 150 132M62 116Q92 124 112 94", "#d9707e", 5),
            star(102, 190, 17, 8, ORANGE, line=3.5)]


def pyramid():
    return [path("M36 222L112 72L200 216Z", shade("#f5d48a")), patch("M40 219L111 78L96 220Z", "#c99858"),
            stroke("M54 188L180 186M72 152L160 152M130 152L132 186M76 188L72 216", "#8a5a30", 3),
            path("M92 112L112 72L136 112Z", shade(TEAL)), sparkle(122, 82, 14)]


def spider(colour, leg_colour, back, iris):
    def legs(*feet_at):
        return [[limb(leg_colour, (knee, 204, 9), (x, 250, 8), (x, 299, 0)),
                 tube(f"M{hip} 246L{knee} 206", leg_colour, 9),
                 ball(knee, 204, 10, 10, lighter(colour, 0.2), line=4)] for hip, knee, x in feet_at]

    return Figure("lunge", "walking", [
        Piece("abdomen", (136, 216), back, sway=4, swing=(-12, 14)),
        Piece("legs_far", (190, 246), legs((200, 268, 286), (190, 244, 256)), sway=3, beats=2, swing=(48, -6)),
        Piece("legs", (150, 246), legs((140, 44, 20), (144, 78, 58), (150, 112, 98)), sway=-2, beats=2),
        Piece("body", (176, 270), mirrored(192, limb(BONE, (174, 258, 8), (174, 278, 6), (186, 292, 0), line=4)),
              ball(184, 222, 56, 48, colour), shine(156, 192, 13, 5), smile(194, 248, 9),
              [circle(x, y, 5.5, iris, line=3) for x, y in ((168, 194), (190, 188), (211, 193))]),
        eyes(staring, iris, 1.05, (172, 222), (214, 221))])


def spider_back():
    return [shag(104, 146, 62, 60, "#584286", 15), patch("M82 108L124 112L106 142L122 176L78 172L98 142Z", "#ff6fa8"),
            shine(128, 104, 14, 5, 30, 0.35)]


def clockwork_back():
    return [tube("M84 100L68 68", STEEL, 8),
            group(mirrored(0, ball(-18, 0, 18, 14, STEEL), circle(-20, 0, 5, INK, line=0)),
                  x=64, y=60, rotate=-26),
            ball(106, 152, 70, 66, "#e0a238"), circle(104, 148, 44, shade(BONE, 0.1)),
            star(104, 148, 38, 33, "#c99858", 12, line=0), circle(104, 148, 31, BONE, line=0),
            stroke("M104 122L104 148L122 158"), circle(104, 148, 5, RED, line=3)]


def snail(skin, shell, growth):
    return Figure("lunge", "squishy", [
        Piece("body", (140, 300), form("M16 298Q60 262 150 256L236 240C250 270 256 284 266 298Q140 306 16 298Z", skin),
              stroke("M60 292Q80 284 98 292Q118 284 138 292Q158 284 178 292Q198 284 220 292", lighter(skin, 0.6), 4)),
        Piece("feelers", (220, 160), tube("M206 160Q196 130 188 116M234 160Q242 130 254 118", skin, 7, 4),
              ball(186, 110, 11, 11, shell, line=4), ball(257, 112, 11, 11, shell, line=4), on="head", sway=8,
              swing=(20, -20)),
        Piece("head", (212, 268),
              form("M176 266C180 236 168 220 170 196C174 134 272 136 272 198C272 228 244 238 246 272",
                   skin), smile(232, 212, 9), blush((192, 214)), shine(198, 166, 11, 5), sway=4,
              swing=(16, -26)),
        eyes(sweet, darker(shell, 0.1), 0.95, (208, 194), (250, 192), on="head"),
        Piece("shell", (116, 262), growth, ball(108, 200, 76, 72, shell),
              stroke("M176 230C130 284 52 244 62 192C72 142 148 146 148 196C148 230 98 234 94 204"
                     "C92 184 118 182 120 198",
                     darker(shell, 0.5), 5), shine(76, 156, 18, 6, -38), sway=3, swing=(8, -12))], face="body")


def coral():
    return [tube("M84 146L70 106L50 92M70 106L78 76M128 138L136 96L158 78M136 96L122 66", "#ff7f8e", 11),
            leaf(50, 170, 56, "#5fd08a", -50, 24), ball(106, 124, 13, 13, WHITE, line=4)]


def penguin(coat, hat, weapon, cape=None):
    return Figure("swing", "waddling", [
        cape and Piece("cape", (130, 170), form("M120 160Q50 210 34 288Q90 302 150 284Z", cape),
                       limb(WHITE, (38, 286, 8), (80, 293, 9), (130, 288, 8), line=4), sway=3, swing=(4, -14)),
        Piece("flipper_far", (204, 196), weapon, limb(coat, (200, 192, 15), (226, 210, 14), (248, 206, 9)), sway=6,
              swing=(48, -72)),
        feet((124, 300), (184, 300), lambda x, y: paw(x, y, 27, ORANGE)),
        Piece("body", (150, 290), form("M150 82C204 82 216 130 216 166C244 250 214 288 150 288C84 288 60 250 86 166"
                                       "C86 126 100 82 150 82Z", coat),
              patch("M166 128C146 100 108 122 116 166C96 230 110 280 162 281C216 278 226 230 208 170C218 122 190 104 "
                    "166 128Z", WHITE), form("M152 166Q170 148 204 166Q176 192 152 166Z", GOLD, line=4),
              stroke("M158 167Q178 172 198 166", INK, 3), blush((130, 172)), hat),
        eyes(sweet, BLUE, 0.9, (144, 146), (192, 144)),
        Piece("flipper", (96, 190), limb(coat, (98, 188, 15), (76, 220, 15), (70, 256, 0)), sway=-10, beats=2,
              swing=(-50, -20))])


def fish_club():
    return group(form("M0-14L-20 14L20 14Z", "#6fb4d8"), form("M0-8C-40-50-26-104 0-118C26-104 40-50 0-8Z", "#8fd4ee"),
                 stroke("M-20-76Q0-66 20-76M-4-98L6-88M6-98L-4-88", INK, 3.5), x=246, y=212, rotate=14)


def jelly(colour, frill, emblem):
    def tentacle(index, x):
        curl = 12 if index % 2 else -12
        return Piece(f"tentacle{index}", (x, 164),
                     limb(frill if index % 2 else colour, (x, 164, 11), (x + curl, 204, 10), (x - curl, 238, 8),
                          (x + curl / 2, 268 - abs(x - 150) / 4, 4), line=4),
                     sway=curl * 0.8, swing=(-24, 50 + index * 6))

    return Figure("cast", "flying", [
        [tentacle(index, x) for index, x in enumerate((94, 122, 150, 178, 206))],
        Piece("body", (150, 160), [ball(x, 168 - abs(x - 150) ** 2 / 500, 18, 17, frill, line=4)
                                   for x in (75, 225, 105, 195, 135, 165)],
              form("M62 150C50 20 250 20 238 150Q150 176 62 150Z", colour), shine(104, 82, 24, 9, -38, 0.75),
              spots(WHITE, (84, 128, 7), (98, 144, 4), (214, 96, 5), opacity=0.5), emblem, smile(174, 138, 9),
              blush((124, 140), (218, 136))),
        eyes(sweet, darker(frill, 0.1), 1.05, (146, 120), (200, 118))])


def whelp():
    skin = "#ff7a45"
    return Figure("bite", "flying", [
        Piece("wing", (128, 176), bat_wing(128, 176, 92, skin, GOLD, 8), sway=22, beats=4),
        Piece("tail", (116, 230), limb(skin, (124, 228, 20), (76, 240, 13), (44, 216, 8), (42, 190, 5)),
              glow(42, 170, 48, YELLOW), rect(27, 152, 30, 36, shade(YELLOW, 0.5), 8, line=4),
              path("M23 154L42 136L61 154Z", "#6b4a7e", line=4), flame(42, 182, 22, outline=False), sway=9),
        Piece("body", (150, 220), paw(176, 266, 19, darker(skin, 0.1), BONE), ball(150, 212, 46, 46, skin),
              ellipse(166, 218, 24, 30, shade(BONE, 0.1), line=0), stroke("M148 210L186 210M148 228L184 228", GOLD, 3),
              paw(134, 270, 21, skin, BONE), limb(skin, (136, 200, 9), (152, 214, 10), line=4)),
        Piece("head", (160, 176), limb(BONE, (186, 86, 10), (182, 62, 7), (168, 44, 0)), leaf(122, 138, 46, GOLD, -76),
              form("M170 76C208 76 224 98 228 116C264 118 264 176 214 180C150 190 112 174 112 130"
                   "C112 96 138 76 170 76Z",
                   skin), limb(BONE, (142, 94, 12), (126, 68, 9), (104, 56, 0)), grin(210, 154, 16),
              spots(INK, (230, 134, 3), (243, 132, 2.5)), blush((148, 156)), shine(168, 90, 14, 5, -6), sway=4,
              swing=(22, -14)),
        eyes(sweet, TEAL, 1.15, (168, 130), (211, 120), on="head"),
        Piece("blast", (228, 164), breath(228, 164, 120), on="head")])


def figures():
    horns = [flame(152, 112, 62), mirrored(152, limb(BONE, (132, 110, 8), (126, 88, 6), (134, 70, 0), line=4))]
    geode = [crystal(68, 160, 62, VIOLET, -44), crystal(144, 150, 60, YELLOW, 28), crystal(102, 144, 90, YELLOW, -8)]
    bobble = [fluff(136, 54, 13, 13, WHITE, 7), form("M98 108C98 44 196 44 202 104Z", RED),
              limb(WHITE, (98, 110, 9), (150, 102, 10), (202, 106, 9))]
    sceptre = [tube("M240 250L256 130", GOLD, 7), crystal(255, 134, 64, ICE, 8), gem(255, 134, 10, RED)]
    regalia = [crown(148, 94, 58, -6, BLUE), limb(WHITE, (88, 182, 11), (150, 202, 12), (216, 184, 10)),
               spots(INK, (112, 193, 3), (190, 195, 3)), gem(160, 204, 10, RED)]
    moon = path("M168 58C142 62 144 96 172 94C158 86 156 70 168 58Z", YELLOW, line=3)
    stars = [star(150, 44, 30, 15, shade(YELLOW, 0.5)), sparkle(190, 82, 10), sparkle(124, 100, 7)]
    return {
        "duskwing": bat("#6f55b8", "#e08ad0", sweet, shag(152, 104, 12, 14, "#6f55b8", 5)),
        "ember_bat": bat("#b8323f", "#ffa53c", fierce, horns),
        "pinchkin": crab("#4aa6ee", conch()),
        "dune_pincer": crab("#f0a534", pyramid()),
        "webble": spider("#7a5cb4", "#4a3870", spider_back(), RED),
        "clockwork_spinner": spider("#efc060", "#9aa4c0", clockwork_back(), TEAL),
        "geode_snail": snail("#f7e2b0", "#a394c4", geode),
        "tide_snail": snail("#a5ecdc", "#3f8ff0", coral()),
        "waddles": penguin("#41599c", bobble, fish_club()),
        "emperor_waddles": penguin("#2f3566", regalia, sceptre, "#c42f55"),
        "moon_jelly": jelly("#86c8ff", "#c9a2ff", moon),
        "star_jelly": jelly("#ffdb62", "#ff9c6e", stars),
        "sparky": whelp(),
    }
