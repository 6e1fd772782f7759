"""Boxes and chests. The emblem on one tells where it was won."""

from icons.buttons import padlock
from icons.common import BONE, BRONZE, ICE, IRON, NIGHT, RUBY, around, at, twinkles, write_icons
from icons.equipment import MOONGUARD, WAYFARER, boot, helm
from icons.modes import TEAM_PLACES, team
from icons.props import castle, chest, crate, house, jewel, present, strongbox, tower
from icons.skills import eclipse
from icons.symbols import crown, flame, gold_star, infinity, leaf, moon, orb, paw, stopwatch, sun, wings
from icons.weapons import FOREST, FROST, PLAIN, crossed_swords, snowflake, sword
from svg import (BLUE, GOLD, GREEN, INK, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW, circle, ellipse,
                 glow, mirrored, path, polar, polygon, shade, stroke)


def radiant(*shapes):
    return [glow(48, 48, 48, YELLOW, 0.9), shapes, twinkles((10, 20, 8), (87, 26, 7))]


def crowned(box):
    return radiant(at(crown(), 48, 18, 0.44), at(box, 48, 56, 0.92))


def floor_boxes():
    return [crate(), chest(WOOD, IRON), chest("#4f9a4a", BRONZE, leaf("#a6ec7a")), chest(TEAL, STEEL),
            chest(BLUE, STEEL, snowflake()), chest("#c8503a", BRONZE, jewel(ORANGE)),
            chest(VIOLET, STEEL, moon("#f0d8ff")),
            chest(PINK, GOLD, jewel(TEAL)), radiant(chest("#fff1d0", GOLD, sun())),
            radiant(chest(NIGHT, GOLD, gold_star()), twinkles((38, 29, 5), (60, 31, 4), (14, 70, 5), (82, 72, 5)))]


def raid_boxes():
    """Each bears the mark of its boss: boar, turtle, cyclops, hydra and eclipse."""
    tusk = path("M22 70C2 62 2 36 12 20C14 40 24 46 34 50Z", shade(BONE))
    snout = [mirrored(48, tusk), ellipse(48, 54, 28, 22, shade(PINK)), mirrored(48, ellipse(38, 54, 5, 9, INK, line=0))]
    plate = [polar(48, 48, 18, turn) for turn in range(0, 360, 60)]
    shell = [circle(48, 48, 38, shade("#8fd45a")), around(6, stroke("M48 30V11")), polygon(plate, "#c8f08a")]
    eye = [path("M4 48Q48 0 92 48Q48 96 4 48Z", WHITE), orb(48, 48, 19, ORANGE, 4), ellipse(48, 48, 5, 12, INK, line=0)]
    looks = (("#9a5a3c", snout), ("#2f8058", shell), ("#3a74c8", eye), ("#b02f3a", flame()), (NIGHT, eclipse()))
    horn = path("M20 40C4 34 4 16 12 5C14 18 22 20 32 22Z", shade(BONE), line=4)
    return [[mirrored(48, horn), at(chest(colour, "#5d5a78", mark), 48, 53)] for colour, mark in looks]


def contest_boxes():
    """Each contest has a plain box and a grand one."""
    team_colours = {2: GREEN, 3: TEAL, 4: ORANGE}
    contests = [("box_duel", "box_duel_grand", RED, crossed_swords()),
                ("item_23", "box_endless_grand", NIGHT, infinity()),
                ("item_24", "box_time_grand", BLUE, stopwatch()),
                *((f"box_team{n}", f"box_team{n}_grand", team_colours[n], team(n)) for n in TEAM_PLACES)]
    icons = {}
    for plain, grand, colour, emblem in contests:
        icons[plain] = strongbox(colour, STEEL, emblem)
        icons[grand] = crowned(strongbox(colour, GOLD, emblem))
    return icons


def draw():
    blades = [at(sword(make), x, 36, 0.62, turn)
              for make, x, turn in ((FOREST, 26, 117), (FROST, 70, 153), (PLAIN, 48, 135))]
    write_icons("boxes", {
        **{f"box_floor{tier}": box for tier, box in enumerate(floor_boxes())},
        **{f"box_raid{boss}": box for boss, box in enumerate(raid_boxes())},
        **contest_boxes(),
        "box_weapon": [blades, crate(top=50)],
        "box_equip": [at(boot(WAYFARER), 72, 36, 0.5, 12), at(helm(MOONGUARD), 36, 32, 0.66, -10), crate(IRON, 52)],
        "box_royal": crowned(chest(RED, GOLD, jewel(RUBY))),
        "box_lucky": chest("#3f9a6a", GOLD, padlock()),
        "box_pet": strongbox("#e8964a", "#fbe8c8", paw(WHITE)),
        "box_daily": present(BLUE, PINK),
        "box_angel": [wings(30, 0.52, 23), at(chest(WHITE, GOLD, jewel(ICE)), 48, 60, 0.8)],
        "item_box1": strongbox(VIOLET, GOLD, tower()),
        "item_box16": strongbox("#3568c9", GOLD, castle()),
        "box_hideout": strongbox(WOOD, BRONZE, house(GREEN)),
    })
