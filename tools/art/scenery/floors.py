"""Each place's battle ground, its banners for the lists and its icon."""

from svg import GOLD, INK, RED, YELLOW, glow, group, linear, mirrored, mix, path, recoloured, rect, shade, write

from .brushes import HORIZON, SCREEN_HEIGHT, TILE, put
from .cropping import cropped
from .places import TOWER_PLACES

BANNER = (560, 150)
ICON = (96, 96)
CORNER = 18


def whole(place):
    return [place.view, place.ground(HORIZON), place.near]


def framed(shapes, width, height, trim="#fff6e3"):
    """A picture with rounded corners, in an ink frame with a thin line inside."""
    return [cropped(shapes, width, height, CORNER - 2, 5),
            rect(7, 7, width - 14, height - 14, None, CORNER - 4, line=3, ink=trim, opacity=0.75),
            rect(3, 3, width - 6, height - 6, None, CORNER, line=6)]


def glimpse(shapes, size, scale, foot, middle):
    """Part of a place, scaled so that (middle, foot) lies in the middle of the picture's lower edge."""
    return group(shapes, x=size[0] / 2 - middle * scale, y=size[1] - foot * scale, scale=scale)


def _toned(dark, light, amount):
    """A change of colour towards a ramp of two tones, by brightness."""
    def change(colour):
        red, green, blue = bytes.fromhex(colour[1:])
        return mix(colour, mix(dark, light, (0.3 * red + 0.55 * green + 0.15 * blue) / 255), amount)
    return change


def _omen(width, height):
    """Thorns at both ends and a horned shadow that rises behind the place."""
    thorns = path("M4 140V20L26 44L44 30L34 62L66 66L38 86L70 112L44 112L82 144H20Z", shade("#3a1230"), line=3)
    eye = [glow(34, 0, 36, RED, 0.6), path("M12 8L58 -16Q56 20 12 8Z", linear(YELLOW, GOLD), line=3),
           path("M36 -4Q41 4 36 11Q32 4 36 -4Z", INK, line=0)]
    half = path("M-1 -46Q30 -46 48 -32Q70 -44 66 -84Q104 -42 74 -2Q82 30 70 44Q120 52 136 90H-1Z", "#2a0c28", line=0)
    beast = [glow(0, 0, 130, RED, 0.7), mirrored(0, half), mirrored(0, eye)]
    return [put(beast, width * 0.62, height * 0.58, 0.75), mirrored(width / 2, thorns)]


def draw():
    for number, make in enumerate(TOWER_PLACES, 1):
        scene = whole(make())
        write(f"scenery/battle/bg{number}", TILE, SCREEN_HEIGHT, cropped(scene, TILE, SCREEN_HEIGHT))
        write(f"scenery/lists/bg_icon{number}", *ICON, framed(glimpse(scene, ICON, 0.2, 810, 440), *ICON))
        banner = cropped(glimpse(scene, BANNER, 0.4, 790, TILE / 2), *BANNER)
        locked = recoloured(banner, _toned("#1c1830", "#85819c", 0.94))
        cursed = recoloured(banner, _toned("#1c0620", "#e8503f", 0.68))
        write(f"scenery/lists/stage{number}", *BANNER, framed(banner, *BANNER))
        write(f"scenery/lists/stage{number}_off", *BANNER, framed(locked, *BANNER, "#85819c"))
        write(f"scenery/lists/bossstage{number}", *BANNER, framed([cursed, _omen(*BANNER)], *BANNER, GOLD))
