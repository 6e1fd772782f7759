"""Every icon: currencies, buttons, items, weapons, equipment, skills, numerals and the shop's pictures."""

from icons import boxes, buttons, deeds, equipment, items, menu, modes, numerals, shop, skills, weapons


def draw():
    for module in (boxes, buttons, deeds, equipment, items, menu, modes, numerals, shop, skills, weapons):
        module.draw()
