#!/usr/bin/env python3
"""Synthesises the game's placeholder sound effects into data/audio/ as WAV files.

Every sound is a recipe: a list of layers mixed together, each starting at its own time.
Output is 22050 Hz, 16-bit, mono; the same recipe always gives the same bytes (noise is
seeded from the sound's name), so regenerating changes nothing unless a recipe changed.

Layer kinds and their keys (times in seconds, frequencies in Hz, volume 0..1):

  tone   freq, dur, wave ("sine", "square", "triangle", "saw"), vol, attack, release
  chirp  freq -> freq2 (exponential sweep), dur, wave, vol, attack, release
  noise  dur, vol, attack, release, smooth (0 = white; towards 1 = duller, a one-pole low-pass)
  notes  a tune: beat (seconds), notes [(midi note or None for a rest, beats), ...], wave,
         vol, attack, release. Every note fades out inside its own beats, so a tune whose
         total fills the sound loops without a click.

Every layer also takes "at" (start time, default 0). A sound lasts until its last layer
ends, or exactly "length" seconds when the recipe gives one (loops need that).

Usage: python3 tools/make_sounds.py [--out DIR] [--list] [NAME ...]
"""

import argparse
import math
import os
import random
import struct
import sys
import wave

RATE = 22050

RECIPES = {
    # A short, bright tick for buttons.
    "click": {
        "layers": [
            {"kind": "tone", "freq": 2200, "dur": 0.018, "wave": "square", "vol": 0.35,
             "attack": 0.001, "release": 0.014},
            {"kind": "noise", "dur": 0.012, "vol": 0.25, "attack": 0.0005, "release": 0.010,
             "smooth": 0.2},
        ],
    },
    # A soft footfall: a dull thud of noise with a low body.
    "step": {
        "layers": [
            {"kind": "noise", "dur": 0.09, "vol": 0.55, "attack": 0.003, "release": 0.08,
             "smooth": 0.85},
            {"kind": "tone", "freq": 85, "dur": 0.07, "wave": "sine", "vol": 0.45,
             "attack": 0.002, "release": 0.06},
        ],
    },
    # Picking up an item: a rising chirp that settles on a chime.
    "pickup": {
        "layers": [
            {"kind": "chirp", "freq": 520, "freq2": 1560, "dur": 0.12, "wave": "triangle",
             "vol": 0.45, "attack": 0.005, "release": 0.02},
            {"kind": "tone", "at": 0.11, "freq": 1560, "dur": 0.22, "wave": "sine", "vol": 0.35,
             "attack": 0.004, "release": 0.2},
            {"kind": "tone", "at": 0.11, "freq": 2340, "dur": 0.16, "wave": "sine", "vol": 0.15,
             "attack": 0.004, "release": 0.15},
        ],
    },
    # The main menu's music: two bars in A minor at 96 beats a minute, looping seamlessly.
    "menu_music": {
        "length": 8 * 60 / 96,
        "layers": [
            {"kind": "notes", "beat": 60 / 96 / 2, "wave": "triangle", "vol": 0.3,
             "attack": 0.01, "release": 0.25,
             "notes": [(69, 1), (72, 1), (76, 1), (72, 1), (69, 1), (72, 1), (76, 1), (79, 1),
                       (77, 1), (74, 1), (69, 1), (74, 1), (76, 2), (None, 1), (72, 1)]},
            {"kind": "notes", "beat": 60 / 96, "wave": "sine", "vol": 0.35,
             "attack": 0.02, "release": 0.5,
             "notes": [(45, 2), (48, 2), (50, 2), (52, 2)]},
        ],
    },
}


def waveform(name, phase):
    """One cycle of a wave, phase in cycles."""
    p = phase % 1.0
    if name == "sine":
        return math.sin(2 * math.pi * p)
    if name == "square":
        return 1.0 if p < 0.5 else -1.0
    if name == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if name == "saw":
        return 2 * p - 1
    raise ValueError("unknown wave " + repr(name))


def envelope(t, dur, attack, release):
    """Linear attack, hold, linear release; 0 outside [0, dur]."""
    if t < 0 or t >= dur:
        return 0.0
    gain = 1.0
    if attack > 0 and t < attack:
        gain = t / attack
    if release > 0 and t > dur - release:
        gain = min(gain, (dur - t) / release)
    return gain


def layer_duration(layer):
    if layer["kind"] == "notes":
        return layer["beat"] * sum(beats for _, beats in layer["notes"])
    return layer["dur"]


def render_sweep(layer, out, start, freq, freq2):
    dur, vol = layer["dur"], layer.get("vol", 1.0)
    attack, release = layer.get("attack", 0.0), layer.get("release", 0.0)
    wave_name = layer.get("wave", "sine")
    count = int(round(dur * RATE))
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = freq * (freq2 / freq) ** (t / dur) if freq2 != freq else freq
        out[start + i] += vol * envelope(t, dur, attack, release) * waveform(wave_name, phase)
        phase += f / RATE


def render_noise(layer, out, start, rng):
    dur, vol = layer["dur"], layer.get("vol", 1.0)
    attack, release = layer.get("attack", 0.0), layer.get("release", 0.0)
    smooth = layer.get("smooth", 0.0)
    count = int(round(dur * RATE))
    level = 0.0
    # A one-pole low-pass loses loudness as it smooths: make some of it back.
    makeup = 1.0 / max(0.1, 1.0 - smooth) ** 0.5
    for i in range(count):
        level = smooth * level + (1.0 - smooth) * rng.uniform(-1.0, 1.0)
        out[start + i] += vol * makeup * envelope(i / RATE, dur, attack, release) * level


def render_notes(layer, out, start):
    at = start
    for note, beats in layer["notes"]:
        dur = layer["beat"] * beats
        if note is not None:
            tone = dict(layer, dur=dur)
            freq = 440.0 * 2 ** ((note - 69) / 12)
            render_sweep(tone, out, at, freq, freq)
        at += int(round(dur * RATE))


def render(name, recipe):
    layers = recipe["layers"]
    end = max(layer.get("at", 0.0) + layer_duration(layer) for layer in layers)
    total = int(round(recipe.get("length", end) * RATE))
    out = [0.0] * (max(total, int(end * RATE)) + 16)  # room for rounding; cut to `total` below
    rng = random.Random(name)
    for layer in layers:
        start = int(round(layer.get("at", 0.0) * RATE))
        kind = layer["kind"]
        if kind == "tone":
            render_sweep(layer, out, start, layer["freq"], layer["freq"])
        elif kind == "chirp":
            render_sweep(layer, out, start, layer["freq"], layer["freq2"])
        elif kind == "noise":
            render_noise(layer, out, start, rng)
        elif kind == "notes":
            render_notes(layer, out, start)
        else:
            raise ValueError(name + ": unknown layer kind " + repr(kind))
    return out[:total]


def write_wav(path, samples):
    peak = max((abs(s) for s in samples), default=0.0)
    scale = 0.9 / peak if peak > 0.9 else 1.0  # keep mixes of loud layers from clipping
    frames = struct.pack("<%dh" % len(samples),
                         *(int(round(max(-1.0, min(1.0, s * scale)) * 32767)) for s in samples))
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Synthesise placeholder sounds.")
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "audio"),
                        help="output folder (default: data/audio)")
    parser.add_argument("--list", action="store_true", help="list the recipes and stop")
    parser.add_argument("names", nargs="*", help="sounds to make (default: all)")
    args = parser.parse_args(argv)

    if args.list:
        for name in sorted(RECIPES):
            print(name)
        return 0
    unknown = [n for n in args.names if n not in RECIPES]
    if unknown:
        print("make_sounds: no recipe for " + ", ".join(unknown), file=sys.stderr)
        return 2
    os.makedirs(args.out, exist_ok=True)
    for name in args.names or sorted(RECIPES):
        samples = render(name, RECIPES[name])
        path = os.path.join(args.out, name + ".wav")
        write_wav(path, samples)
        print("%s: %.3f s" % (os.path.relpath(path), len(samples) / RATE))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
