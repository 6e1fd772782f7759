"""The title picture and the two loading pictures."""

from svg import INK, ORANGE, WHITE, ellipse, glow, group, linear, path, rect, stroke, tube, write

from . import buildings as built
from . import furniture as made
from . import nature as wild
from . import places
from .brushes import (LAMPLIGHT, SCREEN_HEIGHT, SCREEN_WIDTH, band, cloud, hazy, hills, mist, moon, motes, mountain,
                      put,
                      row, stars)
from .cropping import cropped
from .figures import AURELIA, FLINT, MARINA, VESPER, hero
from .floors import whole
from .lettering import LANTERN_COLOURS

SCREEN = (SCREEN_WIDTH, SCREEN_HEIGHT)


def _dusk():
    """The dark tower over Wickford, seen from a hill."""
    air = "#6b4a96"
    roofs = [hazy(house, "#4a3a80", 0.55) for house in (built.cottage(ORANGE), built.gabled_house(ORANGE))]
    return [band(0, 900, linear("#15103f", "#33247a", "#8a4a9c", "#f0809a", "#ffcf8f")), stars(90, 10, 560),
            moon(320, 500, 128, "#fff0c8", "#ffc0a8"),
            [put(cloud("#b06aa8", "#f0909c"), x, y, size) for x, y, size in ((40, 470, 0.7), (610, 520, 0.7))],
            row([mountain("#8a5a9c")], 5, 830, 0.7), put(hazy(built.great_tower("#54428f"), air, 0.12), 320, 830, 0.56),
            mist(700, 850, "#ffb090", 0.5),
            hills(816, 14, "#54428a", bottom=960),
            row(roofs, 14, 850, 0.2, drift=14), row([hazy(wild.pine(), "#2c3566", 0.8)], 16, 910, 0.3),
            put(hazy(wild.pine(), "#1f2850", 0.7), -6, 920, 1.25),
            put(hazy(wild.pine(), "#1f2850", 0.7), 652, 920, 1.1)]


def _hilltop():
    # These keep clear of the start button and of the advertisement's panel, which would leave only their feet showing.
    tufts = ((74, 1170, 1.5), (84, 1258, 1.2), (574, 1150, 1.3), (566, 1252, 1.5))
    return [path("M-10 910Q320 846 650 910V1320H-10Z", linear("#4c9e66", "#24505a", "#171436"), line=0),
            stroke("M-10 910Q320 846 650 910", "#8fd07a", 6),
            row([wild.tuft("#4c9e66"), wild.flowers(LAMPLIGHT, "#4c9e66")], 14, 1010, vary=0.3, drift=60),
            [put(wild.tuft("#24505a"), *place) for place in tufts], motes(16, 700, 1250, LAMPLIGHT)]


def _title():
    party = ((VESPER, 92, 926, False), (MARINA, 556, 926, True), (AURELIA, 414, 968, True), (FLINT, 226, 968, False))
    lights = zip(LANTERN_COLOURS, ((90, 660), (205, 590), (435, 590), (550, 660)))
    return [cropped([_dusk(), _hilltop()], *SCREEN),
            [put(made.lantern(colour), x, y, 0.8) for colour, (x, y) in lights],
            [put(hero(number), x, y, 0.59, flip) for number, x, y, flip in party]]


def _march():
    party = ((MARINA, 80, 0.1), (VESPER, 235, 0.3), (AURELIA, 385, 0), (FLINT, 530, 0.2))
    return [cropped(group(whole(places.windmill_meadow()), x=-130), *SCREEN),
            [put(hero(number, "run", time), x, 850, 0.54) for number, x, time in party]]


def _camp():
    fire = [ellipse(0, 0, 190, 44, LAMPLIGHT, line=0, opacity=0.25), glow(0, -50, 230, ORANGE, 0.55),
            tube("M-40 4L36 -14M40 4L-36 -14", wild.BARK, 14, 4), put(made.flame(), 0, -10, 1.4),
            [put(wild.rock(), x, 22, 0.24) for x in (-48, -16, 16, 48)]]
    scene = [whole(places.emberwood()), rect(0, 0, *SCREEN, INK, line=0, opacity=0.35), stars(30, 40, 400, WHITE, 2),
             put(made.tent("#c9483f"), 320, 770, 0.9), put(fire, 320, 880)]
    party = ((VESPER, 180, 830, False), (AURELIA, 470, 830, True), (FLINT, 100, 930, False), (MARINA, 545, 930, True))
    return [cropped(scene, *SCREEN), [put(hero(number), x, y, 0.62, flip) for number, x, y, flip in party]]


def draw():
    for name, picture in (("title_bg", _title), ("loading0", _march), ("loading1", _camp)):
        write(f"scenery/title/{name}", *SCREEN, picture())
