"""Eyes. Each pair is two pieces: the open eyes, which blink, and the screwed-up ones that replace them in pain."""

from monsters.figure import Piece
from svg import INK, WHITE, circle, darker, ellipse, glow, group, lighter, linear, path, stroke


def sweet(iris):
    return [ellipse(0, 0, 12, 16, linear(INK, darker(iris, 0.55), iris), line=4),
            ellipse(0, 8, 6, 4, lighter(iris, 0.45), line=0), circle(3, -6, 5, WHITE, line=0),
            circle(-5, 3, 2, WHITE, line=0)]


def staring(iris):
    return [circle(0, 0, 16, WHITE, line=3.5), circle(3, 0, 10.5, linear(darker(iris, 0.3), lighter(iris)), line=0),
            circle(4, 0, 6, INK, line=0), circle(7, -5, 3.6, WHITE, line=0)]


def cross(iris):
    return [path("M-15-12L15-2C16 22-22 22-15-12Z", WHITE, line=3.5),
            ellipse(2, 3.5, 8, 9, linear(darker(iris, 0.4), lighter(iris, 0.2)), line=0),
            ellipse(2, 3, 4, 5.5, INK, line=0), circle(5, 0, 2.6, WHITE, line=0),
            path("M-20-19Q0-14 18-4L16 0Q-2-8-19-12Z", INK, line=2.5)]


def fierce(iris):
    return [path("M-18-11L16 2C8 18-20 14-18-11Z", linear(iris, lighter(iris, 0.6)), line=3.5),
            ellipse(0, 3, 3, 7.5, INK, line=0), circle(-7, 1, 2.4, WHITE, line=0),
            path("M-24-19Q-2-12 20 1L17 4Q-2-5-21-11Z", INK, line=2.5)]


def burning(iris):
    return [glow(0, 2, 26, iris, 0.6), path("M-16-10L14 1C8 17-19 14-16-10Z", linear(iris, WHITE), line=0)]


def eyes(style, iris, size, *places, on="body", squint=INK):
    """Eyes of a style above. The second of a pair lies on the far side, so it is mirrored and narrower."""
    def placed(shapes, mirror):
        return [group(shapes, x=x, y=y, scale=(size * (1, -0.88 if mirror else 0.88)[index], size))
                for index, (x, y) in enumerate(places)]

    joint = places[0]
    wince = stroke("M-12-11L11 1L-12 11", iris if style is burning else squint, 6)
    return [Piece("eyes", joint, placed(style(iris), style not in (sweet, staring)), on=on),
            Piece("wince", joint, placed(wince, True), on=on)]
