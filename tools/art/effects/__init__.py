"""The effects of battle, of the heroes' skills and of the windows that make things grow."""

from effects import battle, rewards, skills


def draw():
    battle.draw()
    skills.draw()
    rewards.draw()
