"""The figures who appear only in the story."""

from heroes import clothes, ornaments
from heroes.face import PARTED, SPIKY, SWEPT, Face, bob, fringe, long_hair, mane
from heroes.figure import Look
from svg import GOLD, ORANGE, RED, STEEL, VIOLET, WHITE, WOOD, YELLOW, circle, glow, group, linear, mirrored, path
from svg import shade, shine, sparkle, star, stroke

SMOKE = "#b8b0d8"


def snuffer():
    """Lord Snuff, who put out the tower's lights and has not slept in a hundred years."""
    coat, hair, pewter = "#32285a", "#c4c8e0", "#6c6894"
    cone = [path("M-82 -48Q-30 -96 -12 -152H12Q32 -96 84 -50Z", linear(SMOKE, pewter, coat, end=(100, 30))),
            path("M-98 -32Q-94 -54 -76 -60Q0 -82 78 -62Q96 -56 100 -36Q0 -62 -98 -32Z", shade(pewter, 0.35)),
            circle(0, -156, 12, shade(STEEL)), ornaments.crescent(4, -96, 16, VIOLET), shine(-26, -98, 22, 3, -56, 0.5)]
    collar = mirrored(0, path("M-20 -138L-66 -146L-112 -226Q-56 -206 0 -204V-138Z", shade("#8c2450")))
    snuffer_pole = [ornaments.pole(pewter, -176, 60), stroke("M0 -172Q10 -204 40 -186", width=7),
                    path("M40 -190Q46 -160 64 -142Q40 -132 16 -142Q34 -160 40 -190Z", shade(STEEL, 0.35), line=4),
                    stroke("M40 -128Q26 -114 42 -104Q54 -94 40 -82", SMOKE, 6, 0.8)]
    return Look(Face(VIOLET, "frown", "#e4dcf2", lid=10, slant=5), fringe(hair, SWEPT, 60), bob(hair),
                stroke("M-34 39Q-20 45 -6 39M32 39Q44 44 56 38", "#8a70b8", 4), cone,
                body=[clothes.torso(coat, -46, 46), stroke("M-14 -134L-4 -92L-16 -48M26 -134L16 -92L28 -50", STEEL, 3),
                      path("M-8 -146H20L22 -124L14 -126L16 -110L6 -102L-4 -110L-2 -126L-10 -124Z", shade(WHITE),
                           line=3),
                      ornaments.gem(6, -134, 9, VIOLET), clothes.belt(pewter, STEEL)],
                cape=[mirrored(0, clothes.cape(coat, VIOLET, 5, -16)), group(collar, scale=1.2, y=-6, about=(0, -148))],
                arm=clothes.arm(coat, STEEL, pewter), glove=WHITE, weapon=snuffer_pole)


def soot():
    """Lord Snuff's imp."""
    skin, hair = "#a898d0", "#3a3450"
    ears = ornaments.on_both_sides(path("M-68 -4L-122 -22Q-112 28 -66 34Z", shade(skin)))
    tufts = mane(hair, "M-84 -20L-106 -52L-76 -58L-78 -94L-44 -84L-24 -120L0 -92L30 -122L44 -84L80 -90"
                       "L76 -56L102 -46L82 -18Z")
    brush = [ornaments.pole(WOOD, -130, 50), star(0, -150, 46, 22, shade(hair), 14, line=4),
             circle(0, -150, 10, STEEL, line=4)]
    return Look(Face(YELLOW, "grin", skin, lid=2, slant=8), fringe(hair, SPIKY), [tufts, ears],
                stroke("M-48 42l18 -3M-44 49l12 -2M50 44l12 -4", hair, 4), ornaments.horns(ORANGE, 0.8),
                body=[clothes.torso("#5a5070"), clothes.apron(hair), clothes.buttons(GOLD), clothes.scarf(RED)],
                wings=ornaments.both_wings(ornaments.bat_wing("#7a5ab0", hair)), arm=clothes.arm("#5a5070", RED),
                weapon=brush)


def lumen():
    """The spirit of the great lamp at the top of the tower."""
    hair = "#ffe9a0"
    sun = [glow(0, -24, 130, YELLOW), star(0, -24, 128, 100, shade(GOLD, 0.4), 14, line=3),
           circle(0, -24, 104, linear(ORANGE, YELLOW), line=3)]
    return Look(Face(ORANGE, "smile", "#fff0dc", lid=5, slant=-4, lashes=True), fringe(hair, PARTED),
                [sun, long_hair(hair)],
                hat=[stroke("M-70 -40Q-20 -40 14 -52Q44 -42 72 -44", GOLD, 5), sparkle(14, -52, 22, WHITE, 3.5)],
                crest=ornaments.flame(2, -82, 0.8, GOLD, WHITE),
                body=[clothes.skirt(WHITE, -54, 50, 5), clothes.torso(WHITE, -92, 32), clothes.belt(GOLD, WHITE),
                      clothes.collar(GOLD), sparkle(6, -114, 12, ORANGE, 2.5)],
                wings=ornaments.both_wings(ornaments.feather_wing(WHITE, YELLOW)), arm=clothes.bell_sleeve(WHITE, GOLD),
                weapon=[glow(8, -44, 56, YELLOW), ornaments.flame(8, -16, 0.9, ORANGE)])


STORY_FIGURES = (snuffer, soot, lumen)
