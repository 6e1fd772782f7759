"""Small things that several figures wear or carry."""

from svg import GOLD, LINE, PINK, WHITE, YELLOW, circle, darker, ellipse, group, lighter, linear, mirrored, path, polar
from svg import rect, shade, shine, stroke


def gem(x, y, size, colour):
    return group(path("M0 -10L8 0L0 10L-8 0Z", shade(colour, 0.4), line=30 / size),
                 path("M0 -7L-5 0H0Z", WHITE, line=0, opacity=0.7), x=x, y=y, scale=size / 10)


def flower(x, y, size, colour, heart=YELLOW):
    petals = [polar(x, y, size * 0.58, turn) for turn in range(0, 360, 72)]
    return [[circle(*at, size * 0.46, colour, line=6) for at in petals],
            [circle(*at, size * 0.46, shade(colour, 0.15), line=0) for at in petals],
            circle(x, y, size * 0.3, heart, line=2.5)]


def leaf(x, y, turn, colour, scale=1):
    return group(path("M0 0Q-16 -18 0 -38Q16 -18 0 0Z", shade(colour), line=3.5),
                 stroke("M0 -4V-26", darker(colour), 2),
                 x=x, y=y, rotate=turn, scale=scale)


def bow(x, y, colour, scale=1, turn=0):
    loop = path("M0 0Q-12 -18 -24 -14Q-29 0 -24 13Q-12 16 0 0Z", shade(colour), line=4)
    return group(mirrored(0, loop), circle(0, 0, 6, lighter(colour), line=3.5), x=x, y=y, scale=scale, rotate=turn)


def crescent(x, y, size, colour):
    return group(path("M4 -10A10.5 10.5 0 1 0 10 4Q-4 6 4 -10Z", shade(colour), line=32 / size), x=x, y=y,
                 scale=size / 10)


def flame(x, y, scale, colour, heart=YELLOW):
    outer = "M0 0C-26 0 -28 -26 -16 -40Q-14 -30 -8 -28Q-14 -52 8 -68Q4 -50 16 -38C30 -22 24 0 0 0Z"
    return group(path(outer, linear(heart, colour), line=4.5 / max(scale, 0.8)),
                 path("M0 -5C-14 -6 -10 -20 2 -34C4 -22 18 -8 0 -5Z", lighter(heart, 0.6), line=0), x=x, y=y,
                 scale=scale)


def halo(x, y, radius, colour=YELLOW):
    return [ellipse(x, y, radius, radius / 4, None, line=12),
            ellipse(x, y, radius, radius / 4, None, line=5.5, ink=colour)]


def crown(x, y, scale, jewel):
    band = path("M-38 0L-48 -42L-22 -24L0 -54L22 -24L48 -42L38 0Q0 9 -38 0Z", shade(GOLD, 0.35), line=4.5)
    return group(band, stroke("M-36 -8Q0 0 36 -8", darker(GOLD), 3), gem(0, -20, 11, jewel),
                 [circle(*at, 6, WHITE, line=3.5) for at in ((-48, -44), (0, -56), (48, -44))], x=x, y=y, scale=scale)


def feather_wing(colour, tip, line=LINE):
    """A wing that reaches up and to the left of (0, 0)."""
    outline = ("M0 0C-10 -44 -56 -52 -104 -84Q-112 -56 -88 -40L-104 -40Q-100 -16 -72 -12L-84 -6Q-70 12 -46 6"
               "L-50 16Q-20 26 0 0Z")
    return [path(outline, linear(colour, colour, tip, start=(100, 0), end=(0, 100)), line=line),
            stroke("M-88 -40L-56 -28M-72 -12L-44 -12M-46 6L-28 0", darker(tip, 0.25), 3)]


def bat_wing(colour, bone):
    return [path("M0 0Q-20 -56 -58 -72Q-102 -58 -116 -10Q-92 -26 -80 6Q-60 -12 -46 18Q-24 0 0 14Z", shade(colour)),
            stroke("M-58 -66Q-76 -36 -79 -4M-58 -66Q-48 -30 -46 8M-4 -2Q-22 -52 -58 -67", bone, 4)]


def both_wings(wing):
    """A pair of wings on a figure's back."""
    return [group(wing, x=14, y=-118, scale=(-0.8, 0.85), rotate=14), group(wing, x=-26, y=-112, scale=1.1, rotate=-14)]


def on_both_sides(shapes):
    """Something drawn on the left of the head, with its slightly smaller twin on the right."""
    return [group(shapes, x=6, scale=(-0.94, 0.98)), shapes]


def pointed_ears(colour, inside=PINK, height=132):
    return on_both_sides([path(f"M-76 -48Q-88 -96 -72 {-height}Q-36 {16 - height} -20 -84Q-52 -76 -76 -48Z",
                               shade(colour)),
                          path(f"M-68 -68Q-74 -94 -67 {18 - height}Q-48 {28 - height} -39 -85Z", shade(inside),
                               line=0)])


def horns(colour, scale=1):
    horn = [path("M-62 -60C-94 -72 -98 -108 -78 -136Q-74 -98 -36 -82Q-42 -62 -62 -60Z", shade(colour, 0.3)),
            stroke("M-76 -74L-58 -88M-85 -94L-72 -101", darker(colour), 3)]
    return on_both_sides(group(horn, scale=scale, about=(-50, -70)))


def bushy_tail(colour, tip):
    return [path("M-24 -70C-60 -30 -132 -44 -134 -112Q-134 -136 -148 -152C-84 -156 -76 -92 -24 -88Z", shade(colour)),
            path("M-131 -108Q-131 -134 -141 -149Q-108 -148 -90 -124L-106 -128L-104 -110L-118 -118Z", tip, line=0)]


def spectacles(colour):
    return [[circle(x, 17, radius, WHITE, line=0, opacity=0.18), circle(x, 17, radius, None, line=4, ink=colour)]
            for x, radius in ((-21, 26), (45, 24))] + [stroke("M5 13Q13 8 21 13", colour, 4)]


def pole(colour, top, bottom=76, width=11):
    """An upright shaft that is gripped at (0, 0)."""
    return rect(-width / 2, top, width, bottom - top, linear(lighter(colour), darker(colour), end=(100, 0)), 5, line=4)


def orb(x, y, radius, colour):
    return [circle(x, y, radius, shade(colour, 0.35), line=4),
            shine(x - radius * 0.35, y - radius * 0.4, radius * 0.35, radius * 0.2, opacity=0.85)]
