"""The recipe of every sound effect. All that has a tune is in C major, like the music."""

import random
from functools import partial

from synth import (
    BELL, BRASS, BUZZ, COIN, HOLLOW, MARIMBA, METAL, ROUND, WOOD,
    band_pass, decay, fade, flutter, hiss, low_pass, mix, normalise, pitch_of, room, shape, splice, strike, tone, voice,
    wrap,
)  # fmt: skip

# Loudness in dB, as synth.level measures it. The more often a sound is heard, the softer it is.
EVENT = -19
NORMAL = -22
FREQUENT = -26
AMBIENT = -31

HIGH_NOTES = "C6 D6 E6 G6 A6 C7".split()


# Building blocks


def run(notes, gap, seconds, timbre):
    """Notes struck one after the other; with no gap, a chord."""
    return mix(*((i * gap, strike(pitch_of(note), seconds, timbre), 1) for i, note in enumerate(notes.split())))


def sparkle(seconds, count, timbre=BELL):
    """High notes scattered over `seconds`, thinning out."""
    layers = []
    for index in range(count):
        start = seconds * (index + random.random() * 0.7) / count
        note = strike(pitch_of(random.choice(HIGH_NOTES)), 0.2, timbre)
        layers.append((start, note, 1 - 0.7 * index / count))
    return mix(*layers)


def bloop(seconds, pitch):
    return decay(tone(seconds, pitch, ROUND))


def syllable(seconds, pitch, vowels, vibrato=(0, 0)):
    return fade(voice(seconds, pitch, vowels, vibrato), min(0.02, seconds / 5), seconds / 2)


def horn(note, seconds):
    pitch = pitch_of(note)
    return fade(low_pass(tone(seconds, pitch, BRASS, (6, 0.004)), (3200, 2400, 1200)), 0.015, seconds / 2.5)


def whoosh(seconds, centre):
    return fade(hiss(seconds, centre, 2.5), seconds / 2, seconds / 2)


def crackle(seconds, count, lowest, highest):
    """A loop of tiny random ticks."""
    ticks = []
    for index in range(count):
        tick = decay(hiss(0.014, random.uniform(lowest, highest), 3), 0.001)
        ticks.append((seconds * (index + random.random()) / count, tick, random.uniform(0.3, 1)))
    return wrap(mix(*ticks, (seconds, [0.0], 0)), seconds)


def laughter(pitches, gap, vowels):
    layers = []
    for index, pitch in enumerate(pitches):
        gain = 1 - 0.1 * index
        layers.append((index * gap, whoosh(gap * 0.4, 1600), 0.1 * gain))
        layers.append(((index + 0.2) * gap, syllable(gap * 0.75, (pitch, pitch * 1.06, pitch * 0.9), vowels), gain))
    return mix(*layers)


# Interface


def button_tap():
    return mix((0, bloop(0.08, (480, 760, 820)), 1), (0, strike(1250, 0.03, WOOD), 0.2))


def refusal():
    first = fade(tone(0.12, pitch_of("E4"), HOLLOW), 0.008, 0.06)
    second = fade(tone(0.24, (pitch_of("C4"), pitch_of("C4"), pitch_of("B3")), HOLLOW), 0.008, 0.16)
    return mix((0, first, 1), (0.14, second, 1))


def purchase():
    return mix((0, bloop(0.09, (300, 620)), 1), (0.06, run("G5 C6", 0.07, 0.3, MARIMBA), 0.8))


def cash_register():
    drawer = mix((0, decay(hiss(0.05, 1800, 2)), 1), (0.05, decay(hiss(0.05, 2600, 2)), 0.8))
    return mix((0, drawer, 0.8), (0.1, run("E6 G6 C7", 0.012, 0.55, COIN), 0.5))


def reward():
    return room(mix((0, run("G5 C6 E6 G6", 0.07, 0.5, BELL), 1), (0.28, sparkle(0.25, 4), 0.25)))


def refill():
    notes = "C5 D5 E5 G5 A5 C6".split()
    drops = [(i * 0.06, bloop(0.12, (pitch_of(n) * 0.7, pitch_of(n), pitch_of(n))), 1) for i, n in enumerate(notes)]
    return room(mix(*drops, (0.38, strike(pitch_of("E6"), 0.4, BELL), 0.6)))


def star(notes):
    return room(mix((0, bloop(0.06, (250, 600)), 0.6), (0.01, run(notes, 0.025, 0.5, BELL), 1)))


def counter(note):
    return strike(pitch_of(note), 0.11, MARIMBA)


def coins_burst():
    return mix((0, bloop(0.1, (220, 520)), 1.2), (0.02, sparkle(0.28, 10, COIN), 0.7))


def coins_flight():
    return mix((0, whoosh(0.55, (500, 1100, 2600)), 1), (0.12, sparkle(0.35, 5, COIN), 0.14))


def coins_added():
    return room(mix((0, run("C6 E6 D6 G6 E6 A6", 0.05, 0.16, COIN), 0.8), (0.3, run("G6 C7", 0, 0.4, COIN), 0.5)))


def rising_prize():
    glide = fade(tone(0.45, (520, 700, 1560), vibrato=(18, 0.03)), 0.08, 0.25)
    return room(mix((0, glide, 0.6), (0.35, strike(pitch_of("G6"), 0.35, BELL), 0.6)))


def chest(contents):
    latch = mix((0, strike(330, 0.08, WOOD), 1), (0.07, strike(440, 0.08, WOOD), 0.8))
    hinge = fade(normalise(band_pass(tone(0.2, (70, 130), BUZZ), (600, 950), 5)), 0.04, 0.08)
    return room(mix((0, latch, 1), (0.1, hinge, 0.4), (0.27, contents, 0.7)))


def unlock():
    clicks = mix((0, strike(900, 0.04, WOOD), 1), (0.06, strike(680, 0.05, WOOD), 1))
    return room(mix((0, clicks, 0.9), (0.13, run("F5 A5 C6", 0.05, 0.4, MARIMBA), 0.8)))


def wow():
    crowd = [
        (index * 0.02, syllable(0.7, (pitch * 0.8, pitch * 1.2, pitch * 1.1, pitch * 0.8), "uaaou", (6, 0.012)), 1)
        for index, pitch in enumerate((330, 415, 495))
    ]
    return room(mix(*crowd))


# Winning and losing


def level_up():
    climb = run("C5 E5 G5 C6 G5", 0.095, 0.35, MARIMBA)
    chord = mix((0, run("E5 G5 C6", 0.012, 0.8, BELL), 0.55), (0, strike(pitch_of("C4"), 0.7, MARIMBA), 0.6))
    return room(mix((0, climb, 1), (0.52, chord, 1), (0.65, sparkle(0.35, 5), 0.18)))


def fanfare():
    score = (
        (0.00, "G4", 0.11), (0.13, "G4", 0.11), (0.26, "G4", 0.11), (0.39, "E4 C5", 0.3),
        (0.72, "F4 A4", 0.14), (0.88, "G4 D5", 0.14), (1.04, "C4 G4 C5 E5", 0.75),
    )  # fmt: skip
    horns = [
        (start, horn(note, seconds), len(notes.split()) ** -0.4)
        for start, notes, seconds in score
        for note in notes.split()
    ]
    return room(mix(*horns, (1.05, sparkle(0.5, 7), 0.25)))


def kiss():
    smack = mix((0, syllable(0.13, (380, 560), "mua"), 0.9), (0.1, bloop(0.04, (1100, 2300)), 0.7))
    return room(mix((0, smack, 1), (0.18, run("F5 A5 C6 E6", 0.08, 0.55, BELL), 0.55)))


def sad_horn():
    droop = tone(0.5, (pitch_of("E4"), pitch_of("E4"), pitch_of("D#4")), BRASS, (7, 0.015))
    last = fade(low_pass(droop, (700, 1900, 900, 400)), 0.03, 0.3)
    return mix((0, horn("G4", 0.19), 0.8), (0.2, horn("F#4", 0.19), 0.8), (0.4, horn("F4", 0.19), 0.8), (0.6, last, 1))


# Characters


def bite():
    """Pitched high, since the biggest eaters play it at less than a third of its speed."""
    return mix((0, syllable(0.16, (520, 600, 430), "aam"), 1), (0.1, decay(hiss(0.05, 2400, 1.5)), 0.45))


def gulp(pitch, gap):
    down = bloop(0.08, (pitch * 1.6, pitch * 0.8, pitch * 0.6))
    up = bloop(0.14, (pitch * 0.7, pitch * 1.3, pitch * 2))
    return mix((0, down, 0.8), (gap, up, 1))


def chewing():
    smacks = []
    for index, pitch in enumerate((340, 310, 360)):
        smacks.append((index * 0.15, decay(hiss(0.06, (900, 2400), 5)), 0.7))
        smacks.append((index * 0.15 + 0.02, syllable(0.1, (pitch, pitch * 0.85), "em"), 0.7))
    return mix(*smacks)


def burp():
    return flutter(syllable(0.36, (125, 150, 120, 88), "oaou", (23, 0.06)), (38, 26), 0.65)


def toot():
    raspberry = tone(0.5, (135, 100, 88, 105, 160), BUZZ, (27, 0.1))
    return fade(flutter(band_pass(raspberry, (520, 380, 700), 1.5), (34, 19), 0.7), 0.012, 0.15)


def swell():
    return fade(tone(0.42, (220, 290, 440, 660), ROUND, (15, 0.07)), 0.03, 0.18)


def yum(first, second):
    return mix((0, syllable(0.15, first, "iam"), 1), (0.17, syllable(0.26, second, "iamm", (7, 0.015)), 1))


def hiccup(pitch):
    return mix((0, whoosh(0.04, 1500), 0.15), (0.025, syllable(0.09, (pitch, pitch * 1.5, pitch * 1.9), "ei"), 1))


def cell_death():
    sigh = syllable(0.5, (640, 690, 480, 330, 230), "aou", (11, 0.04))
    return mix((0, bloop(0.07, (700, 250)), 0.8), (0.03, sigh, 1))


def microbe_death():
    gurgle = flutter(syllable(0.35, (300, 240, 130), "eeu"), 24, 0.7)
    return mix((0, decay(hiss(0.12, (1500, 400), 3)), 0.7), (0.03, gurgle, 1))


def ball_death():
    whistle = fade(tone(0.4, (1100, 950, 620, 330), ROUND, (9, 0.02)), 0.02, 0.15)
    return mix((0, whistle, 0.6), (0.36, bloop(0.12, (260, 120)), 1))


# Sand and hazards. The steady tones of a loop fit a whole number of cycles into it.


def sand():
    rustle = splice(flutter(hiss(1.7, 1100, 0.8), 6, 0.35), 1.5)
    return mix((0, rustle, 1), (0, crackle(1.5, 130, 1200, 3200), 0.35))


def laser_drone():
    beam = mix((0, tone(2, 196, ROUND, (6, 0.012)), 1), (0, tone(2, 197.5, HOLLOW), 0.4))
    return mix((0, beam, 1), (0, flutter(tone(2, 784, vibrato=(3, 0.01)), 9, 0.8), 0.12))


def laser_hum():
    return flutter(mix((0, tone(1, 131, BRASS), 1), (0, tone(1, 523), 0.2)), 14, 0.35)


def laser_sparks():
    return mix((0, crackle(1, 45, 1800, 4000), 1), (0, flutter(tone(1, 98, BUZZ), 21, 0.8), 0.07))


def swarm():
    bees = ((208, 1.5, 0.035), (233, 2.5, 0.025), (251, 1, 0.045))
    wings = mix(*((0, flutter(tone(4, p, BUZZ, (rate, depth)), rate + 0.5, 0.5), 1) for p, rate, depth in bees))
    # Only the second lap is kept: by then the filter has settled.
    return low_pass(wings, 1500)[len(wings) // 2 :]


def fan():
    air = splice(flutter(hiss(2.3, (480, 600, 480), 1.2), 13, 0.4), 2)
    return mix((0, air, 1), (0, tone(2, 98, ROUND), 0.06))


def fuse():
    return mix((0, splice(hiss(1.2, 3600, 2), 1), 0.5), (0, crackle(1, 28, 1500, 3500), 1))


def sizzle():
    return mix((0, bloop(0.04, (500, 200)), 0.5), (0, decay(hiss(0.5, (3800, 2600, 1500), 1.4), 0.015), 1))


def blast():
    rumble = decay(normalise(low_pass(hiss(0.9, 300, 0.4), (2600, 700, 300, 150))))
    return mix((0, rumble, 1), (0, bloop(0.45, (190, 85, 60, 45)), 0.45))


def metal_hit():
    return mix((0, strike(560, 0.4, METAL), 1), (0, decay(hiss(0.02, 2200), 0.001), 0.5))


def bubble_pop():
    return mix((0, bloop(0.06, (600, 1300, 1900)), 1), (0, decay(hiss(0.025, 2800), 0.001), 0.3))


def bubble_suck():
    pull = fade(tone(0.26, (620, 380, 260), ROUND, (24, 0.12)), 0.08, 0.08)
    return mix((0, pull, 0.6), (0.22, bloop(0.13, (330, 700, 900)), 1))


# Name: (recipe, loudness).
EFFECTS = {
    "ButtonTap": (button_tap, FREQUENT),
    "NoEnought": (refusal, NORMAL),
    "TakeTarget": (purchase, NORMAL),
    "Money": (cash_register, NORMAL),
    "GetPopupReward": (reward, EVENT),
    "FreeRefill": (refill, NORMAL),
    "LevelStar_1": (partial(star, "G5 C6"), NORMAL),
    "LevelStar_2": (partial(star, "C6 E6"), NORMAL),
    "LevelStar_3": (partial(star, "E6 G6 C7"), NORMAL),
    "Counter_1": (partial(counter, "C5"), FREQUENT),
    "Counter_2": (partial(counter, "D5"), FREQUENT),
    "Counter_3": (partial(counter, "E5"), FREQUENT),
    "Counter_4": (partial(counter, "G5"), FREQUENT),
    "Counter_5": (partial(counter, "A5"), FREQUENT),
    "Counter_6": (partial(counter, "C6"), FREQUENT),
    "CoinsStart": (coins_burst, NORMAL),
    "CoinsFly": (coins_flight, FREQUENT),
    "PickupCoin": (partial(run, "E6 A6", 0.035, 0.16, COIN), AMBIENT),
    "CoinsAdded": (coins_added, NORMAL),
    "TakeStars": (rising_prize, NORMAL),
    "OpenHatChest": (lambda: chest(run("C5 F5 A5 C6 F6", 0.055, 0.55, BELL)), EVENT),
    "OpenCoinsChest": (lambda: chest(sparkle(0.5, 14, COIN)), NORMAL),
    "OpenLevelIcon": (unlock, NORMAL),
    "Wow": (wow, EVENT),
    "LevelUp": (level_up, EVENT),
    "Fanfare_1": (fanfare, EVENT),
    "Win": (kiss, EVENT),
    "TimerOver": (sad_horn, NORMAL),
    "Eat": (bite, NORMAL),
    "Gulp_1": (partial(gulp, 300, 0.07), NORMAL),
    "Gulp_2": (partial(gulp, 350, 0.1), NORMAL),
    "Gulp_3": (partial(gulp, 260, 0.085), NORMAL),
    "Chavk": (chewing, FREQUENT),
    "Burp": (burp, NORMAL),
    "Fart": (toot, NORMAL),
    "Rise": (swell, NORMAL),
    "Laugh": (partial(laughter, (640, 690, 620, 570, 520), 0.115, "ie"), NORMAL),
    "LaughMonster1": (partial(laughter, (190, 175, 158, 135), 0.19, "oa"), NORMAL),
    "Gusto_1": (partial(yum, (370, 410), (440, 520, 400)), NORMAL),
    "Gusto_2": (partial(yum, (480, 450), (400, 380, 500)), NORMAL),
    "Gusto_3": (partial(syllable, 0.5, (330, 350, 520, 480, 360), "mmum", (7, 0.02)), NORMAL),
    "Ouch_1": (partial(syllable, 0.26, (520, 660, 420), "aau"), NORMAL),
    "Ouch_2": (partial(syllable, 0.22, (480, 560, 760), "ooi"), NORMAL),
    "Ouch_3": (partial(syllable, 0.18, (480, 430, 300), "uo"), NORMAL),
    "Hiccup_1": (partial(hiccup, 420), NORMAL),
    "Hiccup_2": (partial(hiccup, 520), NORMAL),
    "Hiccup_3": (lambda: mix((0, hiccup(460), 1), (0.13, bloop(0.07, (500, 900)), 0.5)), NORMAL),
    "DieRed": (cell_death, NORMAL),
    "DieMicrobe": (microbe_death, NORMAL),
    "DieBall": (ball_death, NORMAL),
    "Pshsh": (sizzle, FREQUENT),
    "Blast": (blast, EVENT),
    "MetalHit": (metal_hit, NORMAL),
    "BubbleBlast": (bubble_pop, FREQUENT),
    "BubbleRetract": (bubble_suck, NORMAL),
    "Erasure": (sand, AMBIENT),
    "LazerWorks": (laser_drone, AMBIENT),
    "LaserHum": (laser_hum, AMBIENT),
    "LaserSparks": (laser_sparks, AMBIENT),
    "Swarm": (swarm, AMBIENT),
    "Fan": (fan, AMBIENT),
    "Fuse": (fuse, AMBIENT),
}
