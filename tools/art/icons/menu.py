"""Icons of the currencies, the elements and the menus."""

from icons.common import FINE, ICE, NIGHT, PAPER, RUBY, at, crease, gleam, metal, twinkles, write_icons
from icons.equipment import MOONGUARD, armor, helm
from icons.props import (angel_gem, card, card_fan, chest, coin, cup, house, ingot, jewel, lantern, mushroom, pouch,
                         present, rune_shard, scroll)
from icons.symbols import (bolt, crown, drop, flame, gold_star, gust, heart, heater, moon, paw, person, plus, sun,
                           turning_arrows, wings)
from icons.weapons import FROST, PLAIN, SUNFIRE, hammer, sword
from svg import (BLUE, ELEMENTS, GOLD, GREEN, INK, ORANGE, PINK, RED, SKIN, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW,
                 circle, darker, ellipse, linear, mirrored, path, rect, shade, sparkle, stroke, tube)


def eyes(x, y, size, iris=INK):
    return mirrored(48, ellipse(x, y, size * 0.75, size, iris, line=2),
                    circle(x, y - size * 0.35, size * 0.3, WHITE, line=0),
                    ellipse(x - size, y + size * 1.4, size * 0.8, size * 0.45, PINK, line=0, opacity=0.6))


def hero_head():
    hair = shade("#f2642f")
    return [path("M12 62C2 36 18 20 36 18Q40 6 56 4Q52 12 56 17L72 12L70 22C88 30 92 46 84 62Z", hair),
            path("M16 50C10 102 86 102 80 50Q48 20 16 50Z", shade(SKIN, 0.08)),
            path("M13 58Q12 28 48 26T83 58L70 44L62 54L50 40L38 54L29 44Z", hair, line=0),
            stroke("M14 58L29 44L38 54L50 40L62 54L70 44L82 58", INK, 4), gleam("M24 33Q34 25 46 26", 4, 0.5),
            eyes(34, 65, 7.5, "#a8501c"), stroke("M43 78Q48 82 53 78", INK, 3)]


def angel():
    return [wings(52, 0.52, 23), circle(48, 60, 24, shade("#fff3d6", 0.1)), eyes(39, 60, 4.5),
            stroke("M45 69Q48 72 51 69", INK, 2.5),
            path("M38 42Q42 28 54 34Q48 36 56 43Q46 48 38 42Z", GOLD, line=FINE),
            ellipse(48, 17, 20, 7, None, line=12), ellipse(48, 17, 20, 7, None, line=5, ink=YELLOW)]


def stall():
    stripes = [path(f"M{16 + step * 12.8} 12h12.8L{23.6 + step * 16.25} 38a8.1 8.1 0 0 1 -16.25 0Z",
                    shade(WHITE if step % 2 else RED, 0.12), line=3.5) for step in range(5)]
    return [rect(15, 34, 66, 38, shade(NIGHT), line=4.5), at(jewel(), 48, 58, 0.36), stripes,
            rect(10, 68, 76, 20, shade(WOOD), 4), crease("M14 78H82")]


def envelope():
    return [rect(6, 20, 84, 58, shade(PAPER, 0.1), 7), crease("M10 74L38 48M86 74L58 48", 3),
            path("M9 22L48 56L87 22Z", "#fffaf0", line=4), at(heart(), 48, 55, 0.32)]


def notice():
    """A letter from the game's keepers, under the lantern's seal."""
    sheet = [rect(20, 7, 56, 56, WHITE, 5, line=4), at(lantern(), 48, 28, 0.38)]
    return [rect(8, 36, 80, 52, darker(BLUE), 7), sheet,
            path("M8 42L48 64L88 42V81Q88 88 81 88H15Q8 88 8 81Z", shade(BLUE)),
            crease("M13 84L40 61M83 84L56 61", 3)]


def speech(colour=WHITE):
    return [path("M28 12H68Q90 12 90 34V48Q90 70 68 70H44L20 88L24 70Q6 68 6 48V34Q6 12 28 12Z", shade(colour, 0.14)),
            [circle(x, 41, 6, NIGHT, line=0) for x in (29, 48, 67)]]


def banner():
    return [path("M20 14H76V88L48 72L20 88Z", shade(BLUE)), stroke("M27 22V76L48 64L69 76V22", GOLD, 2.5),
            tube("M12 13H84", GOLD, 5, 4), at(crown(), 48, 42, 0.42)]


def open_book():
    page = [path("M48 26Q30 12 11 19V72Q30 66 48 78Z", linear("#fffaf0", PAPER), line=4),
            crease("M19 32Q30 30 40 36M19 44Q30 42 40 48M19 56Q30 54 40 60", 3)]
    return [path("M5 27H91V81H58Q48 88 38 81H5Z", shade(RED), line=4.5), mirrored(48, page),
            path("M62 18L73 16V44L67.5 39L62 46Z", BLUE, line=FINE)]


def hooded_dealer():
    return [path("M8 88Q12 72 22 66C8 40 28 16 52 6Q54 14 62 18C82 30 84 50 74 66Q84 72 88 88Z", shade("#6a48b0")),
            path("M48 28C74 34 74 66 48 72C22 66 22 34 48 28Z", INK, line=0), gleam("M23 42Q27 28 39 19", 3, 0.3),
            mirrored(48, path("M33 47L44 52Q36 58 33 47Z", YELLOW, line=1.5, ink=YELLOW)), at(coin(), 48, 78, 0.3)]


def calendar():
    return [rect(11, 16, 74, 72, linear(WHITE, PAPER), 9), path("M11 36V25Q11 16 20 16H76Q85 16 85 25V36Z", shade(RED)),
            mirrored(48, tube("M30 10V22", STEEL, 4, 3)), at(gold_star(), 48, 60, 0.48)]


def framed_picture():
    return [rect(12, 6, 72, 84, metal(GOLD), 8), rect(22, 16, 52, 64, linear("#8fd4ff", "#e2f5ff"), 3, line=FINE),
            at(person(VIOLET), 48, 53, 0.68), mirrored(48, sparkle(17, 11, 5), sparkle(17, 85, 5))]


def shopping_bag():
    return [path("M18 30H78L84 88H12Z", shade(TEAL)), tube("M34 40V24C34 6 62 6 62 24V40", GOLD, 4, 3.5),
            at(gold_star(), 48, 64, 0.42)]


def shirt():
    return [path("M34 12Q48 24 62 12L90 30L80 48L70 43L76 88H20L26 43L16 48L6 30Z", shade(PINK)),
            mirrored(48, path("M48 26L34 12L29 22L39 33Z", WHITE, line=FINE)), rect(25, 56, 46, 8, GOLD, 2, line=FINE),
            [circle(48, y, 2.5, WHITE, line=0) for y in (38, 48)], crease("M36 70L34 84M60 70L62 84")]


def exchange(motif):
    return [at(motif, 41, 43, 0.86), circle(69, 69, 23, WHITE, line=4), at(turning_arrows(GREEN, ORANGE), 69, 69, 0.46)]


def splash():
    return [ellipse(48, 76, 42, 14, shade(ICE), line=4.5), at(drop(ELEMENTS["water"]), 48, 44, 0.88),
            at(drop(ICE), 13, 42, 0.22, -25), at(drop(ICE), 83, 42, 0.22, 25)]


def kit():
    """Everything a hero wears, so that it stands for no one piece: armour with a helmet and a shield beside it."""
    return [at(armor(MOONGUARD), 58, 42, 0.66), at(helm(MOONGUARD), 30, 62, 0.52), at(heater(BLUE), 70, 70, 0.44)]


def currencies():
    return {
        "icon_point": coin(), "icon_jewel": jewel(), "icon_rune": rune_shard(), "icon_weapon_point": ingot(),
        "icon_angel_point": angel_gem(), "icon_bp": bolt(),
        "ui_ruby": [at(jewel(), 26, 62, 0.5, -18), at(jewel(), 56, 46, 0.8, 8), twinkles((16, 22, 9))],
        "ui_runepoint": [at(rune_shard(), 24, 62, 0.55, -22), at(rune_shard(), 56, 47, 0.92, 10)],
        "ui_weaponpoint": [at(ingot(), 48, 61, 0.92), at(ingot(), 48, 35, 0.82)],
    }


def menus():
    return {
        "heroes": hero_head(),
        "weapons": sword(SUNFIRE._replace(blade=STEEL)),
        "gear": kit(),
        "pets": mushroom(GREEN, eyes(40, 69, 4.5), stroke("M45 79Q48 82 51 79", INK, 2.5)),
        "angels": angel(),
        "bag": chest(),
        "shop": stall(),
        "quest": scroll(path("M43 29H53L51 52H45Z", RED, line=FINE), circle(48, 63, 4.5, RED, line=FINE)),
        "achievement": cup(),
        "mail": envelope(),
        "chat": speech(),
        "clan": banner(),
        "story": open_book(),
        "gacha": [at(card_fan(), 48, 48, 0.95), twinkles((12, 14, 8), (85, 84, 8), colour=YELLOW)],
        "card_exchange": exchange(card(ORANGE, paw(WHITE))),
        "weapon_exchange": exchange(sword(FROST)),
        "black_market": hooded_dealer(),
        "event": calendar(),
        "gift": present(RED, GOLD),
        "social": [at(speech("#a8dcff"), 42, 42, 0.84), at(heart(RUBY), 68, 68, 0.54, 12)],
        "portrait": framed_picture(),
        "town": [at(house(BLUE), 66, 42, 0.62), at(house(), 39, 56, 0.8)],
        "friend": [at(person(ORANGE), 42, 48, 0.95), at(plus(GREEN), 73, 70, 0.5)],
        "community": [at(person(GREEN), 25, 42, 0.64), at(person(ORANGE), 71, 42, 0.64), at(person(BLUE), 48, 58, 0.8)],
        "store": shopping_bag(),
        "job": [at(hammer(PLAIN), 52, 44, 0.9), at(pouch(WOOD, coin()), 32, 64, 0.62)],
        "costume": shirt(),
    }


def draw():
    write_icons("currencies", currencies())
    write_icons("menu", {f"icon_{name}": shapes for name, shapes in menus().items()})
    write_icons("menu", {"saveicon": notice()})
    write_icons("elements", {"rune_dark": [moon(), twinkles((70, 28, 12), colour="#f0d8ff")], "rune_fire": flame(),
                             "rune_light": sun(), "rune_water": splash(), "rune_wind": gust()})
