"""Boxes and chests. The emblem on one tells where it was won."""

from icons.buttons import padlock
from icons.common import BONE, BRONZE, ICE, IRON, NIGHT, RUBY, at, twinkles, write_icons
from icons.equipment import MOONGUARD, WAYFARER, boot, helm
from icons.modes import TEAM_PLACES, team
from icons.props import castle, chest, crate, house, jewel, present, strongbox, tower
from icons.symbols import crown, gold_star, horned_skull, infinity, leaf, moon, paw, stopwatch, sun, wings
from icons.weapons import FOREST, FROST, PLAIN, crossed_swords, snowflake, sword
from svg import (BLUE, GOLD, GREEN, ORANGE, PINK, RED, STEEL, TEAL, VIOLET, WHITE, WOOD, YELLOW, glow, mirrored, path,
                 shade)

RAID_COLOURS = ("#7a4ac8", "#d8452f", "#e8b23a", "#2f86d8", "#3fa862")


def radiant(*shapes):
    return [glow(48, 48, 48, YELLOW, 0.9), shapes, twinkles((10, 20, 8), (87, 26, 7))]


def crowned(box):
    return radiant(at(crown(), 48, 18, 0.44), at(box, 48, 56, 0.92))


def floor_boxes():
    return [crate(), chest(WOOD, IRON), chest("#4f9a4a", BRONZE, leaf("#a6ec7a")), chest(TEAL, STEEL),
            chest(BLUE, STEEL, snowflake()), chest("#c8503a", BRONZE, jewel(ORANGE)), chest(VIOLET, STEEL, moon("#f0d8ff")),
            chest(PINK, GOLD, jewel(TEAL)), radiant(chest("#fff1d0", GOLD, sun())),
            radiant(chest(NIGHT, GOLD, gold_star()), twinkles((38, 29, 5), (60, 31, 4), (14, 70, 5), (82, 72, 5)))]


def raid_box(colour):
    tusk = path("M20 40C4 34 4 16 12 5C14 18 22 20 32 22Z", shade(BONE), line=4)
    return [mirrored(48, tusk), at(chest(colour, "#5d5a78", horned_skull()), 48, 53)]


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
    blades = [at(sword(make), x, 36, 0.62, turn) for make, x, turn in ((FOREST, 26, 117), (FROST, 70, 153), (PLAIN, 48, 135))]
    write_icons("boxes", {
        **{f"box_floor{tier}": box for tier, box in enumerate(floor_boxes())},
        **{f"box_raid{boss}": raid_box(colour) for boss, colour in enumerate(RAID_COLOURS)},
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
