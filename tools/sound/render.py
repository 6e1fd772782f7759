#!/usr/bin/env python3
"""Renders the game's music and effect sounds into resources/sound/.

Needs the Debian packages abcmidi, fluidsynth, timgm6mb-soundfont and sox.
"""

import argparse
import tempfile
from pathlib import Path

import effects
import music


def main():
    renderers = dict.fromkeys(music.SCORES, music.render) | dict.fromkeys(effects.RECIPES, effects.render)
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("name", nargs="*", help="the sounds to render (default: all)")
    for name in parser.parse_args().name or renderers:
        if name not in renderers:
            parser.error(f"there is no sound named {name}")
        with tempfile.TemporaryDirectory() as folder:
            renderers[name](name, Path(folder))


if __name__ == "__main__":
    main()
