"""Surfaces: windows, rows, ribbons and bubbles."""

from skin.common import TRIM, WELL, piece, plate
from svg import (GOLD, INK, PANEL_BOTTOM, PANEL_TOP, PARCHMENT, WHITE, glow, group, linear, mirrored, path, rect,
                 sparkle, stroke)


def window():
    corner = [stroke("M12 33V28Q12 12 28 12H33", "#c9a45c", 3), sparkle(23, 23, 5.5, "#c9a45c")]
    top_corners = mirrored(80, corner)
    piece("panel", 160, 160,
          plate(160, 160, linear(PANEL_TOP, PANEL_BOTTOM), 26, line=5),
          plate(160, 160, None, 17, inset=11, line=2, ink=TRIM, opacity=0.8),
          top_corners, group(top_corners, scale=(1, -1), about=(0, 80)), slices=36)
    piece("panel_inset", 96, 96,
          rect(0, 2, 96, 94, "#5b4c94", 17, line=0), rect(0, 0, 96, 94, "#171029", 17, line=0),
          rect(2, 5, 92, 88, "#221a42", 15, line=0), slices=20)
    piece("bar_menu", 64, 120,
          rect(0, 0, 64, 120, linear("#43367a", "#261d49"), line=0),
          rect(0, 0, 64, 5, INK, line=0), rect(0, 5, 64, 3, TRIM, line=0), slices=(8, 12, 8, 4))


def ribbon():
    tail = [path("M50 16H4L17 44L4 72H50Z", linear("#c42f45", "#8c1d3a")), path("M30 64L50 72V60Z", "#5e1530", line=4)]
    piece("ribbon", 240, 76, mirrored(120, tail),
          rect(30, 3, 180, 62, linear("#f4574f", "#c02a42"), 7),
          stroke("M40 11H200M40 57H200", "#ffc76a", 2, 0.85), slices=(56, 0, 56, 0))


def row(name, top, bottom, lip, rim):
    piece(name, 96, 96, plate(96, 96, lip, 16), rect(4, 4, 88, 83, linear(top, bottom), 13, line=0),
          stroke("M16 6.5H80", rim, 3), plate(96, 96, None, 16), slices=20)


def bubble():
    piece("bubble", 80, 56, plate(80, 56, WHITE, 17), slices=20)
    # The tail's top four units cover the bubble's lower outline.
    piece("bubble_tail", 28, 20, path("M2 0V2Q9 9 10 18Q20 12 26 2V0Z", WHITE, line=0),
          stroke("M2 2Q9 9 10 18Q20 12 26 2", INK, 4))


def draw():
    window()
    ribbon()
    bubble()
    row("row", PARCHMENT, "#f6e4c2", "#dcc094", WHITE)
    row("row_mine", "#fff0a8", "#ffd466", "#e3a032", "#fffbe0")
    row("row_dark", "#3d3270", "#322859", "#261d49", "#54468f")
    piece("pill", 80, 40, plate(80, 40, linear(WELL, "#2a2150"), 20, line=3), slices=(20, 19, 20, 19))
    piece("select_frame", 104, 104, plate(104, 104, None, 20, line=9),
          plate(104, 104, None, 20, inset=1.5, line=6, ink=GOLD),
          plate(104, 104, None, 20, inset=3, line=3, ink="#fffbe0"), slices=28)
    piece("white", 8, 8, rect(-1, -1, 10, 10, WHITE, line=0))
    piece("white_round", 48, 48, rect(0, 0, 48, 48, WHITE, 14, line=0), slices=16)
    piece("glow", 128, 128, glow(64, 64, 64, WHITE, 1))
