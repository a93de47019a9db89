#!/usr/bin/env python3
"""Generates Brickvault's sound effects and music from nothing but code.

    python3 tools/soundgen/soundgen.py [repository root]

writes assets/sounds/*.wav (16-bit mono PCM, 22050 Hz), assets/music/zirodo.mid
(our own piece, General MIDI, 60 s, loops at a bar line), assets/music/zirodo.sf2
(a small soundfont with just the instruments the piece plays) and the short
MIDI fixture tests/audio/fixtures/short.mid. The output is deterministic, so a rerun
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
    return midi_file(*zirodo_tracks())


def zirodo_tracks():
    """The piece's tracks (tempo, flute, bass, piano, drums) and its end tick."""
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
    return [tempo_track(128, 4), melody, bass, keys, drums], end


def short_fixture():
    """1.5 s: one bar of 3/4 at 120 bpm, three piano notes."""
    piano = setup_events(0, 0, 100, 64)
    for beat, name in enumerate(["C5", "E5", "G5"]):
        piano += note_events(0, beat * TPQ, TPQ, note(name), 90)
    return midi_file([tempo_track(120, 3), piano], 3 * TPQ)


# -------------------------------------------------------------- soundfont ---
#
# The instruments of the piece as a small SoundFont 2 file of our own: a
# flute, a finger bass, an electric piano and a drum kit with the four drums
# the piece plays. Each melodic sample is a short attack followed by a loop
# holding a whole number of cycles, so it repeats without a seam; the volume
# envelopes that shape the notes are the soundfont's own generators.

# Generator numbers of the SoundFont 2.01 format.
GEN_PAN = 17
GEN_ATTACK_VOL = 33
GEN_HOLD_VOL = 34
GEN_DECAY_VOL = 35
GEN_SUSTAIN_VOL = 36
GEN_RELEASE_VOL = 38
GEN_INSTRUMENT = 41
GEN_KEY_RANGE = 43
GEN_SAMPLE_ID = 53
GEN_SAMPLE_MODES = 54
GEN_EXCLUSIVE_CLASS = 57
GEN_ROOT_KEY = 58

LOOP_CONTINUOUSLY = 1
ONE_SHOT = 0

# What the soundfont holds: (bank, program) of each preset. Bank 128 is the
# percussion bank; its kit plays DRUM_KEYS.
FLUTE, FINGER_BASS, ELECTRIC_PIANO = 73, 33, 4
DRUM_KEYS = {"kick": 36, "snare": 38, "closed hi-hat": 42, "crash": 49}


def timecents(seconds):
    return int(round(1200 * math.log2(seconds)))


def looped_tone(target_hz, harmonics, loop_cycles, attack_cycles, chiff=0.0, seed=0):
    """Additive tone whose loop holds loop_cycles whole cycles. The pitch is
    moved slightly so that a cycle count fits a whole number of samples;
    returns (samples, loop start, loop end, exact pitch in Hz). The attack
    part before the loop may add a breath of noise that has died away by
    the loop start; the wave is continued a little past the loop end so an
    interpolating player reads the same values on either side."""
    loop_length = int(round(loop_cycles * RATE / target_hz))
    freq = loop_cycles * RATE / loop_length
    # The attack holds whole cycles too, so the loop starts where the wave
    # crosses zero on its way up.
    whole = loop_length // math.gcd(loop_cycles, loop_length)
    attack_length = max(1, round(attack_cycles * RATE / freq / whole)) * whole
    rng = random.Random(seed)
    total = attack_length + loop_length + 16
    out = []
    for i in range(total):
        phase = 2 * math.pi * freq * i / RATE
        v = sum(a * math.sin(m * phase) for m, a in harmonics)
        if i < attack_length and chiff:
            fade = 1 - i / attack_length
            v += chiff * fade * fade * rng.uniform(-1, 1)
        out.append(v)
    return out, attack_length, attack_length + loop_length, freq


def root_and_correction(freq):
    """The MIDI key nearest freq and the correction in cents that brings
    the sample onto that key."""
    exact = 69 + 12 * math.log2(freq / 440.0)
    key = int(round(exact))
    return key, -int(round(100 * (exact - key)))


def one_shot(samples):
    return fade_out(list(samples), 0.005)


def kick_hit():
    # A sine falling from 150 Hz towards 45 Hz, with a click at the start.
    body = tone(lambda t: 45 + 105 * math.exp(-t / 0.03), 0.35, 0.12, attack=0.001)
    click = noise(0.01, 0.002, seed=36, smooth=0.2)
    return mix((0, body, 1.0), (0, click, 0.3))


def snare_hit():
    # A short drum tone under a burst of bright noise.
    body = tone(lambda t: 185, 0.2, 0.05, attack=0.001, harmonics=((1, 1.0), (1.5, 0.4)))
    rattle = noise(0.25, 0.07, seed=38, smooth=0.1)
    return mix((0, body, 0.6), (0, rattle, 0.8))


def bright_noise(seconds, decay, seed):
    """Noise with its low end taken off (each value minus the one before)."""
    rng = random.Random(seed)
    out = []
    last = 0.0
    for i in range(int(seconds * RATE)):
        v = rng.uniform(-1, 1)
        out.append(envelope(i / RATE, 0.0005, decay) * (v - last))
        last = v
    return out


def hihat_hit():
    return bright_noise(0.09, 0.02, seed=42)


def crash_hit():
    return bright_noise(1.6, 0.45, seed=49)


def normalised(samples, peak):
    scale = peak / max(1e-9, max(abs(v) for v in samples))
    return [v * scale for v in samples]


class SoundFontWriter:
    """Collects samples, instruments and presets and lays them out in the
    SoundFont 2.01 RIFF form."""

    def __init__(self, name):
        self.name = name
        self.sample_data = bytearray()
        self.sample_headers = []
        self.instruments = []  # (name, zones); a zone is a list of (generator, value)
        self.presets = []      # (name, program, bank, zones)

    def add_sample(self, name, samples, key, correction=0, loop=None):
        """Samples are floats in -1..1; returns the sample's index."""
        start = len(self.sample_data) // 2
        self.sample_data += b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
                                     for v in samples)
        end = start + len(samples)
        # Every sample is followed by at least 46 zero points.
        self.sample_data += bytes(2 * 46)
        loop_start, loop_end = (start + loop[0], start + loop[1]) if loop else (start, end)
        self.sample_headers.append((name, start, end, loop_start, loop_end, RATE, key, correction))
        return len(self.sample_headers) - 1

    def add_instrument(self, name, zones):
        self.instruments.append((name, zones))
        return len(self.instruments) - 1

    def add_preset(self, name, program, bank, instrument):
        self.presets.append((name, program, bank, [[(GEN_INSTRUMENT, instrument)]]))

    @staticmethod
    def chunk(ident, data):
        if len(data) % 2:
            data += b"\0"
        return ident + struct.pack("<I", len(data)) + data

    @classmethod
    def list_chunk(cls, kind, chunks):
        return cls.chunk(b"LIST", kind + b"".join(chunks))

    @staticmethod
    def text(value):
        data = value.encode("ascii") + b"\0"
        return data + b"\0" if len(data) % 2 else data

    @staticmethod
    def name20(value):
        return value.encode("ascii")[:19].ljust(20, b"\0")

    @staticmethod
    def generator(oper, value):
        if oper == GEN_KEY_RANGE:
            low, high = value
            return struct.pack("<HBB", oper, low, high)
        return struct.pack("<Hh" if value < 0 else "<HH", oper, value)

    def zone_lists(self, zones_of):
        """bag and gen records for a list of zone lists (one per preset or
        instrument), plus each one's first bag index."""
        bags, gens, first_bags = bytearray(), bytearray(), []
        gen_count = 0
        for zones in zones_of:
            first_bags.append(len(bags) // 4)
            for zone in zones:
                bags += struct.pack("<HH", gen_count, 0)
                for oper, value in zone:
                    gens += self.generator(oper, value)
                    gen_count += 1
        bags += struct.pack("<HH", gen_count, 0)
        gens += struct.pack("<HH", 0, 0)
        return bytes(bags), bytes(gens), first_bags + [len(bags) // 4 - 1]

    def bytes(self):
        info = self.list_chunk(b"INFO", [
            self.chunk(b"ifil", struct.pack("<HH", 2, 1)),
            self.chunk(b"isng", self.text("EMU8000")),
            self.chunk(b"INAM", self.text(self.name)),
            self.chunk(b"ICMT", self.text("Made by Brickvault's sound generator")),
        ])
        sdta = self.list_chunk(b"sdta", [self.chunk(b"smpl", bytes(self.sample_data))])

        pbag, pgen, preset_bags = self.zone_lists([zones for _, _, _, zones in self.presets])
        phdr = bytearray()
        for (name, program, bank, _), bag in zip(self.presets, preset_bags):
            phdr += self.name20(name) + struct.pack("<HHHIII", program, bank, bag, 0, 0, 0)
        phdr += self.name20("EOP") + struct.pack("<HHHIII", 0, 0, preset_bags[-1], 0, 0, 0)

        ibag, igen, inst_bags = self.zone_lists([zones for _, zones in self.instruments])
        inst = bytearray()
        for (name, _), bag in zip(self.instruments, inst_bags):
            inst += self.name20(name) + struct.pack("<H", bag)
        inst += self.name20("EOI") + struct.pack("<H", inst_bags[-1])

        shdr = bytearray()
        for name, start, end, loop_start, loop_end, rate, key, correction in self.sample_headers:
            shdr += self.name20(name) + struct.pack("<IIIIIBbHH", start, end, loop_start, loop_end,
                                                    rate, key, correction, 0, 1)
        shdr += self.name20("EOS") + bytes(26)

        no_modulators = bytes(10)
        pdta = self.list_chunk(b"pdta", [
            self.chunk(b"phdr", bytes(phdr)), self.chunk(b"pbag", pbag),
            self.chunk(b"pmod", no_modulators), self.chunk(b"pgen", pgen),
            self.chunk(b"inst", bytes(inst)), self.chunk(b"ibag", ibag),
            self.chunk(b"imod", no_modulators), self.chunk(b"igen", igen),
            self.chunk(b"shdr", bytes(shdr)),
        ])
        body = b"sfbk" + info + sdta + pdta
        return b"RIFF" + struct.pack("<I", len(body)) + body


def melodic_zone(sample, attack, decay, sustain_cb, release):
    """One zone over the whole keyboard (the sample header holds its key);
    the envelope is in seconds and centibels."""
    return [(GEN_KEY_RANGE, (0, 127)),
            (GEN_ATTACK_VOL, timecents(attack)),
            (GEN_DECAY_VOL, timecents(decay)),
            (GEN_SUSTAIN_VOL, sustain_cb),
            (GEN_RELEASE_VOL, timecents(release)),
            (GEN_SAMPLE_MODES, LOOP_CONTINUOUSLY),
            (GEN_SAMPLE_ID, sample)]


def instruments_soundfont():
    sf = SoundFontWriter("Brickvault instruments")

    def melodic(name, program, target_hz, harmonics, loop_cycles, attack_cycles, chiff,
                attack, decay, sustain_cb, release):
        samples, loop_start, loop_end, freq = looped_tone(target_hz, harmonics, loop_cycles,
                                                          attack_cycles, chiff, seed=program)
        key, correction = root_and_correction(freq)
        peak = 10 ** (SAMPLE_PEAK_DB[program] / 20)
        index = sf.add_sample(name, normalised(samples, peak), key, correction, (loop_start, loop_end))
        inst = sf.add_instrument(name, [melodic_zone(index, attack, decay, sustain_cb, release)])
        sf.add_preset(name, program, 0, inst)

    # A soft flute: nearly a sine, with a breathy start.
    melodic("Flute", FLUTE, hz(72), ((1, 1.0), (2, 0.22), (3, 0.09), (4, 0.03)),
            loop_cycles=24, attack_cycles=30, chiff=0.25,
            attack=0.04, decay=1.0, sustain_cb=30, release=0.12)
    # A round plucked bass that fades while held.
    melodic("Finger Bass", FINGER_BASS, hz(45), ((1, 1.0), (2, 0.55), (3, 0.3), (4, 0.12), (5, 0.06)),
            loop_cycles=6, attack_cycles=3, chiff=0.15,
            attack=0.004, decay=2.5, sustain_cb=250, release=0.08)
    # A bell-like electric piano: a bright start that decays to a mellow hum.
    melodic("Electric Piano", ELECTRIC_PIANO, hz(60), ((1, 1.0), (2, 0.3), (3, 0.08), (4, 0.1), (7, 0.04)),
            loop_cycles=16, attack_cycles=12, chiff=0.05,
            attack=0.003, decay=3.0, sustain_cb=300, release=0.3)

    # The kit: one one-shot zone per drum, each sounding at its own pitch.
    hits = {"kick": kick_hit, "snare": snare_hit, "closed hi-hat": hihat_hit, "crash": crash_hit}
    zones = []
    for name, key in DRUM_KEYS.items():
        peak = 10 ** (SAMPLE_PEAK_DB["drums"] / 20)
        index = sf.add_sample(name.title(), normalised(one_shot(hits[name]()), peak), key)
        zones.append([(GEN_KEY_RANGE, (key, key)),
                      (GEN_RELEASE_VOL, timecents(1.0)),
                      (GEN_SAMPLE_MODES, ONE_SHOT),
                      (GEN_ROOT_KEY, key),
                      (GEN_SAMPLE_ID, index)])
    kit = sf.add_instrument("Drum Kit", zones)
    sf.add_preset("Standard Kit", 0, 128, kit)
    return sf.bytes()


# How far below full scale each sample peaks, in dB, so that each part of
# the piece sounds about as loud as with a General MIDI soundfont
# (tools/soundgen/compare-soundfonts.py measures it). The level is in the
# samples rather than an attenuation generator, which synthesizers scale
# differently.
SAMPLE_PEAK_DB = {FLUTE: -6, FINGER_BASS: -6.8, ELECTRIC_PIANO: -11, "drums": -2.7}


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
    with open(os.path.join(music, "zirodo.sf2"), "wb") as f:
        f.write(instruments_soundfont())
    with open(os.path.join(fixtures, "short.mid"), "wb") as f:
        f.write(short_fixture())


if __name__ == "__main__":
    main()
