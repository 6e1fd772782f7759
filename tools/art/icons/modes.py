"""Icons of the places and kinds of fight. Their emblems return on each one's tickets and boxes."""

from icons.common import BRONZE, at, metal, write_icons
from icons.equipment import MOONGUARD, helm
from icons.props import castle, house, tower
from icons.symbols import bolt, crown, heater, horned_skull, infinity, stopwatch
from icons.weapons import crossed_swords
from svg import BLUE, ELEMENTS, GOLD, GREEN, RED, STEEL, lighter, rect

TEAM_PLACES = {
    2: (0.66, ((30, 44), (66, 54))),
    3: (0.56, ((48, 29), (25, 65), (71, 65))),
    4: (0.52, ((27, 26), (69, 26), (27, 71), (69, 71))),
}


def team(size):
    scale, places = TEAM_PLACES[size]
    colours = (ELEMENTS["fire"], ELEMENTS["water"], GOLD, ELEMENTS["dark"])
    return [at(heater(colour), x, y, scale) for (x, y), colour in zip(places, colours)]


def duel():
    """Two rivals' helmets, with a spark between them."""
    red, blue = (helm(MOONGUARD._replace(body=lighter(colour), trim=colour)) for colour in (RED, BLUE))
    return [at(blue, 70, 58, 0.62, 12), at(red, 26, 58, 0.62, -12, flip=True), at(bolt(), 48, 34, 0.66)]


def podium():
    steps = ((6, 58, STEEL), (62, 68, BRONZE), (33, 44, GOLD))
    return [[rect(x, y, 29, 88 - y, metal(colour), 3, line=4.5) for x, y, colour in steps], at(crown(), 48, 23, 0.48),
            rect(44.5, 54, 6, 22, RED, 3, line=0)]


def draw():
    write_icons("modes", {
        "icon_floors": tower(),
        "icon_boss": horned_skull(),
        "icon_time_attack": stopwatch(),
        "icon_endless": infinity(),
        "icon_pvp": duel(),
        "icon_battle": crossed_swords(),
        **{f"icon_tournament{size}": team(size) for size in TEAM_PLACES},
        "icon_ranking": podium(),
        "icon_clan_hideout": castle(),
        "icon_private_hideout": house(GREEN),
    })
