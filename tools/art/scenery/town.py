"""Wickford: a market square under the tower, the wall with the raid doors to its right, and farms at both ends."""

from . import nature as wild
from .brushes import hazy, hills, row
from .buildings import MILL_HUB
from .layout import BACK_ROW, FRONT_ROW, GROUND_LINE, Layout
from .places import town_view

REACH = 9525
STREET_SCALE = 0.8
WALL_START, WALL_END = 620, 2140

SQUARE_BACK = (("oak", -1640), ("house_violet", -1480), ("armourer", -1200), ("cherry", -990), ("clock_tower", -850),
               ("inn", -570), ("house_blue", -250), ("apothecary", 290), ("apple_tree", 510))
SQUARE_FRONT = (("well", -1620), ("weapon_rack", -1380), ("anvil", -1060), ("fruit_stall", -940), ("street_lamp", -770),
                ("stores", -700), ("parasol", -460), ("rose_bush", -330), ("street_lamp", -140), ("street_lamp", 140),
                ("fountain", 0), ("flower_cart", 250), ("signpost", 520))
CHIMNEYS = ((-316, 420), (-466, 458), (-1546, 420))

HOUSES = ("cottage_red", "house_blue", "grocer", "oak", "house_orange", "cottage_teal", "inn", "cherry", "house_violet",
          "apothecary", "apple_tree", "armourer", "cottage_straw")
STREET = ("street_lamp", "bench", "fruit_stall", "rose_bush", "notice_board", "street_lamp", "potion_stall", "stores",
          "flower_cart", "bush", "well", "parasol", "barrel")
FARMS = ("cottage_straw", "apple_tree", "oak", "cottage_red", "pine", "apple_tree", "maple", "tent_red", "birch")
FIELDS = ("fence", "haystack", "sunflower", "fence", "bush", "sunflower", "pumpkin", "signpost", "rock", "street_lamp")
MILLS = (-9200, -6500, 6700, 9350)


def _distances(town):
    town.view(town_view)
    town.prop("far_tower", 10, GROUND_LINE + 30)
    town.distance(0.92)
    town.model("birds", -60, 430)
    town.distance(0.92)
    trees = [hazy(tree, "#8fd0a0", 0.35) for tree in (wild.tree(), wild.pine(), wild.tree("#8fcf5a"))]
    hedge = [row(trees, 12, 156, 0.46), hills(134, 6, "#5fb068", 5, bottom=180)]
    town.strip("town_trees", hedge, 0, 172, GROUND_LINE - 2, follow=0.5)
    town.ground("town", town_view().ground)


def _outskirts(town):
    for start, end in ((-6100, -1900), (2200, 6200)):
        town.scatter(HOUSES, start, end, BACK_ROW, (-16, 40))
    for start, end in ((-town.reach, -9600), (-9050, -6850), (6850, 9000), (9500, town.reach)):
        town.scatter(FARMS, start, end, BACK_ROW, (-10, 110))
    for x in MILLS:
        town.prop("mill", x, BACK_ROW)
        town.model("sails", x, BACK_ROW + MILL_HUB)
    for start, end in ((-6100, -1900), (2200, 6200)):
        town.scatter(STREET, start, end, FRONT_ROW, (60, 190), (STREET_SCALE,))
    for start, end in ((-town.reach, -6200), (6400, town.reach)):
        town.scatter(FIELDS, start, end, FRONT_ROW, (10, 110), (STREET_SCALE,))


def _square(town):
    town.scatter(("oak", "maple", "pine", "cherry"), WALL_START + 60, WALL_END - 250, BACK_ROW + 50, (-20, 60))
    town.prop("town_wall", (WALL_START + WALL_END) / 2, BACK_ROW)
    for x in (WALL_START, WALL_END):
        town.prop("turret", x, BACK_ROW)
        town.model("flag", x, BACK_ROW + 360)
    town.prop("bunting", 0, 310)
    for name, x in SQUARE_BACK:
        town.prop(name, x, BACK_ROW)
    for x, y in CHIMNEYS:
        town.model("smoke", x, y)
    for name, x in SQUARE_FRONT:
        town.prop(name, x, scale=1 if name in ("fountain", "street_lamp") else STREET_SCALE)


def draw():
    town = Layout("Town", REACH)
    _distances(town)
    _outskirts(town)
    _square(town)
    town.write()
