#!/usr/bin/env python3
"""Writes the six clips of the cross promotion into assets/video: bouncing blobs, a game's title and a jingle.

Needs `theora_encoder_example` (Debian package libtheora-bin).
"""

import math
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "tools" / "sounds"))

import synth  # noqa: E402
from picture import Picture  # noqa: E402

WIDTH, HEIGHT = 480, 272
FRAME_RATE = 24
SECONDS = 4
BOUNCES = 4
GROUND = 240
JINGLE_LOUDNESS = -27

WHITE = (255, 255, 255)
INK = (52, 40, 72)

# The games that the clips show, by the first part of a clip's name; the second part is the clip's world.
TITLES = {"RVK": "BLOB RALLY", "PQ": "PEBBLE POP", "ZN": "ZIPPY NIBBLES"}

# Name: (sky, ground, blobs, jingle).
CLIPS = {
    "RVK_1": ((232, 98, 92), (176, 60, 72), (255, 214, 92), "C5 E5 G5 E5 A5 G5 E5 C5"),
    "RVK_2": ((238, 140, 60), (184, 92, 44), (140, 226, 214), "G5 E5 C5 E5 D5 G4 D5 C5"),
    "PQ_1": ((72, 150, 226), (44, 100, 172), (255, 170, 196), "E5 G5 A5 G5 C6 A5 G5 E5"),
    "PQ_2": ((134, 104, 214), (90, 66, 160), (176, 232, 110), "A4 C5 E5 C5 D5 E5 G5 C5"),
    "ZN_1": ((66, 172, 112), (40, 122, 86), (255, 190, 110), "C5 G4 C5 D5 E5 D5 G5 C5"),
    "ZN_2": ((40, 164, 176), (26, 112, 132), (255, 236, 150), "G5 A5 G5 E5 D5 E5 D5 C5"),
}


def draw_backdrop(name, sky, ground):
    picture = Picture(WIDTH, HEIGHT, sky)
    picture.band(GROUND, HEIGHT, ground)
    game, world = name.split("_")
    picture.text(TITLES[game], WIDTH / 2, 30, 30, WHITE)
    picture.text(f"WORLD {world}", WIDTH / 2, 82, 20, WHITE)
    return picture


def draw_blob(picture, x, phase, colour):
    """`phase` runs from 0 to 1 between two landings."""
    lift = 4 * phase * (1 - phase)
    squash = 1 - 0.3 * max(0, 1 - 3 * lift)
    width, height = 28 / squash, 28 * squash
    y = GROUND - height - 58 * lift
    picture.ellipse(x, y, width, height, colour)
    for side in (-1, 1):
        picture.ellipse(x + side * 10, y - 6 * squash, 8, 9 * squash, WHITE)
        picture.ellipse(x + side * 9, y - (4 + 4 * lift) * squash, 4, 4.5 * squash, INK)
    picture.ellipse(x, y + 12 * squash, 6, 2 + 3 * lift, INK)


def write_frames(path, name, sky, ground, blobs):
    backdrop = draw_backdrop(name, sky, ground)
    count = SECONDS * FRAME_RATE
    with open(path, "wb") as file:
        file.write(f"YUV4MPEG2 W{WIDTH} H{HEIGHT} F{FRAME_RATE}:1 Ip A1:1 C420jpeg\n".encode())
        for frame in range(count):
            picture = backdrop.copy()
            progress = frame / count
            for place in (-1, 0, 1):
                x = WIDTH / 2 + 120 * place + 30 * math.sin(math.tau * progress)
                draw_blob(picture, x, (progress * BOUNCES + place / 3) % 1, blobs)
            file.write(b"FRAME\n" + picture.to_yuv420())


def write_jingle(path, tune):
    notes = tune.split()
    gap = SECONDS / len(notes)
    layers = [(i * gap, synth.strike(synth.pitch_of(note), gap, synth.MARIMBA), 1) for i, note in enumerate(notes)]
    synth.write_wav(path, synth.level(synth.mix(*layers), JINGLE_LOUDNESS))


def main():
    output = ROOT / "assets" / "video"
    output.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        frames, jingle = Path(folder) / "frames.y4m", Path(folder) / "jingle.wav"
        for name, (sky, ground, blobs, tune) in CLIPS.items():
            write_frames(frames, name, sky, ground, blobs)
            write_jingle(jingle, tune)
            encode = ["theora_encoder_example", "-v", "6", "-a", "0", "-o", output / f"{name}.ogv", jingle, frames]
            subprocess.run(encode, check=True, capture_output=True)


if __name__ == "__main__":
    main()
