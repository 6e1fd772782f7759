"""Stones, pouches, tickets and the things that quests ask for."""

from icons.common import AMBER, BRONZE, FINE, ICE, NIGHT, PAPER, at, crease, gleam, metal, twinkles, write_icons
from icons.modes import team
from icons.props import chest, facets, hourglass, ingot, jewel, mushroom, pouch, quill, rune_shard, ticket
from icons.symbols import cog, flame, heater, horned_skull, infinity, orb, paw, stopwatch, wings
from icons.weapons import FROST, PLAIN, crossed_swords, sword
from svg import (BLUE, GOLD, GREEN, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW, circle, ellipse, glow,
                 linear, mirrored, path, rect, shade, sparkle, stroke, tube)


def rock(colour):
    return facets([(34, 10), (68, 14), (88, 44), (78, 80), (38, 88), (8, 66), (12, 32)], colour,
                  ([(34, 10), (68, 14), (62, 28), (36, 25), (24, 40), (12, 32)], 0.5),
                  ([(12, 32), (24, 40), (23, 60), (8, 66)], 0.2), ([(68, 14), (88, 44), (74, 46), (62, 28)], 0.15),
                  ([(88, 44), (78, 80), (38, 88), (8, 66), (23, 60), (42, 74), (68, 69), (74, 46)], -0.3))


def card_pack():
    crimp = "l7.5 5l7.5 -5" * 4
    return at([path(f"M18 7{crimp}V84{crimp.replace('l7.5', 'l-7.5')}Z", shade(ORANGE), line=4.5),
               crease("M20 20H76M20 76H76"), circle(48, 48, 23, "#fff3d6", line=FINE), at(paw(VIOLET), 48, 47, 0.38),
               gleam("M25 26V36")], 48, 48, 0.96, 10)


def filled_pouch(colour, motif):
    return pouch(colour, motif, [at(motif, 38, 19, 0.32, -20), at(motif, 58, 17, 0.34, 18)])


def wick():
    """A spool, with its loose end alight."""
    turns = [rect(17, y, 42, 10, shade(PAPER, 0.12), 5, line=FINE) for y in range(30, 75, 9)]
    return [tube("M56 68C82 76 80 56 76 44", PAPER, 5, 3.5), turns,
            [rect(9, y, 58, 11, shade(WOOD), 5, line=4.5) for y in (20, 76)], at(flame(), 76, 28, 0.42)]


def wheat():
    grains = [mirrored(48, path(f"M48 {y + 12}Q34 {y + 10} 37 {y - 2}Q48 {y} 48 {y + 12}Z", metal(GOLD), line=2.5))
              for y in (14, 24, 34)]
    ear = [tube("M48 40V88", GOLD, 2.5, 2.5), ellipse(48, 13, 5, 8, metal(GOLD), line=2.5), grains]
    return [at(ear, 38, 51, 0.95, -27), at(ear, 58, 51, 0.95, 27), ear, rect(38, 65, 20, 9, shade(RED), 4, line=FINE)]


def pearl():
    return [path("M30 66C0 52 4 30 18 28Q20 10 37 14Q48 2 59 14Q76 10 78 28C92 30 96 52 66 66Z", shade(PINK)),
            crease("M20 30L38 58M37 16L45 54M59 16L51 54M76 30L58 58"),
            path("M8 62Q48 52 88 62C84 96 12 96 8 62Z", shade("#f6a8c8")), orb(48, 56, 17, "#f4f0ff", 4)]


def amber():
    legs = stroke("M40 48L31 43M39 56H29M40 63L32 70M45 37L40 30", "#6a3410", 3)
    return [path("M46 7C72 8 88 44 82 66C74 96 20 96 14 66C10 44 24 8 46 7Z", linear(YELLOW, AMBER, "#d86a14")),
            mirrored(48, legs), circle(48, 41, 6, "#6a3410", line=0), ellipse(48, 57, 11, 14, "#6a3410", line=0),
            stroke("M48 46V70", AMBER, 2), gleam("M23 46Q26 26 39 17", 5)]


def torn_page():
    return at([path("M18 8H62L78 24V72L68 82L60 74L50 88L40 77L30 86L18 76Z", shade(PAPER, 0.1), line=4.5),
               path("M62 8V24H78Z", WHITE, line=FINE), rect(27, 20, 13, 14, RED, 2, line=0),
               stroke("M46 23H54M46 32H58M28 44H68M28 54H62M28 64H52", "#8a6a4a", 3.5)], 48, 48, 1, -8)


def stardust():
    return [rect(38, 5, 20, 16, shade(WOOD), 4, line=4),
            path("M38 20V34C6 48 14 90 48 90S90 48 58 34V20Z", linear(WHITE, ICE)),
            path("M23 56Q36 50 48 56T73 55C78 94 18 94 23 56Z", linear(VIOLET, NIGHT), line=0),
            rect(33, 17, 30, 8, ICE, 4, line=3.5), sparkle(42, 69, 11, YELLOW), sparkle(60, 66, 6),
            sparkle(52, 44, 6, GOLD),
            twinkles((82, 24, 9), (14, 28, 6), colour=YELLOW)]


def quest_items():
    return {
        "wick": wick(),
        "glowcap": [glow(48, 48, 48, "#7ffff0", 0.9), at(mushroom(TEAL), 48, 50, 0.9, 8),
                    twinkles((14, 72, 7), (84, 14, 7))],
        "wheat": wheat(),
        "pearl": pearl(),
        "amber": amber(),
        "ore": [rock("#5d5068"), [stroke("M34 28L44 46L32 62M44 46L62 50L70 36M62 50L60 70", colour, width)
                                  for colour, width in (("#f2562f", 8), (YELLOW, 3))]],
        "page": torn_page(),
        "gear": cog(BRONZE, 10),
        "feather": [quill(WHITE, ICE),
                    path("M54 86C44 86 44 73 54 73C54 60 74 58 77 70C92 68 92 86 80 86Z", WHITE, line=3.5)],
        "stardust": stardust(),
    }


def tickets():
    kinds = {"boss": ("#8a3a6a", horned_skull()), "endless": (NIGHT, infinity(VIOLET)), "time": (BLUE, stopwatch()),
             "duel": (RED, crossed_swords()), "team2": (GREEN, team(2)), "team3": (TEAL, team(3)),
             "team4": (ORANGE, team(4))}
    return {f"ticket_{name}": ticket(*look) for name, look in kinds.items()}


def draw():
    write_icons("quests", {f"quest_{name}": shapes for name, shapes in quest_items().items()})
    write_icons("items", {
        **tickets(),
        "item_petpack": card_pack(),
        "item_weaponticket": ticket(GOLD, sword(FROST)),
        "stone_weapon": [rock(RED), at(sword(PLAIN._replace(trim=GOLD)), 48, 48, 0.6)],
        "stone_equip": [rock(BLUE), at(heater(STEEL), 48, 50, 0.48)],
        "stone_angel": [wings(36, 0.52, 23), at(rock("#e6f4ec"), 48, 58, 0.7), sparkle(48, 57, 15, GOLD, line=2.5)],
        "pouch_rune": filled_pouch("#6a4aa8", rune_shard()),
        "pouch_forge": filled_pouch("#6d7490", ingot()),
        "pouch_jewel": filled_pouch("#d9a056", jewel()),
        "item_reset_floor": [at(hourglass(), 36, 46, 0.92, -8), at(chest(), 68, 69, 0.56)],
        "item_reset_raid": [at(hourglass(RED), 36, 46, 0.92, -8), at(horned_skull(), 68, 67, 0.56)],
        "item_rebirth": [glow(50, 46, 46, ORANGE), at(flame(), 72, 68, 0.42), quill(RED, YELLOW),
                         twinkles((18, 22, 9))],
    })
