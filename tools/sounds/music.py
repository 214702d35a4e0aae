"""The level music: a light, swinging loop for marimba, plucked strings, bass and shaker."""

from functools import cache

from synth import BELL, MARIMBA, STRING, WOOD, decay, hiss, mix, pitch_of, room, strike, wrap

LOUDNESS = -26
BEAT = 60 / 108
BAR = 4 * BEAT
SWING = 0.58  # where the second eighth falls within its beat

# Name: (the two bass notes, the strummed notes).
CHORDS = {
    "C": ("C3 G2", "G3 C4 E4"),
    "Dm": ("D3 A2", "A3 D4 F4"),
    "Em": ("E3 B2", "G3 B3 E4"),
    "F": ("F2 C3", "A3 C4 F4"),
    "G": ("G2 D3", "G3 B3 D4"),
    "Am": ("A2 E3", "A3 C4 E4"),
}

# A bar is its chord and eight eighths of melody; a dot is a rest.
OPENING = (
    ("C", "E5 .  G5 E5 .  C5 D5 E5"),
    ("Am", "C5 .  .  A4 .  .  C5 D5"),
    ("F", "F5 .  A5 F5 .  C5 D5 F5"),
    ("G", "D5 .  .  G4 .  .  .  . "),
    ("C", "E5 .  G5 E5 .  C5 E5 G5"),
    ("Am", "A5 .  .  E5 .  C5 .  E5"),
)
HALF_CLOSE = (
    ("Dm", "F5 .  E5 D5 .  A4 .  C5"),
    ("G", "B4 .  D5 .  G5 .  .  . "),
)
FULL_CLOSE = (
    ("G", "D5 .  G5 F5 .  D5 .  B4"),
    ("C", "C5 .  .  .  .  .  .  . "),
)
BRIDGE = (
    ("F", "A5 .  .  .  F5 .  G5 A5"),
    ("Em", "G5 .  .  .  E5 .  .  . "),
    ("Dm", "F5 .  .  .  D5 .  E5 F5"),
    ("C", "E5 .  .  G5 .  .  .  . "),
    ("F", "A5 .  .  .  C6 .  B5 A5"),
    ("Em", "G5 .  .  E5 .  .  G5 . "),
    ("Dm", "F5 .  A5 .  F5 .  D5 . "),
    ("G", "G5 .  .  .  .  G4 B4 D5"),
)
SECTIONS = ((OPENING + HALF_CLOSE, MARIMBA), (OPENING + FULL_CLOSE, MARIMBA), (BRIDGE, BELL))


@cache
def played(note, seconds, timbre):
    return strike(pitch_of(note), seconds, timbre)


def time_of(eighth):
    return (eighth // 2 + SWING * (eighth % 2)) * BEAT


def melody(notes, timbre):
    seconds, gain = (1.3, 0.55) if timbre is BELL else (0.7, 0.8)
    for eighth, note in enumerate(notes.split()):
        if note != ".":
            yield time_of(eighth), played(note, seconds, timbre), gain * (0.8 if eighth % 2 else 1)


def accompaniment(chord):
    bass, strum = CHORDS[chord]
    for eighth, note in zip((0, 4), bass.split()):
        yield time_of(eighth), played(note, 1.0, STRING), 0.7
    for eighth, gain in ((2, 0.22), (6, 0.22), (7, 0.11)):
        for string, note in enumerate(strum.split()):
            yield time_of(eighth) + 0.012 * string, played(note, 0.45, STRING), gain


def percussion():
    for eighth in range(8):
        yield time_of(eighth), decay(hiss(0.06, 5200, 1.5), 0.01), 0.1 if eighth % 2 else 0.06
    for eighth in (2, 6):
        yield time_of(eighth), played("G5", 0.05, WOOD), 0.1


def compose():
    bars = [(chord, notes, timbre) for section, timbre in SECTIONS for chord, notes in section]
    layers = [
        (index * BAR, mix(*melody(notes, timbre), *accompaniment(chord), *percussion()), 1)
        for index, (chord, notes, timbre) in enumerate(bars)
    ]
    return wrap(room(mix(*layers), 0.08), len(bars) * BAR)
