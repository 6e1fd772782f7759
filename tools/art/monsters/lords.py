"""Bosses in armour and robes, drawn about x = 220 on ground at y = 440."""

from monsters.anatomy import BONE, ball, fan, feathered_wing, flame, form, gem, limb, patch, paw, teeth
from monsters.eyes import burning, eyes
from monsters.figure import Figure, Piece, feet, reflected
from svg import (BLUE, GOLD, INK, RED, STEEL, VIOLET, WHITE, YELLOW, circle, darker, ellipse, glow, group, lighter,
                 mirrored, path, polar, rect, shade, shine, sparkle, star, stroke, tube)


def knight(plate, trim, cloth, light, back, crest, emblem):
    sword = group(path("M-19-30L-23-196L0-236L23-196L19-30Z", shade(STEEL, 0.4)),
                  patch("M0-230L20-195L16-32L0-32Z", darker(STEEL), 0.5), stroke("M0-48L0-180", light, 6),
                  tube("M0-20L0 32", darker(cloth), 11), form("M-48-48Q0-26 48-48Q42-14 0-12Q-42-14-48-48Z", trim),
                  gem(0, -26, 9, light), x=352, y=290, rotate=12)

    def pauldron(x):
        return [limb(trim, (x, 206, 13), (x + (x - 222) * 0.2, 180, 9), (x + (x - 222) * 0.45, 160, 0)),
                form(f"M{x - 42} 244C{x - 50} 176 {x + 50} 176 {x + 42} 244Q{x} 230 {x - 42} 244Z", plate),
                stroke(f"M{x - 36} 234Q{x} 221 {x + 36} 234", trim, 6), shine(x - 12, 206, 12, 4)]

    return Figure("swing", "walking", [
        back,
        feet((184, 440), (262, 440), lambda x, y: [tube(f"M{x + 2} 350L{x} 412", darker(plate, 0.15), 34),
                                                   paw(x + 4, y, 37, plate), ball(x + 4, 384, 21, 17, trim)]),
        Piece("arm_far", (286, 232), tube("M286 232L308 282L344 290", darker(plate, 0.15), 28), sword,
              ball(350, 292, 23, 22, plate), pauldron(290), sway=3, swing=(52, -84)),
        Piece("body", (222, 370), form("M168 306L276 306L296 368Q222 386 148 368Z", plate),
              form("M196 318L256 318L260 388L226 410L192 388Z", cloth),
              form("M156 204L288 204C300 260 280 290 270 316L174 316C160 286 144 260 156 204Z", plate),
              stroke("M180 280Q206 284 228 300Q248 284 274 278", trim, 5), rect(168, 308, 108, 18, shade(trim), 7),
              glow(228, 254, 40, light), gem(228, 254, 15, light)),
        Piece("head", (224, 206), crest,
              form("M226 80C280 80 294 120 290 160L284 198L236 220L168 198C150 130 166 80 226 80Z", plate),
              path("M180 134L238 146L288 132L286 164L248 170L246 204L228 204L226 170L184 166Z", INK, ink=trim),
              stroke("M236 86L238 136", trim, 8), shine(194, 106, 16, 6, -40), sway=2, swing=(8, -10)),
        eyes(burning, light, 1, (208, 152), (265, 152), on="head"),
        Piece("arm", (156, 232), pauldron(152),
              form("M76 260Q134 236 192 260C194 330 170 368 134 390C98 368 74 330 76 260Z", trim),
              form("M90 270Q134 252 178 270C178 324 160 354 134 372C108 354 90 324 90 270Z", cloth, line=3), emblem,
              sway=-3, swing=(10, -16))])


def lich(robe, trim, light, mask, hat, staff_top, orb, aura):
    return Figure("cast", "flying", [
        Piece("aura", (222, 160), aura, pulse=0.05),
        Piece("cloak", (220, 200),
              form("M150 196C100 260 90 330 40 378Q84 384 100 366Q104 398 84 420Q130 414 150 388L290 380"
                   "Q310 404 342 400C320 330 320 260 290 196Z", darker(robe, 0.3)), sway=3, swing=(-6, -10)),
        Piece("arm_far", (280, 226), tube("M356 400L372 130", darker(trim, 0.35), 9), staff_top,
              form("M270 204Q310 240 348 236L344 312Q290 300 266 260Z", robe), stroke("M342 242L338 304", trim, 7),
              ball(362, 256, 17, 19, BONE), stroke("M364 250L376 250M364 262L376 262", INK, 3), sway=4,
              swing=(20, -36)),
        Piece("body", (222, 260), mirrored(222, form("M200 220Q130 200 112 122Q160 138 196 160Z", trim)),
              form("M172 196L274 196C290 270 292 340 306 396Q280 392 268 376Q256 408 232 420Q212 402 206 380"
                   "Q180 408 138 404C160 340 152 270 172 196Z", robe),
              form("M208 214L250 214L258 346L232 378L204 346Z", darker(robe, 0.4), ink=trim),
              sparkle(231, 296, 17, trim), sparkle(231, 336, 10, trim),
              form("M150 226Q164 190 222 190Q282 190 296 226Q262 228 228 254Q190 228 150 226Z", lighter(robe, 0.15)),
              gem(228, 236, 13, light)),
        Piece("head", (224, 200), ball(224, 152, 62, 58, robe), ellipse(234, 158, 46, 44, INK), mask, hat, sway=3,
              swing=(8, -10)),
        eyes(burning, light, 0.95, (214, 156), (256, 156), on="head"),
        Piece("arm", (168, 226), form("M174 214Q136 250 98 250L108 322Q164 308 184 262Z", robe),
              stroke("M105 256L113 314", trim, 7),
              [limb(BONE, (100, 274, 8), (x + 4, 266, 6), (x, 244, 0), line=4) for x in (58, 74, 92)], sway=-5,
              swing=(-24, 20)),
        Piece("orb", (72, 226), glow(72, 204, 54, light), orb, on="arm", bob=8, pulse=0.08, beats=2),
        Piece("blast", (380, 110), glow(380, 110, 110, light, 1), sparkle(380, 110, 90), on="arm_far")])


def hollow_knight():
    cape = Piece("cape", (200, 210),
                 form("M170 200C100 240 70 330 30 392L74 380L74 418L116 394L134 426L170 398L270 390L280 204Z",
                      "#7a2450"), sway=3, swing=(4, -14))
    horns = [flame(222, 96, 84, VIOLET, -16, "#f0c8ff"),
             mirrored(226, limb(BONE, (176, 124, 17), (134, 104, 15), (122, 62, 10), (146, 24, 0)))]
    skull = [ball(134, 300, 23, 21, BONE, line=4), teeth((119, 317), (149, 317), 3, 18),
             [circle(x, 301, 6, INK, line=0) for x in (125, 143)]]
    return knight("#57507e", "#a89cd0", "#7a2450", "#d884ff", cape, horns, skull)


def dawn_paladin():
    wing = feathered_wing(176, 230, 180, "#fff2d0", WHITE, 10)
    wings = [Piece("wing_far", (268, 230), reflected(222, wing), sway=-6), Piece("wing", (176, 230), wing, sway=6)]
    plume = [ellipse(226, 44, 60, 14, None, ink=YELLOW, line=8), feathered_wing(174, 132, 70, WHITE, GOLD, 16),
             limb(RED, (232, 88, 11), (216, 56, 18), (176, 54, 15), (146, 80, 0))]
    sun = [star(134, 306, 35, 20, shade(GOLD), 8, line=3), ball(134, 306, 14, 14, YELLOW, line=3)]
    return knight("#f3ecdc", GOLD, "#3f74dc", "#6fe0ff", wings, plume, sun)


def snuffer():
    brass = "#c9a05a"
    skull = [form("M196 134L276 134C284 170 266 176 262 196L210 196C206 176 188 170 196 134Z", BONE, line=4),
             [ellipse(x, 157, 16, 14, INK, line=0) for x in (214, 256)],
             stroke("M222 184L222 195M236 184L236 195M249 184L249 195", INK, 3)]
    hat = [circle(208, 22, 11, None, ink=brass, line=6), form("M158 122Q192 86 208 30Q246 84 292 118Z", "#5d5684"),
           limb(brass, (154, 126, 8), (224, 128, 9), (296, 120, 8)), gem(224, 92, 10, VIOLET)]
    bell = [tube("M372 134C372 76 410 74 412 104", brass, 7),
            form("M386 156Q402 132 412 100Q422 132 438 156Q412 166 386 156Z", brass),
            stroke("M412 170Q398 186 412 198Q424 210 410 226", "#b8aed8", 6, 0.7)]
    smoke = [glow(222, 170, 160, "#5a2ca0", 0.7),
             [[rect(x - 8, y, 16, 38, shade(BONE), 4, line=4),
               stroke(f"M{x} {y}Q{x - 12} {y - 14} {x} {y - 24}Q{x + 9} {y - 32} {x} {y - 42}",
                      "#cfc6ec", 4)] for x, y in ((78, 104), (130, 58), (314, 60))]]
    return lich("#453478", brass, "#c07aff", skull, hat, bell, flame(72, 232, 70, "#7a3ce0", 0, "#f0c8ff"), smoke)


def star_oracle():
    mask = [form("M194 130L278 130C284 176 256 200 238 202C216 200 188 176 194 130Z", "#ffd978", line=4),
            [ellipse(x, 157, 16, 12, "#26307a", line=0) for x in (214, 256)],
            stroke("M228 186Q237 191 246 186", INK, 3)]
    hat = [fan(226, 124, GOLD, -66, 22, 66, 74, 82, 92, 82, 74, 66, width=18, tip=WHITE),
           limb(GOLD, (168, 132, 7), (226, 120, 9), (286, 130, 7)), star(228, 112, 22, 10, shade(BLUE), line=4)]
    moon = [glow(374, 104, 60, YELLOW),
            form("M366 62C318 76 330 146 382 140Q408 134 414 110C380 132 346 100 366 62Z", GOLD),
            star(388, 90, 18, 8, WHITE, line=3)]
    halo = [glow(222, 150, 150, YELLOW, 0.55), circle(222, 150, 122, None, ink=GOLD, line=5),
            [star(*polar(222, 150, 122, turn), 17, 8, shade(YELLOW), line=3.5) for turn in (-90, -60, -30, 30, 60, 90)]]
    planet = [ball(72, 202, 24, 24, BLUE), tube("M46 202C10 230 134 200 96 188", GOLD, 4, 3)]
    return lich("#3f86e0", GOLD, "#6fe0ff", mask, hat, moon, planet, halo)


def figures():
    return {"hollow_knight": hollow_knight(), "dawn_paladin": dawn_paladin(), "the_snuffer": snuffer(),
            "star_oracle": star_oracle()}
