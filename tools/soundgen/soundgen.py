#!/usr/bin/env python3
"""Generates Brickvault's sound effects and music from nothing but code.

    python3 tools/soundgen/soundgen.py [repository root]

writes assets/sounds/*.wav (16-bit mono PCM, 22050 Hz), assets/music/zirodo.mid
(our own piece, General MIDI, 60 s, loops at a bar line) and the short MIDI
fixture tests/audio/fixtures/short.mid. The output is deterministic, so a rerun
gives the same bytes and the committed files can be checked against it.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


# ---------------------------------------------------------------- effects ---

def envelope(t, attack, decay):
    """Quick linear attack, then exponential decay with time constant decay."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    return rise * math.exp(-t / decay)


def tone(freq_at, seconds, decay, attack=0.004, harmonics=((1, 1.0),)):
    """A pitched tone; freq_at(t) gives the pitch in Hz, harmonics are
    (multiple, amplitude) pairs. The phase is integrated so sweeps stay smooth."""
    out = []
    phase = 0.0
    for i in range(int(seconds * RATE)):
        t = i / RATE
        phase += 2 * math.pi * freq_at(t) / RATE
        wave_ = sum(a * math.sin(m * phase) for m, a in harmonics)
        out.append(envelope(t, attack, decay) * wave_)
    return out


def noise(seconds, decay, seed, smooth=0.5):
    rng = random.Random(seed)
    out = []
    last = 0.0
    for i in range(int(seconds * RATE)):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(envelope(i / RATE, 0.001, decay) * last)
    return out


def mix(*parts):
    """parts are (start seconds, samples, gain)."""
    length = max(int(start * RATE) + len(s) for start, s, _ in parts)
    out = [0.0] * length
    for start, samples, gain in parts:
        offset = int(start * RATE)
        for i, v in enumerate(samples):
            out[offset + i] += gain * v
    return out


def fade_out(samples, seconds=0.01):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[-1 - i] *= i / n
    return samples


def write_wav(path, samples, peak=0.6):
    samples = fade_out(list(samples))
    scale = peak * 32767 / max(1e-9, max(abs(v) for v in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * scale))) for v in samples))


def hz(midi_note):
    return 440.0 * 2 ** ((midi_note - 69) / 12)


BELL = ((1, 1.0), (2, 0.35), (3, 0.12))
SOFT = ((1, 1.0), (2, 0.2))


def flip_sound():
    # A short upward flick.
    return tone(lambda t: 700 + 5000 * t, 0.07, 0.025, harmonics=SOFT)


def drop_sound():
    # A soft thud: a falling low tone with a little knock on top, ~100 ms.
    thump = tone(lambda t: 170 - 500 * t, 0.1, 0.035, attack=0.002)
    knock = noise(0.03, 0.008, seed=7, smooth=0.7)
    return mix((0, thump, 1.0), (0, knock, 0.35))


def remove_sound():
    # A quick rising arpeggio of bells: C6 E6 G6 C7.
    notes = [84, 88, 91, 96]
    return mix(*[(0.06 * i, tone(lambda t, f=hz(n): f, 0.3, 0.09, harmonics=BELL), 1.0)
                 for i, n in enumerate(notes)])


def pause_sound():
    # Two mellow notes falling a fifth: G5 then C5.
    return mix((0, tone(lambda t: hz(79), 0.25, 0.08, harmonics=SOFT), 1.0),
               (0.1, tone(lambda t: hz(72), 0.3, 0.1, harmonics=SOFT), 1.0))


def congrats_sound():
    # A little fanfare: G4 C5 E5, then a held C major chord with vibrato.
    parts = [(0.11 * i, tone(lambda t, f=hz(n): f, 0.2, 0.12, harmonics=BELL), 0.9)
             for i, n in enumerate([67, 72, 76])]
    for n in (72, 76, 79, 84):
        parts.append((0.33, tone(lambda t, f=hz(n): f * (1 + 0.004 * math.sin(2 * math.pi * 5.5 * t)),
                                 0.9, 0.35, attack=0.01, harmonics=BELL), 0.45))
    return mix(*parts)


def dummy_sound():
    # Confirmation chirp: two quick notes up a fourth, E6 then A6.
    return mix((0, tone(lambda t: hz(88), 0.06, 0.03, harmonics=SOFT), 1.0),
               (0.06, tone(lambda t: hz(93), 0.09, 0.04, harmonics=SOFT), 1.0))


# ------------------------------------------------------------------- MIDI ---

TPQ = 480
BAR = 4 * TPQ
EIGHTH = TPQ // 2

NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """'C5', 'G#4', 'Bb3' -> MIDI number (C4 = 60)."""
    pitch = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pitch


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track_chunk(events, end_tick):
    """events: (tick, order, bytes). Every track ends exactly at end_tick, so
    the piece's length is a whole number of bars and it loops on the beat."""
    data = bytearray()
    now = 0
    for tick, _, payload in sorted(events, key=lambda e: (e[0], e[1])):
        data += varlen(tick - now) + payload
        now = tick
    data += varlen(end_tick - now) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def midi_file(tracks, end_tick):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TPQ)
    return header + b"".join(track_chunk(t, end_tick) for t in tracks)


def note_events(channel, tick, length, pitch, velocity, legato=0.9):
    off = tick + max(1, int(length * legato))
    return [(tick, 1, bytes([0x90 | channel, pitch, velocity])),
            (off, 0, bytes([0x80 | channel, pitch, 0]))]


def setup_events(channel, program, volume, pan):
    return [(0, -3, bytes([0xC0 | channel, program])),
            (0, -2, bytes([0xB0 | channel, 7, volume])),
            (0, -2, bytes([0xB0 | channel, 10, pan]))]


def tempo_track(bpm, numerator):
    micros = round(60_000_000 / bpm)
    return [(0, -5, b"\xff\x51\x03" + micros.to_bytes(3, "big")),
            (0, -4, bytes([0xFF, 0x58, 0x04, numerator, 2, 24, 8]))]


# The piece, in A minor, 32 bars of 4/4 at 128 bpm (exactly 60 s):
# A (8 bars), A' (8), B (8), A again. Its last bar sits on E major so the
# return to the first bar's A minor sounds like an arrival, not a cut.
CHORDS = {
    "Am": ["A3", "C4", "E4"], "F": ["F3", "A3", "C4"], "C": ["G3", "C4", "E4"],
    "G": ["G3", "B3", "D4"], "Dm": ["F3", "A3", "D4"], "E": ["G#3", "B3", "E4"],
    "Em": ["G3", "B3", "E4"],
}
ROOTS = {"Am": "A2", "F": "F2", "C": "C3", "G": "G2", "Dm": "D3", "E": "E2", "Em": "E2"}

# Melody bars: (note, length in eighths); None is a rest.
PHRASE_A = [
    ("Am", [("E5", 2), ("A4", 1), ("C5", 1), ("E5", 2), ("D5", 1), ("C5", 1)]),
    ("F", [("C5", 3), ("A4", 1), ("F4", 2), ("A4", 2)]),
    ("C", [("G4", 2), ("C5", 1), ("E5", 1), ("G5", 2), ("E5", 2)]),
    ("G", [("D5", 4), ("B4", 2), ("G4", 2)]),
    ("Am", [("E5", 2), ("A5", 1), ("G5", 1), ("E5", 2), ("C5", 2)]),
    ("F", [("F5", 2), ("E5", 1), ("D5", 1), ("C5", 2), ("A4", 2)]),
    ("Dm", [("D5", 2), ("F5", 2), ("E5", 1), ("D5", 1), ("C5", 2)]),
    ("E", [("B4", 4), ("G#4", 2), ("E4", 2)]),
]
PHRASE_A2 = [
    ("Am", [("A5", 2), ("E5", 1), ("C5", 1), ("A4", 2), ("C5", 1), ("E5", 1)]),
    ("F", [("F5", 2), ("C5", 1), ("A4", 1), ("F5", 2), ("G5", 1), ("A5", 1)]),
    ("C", [("G5", 3), ("E5", 1), ("C5", 2), ("E5", 2)]),
    ("G", [("D5", 2), ("G5", 2), ("B4", 2), ("D5", 2)]),
    ("Am", [("C5", 2), ("E5", 2), ("A5", 2), ("G5", 1), ("E5", 1)]),
    ("F", [("F5", 3), ("E5", 1), ("D5", 2), ("C5", 2)]),
    ("Dm", [("D5", 2), ("A4", 1), ("D5", 1), ("F5", 2), ("E5", 1), ("D5", 1)]),
    ("E", [("E5", 4), ("B4", 2), ("G#4", 2)]),
]
PHRASE_B = [
    ("F", [("A5", 4), ("G5", 2), ("F5", 2)]),
    ("G", [("D5", 2), ("G5", 2), ("B5", 4)]),
    ("Em", [("G5", 2), ("E5", 2), ("B4", 2), ("E5", 2)]),
    ("Am", [("C5", 6), ("E5", 2)]),
    ("F", [("F5", 2), ("A5", 2), ("C6", 2), ("A5", 2)]),
    ("G", [("B5", 2), ("G5", 2), ("D5", 2), ("G5", 2)]),
    ("E", [("G#5", 4), ("E5", 2), ("B4", 2)]),
    ("E", [("E5", 4), ("D5", 2), ("B4", 2)]),
]
FORM = PHRASE_A + PHRASE_A2 + PHRASE_B + PHRASE_A


def zirodo():
    melody = setup_events(0, 73, 100, 72)    # flute
    bass = setup_events(1, 33, 95, 58)       # fingered bass
    keys = setup_events(2, 4, 70, 48)        # electric piano
    drums = [(0, -2, bytes([0xB9, 7, 80]))]
    for bar, (chord, line) in enumerate(FORM):
        start = bar * BAR
        tick = start
        for name, eighths in line:
            length = eighths * EIGHTH
            if name:
                melody += note_events(0, tick, length, note(name), 92)
            tick += length
        assert tick == start + BAR, f"bar {bar + 1} does not add up"

        root = note(ROOTS[chord])
        for beat, pitch in enumerate([root, root, root + 7, root + 12]):
            bass += note_events(1, start + beat * TPQ, TPQ, pitch, 88, legato=0.8)
        for half in (0, 2 * TPQ):
            for name in CHORDS[chord]:
                keys += note_events(2, start + half, 2 * TPQ, note(name), 58, legato=0.95)

        section_start = bar % 8 == 0
        for step in range(8):
            tick = start + step * EIGHTH
            drums += note_events(9, tick, EIGHTH, 42, 50 if step % 2 else 64, legato=0.5)
            if step in (0, 4) or (bar % 8 == 7 and step == 7):
                drums += note_events(9, tick, EIGHTH, 36, 96, legato=0.5)
            if step in (2, 6):
                drums += note_events(9, tick, EIGHTH, 38, 80, legato=0.5)
        if section_start:
            drums += note_events(9, start, TPQ, 49, 70, legato=0.5)

    end = len(FORM) * BAR
    return midi_file([tempo_track(128, 4), melody, bass, keys, drums], end)


def short_fixture():
    """1.5 s: one bar of 3/4 at 120 bpm, three piano notes."""
    piano = setup_events(0, 0, 100, 64)
    for beat, name in enumerate(["C5", "E5", "G5"]):
        piano += note_events(0, beat * TPQ, TPQ, note(name), 90)
    return midi_file([tempo_track(120, 3), piano], 3 * TPQ)


# ------------------------------------------------------------------- main ---

def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    sounds = os.path.join(root, "assets", "sounds")
    music = os.path.join(root, "assets", "music")
    fixtures = os.path.join(root, "tests", "audio", "fixtures")
    for d in (sounds, music, fixtures):
        os.makedirs(d, exist_ok=True)

    effects = {
        "flip.wav": flip_sound, "drop.wav": drop_sound, "remove.wav": remove_sound,
        "pause.wav": pause_sound, "congrats.wav": congrats_sound, "dummy.wav": dummy_sound,
    }
    for name, make in effects.items():
        write_wav(os.path.join(sounds, name), make())
    with open(os.path.join(music, "zirodo.mid"), "wb") as f:
        f.write(zirodo())
    with open(os.path.join(fixtures, "short.mid"), "wb") as f:
        f.write(short_fixture())


if __name__ == "__main__":
    main()
