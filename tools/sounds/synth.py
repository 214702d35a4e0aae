"""A very small synthesiser. A signal is a list of mono samples at RATE; times are seconds, pitches hertz.

Wherever a parameter is called a contour, it is either one number or a tuple of numbers that are spread evenly over
the length of the sound and joined by straight lines.
"""

import math
import random
import struct
import wave

RATE = 44100
TAU = 2 * math.pi

# Timbres of struck things: (frequency ratio, loudness, how many times faster than the fundamental it fades).
MARIMBA = ((1, 1.0, 1), (4, 0.22, 3), (9.2, 0.03, 6))
BELL = ((1, 1.0, 1), (2, 0.3, 1.5), (3.01, 0.12, 2.2), (4.2, 0.04, 3.5))
COIN = ((1, 1.0, 1), (2.41, 0.2, 1.8), (3.9, 0.05, 3))
METAL = ((1, 1.0, 1), (1.59, 0.7, 1.2), (2.37, 0.5, 1.5), (3.6, 0.25, 2.2), (5.1, 0.1, 3))
WOOD = ((1, 1.0, 1), (2.57, 0.35, 2), (4.6, 0.1, 3))
STRING = ((1, 1.0, 1), (2, 0.5, 1.5), (3, 0.25, 2.2), (4, 0.12, 3), (5, 0.05, 4))

# Timbres of held tones: the loudness of each harmonic.
PURE = (1.0,)
ROUND = (1.0, 0.25, 0.08)
HOLLOW = (1.0, 0.0, 0.3, 0.0, 0.1)
BRASS = (1.0, 0.7, 0.45, 0.28, 0.15, 0.07, 0.03)
BUZZ = tuple(1 / harmonic for harmonic in range(1, 17))

# The two lowest formants of a small creature's mouth.
VOWELS = {
    "a": (900, 1450),
    "e": (600, 2100),
    "i": (380, 2600),
    "o": (540, 950),
    "u": (370, 780),
    "m": (280, 1100),
}

_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_HIGHEST_PARTIAL = 12000


def pitch_of(note):
    """The frequency of a note written like "C5" or "F#4"."""
    semitones = _SEMITONES[note[0]] + note.count("#") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def samples_in(seconds):
    return round(seconds * RATE)


def trace(contour, count):
    """A contour's value at each of `count` samples."""
    if not isinstance(contour, tuple):
        return [contour] * count
    values = []
    for index in range(count):
        segment, fraction = divmod(index * (len(contour) - 1) / count, 1)
        start, end = contour[int(segment)], contour[int(segment) + 1]
        values.append(start + (end - start) * fraction)
    return values


# Sources


def tone(seconds, pitch, harmonics=PURE, vibrato=(0, 0)):
    """A held tone along a pitch contour. `vibrato` is its rate and its depth as a fraction of the pitch."""
    rate, depth = vibrato
    partials = [(number, gain) for number, gain in enumerate(harmonics, 1) if gain]
    signal = []
    phase = 0.0
    for index, frequency in enumerate(trace(pitch, samples_in(seconds))):
        phase += TAU * frequency * (1 + depth * math.sin(TAU * rate * index / RATE)) / RATE
        signal.append(sum(gain * math.sin(number * phase) for number, gain in partials))
    return signal


def strike(pitch, seconds, timbre):
    """Something struck or plucked, which has died away after `seconds`."""
    signal = [0.0] * samples_in(seconds)
    for ratio, gain, damping in timbre:
        if pitch * ratio > _HIGHEST_PARTIAL:
            continue
        step = TAU * pitch * ratio / RATE
        fall = 5.5 * damping / len(signal)
        signal = [value + gain * math.exp(-fall * i) * math.sin(step * i) for i, value in enumerate(signal)]
    return fade(signal, 0.002, seconds / 5)


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(samples_in(seconds))]


def hiss(seconds, centre, sharpness=1.0):
    """Noise around a centre contour, with its harsh top taken off."""
    return normalise(low_pass(band_pass(noise(seconds), centre, sharpness), 5000))


def voice(seconds, pitch, vowels, vibrato=(0, 0)):
    """A cartoon voice that glides through `vowels`, a text of VOWELS keys."""
    throat = tone(seconds, pitch, BUZZ, vibrato)
    low, high = zip(*(VOWELS[vowel] for vowel in vowels + vowels[-1]))
    return normalise(
        mix((0, band_pass(throat, low, 4), 1), (0, band_pass(throat, high, 6), 0.6), (0, low_pass(throat, 400), 0.3))
    )


# Shaping


def band_pass(signal, centre, sharpness):
    """A state-variable filter, which stays stable while its centre contour sweeps."""
    result = []
    band_state = low_state = 0.0
    for value, frequency in zip(signal, trace(centre, len(signal))):
        warp = math.tan(math.pi * frequency / RATE)
        band = (band_state + warp * (value - low_state)) / (1 + warp * (warp + 1 / sharpness))
        low_state += 2 * warp * band
        band_state = 2 * band - band_state
        result.append(band / sharpness)
    return result


def low_pass(signal, cutoff):
    result = []
    first = second = 0.0
    for value, frequency in zip(signal, trace(cutoff, len(signal))):
        follow = 1 - math.exp(-TAU * frequency / RATE)
        first += follow * (value - first)
        second += follow * (first - second)
        result.append(second)
    return result


def high_pass(signal, cutoff):
    result = []
    follow = 1 - math.exp(-TAU * cutoff / RATE)
    slow = 0.0
    for value in signal:
        slow += follow * (value - slow)
        result.append(value - slow)
    return result


def shape(signal, loudness):
    """Multiplies by a loudness contour."""
    return [value * gain for value, gain in zip(signal, trace(loudness, len(signal)))]


def fade(signal, attack, release):
    result = list(signal)
    for direction, first, seconds in ((1, 0, attack), (-1, -1, release)):
        count = min(samples_in(seconds), len(result))
        for index in range(count):
            result[first + direction * index] *= 0.5 - 0.5 * math.cos(math.pi * index / count)
    return result


def decay(signal, attack=0.004):
    """A quick start and a natural fall to silence."""
    falling = [value * math.exp(-4 * index / len(signal)) for index, value in enumerate(signal)]
    return fade(falling, attack, len(signal) / RATE / 4)


def flutter(signal, rate, depth):
    """Makes the loudness dip by `depth`, as often a second as the `rate` contour says."""
    dips = tone(len(signal) / RATE, rate)
    return [value * (1 - depth * (0.5 + 0.5 * dip)) for value, dip in zip(signal, dips)]


def mix(*layers):
    """Adds up (start, signal, gain) layers."""
    result = [0.0] * max(samples_in(start) + len(signal) for start, signal, _ in layers)
    for start, signal, gain in layers:
        span = slice(samples_in(start), samples_in(start) + len(signal))
        result[span] = [old + gain * new for old, new in zip(result[span], signal)]
    return result


def room(signal, wet=0.12):
    """Adds the short reverberation of a small room."""
    tail = 0.3
    dry = signal + [0.0] * samples_in(tail)
    echoes = []
    for delay in (1117, 1361, 1559, 1801):
        echo = [0.0] * len(dry)
        for index in range(delay, len(dry)):
            echo[index] = dry[index - delay] + 0.62 * echo[index - delay]
        echoes.append((0, echo, 1))
    return fade(mix((0, dry, 1), (0, low_pass(mix(*echoes), 3500), wet)), 0, tail / 2)


# Loops


def wrap(signal, seconds):
    """A loop of `seconds` in which whatever rings past the end is heard at the start."""
    count = samples_in(seconds)
    return mix(*((0, signal[start : start + count], 1) for start in range(0, len(signal), count)))


def splice(signal, seconds):
    """A loop of `seconds` cut from a longer noisy signal, whose surplus is cross-faded into the start."""
    count = samples_in(seconds)
    loop, surplus = signal[:count], signal[count:]
    for index, value in enumerate(surplus):
        angle = math.pi / 2 * index / len(surplus)
        loop[index] = loop[index] * math.sin(angle) + value * math.cos(angle)
    return loop


# Levels and files


def normalise(signal):
    return shape(signal, 1 / max(map(abs, signal)))


def level(signal, decibels):
    """Scales a signal so that its loudest tenth of a second has this RMS, not counting bass, which is heard less."""
    audible = high_pass(signal, 200)
    window = samples_in(0.1)
    starts = range(0, len(audible), window // 4)
    energy = max(sum(value * value for value in audible[start : start + window]) for start in starts)
    return shape(signal, 10 ** (decibels / 20) / math.sqrt(energy / window))


def write_wav(path, signal):
    """Fails on a signal that would clip."""
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(value * 32767) for value in signal)))
