#!/usr/bin/env python3
"""Compares how the piece sounds with our own soundfont and with the system's
General MIDI soundfont, both rendered through the game's synthesizer.

    python3 tools/soundgen/compare-soundfonts.py <render_music> <system soundfont> [work folder]

<render_music> is the build's bench/render_music. It renders the whole piece
and each of its parts alone with each soundfont into WAV files in the work
folder (a temporary one unless given), then reports:
  - pitch: every note each melodic part plays, rendered alone with our
    soundfont, measured against its MIDI pitch (cents);
  - drums: the share of the piece's drum hits that start a sound;
  - levels: RMS of each part alone and of the whole, per bar, ours against
    the system's (dB);
  - clipping: the peak of the whole with ours and how many samples hit full scale.
Exits 1 when a note is more than 5 cents off, a drum hit is missing, a
level differs by more than 3 dB, or a sample clips.
"""

import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import soundgen  # noqa: E402

OWN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "music", "zirodo.sf2")
PARTS = {1: ("flute", 0), 2: ("bass", 1), 3: ("piano", 2), 4: ("drums", 9)}
BAR_SECONDS = 4 * 60 / 128


def render(tool, midi_bytes, name, fonts, work):
    midi = os.path.join(work, name + ".mid")
    out = os.path.join(work, name + ".wav")
    with open(midi, "wb") as f:
        f.write(midi_bytes)
    subprocess.run([tool, midi, out] + fonts, check=True)
    with wave.open(out) as w:
        rate = w.getframerate()
        frames = w.readframes(w.getnframes())
    values = struct.unpack("<%dh" % (len(frames) // 2), frames)
    return rate, values


def mono(values):
    return [(values[i] + values[i + 1]) / 2 for i in range(0, len(values), 2)]


def rms(samples):
    return math.sqrt(sum(v * v for v in samples) / max(1, len(samples)))


def db(a, b):
    return 20 * math.log10(max(a, 1e-9) / max(b, 1e-9))


def goertzel(x, rate, freq):
    w = 2 * math.pi * freq / rate
    c = 2 * math.cos(w)
    s1 = s2 = 0.0
    for v in x:
        s1, s2 = v + c * s1 - s2, s1
    return s1 * s1 + s2 * s2 - c * s1 * s2


def pitch(x, rate, expected):
    """The pitch near expected Hz, from the autocorrelation peak at a lag of
    several periods (finer than one period), refined by a parabola."""
    period = rate / expected
    cycles = max(1, int(2000 / period))
    # Less than half a period either way, so the peak of a neighbouring
    # cycle count is never taken.
    lo, hi = int(cycles * period - 0.4 * period), int(cycles * period + 0.4 * period) + 1
    n = len(x) - hi - 1
    best = {}
    for lag in range(lo - 1, hi + 2):
        best[lag] = sum(x[i] * x[i + lag] for i in range(n))
    peak = max(range(lo, hi + 1), key=lambda k: best[k])
    a, b, c = best[peak - 1], best[peak], best[peak + 1]
    shift = 0.5 * (a - c) / (a - 2 * b + c) if a - 2 * b + c else 0.0
    return rate * cycles / (peak + shift)


def scale_midi(channel, program, pitches):
    """Each pitch once, 0.5 s long, 0.7 s apart, at 120 bpm."""
    events = soundgen.setup_events(channel, program, 100, 64)
    step = soundgen.TPQ * 7 // 5
    for i, p in enumerate(pitches):
        events += soundgen.note_events(channel, i * step, soundgen.TPQ, p, 92, legato=1.0)
    return soundgen.midi_file([soundgen.tempo_track(120, 4), events], len(pitches) * step)


def notes_of(track):
    return sorted({e[2][1] for e in track if e[2][0] & 0xF0 == 0x90})


def drum_times(track):
    ticks = sorted({e[0] for e in track if e[2][0] & 0xF0 == 0x90})
    return [t * 60 / 128 / soundgen.TPQ for t in ticks]


def main():
    tool, system = sys.argv[1], sys.argv[2]
    work = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="soundfonts-")
    own = os.path.abspath(OWN)
    tracks, end = soundgen.zirodo_tracks()
    failures = []

    print("pitch of every note, ours (cents off the MIDI pitch):")
    for index in (1, 2, 3):
        name, channel = PARTS[index]
        program = tracks[index][0][2][1]
        pitches = notes_of(tracks[index])
        rate, values = render(tool, scale_midi(channel, program, pitches), "scale-" + name, [own], work)
        x = mono(values)
        worst = 0.0
        for i, p in enumerate(pitches):
            start = int((i * 0.7 + 0.15) * rate)
            window = x[start:start + int(0.2 * rate)]
            f = soundgen.hz(p)
            cents = 1200 * math.log2(pitch(window, rate, f) / f)
            powers = [goertzel(window, rate, f * k) for k in (0.5, 1, 2)]
            if powers[1] < max(powers):
                failures.append(f"{name} note {p}: its fundamental is not the strongest")
            worst = max(worst, abs(cents))
        print(f"  {name}: {len(pitches)} notes {pitches[0]}..{pitches[-1]}, worst {worst:.2f} cents")
        if worst > 5:
            failures.append(f"{name} out of tune by {worst:.1f} cents")

    print("levels, ours against the system's (dB, per bar with sound):")
    mixes = {}
    for index in (1, 2, 3, 4, None):
        name = PARTS[index][0] if index else "whole piece"
        midi = soundgen.midi_file([tracks[0], tracks[index]] if index else tracks, end)
        ours = mono(render(tool, midi, "ours-" + name.replace(" ", "-"), [own], work)[1])
        rate, theirs_values = render(tool, midi, "system-" + name.replace(" ", "-"), [system], work)
        theirs = mono(theirs_values)
        if not index:
            mixes = {"ours": ours}
        bar = int(BAR_SECONDS * rate)
        diffs = []
        for b in range(end // soundgen.BAR):
            a, t = rms(ours[b * bar:(b + 1) * bar]), rms(theirs[b * bar:(b + 1) * bar])
            if t > 30:
                diffs.append(db(a, t))
        whole = db(rms(ours), rms(theirs))
        print(f"  {name}: overall {whole:+.2f}, bars {min(diffs):+.2f}..{max(diffs):+.2f}"
              f" (RMS ours {rms(ours):.0f}, system {rms(theirs):.0f})")
        if abs(whole) > 3 or max(abs(d) for d in diffs) > 3:
            failures.append(f"{name}: level differs by more than 3 dB")
        if index == 4:
            hits = drum_times(tracks[4])
            frame = int(0.02 * rate)

            def onsets(x):
                # The sound in the 20 ms after the hit is louder than before it.
                return sum(rms(x[int(t * rate):int(t * rate) + frame]) >
                           1.2 * rms(x[max(0, int(t * rate) - frame):int(t * rate)]) for t in hits)
            found, reference = onsets(ours), onsets(theirs)
            print(f"  drums: {found} of {len(hits)} hits start a sound with ours, {reference} with the system's")
            if found < min(reference, len(hits)):
                failures.append("drum hits missing")

    rate, values = render(tool, soundgen.zirodo(), "ours-stereo", [own], work)
    peak = max(abs(v) for v in values)
    clipped = sum(1 for v in values if v >= 32767 or v <= -32768)
    print(f"clipping: peak {peak} ({db(peak, 32767):+.1f} dBFS), {clipped} samples at full scale")
    if clipped:
        failures.append("the whole piece clips")
    print(f"renders in {work}")
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
