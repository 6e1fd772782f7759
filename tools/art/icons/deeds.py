"""Icons of the achievements."""

from icons.buttons import name_tag
from icons.common import IRON, at, gleam, metal, twinkles, write_icons
from icons.props import cup, quill, scroll, tower
from icons.symbols import arrow, burst, clock_face, heart, horned_skull
from icons.weapons import PLAIN, hammer, hilt, sword
from svg import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, STEEL, YELLOW, circle, ellipse, mirrored, path, shade, shine,
                 stroke, tube)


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


def alarm_clock():
    bell = [path("M8 30C2 14 22 0 34 12Z", metal(GOLD), line=4), tube("M28 78L21 88", GOLD, 4, 3.5)]
    return [mirrored(48, bell), circle(48, 52, 36, shade(BLUE)), clock_face(48, 52, 27)]


def draw():
    write_icons("achievements", {
        "acv_monster": [at(sword(), 62, 34, 0.72, 180), at(slime(), 44, 50, 0.95)],
        "acv_boss": [burst(ORANGE, YELLOW, 11), at(horned_skull(), 48, 47, 0.8)],
        "acv_floor": [at(tower(), 38, 48), at(arrow(GREEN), 74, 66, 0.52)],
        "acv_dismantle": [broken_sword(), at(hammer(), 60, 34, 0.66, flip=True)],
        "acv_enchant": [at(burst(ORANGE, YELLOW), 48, 36, 0.6), anvil(),
                        twinkles((16, 22, 10), (80, 18, 11), colour=YELLOW)],
        "acv_name": [at(name_tag(), 45, 60, 0.9), at(quill(), 68, 34, 0.62)],
        "acv_time": alarm_clock(),
        "acv_friend": [at(heart(), 36, 38, 0.74, -14), at(heart(PINK), 64, 62, 0.66, 14)],
        "acv_quest": scroll(tube("M33 48L44 60L64 34", GREEN, 7, 3)),
        "acv_trophy": [cup(), twinkles((12, 68, 9), (84, 66, 8), colour=YELLOW)],
    })
