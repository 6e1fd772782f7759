"""Bodies and limbs. Clothes are drawn where they are worn on a figure; a limb hangs from (0, 0)."""

from svg import GOLD, LEATHER, WHITE, circle, darker, ellipse, glow, group, lighter, linear, path, rect, shade, shine
from svg import sparkle, stroke

ARM_LENGTH = 43


def _scallops(left, right, y, count, depth):
    """Path data that goes on from (left, y) to (right, y) in small bows along a sagging hem."""
    def point(step):
        share = step / count
        return left + (right - left) * share, y + 30 * share * (1 - share)

    return "".join(f"Q{point(step + 0.5)[0]} {point(step + 0.5)[1] + depth} {point(step + 1)[0]} {point(step + 1)[1]}"
                   for step in range(count))


def torso(colour, hem=-58, flare=41):
    outline = f"M-22 -152Q-38 -142 -33 -98L{-flare} {hem}Q0 {hem + 12} {flare} {hem}L33 -98Q38 -142 22 -152Z"
    return [path(outline, shade(colour)), ellipse(2, -141, 27, 9, darker(colour, 0.7), line=0, opacity=0.35)]


def skirt(colour, hem, flare, count=5, depth=9):
    """A skirt with a scalloped hem, or a ragged one if `depth` is negative."""
    folds = "".join(f"M{side * 18} -88L{side * flare * 0.62} {hem + 3}" for side in (-1, -0.33, 0.33, 1))
    return [path(f"M-30 -98Q{-flare + 6} -80 {-flare} {hem}{_scallops(-flare, flare, hem, count, depth)}"
                 f"Q{flare - 6} -80 30 -98Z", shade(colour)), stroke(folds, darker(colour, 0.3), 2.5)]


def belt(colour=LEATHER, buckle=GOLD):
    return [path("M-35 -99Q0 -93 35 -99L36 -86Q0 -79 -36 -86Z", shade(colour), line=4),
            rect(-3, -99, 19, 19, shade(buckle), 5, line=3.5), rect(3, -93, 7, 7, darker(colour), 2, line=0)]


def breastplate(metal, trim):
    return [path("M-27 -144Q4 -134 29 -144Q38 -118 28 -104Q6 -94 -26 -104Q-35 -120 -27 -144Z", shade(metal, 0.3),
                 line=4),
            stroke("M-24 -109Q6 -100 26 -109", trim, 4), shine(-14, -126, 4, 9, 10)]


def collar(colour):
    return path("M-34 -150Q-38 -132 -18 -126Q0 -124 6 -136Q12 -124 26 -128Q38 -134 33 -150Z", shade(colour), line=4)


def fur(colour=WHITE):
    return path("M-36 -152Q-52 -138 -38 -130Q-34 -118 -20 -125Q-8 -114 4 -125Q16 -115 24 -126Q40 -120 40 -133"
                "Q50 -142 34 -152Z", shade(colour, 0.15), line=4)


def scarf(colour):
    return [path("M-36 -154Q-46 -134 -28 -127Q6 -114 32 -129Q44 -138 34 -154Z", shade(colour), line=4.5),
            stroke("M-28 -139Q0 -127 24 -136", darker(colour), 3)]


def apron(colour):
    return [path("M-16 -132H24L27 -100L37 -58Q4 -48 -29 -58L-20 -100Z", shade(colour, 0.15), line=4),
            path("M-9 -84H19Q19 -64 5 -64Q-9 -64 -9 -84Z", darker(colour, 0.15), line=3)]


def buttons(colour):
    return [circle(6, y, 3.5, colour, line=2) for y in (-122, -110)]


def cape(colour, trim, count=3, depth=12):
    hem = f"M-98 -40{_scallops(-98, 30, -40, count, depth)}"
    return [path(hem + "L26 -148H-26Q-56 -128 -98 -40Z", linear(colour, darker(colour, 0.35))),
            stroke("M-34 -124Q-50 -80 -56 -42", darker(colour, 0.5), 3.5),
            group(stroke(hem, trim, 4), y=-8, scale=(0.88, 1), about=(-20, 0))]


def arm(colour, cuff, pauldron=None):
    return [path("M-11 -4Q0 -14 11 -4L12 32H-12Z", shade(colour), line=4.5),
            rect(-14, 24, 28, 12, shade(cuff), 5, line=4),
            pauldron and [path("M-18 10Q-20 -16 0 -16Q20 -16 18 10Q0 17 -18 10Z", shade(pauldron, 0.35), line=4.5),
                          stroke("M-13 6Q0 11 13 6", cuff, 3.5), shine(-6, -7, 6, 3)]]


def bell_sleeve(colour, cuff):
    return [path("M-10 -4Q0 -14 10 -4Q13 16 21 35Q0 43 -21 35Q-13 16 -10 -4Z", shade(colour), line=4.5),
            stroke("M-15 30Q0 36 15 30", cuff, 5)]


def hand(colour):
    return [circle(0, ARM_LENGTH, 11.5, shade(colour, 0.12), line=4.5)]


def leg(colour, boot, cuff):
    return [path("M-13 -6H13L11 36H-11Z", shade(colour), line=4.5),
            path("M-12 30H12V42Q26 45 26 56Q26 60 21 60H-10Q-14 60 -14 54Z", shade(boot), line=4.5),
            rect(-15, 24, 30, 11, shade(cuff), 5, line=4), shine(14, 49, 5, 2.2, 25, 0.5)]


def lantern(light, metal=GOLD):
    """The lantern that every bearer carries, hanging from (0, 0)."""
    return [glow(0, 25, 32, light, 0.65), circle(0, 4, 5, None, line=3.5),
            path("M-10 15Q-16 26 -9 37H9Q16 26 10 15Z", linear(lighter(light, 0.7), light), line=3.5),
            sparkle(0, 26, 9), path("M-12 16Q0 1 12 16Z", shade(metal), line=3.5),
            rect(-10, 36, 20, 6, shade(metal), 3, line=3)]
