"""Battle grounds, lobby areas, maps and the title, intro and loading pictures."""

from . import areas, floors, intro, lettering, maps, props, title, town


def draw():
    props.draw_models()
    for module in (floors, town, areas, maps, lettering, title, intro):
        module.draw()
