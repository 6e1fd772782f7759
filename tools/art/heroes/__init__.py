"""The heroes, their angels, the townspeople and the story's portraits."""

from heroes import angels, party, people


def draw():
    party.draw()
    people.draw()
    angels.draw()
