"""Battle grounds, lobby areas, maps and the title, intro and loading pictures."""

from . import floors


def draw():
    floors.draw()
