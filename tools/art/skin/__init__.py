"""The window skin: panels, controls and the frames that icons sit in."""

from skin import controls, frames, panels


def draw():
    panels.draw()
    controls.draw()
    frames.draw()
