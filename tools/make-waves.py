#!/usr/bin/env python3
"""Generates the game's three wave sounds: PCM, mono, 8-bit, 22050 Hz.

139 a domino lands (0.75 s), 140 Puter passes (0.75 s), 141 the shuffle (2.5 s).
Run from the repository root; the files go to resources/waves/ and are committed.
"""
import math
import random
import struct
import wave

RATE = 22050


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        # 8-bit wave data is unsigned, centred on 128.
        w.writeframes(bytes(max(0, min(255, int(round(128 + 127 * s)))) for s in samples))


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def knock(seconds, pitch, decay, noise, rng):
    """A short struck sound: a resonant tone with a noisy attack, dying away."""
    out = []
    for i in range(int(RATE * seconds)):
        t = i / RATE
        envelope = math.exp(-t * decay)
        tone = 0.6 * math.sin(2 * math.pi * pitch * t) + 0.3 * math.sin(2 * math.pi * pitch * 2.7 * t)
        attack = noise * rng.uniform(-1, 1) * math.exp(-t * decay * 6)
        out.append(envelope * (tone + attack))
    return out


def mix(base, sound, at):
    start = int(RATE * at)
    for i, s in enumerate(sound):
        if start + i < len(base):
            base[start + i] += s
    return base


def normalise(samples, peak=0.85):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def landing(rng):
    # Ivory on wood: a bright click and a low knock of the table under it.
    sound = silence(0.75)
    mix(sound, knock(0.3, 1900, 60, 0.9, rng), 0.0)
    mix(sound, knock(0.6, 180, 14, 0.2, rng), 0.004)
    return normalise(sound)


def puter_passes(rng):
    # Two falling notes, a small shrug.
    sound = silence(0.75)
    for at, pitch, length in ((0.02, 520, 0.3), (0.36, 390, 0.36)):
        note = []
        for i in range(int(RATE * length)):
            t = i / RATE
            envelope = min(1.0, t / 0.015) * math.exp(-t * 5)
            note.append(envelope * (math.sin(2 * math.pi * pitch * t) + 0.25 * math.sin(4 * math.pi * pitch * t)))
        mix(sound, note, at)
    return normalise(sound, 0.7)


def shuffle(rng):
    # Dominoes swept round the table: many small clacks over a soft rumble.
    sound = silence(2.5)
    t = 0.02
    while t < 2.35:
        pitch = rng.uniform(1400, 2600)
        mix(sound, [s * rng.uniform(0.3, 1.0) for s in knock(0.08, pitch, 90, 1.0, rng)], t)
        t += rng.uniform(0.015, 0.07)
    rumble = 0.0
    for i in range(len(sound)):
        rumble = 0.995 * rumble + 0.005 * rng.uniform(-1, 1)
        fade = min(1.0, i / (RATE * 0.2), (len(sound) - i) / (RATE * 0.3))
        sound[i] += 3.0 * rumble * fade
    return normalise(sound, 0.8)


def main():
    rng = random.Random(1996)  # fixed, so the committed files can be made again exactly
    write("resources/waves/139-land.wav", landing(rng))
    write("resources/waves/140-puter-passes.wav", puter_passes(rng))
    write("resources/waves/141-shuffle.wav", shuffle(rng))


if __name__ == "__main__":
    main()
