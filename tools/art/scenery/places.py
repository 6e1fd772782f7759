"""The fifteen places on the way up the tower, and the views that only the lobby has."""

from typing import Callable, NamedTuple

from svg import (BLUE, GOLD, INK, ORANGE, PINK, RED, TEAL, VIOLET, WHITE, YELLOW, circle, ellipse, glow, linear, path,
                 polygon, rect, smooth, star, stroke)

from . import buildings as built
from . import furniture as made
from . import nature as wild
from .brushes import (LAMPLIGHT, arch, band, cloud, hazy, hills, lines, masonry, mist, moon, motes, mountain, put, row,
                      shaft, sky, stars, sun, tiled, under, wave)
from .grounds import paving, trail

FOOT = 742


class Place(NamedTuple):
    """`view` is all that lies behind the ground; `near` stands on the ground's far edge in a fight."""
    view: list
    ground: Callable
    near: list = ()


def standing(*props):
    """Props, each given as (prop, x, scale), on the far edge of the ground."""
    return tiled([put(prop, x, FOOT + 6, scale) for prop, x, scale in props])


def hanging(prop, count, y, scale):
    return row([put(prop, 0, 0, rotate=180)], count, y, scale, vary=0.35)


def clouds(colour=WHITE, shadow="#cfe2fb"):
    puff = cloud(colour, shadow)
    return tiled(put(puff, 130, 330, 0.9), put(puff, 470, 230, 0.6, True), put(puff, 760, 420, 0.75, True),
                 put(puff, 400, 490, 0.45), put(puff, 850, 150, 0.8))


def emberwood():
    grass = "#4c9e5c"
    return Place(
        [sky("#2f2670", "#6b4690", "#d9728a", "#ffc08a"), stars(46, 20, 380), sun(470, 470, 56, "#fff0c0", "#ffc88a"),
         row([mountain("#8a5a9c")], 4, 720, 0.85),
         put(hazy(built.great_tower("#5d4590"), "#6b4a96", 0.5), 150, 700, 0.56),
         row([hazy(wild.pine(), "#5d4a8c", 0.88)], 15, 726, 0.6), mist(600, 740, "#e88f96", 0.45),
         row([hazy(wild.pine(), "#2c3f6e", 0.75)], 9, 750, 0.78, vary=0.26), motes(9, 500, 720, LAMPLIGHT)],
        trail(grass, "#cf9f6c", [wild.tuft("#6cc06a")], [put(wild.mushroom(ORANGE), 0, 0, 0.3), wild.flowers(GOLD)]),
        standing((wild.pine(), 40, 1.15), (wild.tree("#e07a35"), 690, 1.1), (wild.bush(grass), 590, 0.7),
                 (wild.pine(), 860, 0.85), (wild.rock(), 290, 0.5)))


def glowcap_hollow():
    air, caps = "#1f4a70", [wild.mushroom(colour, True) for colour in (TEAL, "#e070d0", "#6a9cff")]
    return Place(
        [sky("#15143a", "#1c2c5c", air, "#2f8a94"), hanging(hazy(wild.spire(air), "#1f3563", 0.8), 7, 120, 1.2),
         hanging(hazy(wild.spire(air), "#15143a", 0.85), 9, -4, 1.2),
         row([hazy(cap, "#2a6284", 0.74) for cap in caps], 4, 740, 2.1, vary=0.22), mist(520, 740, "#48b8b0", 0.5),
         row([hazy(cap, air, 0.4) for cap in caps], 7, 742, 0.9, vary=0.3), motes(18, 260, 700, "#8ffff0")],
        trail("#2f6f78", "#6a6a9c", [wild.tuft("#3fae9c"), put(caps[1], 0, 0, 0.2)], [put(caps[0], 0, 0, 0.4)]),
        standing((caps[1], 70, 1.35), (caps[0], 160, 0.6), (caps[0], 610, 1.15), (caps[2], 830, 0.8)))


def windmill_meadow():
    air = "#bfe6f7"
    return Place(
        [sky("#3f98f0", "#7cc4fa", "#d8f3ff"), sun(560, 330, 44, "#fffbe0", "#fff6c0"), clouds(),
         row([mountain("#93b8e6", WHITE)], 3, 690, 0.75), hills(620, 30, "#9fd79a"),
         put(hazy(built.windmill(), air, 0.3), 330, 650, 0.45), put(hazy(built.cottage(RED), air, 0.3), 800, 650, 0.3),
         row([hazy(wild.tree(), "#9fd7b0", 0.45)], 8, 668, 0.26, vary=0.35), hills(676, 22, "#ecd36a", 3, 2),
         hills(712, 12, "#7fca66", 2, 4), row([wild.bird(WHITE)], 4, 380, 0.7, drift=120)],
        trail("#6cc258", "#e6c48a", [wild.tuft("#7fd45f"), wild.flowers(WHITE), wild.flowers()], [wild.bush()]),
        standing((built.windmill(), 590, 0.95), (wild.tree(fruit=RED), 40, 1), (made.fence(), 230, 0.75),
                 (wild.sunflower(), 170, 0.7), (made.haystack(), 730, 0.8), (wild.sunflower(), 830, 0.8)))


def coral_cistern():
    air = "#2a93c4"
    bubble = [circle(0, 0, 10, None, line=2, ink="#d8f8ff", opacity=0.7), circle(-3, -4, 2.5, WHITE, line=0)]
    aqueduct = path("M-120 0V-330H120V0H84V-190C84 -300 -84 -300 -84 -190V0Z", "#2a82b8", line=0)
    return Place(
        [sky("#6fe0ea", "#35aed6", "#2378b8", "#2f9cc4"), row([shaft("#e8ffff")], 5, 0),
         row([[aqueduct, masonry(-120, -330, 240, 56, "#2a82b8"), rect(-122, -344, 244, 18, "#3b9bcb", line=0)]], 4,
             740, vary=0),
         row([hazy(wild.kelp(), air, 0.6)], 9, 740, 0.9, vary=0.35), hills(700, 18, "#3aa5c0", 3),
         row([hazy(wild.coral(colour), air, 0.45) for colour in (PINK, ORANGE, VIOLET)], 7, 730, 0.7),
         row([wild.fish(colour) for colour in (ORANGE, YELLOW, PINK)], 8, 280, vary=0.35, drift=330),
         row([bubble], 20, 120, vary=0.5, drift=560)],
        trail("#3f9ca8", "#e2d5a4", [wild.tuft("#45c9a0"), put(wild.coral(PINK), 0, 0, 0.28)], [wild.starfish()]),
        standing((wild.coral("#ff7a86"), 60, 1.15), (made.column("#9cc9d4", 170, True), 330, 0.9),
                 (wild.kelp(), 600, 1.1), (wild.clam(), 680, 0.8), (wild.coral(GOLD), 850, 0.85)))


def amber_dunes():
    air, sand = "#ffd9a0", "#eebb6a"
    return Place(
        [sky("#3fa5d9", "#9cd6dc", "#ffe6b0", "#ffc078"), sun(200, 400, 62, "#fffbe0"), clouds("#fff6e3", "#ffdcb0"),
         put(hazy(built.pyramid(sand), air, 0.4), 700, 680, 0.7), put(hazy(built.pyramid(sand), air, 0.1), 440, 690, 1),
         hills(660, 26, "#f2b56a", 2, 1), row([hazy(wild.palm(), air, 0.45)], 3, 706, 0.4),
         hills(704, 18, "#e39c55", 3, 4)],
        trail("#e8ae5e", "#f6d998", [wild.tuft("#b3a04e"), put(wild.rock("#cf8f5a"), 0, 0, 0.25)],
              [put(wild.cactus(), 0, 0, 0.45)]),
        standing((wild.palm(), 30, 1.15), (wild.cactus(), 250, 0.6), (made.obelisk("#e0b070"), 610, 1),
                 (made.urn(), 680, 0.65), (wild.ribs(), 830, 0.8)))


def aurora(y, colour, phase):
    hem = wave(y, 56, 2, phase)
    return [stroke(smooth([(x, height - lift) for x, height in hem], closed=False), colour, width, 0.1)
            for lift, width in ((62, 150), (42, 104), (26, 66), (12, 36), (2, 14))]


def frostfall_pass():
    air, fir = "#8fb8e6", wild.pine("#2f7a7c", True)
    return Place(
        [sky("#141c50", "#24468c", "#5a9ccf", "#c4ecf7"), stars(50, 20, 420), aurora(300, "#c07aff", 2),
         aurora(390, "#5affc0", 0), row([mountain("#6f94d1", "#eaf6ff")], 3, 730, 1.1),
         hills(680, 20, "#bcd9f5", 3), row([hazy(fir, air, 0.5)], 11, 735, 0.5, vary=0.3),
         row([circle(0, 0, 4, WHITE, line=0, opacity=0.8)], 44, 100, vary=0.5, drift=620)],
        trail("#e4f1ff", "#a9cdf0", [ellipse(0, -4, 24, 9, linear(WHITE, "#c9defa"), line=0)],
              [put(wild.crystal("#8fd8ff"), 0, 0, 0.45), put(wild.rock("#7f8fb8", WHITE), 0, 0, 0.6)]),
        standing((fir, 30, 1.15), (wild.crystal("#8fd8ff"), 320, 0.6), (fir, 630, 1), (wild.snowman(), 780, 0.7)))


def volcano():
    return [glow(0, -270, 170, ORANGE, 0.7),
            path("M-280 0Q-100 -110 -48 -262L-18 -252L10 -264L48 -258Q100 -110 280 0Z", linear("#4a2440", "#7a3040"),
                 line=0),
            path("M-48 -262L-18 -252L10 -264L48 -258L62 -218Q40 -232 38 -190Q50 -130 84 -70Q30 -120 16 -206"
                 "Q0 -230 -14 -200Q-14 -140 -52 -96Q-30 -160 -38 -220L-60 -226Z", linear(YELLOW, ORANGE, RED), line=0)]


def cinder_forge():
    basalt = "#54405a"
    crack = [stroke("M-34 0L-12 -6L2 2L18 -5L36 0", colour, width) for colour, width in (("#e8532f", 7), (GOLD, 2.5))]
    return Place(
        [sky("#1f1230", "#4a1c3c", "#a8323a", "#ff8a3a"), clouds("#4f2440", "#7a2f40"), put(volcano(), 400, 690, 1.15),
         put(volcano(), 780, 690, 0.6), row([hazy(wild.spire(basalt), "#5a2438", 0.8)], 8, 700, 0.6, vary=0.4),
         under(wave(684, 5, 4), 760, linear(YELLOW, ORANGE, RED)), mist(590, 690, ORANGE, 0.4),
         row([hazy(wild.rock(basalt), "#7a2f30", 0.5)], 7, 716, 0.45, vary=0.4),
         tiled([put(made.chain(links), x, -10) for x, links in ((70, 9), (130, 6), (620, 8), (860, 10))]),
         motes(18, 260, 700, ORANGE)],
        trail("#46344e", "#7d5c66", [crack, put(wild.rock(basalt), 0, 0, 0.25)],
              [put(wild.crystal(ORANGE), 0, 0, 0.4)]),
        standing((made.brazier(), 50, 1), (made.anvil(), 320, 0.7), (wild.spire(basalt), 620, 1),
                 (made.weapon_rack(), 790, 0.9)))


def tall_window(glass):
    return [arch(0, 0, 116, 300, "#7a5a6a", line=0), arch(0, -10, 94, 280, glass, line=0),
            lines([(0, -288, 0, -10), *((-46, y, 46, y) for y in (-80, -150, -220))], "#4a3050", 5)]


def whispering_library():
    air = "#3f2848"
    return Place(
        [sky("#22183a", air, "#6a4050"),
         row([hazy(made.bookcase(3, first), air, 0.62) for first in (0, 3)], 4, 250, 1.2, vary=0),
         band(250, 276, "#5a3a44"), row([hazy(made.balustrade("#9a6240"), air, 0.4)], 6, 252, vary=0),
         tiled([[put(tall_window(linear("#27357f", "#7fa5e6")), x, 650), put(shaft("#a8c4ff"), x + 10, 400, 0.6)]
                for x in (320, 800)]), star(342, 420, 14, 6, "#fff3cf", line=0),
         tiled([put(hazy(made.bookcase(6, x), air, 0.25), x, 736) for x in (-10, 170, 470, 650)]),
         row([made.flying_book(colour) for colour in (RED, BLUE, TEAL)], 5, 330, vary=0.3, drift=220),
         motes(10, 300, 700, LAMPLIGHT)],
        paving("#a8704a", 160, 3, [made.books()]),
        [band(778, 872, linear("#b03a50", "#8a2a48")), band(786, 790, GOLD), band(860, 864, GOLD),
         row([star(0, 0, 15, 7, "#d9785a", 4, line=0)], 12, 825, vary=0),
         standing((made.candles(), 80, 1), (made.books(), 310, 0.8), (made.candles(), 560, 1), (made.books(), 790, 1))])


def blossom_terrace():
    air, cherry = "#ffd9e2", wild.tree("#ff9fc0", "#fff0f5")
    petal = path("M-8 0Q0 -9 9 -3Q2 8 -8 0Z", "#ffb8d0", line=0)
    return Place(
        [sky("#7fa8f0", "#d4c0f2", air, "#fff0d0"), sun(170, 430, 50, "#fff6e3", "#ffffff"),
         clouds("#fff6fa", "#ffd0e0"),
         put(mountain("#a5a0dc", WHITE), 400, 700, 1.15), put(mountain("#bcb0e2"), 760, 700, 0.7),
         mist(560, 700, "#fff0ea", 0.8), hills(668, 22, "#a9d0a8"), put(hazy(built.pagoda(3), air, 0.3), 250, 690, 0.5),
         row([hazy(cherry, air, 0.4)], 9, 735, 0.42, vary=0.3), row([petal], 30, 200, vary=0.5, drift=520)],
        trail("#7fc078", "#dccbc4", [wild.tuft("#8fd080"), petal, wild.flowers()], [wild.bush("#6ab574", PINK)]),
        standing((cherry, 20, 1.25), (made.stone_lantern(), 340, 0.7), (cherry, 620, 1.1),
                 (built.garden_gate(), 810, 0.85)))


def mirefen():
    air = "#6f9c80"
    return Place(
        [sky("#1a2c3c", "#2f5a54", air, "#c9d98f"), moon(330, 400, 46, "#f0f7c0", "#c9f08f"),
         row([hazy(wild.dead_tree(), "#5d8a74", 0.88)], 6, 690, 1.05), mist(520, 690, "#bcd99a", 0.6),
         row([hazy(wild.willow(), "#3f6a5c", 0.66)], 4, 690, 0.8), band(680, 760, linear("#8fbc8f", "#3f7a70")),
         put(hazy(built.stilt_hut(), "#3f6a5c", 0.3), 440, 700, 0.75), row([wild.lily_pad()], 8, 700, 0.5, drift=14),
         hanging(hazy(wild.kelp(), "#1f3c3c", 0.8), 12, -4, 1.2), motes(14, 420, 700, "#d8ff7a")],
        trail("#46784e", "#86744e", [wild.tuft("#6a9c50"), put(wild.reeds(), 0, 0, 0.4)],
              [put(wild.mushroom(VIOLET), 0, 0, 0.35)]),
        standing((wild.willow(), 40, 1.3), (wild.reeds(), 260, 0.8), (wild.dead_tree("#5d4a44"), 640, 1),
                 (wild.reeds(), 800, 1)))


def crystal_gallery():
    air, gems = "#4a2f8c", [wild.crystal(colour) for colour in ("#c07aff", "#5ad0ff", "#ff7ac8")]
    return Place(
        [sky("#170f38", "#2c1c66", air, "#9a5ac8"), row([shaft("#d0b0ff")], 3, 60),
         hanging(hazy(wild.spire(air), "#241856", 0.85), 8, -4, 1.6), hanging(hazy(gems[1], air, 0.45), 4, 10, 1.9),
         row([hazy(gem, "#5d3aa0", 0.68) for gem in gems], 4, 745, 2.3), mist(560, 740, "#d08ff0", 0.5),
         row([hazy(gem, air, 0.3) for gem in gems], 8, 742, 0.8, vary=0.3), stars(30, 240, 660, "#f0dcff")],
        trail("#483a84", "#8a7cc4", [put(gem, 0, 0, 0.2) for gem in gems], [put(gems[1], 0, 0, 0.5)]),
        standing((gems[1], 50, 1.45), (wild.rock("#6a5aa8"), 330, 0.6), (gems[2], 610, 1.3), (gems[0], 810, 0.9)))


def clockwork_loft():
    air = "#5a3a40"
    far = ((90, 200, 170), (350, 120, 130), (640, 250, 190), (860, 560, 150), (130, 600, 130))
    near = ((120, 420, 92, made.BRASS), (560, 600, 106, "#c9764a"), (690, 490, 70, "#9aa5bd"),
            (820, 300, 84, made.BRASS))
    return Place(
        [sky("#2a1c30", air, "#b8763f"), tiled([put(hazy(made.gear(size), air, 0.8), x, y) for x, y, size in far]),
         glow(330, 470, 300, LAMPLIGHT, 0.6), put(hazy(made.clock(150), "#ffc878", 0.2), 330, 470),
         tiled([put(hazy(made.gear(size, colour), air, 0.3), x, y) for x, y, size, colour in near]),
         band(250, 272, linear("#8a5a40", "#4a2c30")), band(668, 694, linear("#e09a62", "#8a4a38")),
         row([rect(-8, -18, 16, 36, made.BRASS, 3, line=0)], 8, 681, vary=0), motes(8, 300, 660, LAMPLIGHT)],
        paving("#8f7a72", 120, 4, [put(made.gear(40), 0, 0, 0.8)]),
        standing((made.boiler(), 30, 1), (made.stores(), 640, 0.8), (made.boiler("#5f9c9c"), 810, 0.8)))


def moonlit_graves():
    air = "#3f4585"
    return Place(
        [sky("#0f1236", "#232866", "#4a55a0", "#8fa5d0"), stars(44, 20, 480), moon(290, 400, 84),
         clouds("#3c4288", "#565fa5"), hills(640, 34, "#454c8f", 2, 2),
         put(hazy(built.chapel(), air, 0.45), 200, 680, 0.75),
         row([hazy(wild.dead_tree(), "#343870", 0.85)], 5, 700, 0.6), hills(696, 14, "#343c74", 3),
         row([hazy(made.grave(cross), air, 0.55) for cross in (True, False)], 9, 712, 0.45),
         mist(640, 740, "#a8c8e6", 0.5), row([wild.bat("#171438")], 6, 320, vary=0.35, drift=180),
         motes(6, 560, 700, "#8fffe0")],
        trail("#3a5a6e", "#77749c", [wild.tuft("#4f8484")], [put(wild.pumpkin(), 0, 0, 0.7)]),
        standing((wild.dead_tree(), 30, 1.3), (made.grave(), 320, 0.75), (made.railing(), 700, 0.9),
                 (made.grave(True), 580, 0.9),
                 (wild.pumpkin(), 640, 0.6), (made.street_lamp("#8fffd0"), 820, 0.9)))


def cloud_bridge():
    air, marble = "#bfe0ff", "#eee8f4"
    garden = [put(wild.tree(), -30, 0, 0.55), put(made.column(marble), 50, 0, 0.4), wild.isle(),
              rect(8, 22, 18, 190, linear((0, "#d8f6ff", 0.9), (1, "#d8f6ff", 0)), line=0)]
    rainbow = [circle(450, 720, 310 - 13 * ring, None, line=13, ink=colour, opacity=0.36)
               for ring, colour in enumerate((RED, ORANGE, YELLOW, "#6fe08a", BLUE, VIOLET))]
    return Place(
        [sky("#2f7fe6", "#74b8fa", air, "#fff0d8"), rainbow, clouds(), put(hazy(garden, air, 0.5), 380, 540, 0.45),
         put(hazy(garden, air, 0.15), 150, 430, 0.85), put(hazy(garden, air, 0.3), 700, 380, 0.7, True),
         row([cloud("#f2f0ff", "#dcd8fa")], 6, 700, 1.05), row([cloud()], 6, 756, 1.05, seed=2),
         row([wild.bird(WHITE)], 5, 300, 0.8, drift=240)],
        paving("#d8d2ea", 120, 5),
        [row([made.balustrade(marble)], 6, 736, vary=0),
         standing((made.standard(BLUE), 0, 1.1), (made.standard(GOLD), 640, 1.1)),
         row([cloud()], 5, 1030, 1.2), band(1010, 1320, "#cfe2fb"), row([cloud()], 5, 1140, 1.5, seed=3),
         row([cloud("#eaf0ff")], 4, 1330, 1.8)])


def lantern_crown():
    stone = "#8a7cc0"
    beacons = [[made.column(stone, 170), put(made.lantern(colour), 0, -180, 1.1)]
               for colour in (VIOLET, ORANGE, YELLOW, BLUE)]
    return Place(
        [sky("#0c0a2c", "#251a63", "#5d3496", "#f09a8a"), glow(140, 300, 140, PINK, 0.25),
         glow(680, 260, 250, BLUE, 0.3),
         stars(110, 20, 600), stroke("M700 380L800 330", "#ffffff", 3, 0.6),
         [circle(320, 450, radius, None, line=3, ink=GOLD, opacity=0.4) for radius in (150, 172)],
         star(320, 450, 148, 96, None, 8, line=2, ink=GOLD, opacity=0.35),
         put(hazy(made.lantern(), "#ffc890", 0.15), 320, 550, 2.2),
         row([cloud("#b077b8", "#e8969c")], 6, 720, 0.95),
         row([made.paper_lantern(ORANGE)], 8, 330, 0.35, vary=0.4, drift=280),
         row([hazy(built.battlement(80, 44, stone), "#3a2c74", 0.4)], 6, 742, vary=0)],
        paving("#7a6cb0", 80, 5),
        [standing(*((beacon, x, 0.9) for beacon, x in zip(beacons, (60, 580, 740, 870)))),
         row([star(0, 0, 13, 5, GOLD, 4, line=0, opacity=0.6)], 12, 888, vary=0)])


def town_view():
    air = "#c4e6fa"
    roofs = [hazy(house, air, 0.42) for house in (built.cottage(RED), built.gabled_house(BLUE), built.cottage(ORANGE))]
    return Place(
        [sky("#3f98f0", "#7cc4fa", "#dcf4ff"), clouds(), row([mountain("#9dc0ea", WHITE)], 3, 640, 0.7),
         hills(560, 34, "#a5d9a8"), row(roofs, 9, 606, 0.24, drift=20), hills(632, 22, "#86cc84", 3, 1),
         row([hazy(wild.tree(), "#8fd0a0", 0.45)], 11, 750, 0.5)],
        paving("#dcc39a"))


def autumn_wood():
    air, trees = "#ffe0a8", [wild.tree(colour) for colour in ("#f0983a", "#d9573a", "#e8c04a")]
    return Place(
        [sky("#6fb8e6", "#c9e6e0", air), clouds("#fff8ea", "#ffe0c0"), hills(600, 36, "#e6c088"),
         row([hazy(tree, air, 0.62) for tree in trees], 10, 700, 0.7), hills(700, 12, "#c9b060"),
         row([hazy(tree, air, 0.3) for tree in trees], 6, 750, 0.85), row([shaft("#fff6d0")], 3, 60)],
        trail("#a8b04e", "#dcb07a", [wild.tuft("#c0c058"), wild.flowers(ORANGE)], [put(wild.mushroom(RED), 0, 0, 0.3)]))


def seashore():
    ripple = stroke("M-30 0Q-15 -8 0 0Q15 -8 30 0", WHITE, 3, 0.7)
    return Place(
        [sky("#2f9cf0", "#8fd8fa", "#fff6e0"), sun(300, 380, 46, "#fffbe0"), clouds(),
         put(mountain("#7fbcc9"), 700, 600, 0.4), band(590, 760, linear("#2f8fdc", "#4fd0e0", "#b8f7ea")),
         row([ripple], 20, 610, vary=0.4, drift=100), put(hazy(made.boat(), "#bfe6fa", 0.2), 180, 630, 0.45),
         row([wild.bird(WHITE)], 6, 320, drift=200)],
        trail("#f0d596", "#fae8b8", [wild.tuft("#9cc070"), put(wild.clam(), 0, 0, 0.25)], [wild.starfish()]))


def eclipse():
    air = "#3a1c50"
    shard = polygon([(-40, 0), (36, -8), (22, 30), (-2, 70), (-24, 30)], linear("#6a4690", "#2a1440"), line=0)
    return Place(
        [sky("#0c0820", "#261040", "#64245c", "#d9586a"), stars(70, 20, 560), glow(320, 400, 230, "#ff7a9a", 0.8),
         star(320, 400, 122, 88, "#ffd9a0", 18, line=0, opacity=0.6),
         circle(320, 400, 84, "#0f0a22", line=6, ink="#fff0d0"),
         row([mountain("#4a2058")], 4, 735, 0.6),
         row([hazy(made.column(broken=True), air, 0.75)], 7, 745, 0.6, vary=0.4),
         row([shard], 7, 440, 0.6, vary=0.5, drift=140), mist(640, 740, "#ff7a9a", 0.3), hills(724, 5, INK)],
        paving("#5f4a88", 120, 5))


TOWER_PLACES = (emberwood, glowcap_hollow, windmill_meadow, coral_cistern, amber_dunes, frostfall_pass, cinder_forge,
                whispering_library, blossom_terrace, mirefen, crystal_gallery, clockwork_loft, moonlit_graves,
                cloud_bridge, lantern_crown)
