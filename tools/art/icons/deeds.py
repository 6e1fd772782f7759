"""Icons of the achievements."""

from icons.buttons import name_tag
from icons.common import BONE, IRON, at, gleam, metal, twinkles, write_icons
from icons.equipment import MOONGUARD, WAYFARER, armor, helm
from icons.props import cup, mushroom, quill, scroll, tower
from icons.symbols import arrow, burst, clock_face, crown, drop, flame, gold_star, heart, horned_skull, moon, paw, sun
from icons.weapons import PLAIN, hammer, hilt, sword
from svg import (BLUE, ELEMENTS, GOLD, GREEN, INK, ORANGE, PINK, RED, STEEL, VIOLET, WHITE, WOOD, YELLOW, circle,
                 ellipse, glow, mirrored, path, shade, shine, sparkle, stroke, tube)


def slime():
    return [path("M48 22C56 36 86 44 86 70C86 94 10 94 10 70C10 44 40 40 48 22Z", shade(GREEN)),
            shine(29, 54, 8, 4, -45),
            mirrored(48, stroke("M32 61L41 70M41 61L32 70", INK, 3.5)), ellipse(48, 78, 5, 3.5, INK, line=0)]


def anvil():
    return [path("M5 46H88V58Q68 60 64 70L76 80V89H26V80L38 70Q36 62 28 61Q12 58 5 46Z", metal(IRON)),
            gleam("M24 52H78")]


def broken_sword():
    return [at([path("M38 62V40L45 46L50 36L58 42V62Z", metal(STEEL), line=4), hilt(PLAIN, 64, 20)], 34, 60, 0.85, 40),
            path("M58 74L66 72L66 64L84 70L91 84L76 87Z", metal(STEEL), line=4)]


def cracked_armour():
    return [at(armor(WAYFARER), 38, 56, 0.8, -8), stroke("M30 36L40 50L32 60L42 74", INK, 4.5),
            path("M70 70L84 66L90 82L76 88Z", metal(WAYFARER.body), line=4)]


def forged(piece):
    """A piece on the anvil as the sparks fly: the best level that any of its kind has reached."""
    return [at(burst(ORANGE, YELLOW), 48, 26, 0.5), anvil(), at(piece, 48, 28, 0.6),
            twinkles((12, 24, 10), (84, 20, 11), colour=YELLOW)]


def dummy():
    """The town's training dummy, knocked askew."""
    body = [tube("M48 40V92", WOOD, 8, 4), tube("M16 46H80", WOOD, 7, 4),
            path("M30 34H66L70 72Q48 80 26 72Z", shade("#e8c878")), circle(48, 54, 13, WHITE, line=3.5),
            circle(48, 54, 8, RED, line=0), circle(48, 54, 3.5, WHITE, line=0), circle(48, 22, 14, shade(BONE, 0.1)),
            mirrored(48, stroke("M40 19L45 24M45 19L40 24", INK, 2.5)),
            path("M30 14H66L62 6H34Z", shade(STEEL), line=4)]
    return [at(body, 48, 50, 0.92, -14), twinkles((82, 18, 10), (14, 80, 8), colour=YELLOW)]


def ranked_pet():
    face = [mirrored(48, ellipse(40, 69, 3.4, 4.5, INK, line=0)), stroke("M45 79Q48 82 51 79", INK, 2.5)]
    return [at(mushroom(GREEN, face), 42, 54, 0.84), at(gold_star(), 74, 24, 0.46)]


def four_marks():
    """Skills of every kind: the four heroes' marks around a spark."""
    marks = (moon(ELEMENTS["dark"]), flame(), sun(), drop(ELEMENTS["water"]))
    corners = ((18, 24), (78, 24), (78, 74), (18, 74))
    return [glow(48, 48, 46, "#fff3b0", 0.8), circle(48, 48, 30, shade("#4b3a8c"), line=9),
            circle(48, 48, 30, None, line=4, ink=GOLD), [at(mark, x, y, 0.38) for mark, (x, y) in zip(marks, corners)],
            sparkle(48, 48, 20, WHITE, line=3)]


def summoning():
    """A pet called up through a ring of light."""
    return [ellipse(48, 78, 40, 13, shade(VIOLET), line=4.5), ellipse(48, 78, 28, 8, "#f0d8ff", line=0),
            path("M22 78L30 20H66L74 78Z", "#f0d8ff", line=0, opacity=0.45), at(paw(shade(GOLD)), 48, 44, 0.52),
            twinkles((22, 26, 8), (76, 36, 9), (60, 12, 6))]


def alarm_clock():
    bell = [path("M8 30C2 14 22 0 34 12Z", metal(GOLD), line=4), tube("M28 78L21 88", GOLD, 4, 3.5)]
    return [mirrored(48, bell), circle(48, 52, 36, shade(BLUE)), clock_face(48, 52, 27)]


def draw():
    write_icons("achievements", {
        "acv_monster": [at(sword(), 62, 34, 0.72, 180), at(slime(), 44, 50, 0.95)],
        "acv_boss": [burst(ORANGE, YELLOW, 11), at(horned_skull(), 48, 47, 0.8)],
        "acv_floor": [at(tower(), 38, 48), at(arrow(GREEN), 74, 66, 0.52)],
        "acv_boss_special": [at(horned_skull(), 40, 48, 0.86), at(crown(), 40, 12, 0.34), at(arrow(RED), 76, 68, 0.46)],
        "acv_dismantle": [broken_sword(), at(hammer(), 60, 34, 0.66, flip=True)],
        "acv_dismantle_equip": [cracked_armour(), at(hammer(), 62, 32, 0.62, flip=True)],
        "acv_enchant": forged(sword(PLAIN)),
        "acv_enchant_equip": forged(helm(MOONGUARD)),
        "acv_dummy": dummy(),
        "acv_skills": four_marks(),
        "acv_summon": summoning(),
        "acv_pet_rank": ranked_pet(),
        "acv_name": [at(name_tag(), 45, 60, 0.9), at(quill(), 68, 34, 0.62)],
        "acv_time": alarm_clock(),
        "acv_friend": [at(heart(), 36, 38, 0.74, -14), at(heart(PINK), 64, 62, 0.66, 14)],
        "acv_quest": scroll(tube("M33 48L44 60L64 34", GREEN, 7, 3)),
        "acv_trophy": [cup(), twinkles((12, 68, 9), (84, 66, 8), colour=YELLOW)],
    })
