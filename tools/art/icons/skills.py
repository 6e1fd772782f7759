"""Icons of the sixteen skills, four to a hero, and of the runes that alter them."""

from icons.common import FINE, ICE, around, at, crease, gleam, metal, twinkles, write_icons
from icons.props import facets
from icons.symbols import burst, flame, gold_star, heater, moon, orb, sun
from icons.weapons import SUNFIRE, sword
from svg import (BLUE, GOLD, INK, ORANGE, RED, STEEL, WHITE, YELLOW, circle, ellipse, glow, lighter, linear, path,
                 polar, polygon, rect, shade, sparkle, stroke, tube)

DUSK = "#b57aff"
BLAZE = linear(YELLOW, ORANGE, RED)
SURF = linear(ICE, BLUE, "#2f66d4")


def crescent_cut():
    return [path("M14 12C70 -4 104 44 78 74C62 92 30 92 8 78C64 82 84 30 14 12Z", metal(DUSK), line=4.5),
            path("M42 14C88 24 92 72 44 83C78 66 78 32 42 14Z", WHITE, line=0),
            tube("M16 34Q40 40 38 60", lighter(DUSK), 3, 2.5), twinkles((18, 56, 9))]


def night_wheel():
    blade = path("M40 36C32 18 48 2 70 8C56 12 54 24 58 38Z", linear(WHITE, DUSK), line=4)
    return [around(5, blade), circle(48, 48, 16, shade("#4b3a8c"), line=4), at(moon("#f0d8ff"), 48, 48, 0.24)]


def shadow_step():
    cut = [path("M8 8Q62 30 88 88Q36 58 8 8Z", metal(DUSK), line=4),
           path("M26 24Q56 42 72 70Q46 50 26 24Z", WHITE, line=0)]
    return [circle(48, 50, 30, "#2c1c58", line=0, opacity=0.75), cut, at(cut, 48, 48, flip=True),
            twinkles((48, 14, 8), (48, 80, 8))]


def eclipse():
    return [burst(DUSK, WHITE, 12), circle(48, 48, 30, WHITE, line=0),
            circle(50, 46, 27, linear("#3a2670", INK), line=2),
            stroke("M60 28Q72 36 71 50", DUSK, 3), sparkle(28, 66, 14)]


def flame_cleave():
    return [at(flame(), 56, 42, 0.9, 20), at(sword(SUNFIRE._replace(blade=STEEL)), 46, 50, 0.98)]


def rising_blaze():
    return [ellipse(48, 80, 38, 10, shade(RED), line=4),
            path("M28 82Q34 62 30 44L16 48Q36 26 48 4Q60 26 80 48L66 44Q62 62 68 82Q48 88 28 82Z", BLAZE, line=4.5),
            path("M41 82Q45 56 40 36L48 22L56 36Q51 56 55 82Z", "#fff8d0", line=0),
            at(flame(), 14, 66, 0.24), at(flame(), 82, 66, 0.24)]


def fire_whirl():
    rings = [[ellipse(x, y, rx, rx * 0.2 + 5, BLAZE, line=4), gleam(f"M{x - rx * 0.6} {y}q{rx * 0.5} 6 {rx} 1", 3, 0.8)]
             for x, y, rx in ((44, 83, 10), (52, 71, 18), (45, 56, 27), (50, 40, 35))]
    return [rings, [at(flame(), x, y, scale) for x, y, scale in ((28, 24, 0.32), (72, 24, 0.32), (50, 22, 0.42))]]


def meteor_fall():
    return [path("M14 48Q30 22 56 10L52 24Q70 12 90 6Q84 28 72 44L86 40Q74 68 48 82Z", BLAZE, line=4.5),
            path("M26 44L72 24L52 70Z", "#fff3b0", line=0), circle(34, 62, 26, shade("#8a4a44")),
            [circle(x, y, r, "#5a2c38", line=0) for x, y, r in ((26, 56, 6), (42, 72, 5), (44, 54, 3.5))],
            stroke("M15 66Q19 79 32 82", ORANGE, 3.5)]


def lance():
    return [tube("M48 70V98", BLUE, 6, 3.5), path("M48 -6L60 62H36Z", linear(WHITE, "#ffe9a0"), line=4),
            crease("M42 40L55 34M39 54L57 46"), path("M28 70Q34 58 48 60Q62 58 68 70Z", metal(GOLD), line=4)]


def sun_pierce():
    return [at(sun(), 62, 34, 0.7), at(lance(), 46, 50, 1, 45)]


def shield_of_dawn():
    return [burst(YELLOW, WHITE, 12), at(heater(WHITE, sun(), GOLD), 48, 50, 0.74)]


def starlight_flurry():
    streak = [path("M4 48L62 38V58Z", linear(WHITE, YELLOW), line=4), at(gold_star(), 68, 46, 0.52)]
    return [at(streak, x, y, scale, -35) for x, y, scale in ((30, 27, 0.62), (66, 72, 0.62), (50, 46, 1))]


def daybreak():
    rays = [polygon([(48, 60), polar(48, 60, reach, turn - 8), polar(48, 60, reach, turn + 8)], linear(WHITE, YELLOW),
                    line=3.5)
            for turn, reach in ((-62, 46), (-31, 52), (0, 55), (31, 52), (62, 46))]
    cloud = "M16 88C2 88 4 68 18 70C20 58 38 58 42 69C48 62 58 64 60 70C66 58 82 62 81 71C94 70 94 88 80 88Z"
    return [rays, circle(48, 58, 25, metal(GOLD), line=4.5), gleam("M32 52Q35 42 45 40"),
            path(cloud, shade(WHITE, 0.12), line=4.5)]


def bubble_shot():
    return [[orb(x, y, r, "#8fdcff", 4), gleam(f"M{x + r * 0.65} {y}q0 {r * 0.55} {-r * 0.55} {r * 0.65}", 2.5)]
            for x, y, r in ((14, 82, 7), (20, 30, 11), (74, 80, 10), (33, 65, 16), (62, 35, 27))]


def frost_spire():
    spike = facets([(48, 5), (64, 32), (58, 88), (38, 88), (32, 32)], ICE,
                   ([(48, 5), (48, 88), (38, 88), (32, 32)], 0.65), ([(48, 40), (64, 32), (58, 88), (48, 88)], -0.18))
    return [at(spike, 25, 60, 0.68, -24), at(spike, 71, 60, 0.68, 24), spike,
            path("M14 89Q20 76 34 81Q48 72 62 81Q76 76 82 89Z", WHITE, line=4), twinkles((78, 16, 9))]


def whirlpool():
    arm = path("M22 40C16 16 44 0 70 10Q52 14 50 28Z", SURF, line=4)
    return [around(4, arm), circle(48, 48, 31, SURF, line=4),
            stroke("M48 48C54 44 58 54 50 58C38 63 32 46 42 38C56 28 72 44 66 58C60 74 36 76 27 60", WHITE, 4.5)]


def great_tide():
    return [path("M6 88C8 50 20 10 56 10C78 10 90 28 84 44C74 30 54 36 56 54C58 70 78 72 90 66V88Z", SURF),
            path("M26 28C36 6 72 2 84 24Q92 38 84 48Q76 48 76 39Q68 42 65 33Q56 38 52 28Q44 34 40 26Q32 32 26 28Z",
                 WHITE,
                 line=3.5), gleam("M20 78Q22 56 32 42M36 80Q34 62 42 48", 3.5, 0.55), orb(78, 57, 3.5, ICE, 2)]


def rune_stone(colour, carving):
    return [path("M30 8H64Q80 10 82 28L85 70Q84 88 66 89H30Q12 88 11 70L14 28Q16 10 30 8Z", shade("#b4aed0")),
            rect(21, 17, 54, 62, "#3a3260", 12, line=FINE), glow(48, 48, 34, colour, 0.9),
            gleam("M20 22Q23 14 32 13", 3, 0.4),
            at(carving, 48, 48, 0.54)]


def closed_eye():
    """Unseen: while it is shut, nothing starts a fight."""
    lashes = "M24 56L14 70M38 64L33 80M58 64L63 80M72 56L82 70"
    return [path("M8 40Q48 6 88 40Q48 74 8 40Z", "#2c1c58", line=0, opacity=0.7), stroke(lashes, INK, 11),
            stroke(lashes, "#f0d8ff", 5), tube("M10 42Q48 78 86 42", "#f0d8ff", 9, 4.5), twinkles((48, 18, 11))]


def rune_fan(*carvings):
    """The runes as a whole: three stones fanned out."""
    return [at(rune_stone(colour, carving), x, y, 0.62, turn) for (colour, carving), x, y, turn in
            zip(carvings, (25, 71, 48), (56, 56, 48), (-18, 18, 0))]


SKILLS = (crescent_cut, night_wheel, shadow_step, eclipse, flame_cleave, rising_blaze, fire_whirl, meteor_fall,
          sun_pierce, shield_of_dawn, starlight_flurry, daybreak, bubble_shot, frost_spire, whirlpool, great_tide)


def draw():
    write_icons("skills", {f"skill{row}": skill() for row, skill in enumerate(SKILLS)})
    runes = ((DUSK, moon(DUSK)), (ORANGE, flame()), (YELLOW, gold_star()), (BLUE, great_tide()), (DUSK, closed_eye()))
    write_icons("skills", {f"skillrune{row}": rune_stone(*look) for row, look in enumerate(runes)})
    write_icons("buttons", {"icon_runes": rune_fan(runes[0], runes[3], runes[2])})
