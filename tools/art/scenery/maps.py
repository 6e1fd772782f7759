"""The two maps on which hideouts are chosen."""

import random

from svg import (GOLD, PARCHMENT, RED, WHITE, blob, circle, darker, group, lighter, linear, polygon, rect, shade,
                 smooth,
                 star, stroke, write)

from . import nature as wild
from .areas import CLAN_HIDEOUTS, PRIVATE_HIDEOUTS
from .brushes import cloud, mountain, put, scallop
from .floors import framed
from .places import volcano
from .props import PROPS

SIZE = (580, 820)
# The middle of each site; the map windows put their buttons on the same spots.
SITES = ((160, 640), (425, 500), (165, 320), (415, 165))
ROAD = "M180 700C300 730 430 660 425 560C400 540 300 560 280 480C270 420 200 420 165 380C300 380 420 330 415 220"
MAINLAND = ((70, 250), (170, 170), (270, 130), (350, 60), (490, 70), (540, 190), (500, 320), (545, 440), (530, 590),
            (440, 680), (330, 750), (170, 770), (55, 700), (50, 570), (110, 480), (45, 380))
ISLES = (((50, 590), (160, 540), (290, 600), (310, 710), (190, 770), (60, 730)),
         ((330, 480), (420, 440), (530, 480), (535, 570), (440, 610), (335, 570)),
         ((45, 290), (150, 220), (270, 270), (290, 380), (180, 440), (55, 400)),
         ((290, 130), (390, 65), (520, 100), (540, 220), (430, 290), (305, 240)))


def _sea(colour):
    chance = random.Random(colour)
    ripple = stroke("M-14 0Q-7 -6 0 0Q7 -6 14 0", WHITE, 2.5, 0.55)
    return [rect(0, 0, *SIZE, linear(darker(colour, 0.15), lighter(colour, 0.15)), line=0),
            [put(ripple, chance.uniform(30, 550), chance.uniform(30, 790)) for _ in range(70)]]


def _land(coast, colour):
    return [group(stroke(smooth(coast), WHITE, 34, 0.28), blob(coast, "#a8764a", line=4), y=14),
            blob(coast, shade(colour, 0.12), line=4), group(stroke(smooth(coast), "#f6e0a8", 5, 0.8), y=-4)]


def _compass(x, y):
    return [circle(x, y, 30, None, line=3, ink=PARCHMENT),
            group(star(0, 0, 30, 8, GOLD, 4, line=2), x=x, y=y, rotate=45),
            star(x, y, 44, 10, PARCHMENT, 4, line=3),
            polygon([(x - 7, y - 8), (x, y - 42), (x + 7, y - 8)], RED, line=0)]


def _dotted(spots):
    """Props, each given as (name, x, y), at the size of a map's trees."""
    return [put(PROPS[name], x, y, 0.2) for name, x, y in sorted(spots, key=lambda spot: spot[2])]


def _sites(areas):
    return [put(PROPS[area.landmark], x, y + 56, 0.33) for area, (x, y) in zip(areas, SITES)]


def _clan_map():
    lands = [scallop(x, y + 26, 92, 62, 9, colour, line=0)
             for (x, y), colour in zip(SITES, ("#a5dc78", "#f2cf82", "#eef6ff", "#6b5468"))]
    peaks = [put(mountain("#8fa5d9", WHITE), x, y, size)
             for x, y, size in ((225, 262, 0.3), (130, 280, 0.26), (285, 300, 0.2))]
    woods = (("fir", 80, 350), ("fir", 262, 356), ("pine", 330, 400), ("pine", 362, 384), ("pine", 455, 360),
             ("oak", 400, 410), ("palm", 510, 500), ("cactus", 336, 530), ("oak", 150, 510), ("oak", 190, 490),
             ("oak", 222, 530), ("apple_tree", 90, 580), ("cottage_red", 300, 640), ("house_blue", 345, 620),
             ("oak", 290, 735), ("basalt", 320, 210), ("basalt", 505, 230))
    return [_sea("#3f9fdc"), _land(MAINLAND, "#7cc466"), lands, peaks, put(volcano(), 455, 150, 0.3),
            stroke(ROAD, "#a8764a", 13), stroke(ROAD, "#f6e0a8", 8), _dotted(woods), _sites(CLAN_HIDEOUTS),
            put(PROPS["boat"], 490, 760, 0.36), _compass(90, 96)]


def _private_map():
    greens = ("#c4bc56", "#f6dc9c", "#a5d68f", "#4f8f96")
    woods = (("maple", 76, 660), ("birch", 250, 650), ("maple", 276, 700), ("palm", 350, 540), ("palm", 516, 545),
             ("cherry", 70, 340), ("cherry", 258, 340), ("cherry", 110, 285), ("cherry", 220, 290),
             ("glowcap_teal", 325, 190), ("glowcap_pink", 510, 190), ("glowcap_teal", 490, 130),
             ("glowcap_pink", 345, 140))
    bridges = "M286 630L352 572M346 490L274 392M262 280L322 226"
    return [_sea("#3fc0cf"), [_land(coast, green) for coast, green in zip(ISLES, greens)],
            stroke(bridges, width=22), stroke(bridges, "#d9a464", 15), _dotted(woods), _sites(PRIVATE_HIDEOUTS),
            put(PROPS["boat"], 450, 740, 0.42), put(wild.rock(), 470, 380, 0.4), put(wild.fish(GOLD), 120, 496, 0.6),
            put(cloud(), 200, 170, 0.45), _compass(90, 96)]


def draw():
    write("scenery/hideouts/azit_map", *SIZE, framed(_clan_map(), *SIZE))
    write("scenery/hideouts/private_azit_map", *SIZE, framed(_private_map(), *SIZE))
