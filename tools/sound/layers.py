"""The ingredients of effect sounds. Each function gives a list of layers, and a layer is a chain of sox effects."""

import random


def layer(synth, seconds, attack, shaping, at, gain):
    """One sound that swells for `attack` seconds, dies away until `seconds`, and starts `at` seconds in."""
    decay = seconds - attack
    return [f"synth {seconds} {synth} gain -9 {shaping} fade q {attack} fade t 0 {seconds} {decay:.3f} "
            f"fade t 0 {seconds} {decay:.3f} gain {gain} pad {at:.3f}"]


def tone(pitch, seconds, at=0, gain=0, wave="sine", attack=0.003, shaping=""):
    """A pitch in hertz, a note such as "C5", or a glide such as "200/800"."""
    return layer(f"{wave} {pitch}", seconds, attack, shaping, at, gain)


def noise(band, seconds, at=0, gain=0, colour="white", attack=0.002, shaping=""):
    """Noise within a band of frequencies such as "500-3000"."""
    low, high = band.split("-")
    return layer(f"{colour}noise", seconds, attack, f"highpass {low} lowpass {high} {shaping}", at, gain)


def whoosh(start, end, seconds, at=0, gain=0):
    """Air whose pitch moves from one frequency to another, as overlapping bands of noise."""
    steps = 5
    layers = []
    for step in range(steps):
        centre = start * (end / start) ** (step / (steps - 1))
        swell = 6 - 3 * abs(step - steps // 2)
        layers += layer("pinknoise", round(seconds * 0.6, 3), round(seconds * 0.2, 3), f"bandpass {centre:.0f} 1.6q",
                        at + seconds * 0.1 * step, gain + swell + 6)
    return layers


def thump(pitch, seconds, at=0, gain=0):
    """A blow: a falling low tone, roughened so that small speakers can play it."""
    return tone(f"{pitch}/{pitch // 4}", seconds, at, gain - 2, shaping="overdrive 14")


def ring(pitch, seconds, at=0, gain=0):
    """Struck metal, whose overtones are out of tune and die sooner than it does."""
    partials = enumerate((1, 1.51, 2.76, 4.07))
    return [part for i, ratio in partials
            for part in tone(round(pitch * ratio), round(seconds / (1 + i / 2), 3), at, gain - 6 - 3 * i)]


def chimes(notes, step, seconds, at=0, gain=0):
    """Small bells, one after another."""
    layers = []
    for i, note in enumerate(notes.split()):
        octave = note[:-1] + str(int(note[-1]) + 1)
        layers += tone(note, seconds, at + i * step, gain - 3) + tone(octave, seconds / 2, at + i * step, gain - 13)
    return layers


def chord(notes, seconds, attack, at=0, gain=0):
    """A soft, shimmering swell."""
    return [part for note in notes.split()
            for part in tone(note, seconds, at, gain - 6, "triangle", attack, "tremolo 9 35")]


def blade(pitch, at=0, gain=0):
    """A cut that lands."""
    return noise("1800-8000", 0.14, at, gain) + ring(pitch, 0.2, at, gain - 4) + thump(240, 0.11, at, gain - 2)


def blast(seconds, at=0, gain=0):
    """An explosion."""
    return (noise("400-5000", seconds / 3, at, gain) + thump(150, seconds * 0.6, at, gain)
            + noise("50-900", seconds, at, gain + 6, "pink", shaping="tremolo 23 40"))


def scatter(count, seconds, make):
    """`make(at, chance)` so many times at uneven moments; `chance` runs from 0 to 1."""
    chance = random.Random(count)
    return [part for i in range(count) for part in make((i + chance.random()) * seconds / count, chance.random())]


def flames(seconds, at=0, gain=0):
    """A fire's roar and crackle."""
    roar = noise("120-1600", seconds, at, gain + 6, "pink", seconds / 5, "tremolo 17 55")
    return roar + scatter(9, seconds * 0.8, lambda t, c: noise("2000-7000", 0.02, at + t, gain - 2 - 9 * c))


def bubbles(count, seconds, at=0, gain=0):
    """Rising drops of water."""
    return scatter(count, seconds,
                   lambda t, c: tone(f"{300 + 400 * c:.0f}/{900 + 900 * c:.0f}", 0.08, at + t, gain - 3))


def splash(seconds, at=0, gain=0):
    """Water that breaks."""
    spray = noise("700-6000", seconds, at, gain + 4, "pink", 0.02, "tremolo 31 45")
    return spray + bubbles(7, seconds * 0.7, at, gain - 7)


def shards(count, seconds, at=0, gain=0):
    """Splinters of ice."""
    return scatter(count, seconds, lambda t, c: ring(round(1900 + 1700 * c), 0.16, at + t, gain - 4))


def volley(count, step, make):
    """`make(at, index)` so many times at an even pace."""
    return [part for i in range(count) for part in make(i * step, i)]
