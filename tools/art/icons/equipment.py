"""Eight slots of equipment in four families, which differ in material and in ornament."""

from collections import namedtuple

from icons.common import BONE, BRONZE, FINE, RUBY, at, crease, gleam, metal, twinkles, write_icons
from icons.props import jewel, lantern
from icons.symbols import flame, moon, orb, paw, wing
from svg import BLUE, GOLD, INK, RED, STEEL, circle, darker, ellipse, mirrored, path, rect, shade, stroke, tube

Family = namedtuple("Family", "number body trim cloth")
WAYFARER, MOONGUARD, WILDHEART, LANTERNLORD = FAMILIES = (
    Family(0, "#b47840", BRONZE, "#5fa352"),
    Family(1, STEEL, "#6fb4f5", "#3568c9"),
    Family(2, "#c583f0", BONE, "#c060d8"),
    Family(3, "#fff6e0", GOLD, RED),
)


def pick(family, *choices):
    return choices[family.number]


def emblem(family):
    return pick(family, orb(48, 48, 28, "#5fc772", 8), moon("#bfe4ff"), paw(BONE), flame())


def fur(x, y, width):
    """A tufted band centred on (x, y)."""
    tufts = ("M8 44Q10 32 22 34Q34 26 48 32Q62 26 74 34Q86 32 88 44"
             "L90 58L78 54L72 66L60 57L48 68L36 57L24 66L18 54L6 58Z")
    return at(path(tufts, shade(BONE, 0.15), line=4 * 84 / width), x, y, width / 84)


def fang(x, y, scale, rotate=0):
    tooth = path("M30 14H66C68 50 58 76 36 92C42 66 32 44 30 14Z", shade(BONE), line=3.5 / scale)
    return at(tooth, x, y, scale, rotate)


def helm(family):
    if family is WAYFARER:
        return [path("M60 44C58 22 72 10 88 8C88 26 80 40 60 44Z", shade(RED), line=4),
                path("M20 62C22 30 36 16 50 18C66 22 72 40 76 62Z", shade(family.body)), gleam("M32 42Q35 30 43 26"),
                path("M22 50Q48 58 74 50L76 62H20Z", family.cloth, line=FINE),
                path("M5 68Q14 56 24 59Q48 67 72 59Q84 56 91 68Q48 92 5 68Z", shade(family.body))]
    side = pick(family, None, None, path("M26 48C4 44 2 20 14 6C14 24 24 26 34 28Z", shade(BONE), line=4),
                at(wing(), 21, 34, 0.46, 35))
    crest = pick(family, None, path("M42 26C36 4 66 0 80 18Q64 14 56 28Z", shade(family.trim), line=4), None,
                 at(flame(), 48, 18, 0.36))
    return [mirrored(48, side), crest, path("M17 80V56C17 12 79 12 79 56V80L58 90V72H38V90Z", metal(family.body)),
            path("M26 54L48 60L70 54V64L56 70V88H40V70L26 64Z", INK, line=2),
            path("M17 46Q36 48 48 42Q60 48 79 46V54L54 58L48 70L42 58L17 54Z", metal(family.trim), line=FINE),
            gleam("M26 40Q29 32 36 29"), at(emblem(family), 48, 38, 0.24)]


def armor(family):
    shoulder = path("M32 16C14 12 4 26 6 44Q20 46 29 36Z", metal(family.trim if family.number % 2 else family.body),
                    line=4.5)
    spike = pick(family, None, None, fang(15, 16, 0.26, 160), path("M10 28L5 8L26 17Z", metal(GOLD), line=3.5))
    laces = stroke("M42 32L54 39L42 46L54 53M54 32L42 39L54 46L42 53", "#fbe8c8", 2.5)
    return [path("M28 68H68L75 88Q48 94 21 88Z", shade(family.cloth), line=4.5), crease("M40 74L38 89M56 74L58 89"),
            path("M22 20L36 12Q48 28 60 12L74 20Q76 48 66 70H30Q20 48 22 20Z", metal(family.body)),
            crease("M28 50Q38 58 48 54Q58 58 68 50"), mirrored(48, spike, shoulder),
            family is WILDHEART and fur(48, 21, 46), rect(27, 64, 42, 10, darker(family.cloth, 0.4), 3, line=FINE),
            rect(42, 62, 12, 14, metal(GOLD), 3, line=FINE),
            laces if family is WAYFARER else at(emblem(family), 48, 44, 0.28)]


def gloves(family):
    fingers = ((31, 20), (43, 14), (55, 16), (66, 24))
    claws = family is WILDHEART and [fang(x, y - 6, 0.2, 180) for x, y in fingers]
    cuff = fur(48, 78, 56) if family is WILDHEART else path("M29 68H67L74 89H22Z", metal(family.trim), line=4.5)
    hand = [claws, tube("M30 58L15 44", family.body, 11, 4),
            [tube(f"M{x} {y}V44", family.body, 8.5, 3.8) for x, y in fingers],
            path("M24 38Q48 30 73 38Q74 58 65 72H31Q22 58 24 38Z", metal(family.body), line=4.5),
            family.number % 2 and [crease(f"M{x - 4} {y + 7}h8") for x, y in fingers], cuff,
            crease("M38 44V58M48 43V58M58 44V58") if family is WAYFARER else at(emblem(family), 48, 52, 0.28)]
    return at(hand, 49, 50, 0.95, 12)


def boot(family):
    cuff = fur(40, 18, 50) if family is WILDHEART else path("M17 10H63L60 27H20Z", metal(family.trim), line=4.5)
    return [path("M22 20H58L57 52C70 58 88 60 88 78V84H18Q16 66 23 56Z", metal(family.body)),
            path("M66 58C78 61 88 66 88 80H62Q60 66 66 58Z", metal(family.trim), line=FINE),
            rect(16, 79, 74, 9, darker(family.cloth, 0.4), 4, line=4), cuff, gleam("M29 34V48"),
            stroke("M46 36H56M46 44H56M48 53L56 51", INK, 3)
            if family is WAYFARER else at(emblem(family), 41, 52, 0.26),
            family is LANTERNLORD and at(wing(), 15, 52, 0.34)]


def boots(family):
    return [at(boot(family), 58, 42, 0.78), at(boot(family), 42, 54, 0.85)]


def cape(family):
    """Hooded, and blown to the right."""
    hem = pick(family, "Q80 82 68 78Q58 92 44 85Q28 94 12 84", "Q74 74 64 86Q40 80 12 88",
               "L77 72L76 85L62 78L55 91L43 81L32 91L25 81L12 87", "Q66 96 12 86")
    edging = family.number % 2 and stroke("M38 46Q27 62 27 83M44 46Q54 64 60 81", family.trim, 4.5)
    return [path(f"M24 36H58Q70 56 91 66{hem}Q8 52 24 36Z", shade(family.cloth)),
            path("M41 42Q54 64 60 81Q44 80 27 84Q27 62 41 42Z", darker(family.cloth, 0.55), line=0), edging,
            crease("M58 50Q66 64 76 70"),
            path("M20 36C16 14 36 4 52 7L68 8Q62 14 62 22Q64 30 61 37Q40 50 20 36Z", shade(family.cloth)),
            path("M40 16C54 18 56 34 40 40C24 34 26 18 40 16Z", darker(family.cloth, 0.75), line=FINE,
                 ink=family.trim if family.number else INK),
            family is WILDHEART and fur(41, 42, 54), at(emblem(family), 41, 45, 0.24)]


def charm(family):
    """What hangs from an amulet or an earring."""
    acorn = [path("M24 40C22 70 38 84 48 90C58 84 74 70 72 40Z", shade("#d9a056"), line=7),
             path("M16 44C14 6 82 6 80 44Z", shade("#7a4a2c"), line=7), gleam("M35 54Q36 66 42 72", 6)]
    return pick(family, acorn, [moon("#bfe4ff"), orb(62, 36, 13, BLUE, 5)], fang(48, 46, 1), lantern())


def amulet(family):
    beads = [circle(x, y, 4.5, family.cloth, line=2.5) for x, y in ((19, 28), (28, 40))]
    return [tube("M48 52C2 30 14 8 48 8S94 30 48 52", family.trim, 3.5, 3), family.number and mirrored(48, beads),
            family is WILDHEART and mirrored(48, fang(25, 55, 0.3, 30)),
            family.number % 2 and circle(48, 65, 25, shade(darker(family.cloth, 0.2)), line=4),
            family.number % 2 and circle(48, 65, 21.5, None, line=3, ink=family.trim), at(charm(family), 48, 66, 0.52)]


def earring(family):
    single = [tube("M48 44V30C62 26 60 10 48 10Q39 10 38 19", family.trim, 3, 3), at(charm(family), 48, 64, 0.52),
              orb(48, 38, 5.5, family.cloth)]
    return [at(single, 27, 45, 0.98, 6), at(single, 69, 52, 0.98, -6)]


def ring(family):
    band = pick(family, BRONZE, STEEL, family.body, GOLD)
    stone = pick(family, orb(48, 31, 12, "#5fc772", 4), [at(moon("#bfe4ff"), 48, 28, 0.48, -45), orb(48, 21, 8, BLUE)],
                 [mirrored(48, fang(29, 24, 0.36, 170)), orb(48, 28, 14, "#ff6ad0", 4)],
                 [mirrored(48, at(wing(GOLD), 26, 28, 0.4)), at(jewel(RUBY), 48, 27, 0.5)])
    return [ellipse(48, 61, 25, 23, None, line=18), ellipse(48, 61, 25, 23, None, line=9, ink=band),
            gleam("M23 60Q24 74 34 80", 3), rect(35, 33, 26, 12, metal(band), 5, line=4), stone]


def draw():
    for slot in (helm, armor, gloves, boots, cape, amulet, earring, ring):
        write_icons("equipment", {
            f"equip_{slot.__name__}_{family.number}":
                [slot(family), family is LANTERNLORD and twinkles((9, 66, 6), (87, 56, 6))] for family in FAMILIES})
