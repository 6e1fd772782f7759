"""Icons of plain controls, options and statistics."""

from icons.common import BRONZE, FINE, ICE, PAPER, at, crease, gleam, metal, twinkles, write_icons
from icons.equipment import WAYFARER, boot
from icons.numerals import lettering
from icons.props import hourglass
from icons.symbols import (arrow, burst, clock_face, cog, crown, flame, gold_star, heart, heater, person, plus,
                           query, turning_arrows, wing)
from icons.weapons import PLAIN, sword
from svg import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW, circle, ellipse,
                 glow, linear, mirrored, path, radial, rect, shade, shine, sparkle, star, stroke, tube)


def disc(colour, *marks):
    return [circle(48, 48, 41, shade(colour)), gleam("M16 38Q21 21 36 15", 3.5, 0.5), marks]


def padlock():
    return [tube("M30 46V30C30 6 66 6 66 30V46", STEEL, 8, 4.5), rect(16, 42, 64, 47, metal(GOLD), 11),
            path("M48 54C57 54 57 64 52 67L54 78H42L44 67C39 64 39 54 48 54Z", INK, line=0), gleam("M24 52V66")]


def magnifier():
    return [tube("M60 60L82 82", WOOD, 11, 4.5), circle(40, 40, 32, metal(GOLD)),
            circle(40, 40, 22, linear(WHITE, ICE), line=4), gleam("M26 38Q28 28 38 26", 4, 1)]


def notes():
    return [path("M32 70V20L82 8V62H74V28L40 36V70Z", shade(PINK), line=4.5),
            [[ellipse(x, y, 15, 12, shade(PINK), line=4.5), shine(x - 4, y - 4, 5, 2.5)]
             for x, y in ((25, 74), (67, 66))]]


def speaker():
    return [path("M8 35H24L48 13V83L24 61H8Z", metal(STEEL)), crease("M24 37V59"),
            tube("M61 36Q69 48 61 60M72 22Q93 48 72 74", YELLOW, 5, 3.5)]


def blurred_disc():
    return [glow(48, 48, 47, ICE, 1), path("M48 12A36 36 0 0 0 48 84Z", shade(BLUE)), gleam("M21 44Q23 29 36 23"),
            [circle(x, y, r, BLUE, line=0, opacity=r / 7) for x, r, rows in
             ((58, 6, (20, 34, 48, 62, 76)), (71, 4.5, (27, 41, 55, 69)), (82, 3, (36, 48, 60))) for y in rows]]


def globe():
    return disc(BLUE, path("M22 22Q36 10 50 12L46 24L36 30L40 40L30 44L44 54L48 66L36 82L30 62L16 48Q12 32 22 22Z"
                           "M66 16Q86 28 86 50L76 70L68 66L66 52L56 46L58 34L68 30Z", "#7fdc72", line=2.5),
                circle(48, 48, 41, None))


def name_tag():
    return [rect(6, 22, 84, 54, shade(PAPER, 0.1), 9), at(person(BLUE), 29, 49, 0.44),
            stroke("M52 40H80M52 51H74M52 62H66", "#8a6a4a", 5), rect(38, 14, 20, 14, metal(RED), 4, line=4)]


def television():
    return [tube("M34 10L48 26L64 8", STEEL, 2.5, 3), rect(7, 25, 82, 61, shade(VIOLET), 13),
            rect(16, 34, 64, 43, linear(WHITE, ICE), 8, line=FINE), path("M40 43L62 55.5L40 68Z", RED, line=3.5)]


def bin_with_lid():
    return [path("M20 30H76L70 89H26Z", metal(STEEL)), crease("M36 42L38 78M48 42V78M60 42L58 78", 4.5),
            tube("M38 20V11H58V20", STEEL, 3, 3.5), rect(12, 20, 72, 13, shade(RED), 6)]


def ghost():
    return [path("M16 86V44C16 -4 80 -4 80 44V86L69 77L59 88L48 77L37 88L27 77Z", linear(WHITE, "#c5c4f2")),
            mirrored(48, ellipse(36, 42, 5, 7.5, INK, line=0), ellipse(27, 53, 5, 3, PINK, line=0, opacity=0.7)),
            ellipse(48, 57, 5, 6, INK, line=0)]


def medal_face(colour):
    return [circle(48, 59, 32, metal(colour)), circle(48, 59, 24, None, line=2.5, ink=WHITE, opacity=0.6)]


def blank_medal(colour, ribbon):
    return [mirrored(48, path("M14 5H36L56 38H34Z", shade(ribbon), line=4)), *medal_face(colour)]


def medal(place, colour, ribbon):
    return [*blank_medal(colour, ribbon), lettering(str(place), 48, 59, 0.72)]


def camera():
    return [path("M30 28L36 14H60L66 28Z", metal(STEEL), line=4.5), rect(6, 26, 84, 56, shade(TEAL), 11),
            circle(48, 54, 22, metal(STEEL), line=4), circle(48, 54, 13, shade("#3a4a9c"), line=FINE),
            shine(43, 49, 5, 3, opacity=0.9), circle(78, 38, 4.5, YELLOW, line=2.5)]


def crystal_ball():
    """Stored magic: a glowing orb on a little golden cradle, unlike the water drop of the element."""
    orb = radial("#d8f6ff", "#5fb4ff", "#2f63d8", centre=(38, 32), radius=70)
    return [glow(48, 40, 46, ICE, 0.7), path("M24 90Q26 74 36 70H60Q70 74 72 90Z", metal(GOLD), line=4.5),
            crease("M30 82H66"), circle(48, 40, 32, orb), sparkle(48, 42, 17, WHITE),
            twinkles((31, 52, 6), (64, 27, 5)), shine(35, 24, 9, 4.5, -35, 0.85)]


def winged_heart():
    """Favour given to another player: a vote, a like or a gift to the clan. Life is the plain red heart."""
    return [mirrored(48, at(wing(), 26, 38, 0.52, 12)), at(heart(PINK), 48, 54, 0.74), twinkles((80, 78, 8))]


def rising_flame():
    """Rebirth: a flame that spreads its wings and climbs again."""
    return [at(wing("#ffd08a"), 28, 46, 0.56, 18), at(wing("#ffd08a"), 68, 46, 0.56, -18, flip=True),
            at(flame(), 48, 54, 0.76), at(arrow(YELLOW), 48, 12, 0.26), twinkles((16, 78, 8), (80, 80, 7))]


def stats_sheet():
    """A hero's growth as a whole: attack and life together, rising."""
    blade = sword(PLAIN._replace(trim=GOLD, grip=RED))
    return [at(blade, 52, 44, 0.72), at(heart(), 34, 62, 0.56), at(arrow(GREEN), 76, 74, 0.38)]


def winged_boot():
    return [at(boot(WAYFARER._replace(trim=GOLD)), 55, 52, 0.86), at(wing(), 28, 40, 0.6, 10)]


def controls():
    chevron = path("M10 18L50 48L10 78Z", metal(GOLD))
    return {
        "options": cog(STEEL),
        "auto": [turning_arrows(GOLD, ORANGE), path("M42 38L58 48L42 58Z", WHITE, line=3.5)],
        "speed": [at(chevron, 86, 48), chevron],
        "levelup": [arrow(GREEN), twinkles((15, 74, 10), (81, 18, 10), colour=YELLOW)],
        "lock": padlock(),
        "plus": plus(GREEN),
        "minus": [rect(12, 36, 72, 24, shade(RED), 2, line=6), gleam("M19 42H50")],
        "arrow": at(arrow(), 48, 48, rotate=90),
        "refresh": turning_arrows(GREEN, GREEN),
        "search": magnifier(),
        "info": disc(BLUE, tube("M48 46V71", WHITE, 11, 2.5), circle(48, 27, 8, WHITE, line=2.5)),
        "help": disc(GREEN, at(query(WHITE), 48, 48, 0.68)),
        "music": notes(),
        "sound": speaker(),
        "blur": blurred_disc(),
        "language": globe(),
        "nickname": name_tag(),
        "ad": television(),
        "trash": bin_with_lid(),
        "report": [path("M26 16C44 4 60 28 84 16V56C60 68 44 44 26 56Z", shade(RED)), tube("M24 12V86", WHITE, 6, 4)],
        "camera": camera(),
        "rebirth": rising_flame(),
        "share": [tube("M72 20L24 48L72 76", WHITE, 5, 4),
                  [circle(x, y, 14, shade(BLUE), line=4.5) for x, y in ((72, 20), (22, 48), (72, 76))]],
    }


def marks():
    return {
        "star": gold_star(),
        "star_off": star(48, 52, 44, 23, shade("#564a85")),
        "crown": crown(),
        "clock": [circle(48, 48, 42, metal(GOLD)), clock_face(48, 48, 33)],
        "heart": winged_heart(),
        "ghost": ghost(),
        "new": [star(48, 48, 45, 37, shade(RED), points=12, line=4),
                at(lettering("NEW", 47, 48, 0.62, step=33), 48, 48, 1, -12)],
        "quest_mark": [path("M35 12Q48 2 61 12L55 60H41Z", metal(GOLD)), circle(48, 80, 10.5, metal(GOLD)),
                       gleam("M42 16L44 36")],
        "quest_done": query("#7ee06a"),
        "medal1": medal(1, GOLD, RED),
        "medal2": medal(2, STEEL, BLUE),
        "medal3": medal(3, BRONZE, GREEN),
        "place1": blank_medal(GOLD, RED),
        "place2": blank_medal(STEEL, BLUE),
        "place3": blank_medal(BRONZE, GREEN),
        "place": medal_face("#7d6bc0"),
    }


def statistics():
    return {
        "attack": sword(PLAIN._replace(trim=GOLD, grip=RED)),
        "hp": heart(),
        "mp": crystal_ball(),
        "attack_speed": winged_boot(),
        "cooldown": hourglass(BLUE),
        "critical": [burst(ORANGE, YELLOW), path("M42 24H54L51 55H45Z", WHITE, line=FINE),
                     circle(48, 66, 5, WHITE, line=FINE)],
        "defence": heater("#7d84a0"),
        "stats": stats_sheet(),
    }


def draw():
    stats = statistics()
    write_icons("buttons", {f"icon_{name}": shapes for name, shapes in {**controls(), **marks(), **stats}.items()})
    passives = {"attack": "attack", "hp": "hp", "mp": "mp", "speed": "attack_speed"}
    write_icons("passives", {f"stat_{name}": stats[stat] for name, stat in passives.items()})
