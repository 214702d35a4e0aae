#!/usr/bin/env python3
"""Writes the sound effects and the music into assets/sounds. The same recipes always give the same files.

    tools/sounds/generate.py [NAME...]

Needs `oggenc` (Debian package vorbis-tools).
"""

import argparse
import random
import subprocess
import tempfile
from pathlib import Path

import effects
import music
import synth

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RECIPES = {**effects.EFFECTS, "GameMusic_1": (music.compose, music.LOUDNESS)}


def generate(name):
    recipe, loudness = RECIPES[name]
    random.seed(name)
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        synth.write_wav(wav.name, synth.level(recipe(), loudness))
        encode = ["oggenc", "--quiet", "--quality", "7", "--serial", "1", "--output", OUTPUT / f"{name}.ogg", wav.name]
        subprocess.run(encode, check=True)


def main():
    parser = argparse.ArgumentParser(description="Generates the game's sounds.")
    parser.add_argument("names", nargs="*", metavar="NAME", help="the sounds to write (default: all)")
    names = parser.parse_args().names or list(RECIPES)
    if unknown := [name for name in names if name not in RECIPES]:
        parser.error(f"no recipe for {', '.join(unknown)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names:
        generate(name)


if __name__ == "__main__":
    main()
