"""The seven townspeople."""

from heroes import clothes, ornaments
from heroes.face import NEAT, PARTED, SPIKY, SWEPT, Face, bob, fringe, mane
from heroes.figure import Look
from svg import GOLD, GREEN, INK, LEATHER, ORANGE, PARCHMENT, PINK, RED, STEEL, TEAL, WHITE, WOOD, YELLOW, circle
from svg import darker, ellipse, glow, group, lighter, mirrored, path, rect, shade, shine, star, stroke

TANNED = "#dca074"
DARK_SKIN = "#a8704c"
TROUSERS = "#4a3c6a"


def _moustache(colour):
    return mirrored(14, path("M14 34C0 24 -10 44 -28 32C-26 56 4 56 14 42Z", shade(colour, 0.15), line=4))


def _hood(colour):
    """The back of a hood, and the rim that frames the face."""
    outside = "M-60 70C-122 40 -112 -100 0 -100C108 -100 120 36 66 68"
    return (path(outside + "Z", darker(colour, 0.5)),
            path(outside + "C92 20 80 -50 6 -52C-76 -50 -90 24 -60 70Z", shade(colour)))


def elder():
    robe, white = "#3c8a6c", "#f2f0fa"
    beard = mane(white, "M-66 26Q-40 52 14 40Q56 48 74 26C80 80 44 100 12 128C-24 104 -70 84 -66 26Z",
                 "M-30 62Q-22 84 -8 96M14 66V104M48 60Q42 80 32 92")
    brows = mirrored(12, path("M0 -10Q-16 -32 -38 -18Q-48 -10 -52 4Q-26 -10 0 -10Z", shade(white, 0.1), line=3.5))
    tufts = mane(white,
                 "M-60 -48Q-92 -54 -90 -28Q-108 -16 -92 2Q-102 26 -70 34H72Q102 22 90 0Q104 -18 86 -28Q86 -52 60 -48Z")
    cap = [path("M-56 -54C-56 -112 58 -112 58 -54Q0 -68 -56 -54Z", shade(robe)),
           stroke("M-50 -64Q0 -78 52 -64", GOLD, 5),
           rect(-9, -126, 20, 32, shade(PARCHMENT), 5, line=4)]
    lamp = [ornaments.pole(WOOD, -190, 100), path("M0 -184Q4 -214 34 -208Q50 -202 44 -184", None, line=7),
            group(clothes.lantern(YELLOW), x=44, y=-188, scale=1.5)]
    return Look(Face("#6a7ca0", lid=8, slant=-4), cap, tufts,
                [beard, _moustache(white), ellipse(15, 30, 10, 8, shade("#ffb09a"), line=3), brows],
                crest=[glow(1, -140, 30, YELLOW), ornaments.flame(1, -124, 0.5, ORANGE)], crest_joint=(1, -124),
                body=[clothes.skirt(robe, -30, 50, 1, 2), clothes.torso(robe, -92, 32),
                      stroke("M-42 -36Q0 -22 42 -36", GOLD),
                      clothes.belt(RED)],
                arm=clothes.bell_sleeve(robe, GOLD), leg=clothes.leg(TROUSERS, LEATHER, LEATHER), weapon=lamp)


def smith():
    hair = "#b8402c"
    goggles = [path("M-82 -46Q0 -76 82 -48L78 -62Q0 -92 -76 -62Z", shade(LEATHER), line=4),
               [[circle(x, -68, 23, shade(GOLD)), ornaments.orb(x, -68, 14, TEAL)] for x in (-16, 36)]]
    braid = [path("M-96 76L-112 106L-94 98L-88 112L-82 80Z", shade(hair), line=4),
             [ellipse(x, y, size, 19, shade(hair)) for x, y, size in ((-90, 62, 14), (-90, 36, 17), (-84, 8, 19))]]
    hammer = [ornaments.pole(WOOD, -110, 30, 13), rect(-42, -140, 84, 52, shade("#8a92b0", 0.35), 8),
              [rect(x, -146, 16, 64, shade(STEEL), 5, line=4) for x in (-50, 34)], ornaments.gem(0, -114, 14, ORANGE)]
    return Look(Face("#3aa060", "grin", TANNED, slant=4, lashes=True), fringe(hair, SPIKY), bob(hair),
                stroke("M-46 42l16 -3M-44 48l12 -2", "#6a4a48", 3), goggles, locks=[((-78, -8), braid)],
                body=[clothes.torso("#4a7ab8"), clothes.apron(LEATHER), clothes.scarf(YELLOW)],
                arm=clothes.arm(TANNED, LEATHER), glove=LEATHER, leg=clothes.leg(TROUSERS, "#5a5468", STEEL),
                weapon=hammer)


def dealer():
    cloak = "#4c3470"
    back, rim = _hood(cloak)
    purse = [path("M-8 4C-50 24 -44 66 0 66C44 66 50 24 8 4L18 -14H-18Z", shade("#c08a48")),
             ornaments.orb(0, 40, 13, GOLD), star(0, 40, 8, 4, darker(GOLD), line=0)]
    return Look(Face(GOLD, "cat", lid=9, slant=5), fringe(ORANGE, SWEPT, 60), back,
                stroke("M-54 36l18 4M-52 46l16 0M56 40l12 -4", "#b8502c", 3),
                [rim, stroke("M-78 20C-80 -40 -40 -60 6 -60C50 -60 84 -36 84 16", GOLD, 3.5),
                 ornaments.gem(6, -76, 11, TEAL)],
                crest=group(ornaments.pointed_ears(ORANGE, PARCHMENT, 150), y=-4),
                body=[clothes.torso(cloak, -42, 48), path("M-4 -130H16L26 -40H-12Z", "#2c2444", line=3),
                      [ornaments.gem(6, y, 8, colour) for y, colour in ((-108, RED), (-68, TEAL), (-50, GOLD))],
                      clothes.belt(RED), clothes.scarf("#b82c50")],
                tail=ornaments.bushy_tail(ORANGE, WHITE), arm=clothes.bell_sleeve(cloak, GOLD), glove="#3a3054",
                leg=clothes.leg(TROUSERS, "#3a3054", GOLD), weapon=purse)


def scholar():
    gown, hair = "#2c5c9c", "#4a3a48"
    board = [path("M-62 -54V-88H64V-56Q0 -72 -62 -54Z", shade(darker(gown))),
             path("M-104 -92L4 -124L108 -94L0 -72Z", shade(gown)), circle(2, -98, 6, GOLD, line=3),
             stroke("M2 -98L-86 -86V-56", GOLD, 4), path("M-86 -60L-96 -32H-76Z", shade(GOLD), line=3.5)]
    book = [rect(-26, -32, 62, 72, PARCHMENT, 6, line=4), rect(-32, -38, 62, 72, shade("#b83448"), 6),
            stroke("M-21 -35V31", GOLD, 3), star(5, -3, 17, 8, GOLD, line=2.5)]
    quill = [path("M0 -14C-30 -50 -10 -104 26 -124C30 -90 34 -44 0 -14Z", shade(WHITE, 0.15)),
             stroke("M-2 24Q-2 -50 18 -100", width=3.5)]
    return Look(Face("#a8672f", "smile", DARK_SKIN, slant=-3), fringe(hair, PARTED), bob(hair),
                ornaments.spectacles(GOLD),
                board, body=[clothes.torso(gown, -38, 47), stroke("M-8 -130L-12 -42M20 -130L26 -44", GOLD, 7),
                             clothes.collar(WHITE), ornaments.bow(6, -128, RED, 0.5)],
                arm=clothes.bell_sleeve(gown, WHITE), leg=clothes.leg(TROUSERS, LEATHER, WHITE), weapon=quill,
                shield=book)


def herald():
    blue = "#3456c0"
    helmet = [path("M-70 46L-86 30C-100 -114 96 -116 86 24L74 40L68 -20H-58Z", shade(STEEL, 0.35)),
              path("M-82 -40Q10 -64 92 -42L96 -24Q10 -36 -80 -16Z", shade(GOLD, 0.35), line=4.5),
              circle(-76, -26, 11, shade(GOLD), line=4), star(14, -64, 14, 7, RED, line=3), shine(-36, -62, 16, 5)]
    plume = mane(RED, "M10 -78C30 -150 -70 -164 -112 -96L-92 -100L-104 -66L-78 -84L-74 -62Q-50 -104 -14 -78Z",
                 "M-2 -92Q-20 -132 -76 -112")
    cup = [path("M-14 -18H14Q14 4 3 6V14H10V19H-10V14H-3V6Q-14 4 -14 -18Z", shade(GOLD), line=3)]
    banner = [path("M4 -212H78V-112L41 -132L4 -112Z", shade(blue)), group(cup, x=42, y=-172, scale=1.3),
              ornaments.pole(WOOD, -224, 66), path("M-10 -222L0 -252L10 -222Z", shade(GOLD), line=4)]
    return Look(Face("#4a7ab8", "flat", lid=3, slant=6), helmet, marks=_moustache("#8a5630"), crest=plume,
                body=[clothes.torso(blue), clothes.breastplate(STEEL, GOLD), stroke("M-24 -138L28 -102", RED, 10),
                      star(10, -116, 11, 6, GOLD, line=2.5), clothes.belt()],
                cape=clothes.cape(blue, GOLD), arm=clothes.arm(blue, GOLD, STEEL), glove=WHITE,
                leg=clothes.leg(TROUSERS, STEEL, GOLD), weapon=banner)


def baker():
    hair, dress = "#9a5a34", "#f0607c"
    toque = [path("M-52 -76C-106 -88 -84 -150 -40 -134C-28 -170 34 -170 44 -134C90 -148 108 -88 54 -76Z",
                  shade(WHITE, 0.12)),
             stroke("M-30 -92Q-40 -110 -38 -126M32 -92Q42 -110 42 -126M2 -96V-122", "#c8c4dc", 3.5)]
    loaf = [rect(-20, -136, 40, 166, shade("#e8a04c", 0.3), 20),
            stroke("".join(f"M-9 {y}l18 -12" for y in (-102, -74, -46)), PARCHMENT, 7)]
    buns = ornaments.on_both_sides([circle(-86, 34, 26, shade(hair)),
                                    stroke("M-98 40Q-100 18 -80 22", darker(hair), 3)])
    return Look(Face("#d07a2c", "open", slant=-3, lashes=True), fringe(hair, NEAT), [bob(hair), buns],
                hat=[path("M-58 -58V-84Q0 -100 60 -84V-58Q0 -74 -58 -58Z", shade(WHITE, 0.12)),
                     ornaments.flower(-46, -68, 15, RED, INK)], crest=toque,
                body=[clothes.skirt(dress, -46, 54, 6), clothes.torso(dress, -92, 32), clothes.apron(WHITE),
                      clothes.collar(WHITE), ornaments.bow(6, -128, RED, 0.55)],
                arm=clothes.arm(dress, WHITE), leg=clothes.leg(WHITE, RED, WHITE), weapon=loaf)


def tamer():
    pelt, hair = "#b87c48", "#7cc85a"
    back, rim = _hood(pelt)
    muzzle = [ellipse(8, -66, 24, 16, shade(PARCHMENT), line=3.5), ellipse(8, -72, 8, 5.5, INK, line=0),
              [circle(x, -76, 5.5, INK, line=0) for x in (-32, 46)]]
    ears = ornaments.on_both_sides([circle(-66, -88, 27, shade(pelt)), circle(-66, -90, 14, PINK, line=0)])
    net = [path("M10 -190C70 -200 96 -150 76 -108C56 -130 30 -124 6 -124Z", WHITE, line=3.5, opacity=0.75),
           stroke("M30 -188Q44 -156 30 -128M54 -180Q68 -150 56 -124M20 -168L76 -156M20 -146L78 -134", "#9a98ae", 2),
           ornaments.pole(WOOD, -124, 50), ellipse(0, -158, 23, 36, None, line=13),
           ellipse(0, -158, 23, 36, None, line=5, ink=YELLOW)]
    paw = [ellipse(6, -108, 8, 6, PARCHMENT, line=0), [circle(x, y, 3.2, PARCHMENT, line=0)
                                                      for x, y in ((-3, -117), (6, -120), (15, -117))]]
    return Look(Face("#2a9ce8", "open", lashes=True), fringe(hair, NEAT), back, hat=[rim, muzzle], crest=ears,
                body=[clothes.torso(GREEN), paw, clothes.belt(), clothes.fur(lighter(pelt, 0.6))],
                arm=clothes.arm(pelt, PARCHMENT), leg=clothes.leg(PARCHMENT, pelt, PARCHMENT), weapon=net)


# Each with the way they hold their tool.
TOWNSFOLK = (
    (elder, {"arm": 78, "blade": -14}), (smith, {"blade": -42}), (dealer, {"arm": 98, "blade": 0}),
    (scholar, {"arm": 70, "blade": -30}), (herald, {"arm": 80, "blade": -13}), (baker, {"arm": 64, "blade": -36}),
    (tamer, {"arm": 70, "blade": -30}),
)
