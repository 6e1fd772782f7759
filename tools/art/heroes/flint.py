"""Flint, bearer of the fire lantern: hair like a flame, a wide cape and a sword as tall as he is."""

from dataclasses import replace

from heroes import clothes, ornaments
from heroes.face import SPIKY, Face, fringe, mane
from heroes.figure import Look
from svg import GOLD, INK, LEATHER, ORANGE, PARCHMENT, RED, STEEL, WHITE, YELLOW, circle, darker, ellipse, group
from svg import lighter, linear, mirrored, path, rect, shade, stroke

BROAD = "M-19 -26L-26 -150L0 -196L26 -150L19 -26Z"
CURVED = "M-13 -26Q-6 -110 -30 -160L-16 -164L-22 -200C46 -160 36 -80 16 -26Z"
TOOTHED = "M-17 -26L-31 -70L-19 -72L-33 -114L-20 -116L-29 -156L0 -202L29 -156L20 -116L33 -114L19 -72L31 -70L17 -26Z"


def _greatsword(outline, metal, fire, trim):
    paint = linear((0, lighter(metal, 0.7)), (0.49, lighter(metal, 0.4)), (0.51, metal), (1, darker(metal, 0.2)),
                   end=(100, 0))
    guard = path("M0 -32H-22Q-34 -34 -40 -46Q-46 -16 -20 -15H0", shade(trim, 0.35), line=4.5)
    return [ornaments.pole(LEATHER, -20, 28, 13), ornaments.orb(0, 30, 9, trim), path(outline, paint),
            path("M-8 -30Q-15 -62 -5 -84L-2 -72Q-8 -110 4 -146Q3 -112 10 -92Q16 -60 8 -30Z",
                 linear(lighter(fire, 0.55), fire), line=0),
            mirrored(0, guard), ornaments.gem(0, -25, 15, fire)]


def _outfit(hair, iris, tunic, cape, metal, trim, blade):
    spikes = ("M-56 56L-88 52L-78 34Q-98 32 -110 14L-90 2Q-110 -10 -118 -36L-92 -38Q-106 -58 -104 -86L-74 -76"
              "Q-74 -98 -60 -116L-36 -92L46 -86L78 -90L76 -64L100 -50L86 -30L98 -6L74 30Z")
    return Look(
        Face(iris, "grin", slant=4), fringe(hair, SPIKY), mane(hair, spikes),
        marks=group(rect(-11, -5, 22, 10, PARCHMENT, 3, line=2), stroke("M-3 -3V3M3 -3V3", "#d9b08c", 1.5), x=-42, y=43,
                    rotate=14),
        crest=ornaments.flame(2, -74, 1.05, hair, lighter(iris, 0.3)),
        body=[clothes.torso(tunic), stroke("M-36 -63Q0 -53 36 -63M6 -80V-58", trim, 4),
              clothes.breastplate(metal, trim),
              clothes.belt(), clothes.scarf(cape), ornaments.gem(8, -122, 11, iris)],
        cape=clothes.cape(cape, trim), arm=clothes.arm(tunic, trim, metal), glove=LEATHER,
        leg=clothes.leg("#4a3c6a", LEATHER, metal), lantern=clothes.lantern(ORANGE), weapon=blade)


def ember_knight():
    return _outfit("#f5622e", "#ffae1e", "#c9303e", RED, STEEL, GOLD, _greatsword(BROAD, STEEL, "#ff5a24", GOLD))


def corsair():
    coat = "#24667c"
    brim = "M-112 -42Q-96 -96 -58 -92Q-30 -138 8 -136Q48 -136 66 -92Q100 -94 112 -44Q60 -62 6 -44Q-56 -62 -112 -42Z"
    skull = [stroke("M-12 -76L28 -100M-12 -100L28 -76", WHITE, 5), circle(8, -94, 13, WHITE, line=2.5),
             rect(1, -85, 14, 9, WHITE, 3, line=0), [circle(x, -93, 3.4, INK, line=0) for x in (3, 13)]]
    look = _outfit("#b8502c", "#3fd0b0", coat, "#8c2444", GOLD, GOLD, _greatsword(CURVED, STEEL, "#35c9b8", GOLD))
    shirt = [path("M-10 -140H22L18 -96H-6Z", WHITE, line=3), stroke("M-6 -124H18M-5 -114H17M-4 -104H16", RED, 4)]
    return replace(
        look, marks=[stroke("M-60 -26L72 20", width=4), ellipse(44, 16, 19, 21, shade("#3a3054"), line=4)],
        hat=[path(brim, shade("#3a3054")), stroke("M-100 -52Q-54 -70 6 -53Q58 -70 101 -54", GOLD, 4.5), skull],
        crest=group(ornaments.feather_wing(WHITE, RED), x=-44, y=-92, scale=0.7, rotate=24), crest_joint=(-44, -92),
        body=[clothes.torso(coat, -52, 45), shirt, clothes.belt(RED), clothes.collar(GOLD)],
        cape=clothes.cape("#8c2444", GOLD, 5, -16))


def dragon_heir():
    scales = "#3d9a54"
    look = _outfit("#c8283c", "#ffd83c", "#2c4a44", ORANGE, scales, GOLD,
                   _greatsword(TOOTHED, "#6a5a80", ORANGE, scales))
    tail = [path("M-62 -52L-70 -76L-84 -52L-100 -74L-106 -58Z", ORANGE, line=4),
            path("M-24 -88C-50 -50 -100 -44 -128 -84C-122 -20 -50 -18 -20 -60Z", shade(scales)),
            ornaments.flame(-128, -76, 0.55, RED)]
    return replace(look, hat=ornaments.horns(PARCHMENT), cape=None, tail=tail,
                   marks=stroke("M-52 36l12 4l-11 6M66 35l-10 4l9 5", RED, 3),
                   wings=ornaments.both_wings(ornaments.bat_wing(ORANGE, darker(scales))))


def bluefire_king():
    look = _outfit("#4aa8ff", "#8ff0ff", WHITE, "#3346b8", GOLD, YELLOW,
                   _greatsword(BROAD, "#ffe08a", "#2e8cff", WHITE))
    ermine = [clothes.fur(), [ellipse(x, -133, 2, 4, INK, line=0) for x in (-28, -9, 13, 31)]]
    return replace(look, hat=ornaments.crown(4, -72, 1, RED), marks=None, body=[look.body, ermine], glove=WHITE,
                   crest=ornaments.flame(4, -88, 1.05, "#2e8cff", "#c8faff"), leg=clothes.leg("#3346b8", GOLD, WHITE))


SKINS = (ember_knight, corsair, dragon_heir, bluefire_king)
