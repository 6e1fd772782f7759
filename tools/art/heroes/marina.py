"""Marina, bearer of the water lantern: a wide hat, a long robe and a staff."""

from dataclasses import replace

from heroes import clothes, ornaments
from heroes.face import PARTED, Face, fringe, long_hair
from heroes.figure import Look
from svg import GOLD, GREEN, INK, PINK, TEAL, WHITE, WOOD, YELLOW, circle, darker, ellipse, glow, group, lighter, path
from svg import shade, shine, sparkle, star, stroke, tube


def _staff(wood, light, head, shaft=126):
    return [glow(6, -160, 56, light, 0.6), ornaments.pole(wood, -shaft, 70), head]


def _outfit(hair, iris, robe, trim, cloak):
    freckles = [circle(x, y, 1.4, "#d98462", line=0) for x, y in ((-42, 41), (-35, 44), (-31, 39), (54, 40), (60, 42))]
    waves = stroke("M-42 -50" + "q7 -10 14 1" * 6, trim, 3.5)
    return Look(
        Face(iris, "open", slant=-2, lashes=True), fringe(hair, PARTED), long_hair(hair), freckles,
        body=[clothes.skirt(WHITE, -36, 53, 7), clothes.skirt(robe, -44, 54, 1, 4), waves,
              clothes.torso(robe, -92, 32), clothes.belt(cloak, trim), clothes.collar(WHITE),
              ornaments.bow(6, -126, trim, 0.6)],
        cape=group(clothes.cape(cloak, trim, 5), scale=0.92, about=(0, -148)), arm=clothes.bell_sleeve(robe, trim),
        leg=clothes.leg(WHITE, cloak, trim), lantern=clothes.lantern("#5fdcff"))


def tide_witch():
    blue, light = "#3468dc", "#5fdcff"
    hat = [path("M-128 -26C-110 -62 -50 -78 4 -78C60 -80 108 -70 124 -44C80 -34 50 -50 0 -46C-50 -44 -80 -16 -128 -26Z",
                shade(blue)),
           path("M-62 -66L-54 -92Q0 -110 54 -96L62 -72Q0 -80 -62 -66Z", shade(GOLD), line=4.5),
           stroke("M-108 -33Q-84 -34 -62 -46", lighter(blue, 0.45), 4), ornaments.gem(22, -88, 16, light)]
    cone = [path("M-56 -84Q-46 -116 -40 -132Q-62 -138 -84 -118C-80 -168 -24 -178 6 -158Q38 -134 56 -86Z", shade(blue)),
            stroke("M-40 -132Q-30 -130 -22 -122", darker(blue), 3.5), shine(8, -136, 16, 4, 48, 0.35),
            star(-86, -108, 13, 6.5, YELLOW, line=3.5)]
    drop = [path("M8 -186Q26 -164 24 -154A16 16 0 0 1 -8 -154Q-10 -164 8 -186Z", shade(light, 0.45), line=4),
            shine(2, -156, 3, 7, 10, 0.9)]
    crook = [path("M-6 -116C-48 -136 -42 -204 10 -206Q42 -204 46 -176Q32 -196 8 -194C-28 -188 -28 -140 8 -130"
                  "Q26 -128 38 -142Q34 -116 6 -114Z", shade(GOLD, 0.35), line=4), drop]
    return replace(_outfit("#5fd0f2", "#2a7de8", blue, GOLD, "#27409c"), hat=hat, crest=cone,
                   weapon=_staff(WOOD, light, crook))


def lily_pad():
    frog = "#6fce58"
    eyes = [[circle(x, -100, 25, shade(frog)), circle(x + 2, -101, 15, WHITE, line=3),
             circle(x + 5, -101, 8, INK, line=0),
             circle(x + 2, -105, 3, WHITE, line=0)] for x in (-38, 46)]
    hat = [path("M-86 -42C-88 -118 90 -122 88 -46Z", shade(frog)), eyes, stroke("M-14 -76Q6 -62 26 -77", width=4),
           [ellipse(x, -68, 10, 5.5, PINK, line=0) for x in (-46, 56)],
           path("M-88 -50Q0 -64 88 -54L110 -26Q0 -50 -112 -18Z", shade(darker(frog, 0.12)))]
    pad = [path("M0 -122C-74 -118 -60 -168 -8 -166L2 -148L16 -166C66 -162 66 -120 0 -122Z", shade(GREEN)),
           [ornaments.leaf(2, -142, turn, PINK, 1.3) for turn in (-62, 62, -30, 30, 0)],
           circle(2, -146, 7, YELLOW, line=3)]
    return replace(_outfit("#2f9c8c", "#e09a28", "#ffd83c", WHITE, "#3a9a4c"), hat=hat, weapon=_staff(GREEN, PINK, pad))


def coral_princess():
    coral = "#ff7a6e"
    shell = [path("M-16 0L-40 -26Q-42 -46 -24 -44Q-18 -62 0 -54Q18 -62 24 -44Q42 -46 40 -26L16 0Z", shade("#ffd9e6")),
             stroke("M-8 -6L-22 -40M0 -6V-50M8 -6L22 -40", PINK, 3)]
    fin = [path("M-72 6L-116 -30Q-110 -10 -124 2Q-108 10 -114 28Q-90 22 -72 30Z", shade(TEAL, 0.4), line=4),
           stroke("M-78 12L-106 -12M-78 18L-110 4", WHITE, 2.5)]
    pearls = [ornaments.orb(x, -74 + x * x / 190, 8, WHITE) for x in (-54, 58, -38, 42, -21, 25, 2)]
    trident = [tube("M-30 -186Q-34 -130 0 -130Q34 -130 30 -186M0 -130V-198", GOLD, 7, 4),
               [path(f"M{x - 11} {y}L{x} {y - 26}L{x + 11} {y}Z", shade(GOLD), line=4)
                for x, y in ((-30, -178), (0, -192), (30, -178))], ornaments.orb(0, -130, 13, WHITE)]
    return replace(_outfit(coral, "#20b8b0", TEAL, "#ffd9e6", "#8a6ce0"), crest=group(shell, x=2, y=-76, scale=1.1),
                   hat=[ornaments.on_both_sides(fin), pearls], weapon=_staff(coral, TEAL, trident))


def stargazer():
    night = "#383090"
    cap = [path("M-80 -56C-84 -80 -80 -92 -86 -96Q-106 -84 -112 -40C-146 -120 -70 -160 -4 -146Q70 -130 82 -58Z",
                shade(night)),
           [sparkle(*at, YELLOW) for at in ((-20, -118, 13), (32, -102, 9), (-62, -104, 8), (-102, -100, 7))],
           ornaments.crescent(-112, -26, 16, YELLOW)]
    band = path("M-88 -34Q-100 -60 -76 -70Q0 -96 78 -72Q98 -62 88 -38Q0 -66 -88 -34Z", shade(WHITE, 0.15))
    wand = [group(ellipse(0, 0, 44, 15, None, line=4, ink=WHITE), y=-158, rotate=-24),
            star(0, -158, 38, 19, shade(YELLOW, 0.35)), shine(-8, -166, 7, 4)]
    return replace(_outfit("#cdb4ff", "#5a62f0", night, YELLOW, "#7a4ad0"), crest=cap, hat=band,
                   marks=ornaments.spectacles("#c08a20"), weapon=_staff("#cdb4ff", YELLOW, wand, 146))


SKINS = (tide_witch, lily_pad, coral_princess, stargazer)
