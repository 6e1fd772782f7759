"""Vesper, bearer of the dark lantern: a long ponytail, a trailing scarf and a crescent scythe."""

from dataclasses import replace

from heroes import clothes, ornaments
from heroes.face import SWEPT, Face, bob, fringe, mane
from heroes.figure import Look
from svg import GOLD, PINK, RED, STEEL, WHITE, circle, darker, ellipse, group, lighter, linear, mirrored, path, rect
from svg import shade, stroke, tube


def _scythe(edge, shaft, trim, charm):
    blade = "M-6 -176C40 -206 118 -180 142 -96C112 -134 78 -146 52 -144L46 -134L36 -144Q16 -144 -6 -140Z"
    return [ornaments.pole(shaft, -186, 70), path("M-8 64H8L0 88Z", shade(trim), line=4),
            path("M-6 -172L-38 -166L-6 -146Z", shade(trim), line=4),
            path(blade, linear(darker(edge, 0.55), edge, lighter(edge, 0.4), end=(60, 100))),
            path("M14 -152C60 -166 108 -148 134 -110C106 -138 76 -149 50 -147Z", WHITE, line=0, opacity=0.85),
            stroke("M22 -178Q52 -186 80 -172", lighter(edge, 0.5), 3),
            [rect(-9, y, 18, 8, shade(trim), 3, line=3) for y in (-126, -34)], group(charm, y=-160)]


def _scarf_ends(colour, trim):
    return [path("M-14 -146C-50 -130 -60 -86 -104 -62L-84 -60L-84 -40C-40 -66 -34 -110 -6 -128Z",
                 shade(darker(colour))),
            path("M-14 -150C-60 -150 -84 -112 -142 -112L-126 -100L-136 -82C-80 -84 -56 -124 -10 -130Z", shade(colour)),
            stroke("M-114 -110L-109 -90", trim, 4)]


def _outfit(hair, iris, coat, scarf, trim, blade, charm):
    ponytail = mane(hair, "M-46 -74C-70 -128 -140 -112 -146 -44C-150 0 -128 24 -158 58Q-136 60 -124 44Q-122 70 -136 88"
                          "C-76 68 -92 -4 -72 -44Z", "M-76 -88C-126 -84 -118 -20 -118 20M-84 -64Q-104 -30 -102 30")
    gloss = stroke("M-84 -98Q-116 -98 -130 -66", lighter(hair, 0.6), 5)
    return Look(
        Face(iris, "flat", lid=6, slant=2, lashes=True), fringe(hair, SWEPT, 60), bob(hair),
        locks=[((-62, -68), [ponytail, gloss, ellipse(-66, -68, 15, 17, shade(scarf), line=4)])],
        body=[clothes.skirt(scarf, -56, 46, 6), clothes.skirt(coat, -62, 49, 4, -14), clothes.torso(coat, -92, 32),
              stroke("M-4 -122L14 -112L-4 -104M14 -122L-4 -112L14 -104", trim, 2.5),
              clothes.belt(darker(coat, 0.5), trim), clothes.scarf(scarf)],
        cape=_scarf_ends(scarf, trim), arm=clothes.arm(coat, trim), leg=clothes.leg(darker(coat, 0.4), coat, trim),
        lantern=clothes.lantern("#c07bff", trim), weapon=_scythe(blade, darker(coat, 0.1), trim, charm))


def dusk_reaper():
    look = _outfit("#9a62e8", "#e052c8", "#43347c", "#d9489c", STEEL, "#b88cff", ornaments.orb(0, 0, 15, "#e052c8"))
    return replace(look, hat=ornaments.crescent(-48, -38, 17, "#ffe9a0"))


def alley_cat():
    bell = [ornaments.orb(0, 0, 15, GOLD), stroke("M-13 1H13M0 4V13", width=3)]
    look = _outfit("#4c4670", "#b6e03c", "#35304f", "#ff9a3c", GOLD, "#7de8c4", bell)
    return replace(
        look, face=replace(look.face, mouth="cat", lid=3), crest=ornaments.pointed_ears("#4c4670"),
        marks=stroke("M-52 38l16 2M-50 48l14 -2M56 39l12 -3M55 45l11 2", width=2.5),
        body=[look.body, group(bell, x=8, y=-120, scale=0.7)],
        tail=[tube("M-28 -72C-70 -30 -116 -36 -104 -72", "#4c4670", 13, 4.5), stroke("M-103 -62L-104 -72", WHITE, 13)])


def blood_moon():
    look = _outfit("#ece4f6", "#f0304c", "#7c1838", "#33264a", GOLD, "#ff4a62", ornaments.gem(0, 0, 22, RED))
    return replace(look, face=replace(look.face, mouth="grin", skin="#ffe9de"), cape=None,
                   hat=ornaments.horns("#c02848", 0.75), body=[look.body, ornaments.bow(6, -124, RED, 0.7)],
                   wings=ornaments.both_wings(ornaments.bat_wing("#a82848", "#33264a")))


def snow_fox():
    half = [path("M-30 -14L-32 -48L-8 -28Z", WHITE, line=4), path("M-26 -24L-27 -38L-17 -28Z", RED, line=0)]
    paint = [stroke("M-24 -4Q-16 -10 -8 0", width=3.5), stroke("M-26 8l10 4", RED, 3)]
    mask = [mirrored(0, half), path("M0 -30C44 -30 42 14 0 32C-42 14 -44 -30 0 -30Z", shade(WHITE, 0.12), line=4),
            mirrored(0, paint), ellipse(0, -17, 3.5, 7, RED, line=0), circle(0, 25, 3, RED, line=2)]
    look = _outfit("#b9c4ff", "#ffb030", "#f6f2ff", "#e8434f", PINK, "#8fe0ff", ornaments.flower(0, 0, 20, PINK))
    return replace(look, hat=group(mask, x=44, y=-72, rotate=24, scale=1.1), cape=None,
                   arm=clothes.bell_sleeve("#f6f2ff", RED), tail=ornaments.bushy_tail(WHITE, "#9fb0ff"))


SKINS = (dusk_reaper, alley_cat, blood_moon, snow_fox)
