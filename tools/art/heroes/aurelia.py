"""Aurelia, bearer of the light lantern: twin tails, a lance and a shield."""

from dataclasses import replace

from heroes import clothes, ornaments
from heroes.face import NEAT, Face, bob, fringe, mane
from heroes.figure import Look
from svg import GOLD, GREEN, ORANGE, PINK, RED, STEEL, WHITE, YELLOW, darker, group, lighter, linear, path, shade
from svg import shine, sparkle, star, stroke

HEATER = "M0 -40Q18 -30 34 -32Q40 22 0 46Q-40 22 -34 -32Q-18 -30 0 -40Z"
ROUND = "M0 -38A38 38 0 0 1 0 38A38 38 0 0 1 0 -38Z"
HEART = "M0 -24C20 -54 74 -14 0 44C-74 -14 -20 -54 0 -24Z"


def _lance(metal, stripe, trim, favour):
    return [ornaments.pole(darker(stripe, 0.2), -30, 48), ornaments.orb(0, 50, 8, trim),
            path("M-20 -38L0 -226L20 -38Z", linear(WHITE, metal, darker(metal, 0.25), end=(100, 0))),
            path("M-16 -56L14 -78L12 -94L-14 -73ZM-11 -104L9 -122L8 -136L-9 -119ZM-6 -148L5 -160L4 -172L-5 -161Z",
                 stripe, line=0),
            path("M-30 -20Q-26 -38 -18 -46Q0 -50 18 -46Q26 -38 30 -20Q0 -10 -30 -20Z", shade(trim, 0.35), line=4.5),
            group(favour, y=-31)]


def _shield(outline, field, rim, emblem):
    return [path(outline, shade(rim, 0.35)), group(path(outline, shade(field), line=3), scale=0.76), emblem,
            shine(-16, -16, 8, 3.5, -50)]


def _outfit(hair, iris, dress, metal, trim, ribbon):
    tail = [mane(hair, "M-62 -58C-96 -92 -136 -58 -130 -8C-126 22 -140 40 -128 66Q-118 86 -96 92Q-106 78 -100 66"
                       "Q-90 76 -80 74C-98 44 -72 10 -72 -30Z", "M-92 -52C-118 -30 -104 10 -114 50"),
            stroke("M-98 -62Q-118 -54 -121 -30", lighter(hair, 0.65), 5), ornaments.bow(-80, -58, ribbon, 0.9, -50)]
    return Look(
        Face(iris, "smile", slant=1, lashes=True), fringe(hair, NEAT), bob(hair),
        locks=[((-74, -54), tail), ((70, -54), group(tail, x=4, scale=(-0.86, 0.96)))],
        body=[clothes.skirt(WHITE, -52, 50, 7), clothes.skirt(dress, -64, 48, 3), clothes.torso(dress, -92, 32),
              clothes.breastplate(metal, trim), clothes.belt(ribbon, trim), ornaments.gem(7, -121, 10, iris)],
        cape=group(clothes.cape(ribbon, trim, 4), scale=0.82, about=(0, -148)),
        arm=clothes.arm(WHITE, trim, metal), glove=WHITE, leg=clothes.leg(WHITE, metal, trim),
        lantern=clothes.lantern(YELLOW))


def _circlet(jewel):
    wing = group(ornaments.feather_wing(WHITE, "#cfe0ff"), x=-62, y=-46, scale=0.55, rotate=42)
    return [ornaments.on_both_sides(wing),
            path("M-72 -50Q-20 -66 12 -66Q40 -66 72 -52L74 -40Q40 -54 12 -46Q-20 -54 -74 -38Z", shade(STEEL, 0.5),
                 line=4),
            ornaments.gem(12, -58, 16, jewel)]


def dawn_lancer():
    blue, sun = "#3c78e0", [star(0, 0, 21, 12, GOLD, 8, line=2.5), ornaments.orb(0, 0, 9, YELLOW)]
    return replace(_outfit("#ffd24a", "#35c078", "#ffc234", "#e6edfa", GOLD, blue), hat=_circlet("#35c078"),
                   weapon=_lance("#e6edfa", GOLD, GOLD, ornaments.gem(0, 0, 10, blue)),
                   shield=_shield(HEATER, blue, GOLD, sun))


def rose_guard():
    blooms = ((-58, -54, 15, WHITE), (64, -54, 14, WHITE), (-28, -72, 19, RED), (40, -72, 18, RED), (6, -78, 17, WHITE))
    wreath = [[ornaments.leaf(x, y, x * 1.1, GREEN) for x, y, _, _ in blooms],
              [ornaments.flower(*bloom) for bloom in blooms]]
    return replace(_outfit("#ff9fc0", "#3fa9f5", "#e8436f", "#ffe6ee", GOLD, "#3aa060"), hat=wreath,
                   weapon=_lance("#ffe6ee", "#3aa060", PINK, ornaments.flower(0, 0, 15, RED)),
                   shield=_shield(HEART, "#e8436f", "#ffe6ee", ornaments.flower(0, 2, 13, WHITE)))


def moon_hare():
    night = "#4a4ab0"
    upright = [path("M-44 -76C-76 -120 -62 -176 -44 -180C-18 -166 -10 -116 -20 -80Z", shade(WHITE, 0.12)),
               path("M-36 -90C-54 -120 -50 -152 -43 -162C-30 -146 -26 -116 -29 -90Z", PINK, line=0)]
    folded = [path("M22 -80C12 -120 26 -156 48 -158Q68 -130 46 -76Z", shade(WHITE, 0.12)),
              path("M31 -90Q26 -122 42 -142Q50 -118 40 -90Z", PINK, line=0),
              path("M36 -154C62 -172 96 -146 98 -118Q58 -118 36 -154Z", shade(WHITE, 0.12))]
    look = _outfit("#e4e6fa", "#f0506a", night, "#b8c4f5", YELLOW, ORANGE)
    return replace(look, face=replace(look.face, mouth="cat"), crest=[upright, folded], cape=None,
                   body=[look.body, clothes.fur()], tail=ornaments.flower(-56, -70, 18, WHITE, WHITE),
                   weapon=_lance(ORANGE, "#ffd9a0", GREEN, ornaments.crescent(0, 0, 10, YELLOW)),
                   shield=_shield(ROUND, night, STEEL, ornaments.crescent(1, 0, 18, YELLOW)))


def seraph():
    sky = "#62d4f0"
    return replace(_outfit("#fff0b8", "#9a62e8", WHITE, GOLD, WHITE, sky), cape=None,
                   crest=ornaments.halo(2, -116, 50), hat=[sparkle(x, y, size, GOLD, 3.5) for x, y, size in
                                                           ((-18, -62, 12), (42, -62, 12), (12, -68, 20))],
                   wings=group(ornaments.both_wings(ornaments.feather_wing(WHITE, "#ffe08a")), scale=1.2, y=18,
                               about=(0, -116)),
                   weapon=_lance("#ffe08a", WHITE, sky, sparkle(0, 0, 18, WHITE, 3)),
                   shield=_shield(HEATER, WHITE, GOLD, sparkle(0, 0, 24, sky, 3)))


SKINS = (dawn_lancer, rose_guard, moon_hare, seraph)
