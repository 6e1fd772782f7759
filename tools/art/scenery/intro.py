"""The five illustrations of the intro, which teach the game without words."""

from svg import (BLUE, GOLD, INK, ORANGE, PANEL_BOTTOM, WHITE, circle, ellipse, glow, lighter, linear, mirrored, path,
                 polar, polygon, rect, shade, sparkle, write)

from . import places
from .brushes import HORIZON, LAMPLIGHT, hazy, put, stars
from .buildings import great_tower
from .figures import AURELIA, FLINT, MARINA, VESPER, figure, hero, icon
from .floors import framed, glimpse, whole
from .grounds import paving
from .props import PROPS

SIZE = WIDTH, HEIGHT = 540, 560
MIDDLE = WIDTH / 2


def _stage(scene, horizon, scale=0.7, middle=330):
    """A framed place whose ground begins at the height `horizon` of the picture."""
    return framed(glimpse(scene, SIZE, scale, HORIZON + (HEIGHT - horizon) / scale, middle), *SIZE)


def _rays(x, y, top, bottom):
    beams = [polygon([(x, y), polar(x, y, 700, turn), polar(x, y, 700, turn + 13)], WHITE, line=0, opacity=0.09)
             for turn in range(0, 360, 30)]
    return [rect(0, 0, *SIZE, linear(top, bottom), line=0), beams, glow(x, y, 250, LAMPLIGHT, 0.75)]


def _pointer(x, y):
    """A gloved hand whose finger touches (x, y)."""
    glove = "M-9 8C-9 -4 9 -4 9 8V30Q20 24 24 34Q36 30 39 41Q52 38 52 54Q52 74 42 86H2Q-14 70 -28 52Q-24 36 -9 50Z"
    return [circle(x, y, 24, None, line=4, ink=WHITE, opacity=0.8),
            put([path(glove, shade("#f2f0fa", 0.1), line=4), rect(-2, 82, 48, 14, shade(BLUE), 5, line=4)], x, y, 0.8,
                rotate=-28)]


def _arrow(x, y, rotate=0):
    return put(polygon([(-13, 26), (-13, 0), (-27, 0), (0, -30), (27, 0), (13, 0), (13, 26)], shade("#6fe06a"), line=4),
               x, y, rotate=rotate)


def _town():
    place = places.town_view()
    street = (("house_blue", 60), ("grocer", 600), ("fountain", 320))
    scene = [place.view, put(PROPS["far_tower"], 320, 700), place.ground(HORIZON),
             [put(PROPS[name], x, HORIZON + 12) for name, x in street]]
    return [_stage(scene, 310, 0.62), put(hero(FLINT, "run", 0.1), 220, 462, 0.58),
            put(figure("npc/elder"), 420, 462, 0.58, flip=True),
            circle(420, 220, 40, WHITE), icon("icon_quest_mark", 420, 220, 62), icon("joystick_base", 88, 468, 124),
            icon("joystick_knob", 114, 466, 62), _pointer(116, 466)]


def _fight():
    faces = [[icon("tile_" + element, x, 498, 76), icon(f"ui_main_chr{index}", x, 496, 66)]
             for index, (element, x) in enumerate((("fire", 64), ("water", 142), ("light", 220), ("dark", 298)))]
    damage = [icon(f"digit_{digit}", 330 + 34 * index, 190 - 6 * index, 44) for index, digit in enumerate("1248")]
    skills = [[icon("tile_fire", x, 498, 76), icon(name, x, 498, 66)] for name, x in (("skill4", 392), ("skill7", 474))]
    # A face is drawn down past its picture's edge, so the panel's rim covers what hangs below the tiles.
    rim = [rect(18, 531, 504, 29, PANEL_BOTTOM, line=0), framed([], *SIZE)]
    return [_stage(whole(places.emberwood()), 330), rect(6, 448, 528, 104, PANEL_BOTTOM, 8),
            put(figure("pet/grumpcap", "attacked", 0.08), 410, 412, 0.78, flip=True),
            put(hero(FLINT, "attack1", 0.22), 140, 412, 0.7),
            put(figure("effect/hit-yellow-1", "play", 0.1), 320, 320, 0.55), damage, faces, skills, rim,
            _pointer(412, 474)]


def _treasure():
    loot = (("weapon_sword_5", -72), ("equip_helm_2", -36), ("icon_jewel", 0), ("equip_amulet_3", 36),
            ("weapon_wand_4", 72))
    spots = [(name, *polar(MIDDLE, 300, 196, turn)) for name, turn in loot]
    return [framed(_rays(MIDDLE, 320, "#3a2a86", "#b0559c"), *SIZE),
            [[icon("grade_5" if index % 2 == 0 else "grade_4", x, y, 104), icon(name, x, y, 84)]
             for index, (name, x, y) in enumerate(spots)],
            ellipse(MIDDLE, 452, 120, 20, INK, line=0, opacity=0.3), icon("box_royal", MIDDLE, 350, 230),
            put(figure("pet/cinder_fox"), 100, 526, 0.55), put(figure("pet/waddles"), 446, 526, 0.55, flip=True),
            _arrow(60, 350), _arrow(484, 350),
            [sparkle(x, y, size) for x, y, size in ((176, 262, 18), (366, 256, 14), (272, 204, 12), (330, 486, 12))]]


def _clan():
    scene = [places.windmill_meadow().view, paving("#c4bccb")(HORIZON), put(PROPS["keep"], 330, HORIZON + 10),
             mirrored(330, put(PROPS["standard_blue"], 10, HORIZON + 20, 1.2))]
    party = ((VESPER, 92, 500, False), (MARINA, 456, 500, True), (AURELIA, 338, 528, True), (FLINT, 200, 528, False))
    return [_stage(scene, 350, 0.64), [put(hero(number), x, y, 0.5, flip) for number, x, y, flip in party],
            glow(84, 84, 66, WHITE), icon("icon_clan", 84, 84, 104), glow(456, 84, 66, WHITE),
            icon("box_hideout", 456, 84, 104)]


def _ladder():
    steps = ((2, 116, 420, "#b9c2d9", VESPER), (3, 424, 446, "#d9955c", MARINA), (1, MIDDLE, 372, GOLD, AURELIA))
    podium = [[rect(x - 76, top, 152, 540 - top, shade(colour), 8), rect(x - 82, top - 4, 164, 18, lighter(colour), 7),
               icon(f"icon_medal{rank}", x, top + 56, 72), put(hero(number), x, top - 2, 0.52, flip=x > MIDDLE)]
              for rank, x, top, colour, number in steps]
    scene = [_rays(MIDDLE, 250, "#1c1a5c", "#4a6ad0"), stars(40, 20, 400),
             put(hazy(great_tower("#6a6ac0", lit=True), "#4a55b0", 0.3), 84, 420, 0.47)]
    return [framed(scene, *SIZE), podium, icon("icon_crown", MIDDLE, 140, 96),
            glow(444, 100, 76, ORANGE), icon("icon_rebirth", 444, 100, 112)]


def draw():
    for page, picture in enumerate((_town, _fight, _treasure, _clan, _ladder)):
        write(f"scenery/title/intro{page}", *SIZE, picture())
