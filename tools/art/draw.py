#!/usr/bin/env python3
"""Draws the game's pictures and models into resources/.

A family is a folder beside this script whose __init__.py has a draw() function.
"""

import argparse
import importlib
from pathlib import Path


def main():
    families = sorted(file.parent.name for file in Path(__file__).parent.glob("*/__init__.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("family", nargs="*", help=f"any of {', '.join(families)} (default: all)")
    chosen = parser.parse_args().family or families
    for family in chosen:
        if family not in families:
            parser.error(f"there is no family named {family}")
    for family in chosen:
        importlib.import_module(family).draw()


if __name__ == "__main__":
    main()
