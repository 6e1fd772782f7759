"""The raid areas and the hideouts, with the raid doors and the hideouts' pictures."""

from typing import Callable, NamedTuple

from svg import (GOLD, INK, ORANGE, PARCHMENT, PINK, RED, VIOLET, WHITE, circle, darker, ellipse, glow, group, lighter,
                 linear, mirrored, path, polygon, rect, shade, sparkle, star, stroke, write)

from . import furniture as made
from . import nature as wild
from . import places, town
from .brushes import HORIZON, arch, lines, put, rounded, scallop
from .floors import framed, glimpse
from .grounds import paving
from .layout import BACK_ROW, FRONT_ROW, Layout
from .props import PROPS

HIDEOUT_REACH = 4525
LANDMARK_SPACING = 3000
PICTURE = (540, 260)
DOOR = (220, 280)


class Area(NamedTuple):
    """`tall` props fill the back row and `low` ones the front; `guard` stands on both sides of the middle."""
    place: Callable
    tall: str
    low: str
    guard: str
    landmark: str = None
    ground: Callable = None


RAIDS = (
    Area(places.emberwood, "pine maple tent_red pine dead_tree oak", "ribs stores bush brazier rock weapon_rack",
         "standard_red"),
    Area(places.mirefen, "willow dead_tree stilt_hut willow column", "reeds mossy_rock reeds broken_column bush",
         "stone_lantern"),
    Area(places.crystal_gallery, "stalagmite column stalagmite dark_obelisk",
         "crystal_blue ribs crystal_pink rock stores", "brazier"),
    Area(places.cinder_forge, "basalt dead_tree basalt dark_obelisk", "crystal_fire ribs rock broken_column",
         "brazier"),
    Area(places.eclipse, "column dark_obelisk column dead_tree", "broken_column crystal_pink railing dark_brazier",
         "dark_obelisk"),
)
CLAN_HIDEOUTS = (
    Area(places.windmill_meadow, "tent_blue oak turret tent_red apple_tree", "weapon_rack stores haystack well bush",
         "standard_blue", "keep", paving("#c4bccb")),
    Area(places.amber_dunes, "palm tent_teal obelisk palm tent_red", "urn cactus fruit_stall fountain stores",
         "standard_teal", "palace"),
    Area(places.frostfall_pass, "fir tent_blue fir turret fir", "snowman crystal_blue snowy_rock brazier stores",
         "standard_blue", "ice_fort"),
    Area(places.cinder_forge, "basalt tent_red dark_obelisk standard_red",
         "anvil weapon_rack crystal_fire stores railing",
         "brazier", "bastion", paving("#7d5c66", 120, 5)),
)
PRIVATE_HIDEOUTS = (
    Area(places.autumn_wood, "maple birch pine maple cottage_straw", "pumpkin bench haystack fence toadstool",
         "street_lamp", "treehouse"),
    Area(places.seashore, "palm stilt_hut palm boat", "parasol clam barrel coral rock stores", "palm", "lighthouse"),
    Area(places.blossom_terrace, "cherry garden_gate cherry pagoda pine",
         "rose_bush stone_lantern mossy_rock bench parasol",
         "stone_lantern", "teahouse"),
    Area(places.glowcap_hollow, "glowcap_teal stalagmite glowcap_pink willow", "toadstool mossy_rock fence well barrel",
         "street_lamp", "toadstool_house"),
)


def _ground(area):
    return area.ground or area.place().ground


def _lay_out(name, area, reach):
    layout = Layout(name, reach)
    layout.view(area.place)
    layout.ground(area.landmark if area.ground else area.place.__name__, _ground(area))
    centres = (-LANDMARK_SPACING, 0, LANDMARK_SPACING) if area.landmark else (0,)
    clearing = 300 if area.landmark else 230
    starts = (-layout.reach, *(x + clearing for x in centres))
    ends = (*(x - clearing - 150 for x in centres), layout.reach)
    for names, y, gap, scales in ((area.tall, BACK_ROW - 6, (-20, 90), (0.9, 1, 1.1)),
                                  (area.low, FRONT_ROW, (40, 200), (0.7, 0.8))):
        for start, end in zip(starts, ends):
            layout.scatter(names.split(), start, end, y, gap, scales)
    for x in centres:
        if area.landmark:
            layout.prop(area.landmark, x, BACK_ROW - 10, flip=x != 0)
        for side in (-1, 1):
            layout.prop(area.guard, x + side * (clearing - 20), flip=side > 0)
    for x in range(-1500, 1501, 750):
        layout.model("fireflies", x, BACK_ROW)
    layout.write()


def _picture(area):
    place, foot = area.place(), HORIZON + 18
    first, second, *_ = area.tall.split()
    props = [put(PROPS[first], 20, foot), put(PROPS[second], 940, foot), put(PROPS[area.landmark], 480, foot),
             mirrored(480, put(PROPS[area.guard], 170, foot + 16, 0.9))]
    return framed(glimpse([place.view, _ground(area)(HORIZON), props], PICTURE, 0.46, 800, 480), *PICTURE)


def _portal(stone, light, crest, sides):
    """A stone arch full of light, under the sign of the boss who waits behind it."""
    joints = [(-86, y, -58, y) for y in (-50, -96, -140)] + [(-66, -192, -46, -172)]
    return [arch(0, -10, 176, 214, rounded(stone)), mirrored(0, lines(joints, darker(stone, 0.4))),
            arch(0, -10, 116, 182, linear(darker(light, 0.65), light, lighter(light, 0.6))),
            glow(0, -84, 58, WHITE, 0.6),
            stroke("M0 -84C14 -92 20 -68 2 -62C-30 -56 -34 -106 0 -114C50 -120 56 -44 4 -34", WHITE, 5, 0.6),
            sparkle(-32, -138, 9), sparkle(36, -34, 7), rect(-100, -18, 200, 15, shade(lighter(stone, 0.15)), 5),
            mirrored(0, put(sides, 76, -14)), put(crest, 0, -222)]


def _crests():
    tusk = path("M16 16Q50 14 46 -26Q38 0 18 0Z", PARCHMENT, line=4)
    boar = [mirrored(0, polygon([(10, -22), (34, -40), (30, -6)], wild.BARK, line=4)),
            circle(0, 0, 31, shade(wild.BARK)), mirrored(0, tusk, circle(13, -9, 4, INK, line=0)),
            ellipse(0, 11, 16, 12, shade("#f0a090"), line=3), mirrored(0, circle(6, 11, 3, INK, line=0))]
    shell = [path("M-46 18C-46 -48 46 -48 46 18Z", shade("#5fa858")),
             rect(-52, 12, 104, 14, shade("#d9c078"), 7, line=4),
             stroke("M-14 -14H14L22 0L14 12M-14 -14L-22 0L-14 12M-14 -14L-22 -24M14 -14L22 -24M22 0H42M-22 0H-42", INK,
                    3)]
    eye = [ellipse(0, 0, 40, 28, WHITE), circle(0, 2, 17, shade(GOLD), line=3), circle(0, 2, 7, INK, line=0),
           polygon([(-11, -24), (0, -52), (11, -24)], PARCHMENT, line=4),
           path("M-42 -4Q0 -56 42 -4Q0 -16 -42 -4Z", shade("#7a8ac9"), line=4)]
    head = [path("M-14 26Q-22 -8 -16 -26L-8 -16H8L16 -26Q22 -8 14 26Q0 36 -14 26Z", shade(RED), line=4),
            mirrored(0, stroke("M5 4L11 -2", GOLD, 4))]
    hydra = [mirrored(0, put(head, 36, 6, 0.85, rotate=-26)), put(head, 0, -8, 1.15)]
    dark_sun = [star(0, -4, 48, 31, shade(GOLD), 10, line=4), circle(0, -4, 26, INK, line=3, ink=PARCHMENT),
                ellipse(0, -4, 5, 15, PINK, line=0)]
    return boar, shell, eye, hydra, dark_sun


def _doors():
    stones = ("#a8764a", "#8a9c8c", "#8a84b8", "#6b5468", "#4f3c7a")
    lights = (GOLD, "#5fe09a", "#5ac0ff", ORANGE, VIOLET)
    sides = (put(wild.bush("#e07a35"), 0, 0, 0.38),
             [scallop(-6, -150, 16, 24, 7, wild.LEAF, line=3), put(wild.reeds(), 0, 0, 0.6)],
             put(wild.crystal("#7fd4ff"), 0, 0, 0.36), put(made.brazier(), 0, 0, 0.36),
             put(made.obelisk(stones[4], PINK), 0, 0, 0.5))
    for index, door in enumerate(zip(stones, lights, _crests(), sides)):
        write(f"scenery/lobby/raid_door{index}", *DOOR, group(_portal(*door), x=DOOR[0] / 2, y=DOOR[1]))


def draw():
    _doors()
    for index, area in enumerate(RAIDS):
        _lay_out(f"Raid{index}", area, town.REACH)
    for layout, sprite, areas in (("Azit", "azit", CLAN_HIDEOUTS), ("PrivateAzit", "private_azit", PRIVATE_HIDEOUTS)):
        for index, area in enumerate(areas):
            _lay_out(f"{layout}{index}", area, HIDEOUT_REACH)
            write(f"scenery/hideouts/{sprite}{index}", *PICTURE, _picture(area))
