"""Buttons, tabs, gauges and the other things that a finger works."""

from skin.common import TRIM, WELL, piece, plate
from svg import (GOLD, GREEN, INK, PARCHMENT, WHITE, circle, darker, group, lighter, linear, path, polar, radial, rect,
                 shine, tube)

# Top and bottom of the face, and the lip below it.
BUTTONS = {
    "gold": ("#ffd95a", "#f79a22", "#c06a12"),
    "blue": ("#68ccfb", "#2f8be6", "#1f5cb4"),
    "violet": ("#9583d6", "#62519f", "#43357a"),
    "red": ("#ff7b72", "#dc3548", "#9c1f3c"),
    "green": ("#8ae673", "#36b054", "#207a44"),
    "grey": ("#b4b2c4", "#85829c", "#5c5975"),
}
GAUGES = {
    "gold": ("#ffe070", "#f7a022"),
    "green": ("#8cec84", "#30b256"),
    "blue": ("#72c8ff", "#2c7ae6"),
    "red": ("#ff7a72", "#d62644"),
    "trail": ("#f2dcd0", "#c0a09c"),
    "white": (WHITE, "#c4c4c4"),
}


def button(name, top, bottom, lip):
    piece(f"button_{name}", 120, 80, plate(120, 80, lip, 19, line=5),
          rect(4, 4, 112, 64, linear(top, bottom), 16, line=0),
          rect(13, 9, 94, 9, WHITE, 4.5, line=0, opacity=0.42), plate(120, 80, None, 19, line=5),
          slices=(24, 22, 24, 28))


def close_button():
    piece("button_close", 68, 68, circle(34, 34, 31, "#9c1f3c"),
          circle(34, 31.5, 27, linear("#ff8078", "#dc3548"), line=0), circle(34, 34, 31, None),
          shine(22, 16, 8, 3.5, opacity=0.5), tube("M23 22L45 44M45 22L23 44", WHITE, 8, line=1.5))


def tab(name, top, bottom, gloss):
    outline = "M2 62V20Q2 2 20 2H100Q118 2 118 20V62Z"
    piece(name, 120, 64, path(outline, linear(top, bottom), line=4),
          rect(13, 8, 94, 7, WHITE, 3.5, line=0, opacity=gloss), slices=(24, 22, 24, 8))


def gauges():
    """A gauge stretches freely in height, so its ends stay round-shouldered at any thickness."""
    ends = (12, 0, 12, 0)
    piece("gauge_back", 64, 24, plate(64, 24, linear("#120c24", "#261d49"), 10, line=3), slices=ends)
    for name, (top, bottom) in GAUGES.items():
        piece(f"gauge_{name}", 64, 24, plate(64, 24, linear(top, bottom), 10, line=3),
              rect(8, 5, 48, 4, WHITE, 2, line=0, opacity=0.45), slices=ends)


def knob(size, colour):
    middle = size / 2
    return [circle(middle, middle, middle - 2.5, linear(lighter(colour, 0.7), colour, darker(colour, 0.2)), line=4.5),
            circle(middle, middle, size * 0.28, linear(darker(colour, 0.1), lighter(colour, 0.6)), line=0),
            shine(size * 0.33, size * 0.2, size * 0.12, size * 0.05)]


def joystick():
    arrow = path("M90 15L101 28H79Z", WHITE, line=3, ink=WHITE, opacity=0.55)
    piece("joystick_base", 180, 180, circle(90, 90, 87, radial((0.5, INK, 0.25), (1, INK, 0.55))),
          circle(90, 90, 82, None, line=2, ink=WHITE, opacity=0.3),
          [group(arrow, rotate=turn, about=(90, 90)) for turn in range(0, 360, 90)])
    piece("joystick_knob", 84, 84, knob(84, "#c4bae8"))


def draw():
    for name, colours in BUTTONS.items():
        button(name, *colours)
    close_button()
    tab("tab_on", *BUTTONS["gold"][:2], gloss=0.42)
    tab("tab_off", "#5a4b96", "#372c66", gloss=0.12)
    gauges()
    joystick()
    piece("input", 96, 56, plate(96, 56, "#d9c5a0", 14), rect(4, 9, 88, 43, PARCHMENT, 11, line=0), slices=18)
    piece("scroll_track", 10, 40, rect(0, 0, 10, 40, WELL, 5, line=0, opacity=0.6), slices=(0, 6, 0, 6))
    piece("scroll_thumb", 10, 40, rect(0, 0, 10, 40, "#b3a3ea", 5, line=0), slices=(0, 6, 0, 6))
    piece("check_box", 52, 52, plate(52, 52, linear(WELL, "#322859"), 12),
          plate(52, 52, None, 9, inset=4, line=2.5, ink=TRIM))
    piece("check_mark", 52, 52, tube("M10 27L21 39L43 11", lighter(GREEN), 9, line=3.5))
    piece("slider_knob", 48, 48, knob(48, GOLD))
    piece("badge", 28, 28, plate(28, 28, linear("#ff6f6f", "#e62e48"), 12, line=3), slices=13)
    piece("spinner", 56, 56, [circle(*polar(28, 28, 20, step * 45), 3.2 + step * 0.5, lighter(GOLD, step / 9), line=2)
                              for step in range(8)])
