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


def tone(freq, dur, wave="sine", vol=0.4, at=0.0, attack=0.003, release=None):
    """A plain tone layer; the release defaults to most of the note, for a struck sound."""
    return {"kind": "tone", "at": at, "freq": freq, "dur": dur, "wave": wave, "vol": vol,
            "attack": attack, "release": dur * 0.8 if release is None else release}


def chirp(freq, freq2, dur, wave="sine", vol=0.4, at=0.0, attack=0.003, release=None):
    return {"kind": "chirp", "at": at, "freq": freq, "freq2": freq2, "dur": dur, "wave": wave,
            "vol": vol, "attack": attack, "release": dur * 0.5 if release is None else release}


def noise(dur, smooth=0.5, vol=0.4, at=0.0, attack=0.002, release=None):
    return {"kind": "noise", "at": at, "dur": dur, "smooth": smooth, "vol": vol,
            "attack": attack, "release": dur * 0.8 if release is None else release}


def hits(layer_at, times):
    """The same layer struck at each of `times` (a rattle, hammering, footsteps)."""
    return [layer_at(t) for t in times]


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
    # The effects game code plays by name. Each effect object plays the clip named as the
    # effect without spaces or brackets ("Swirl [Audio]" -> SwirlAudio).
    "BigClickSound": {"layers": [tone(1400, 0.04, "square", 0.35), noise(0.03, 0.3, 0.3),
                                 tone(180, 0.12, "sine", 0.5)]},
    "BirdFlySound": {"layers": hits(lambda t: noise(0.07, 0.6, 0.45, at=t),
                                    [0.0, 0.09, 0.18, 0.27, 0.36])
                     + [chirp(2400, 3200, 0.1, "sine", 0.2, at=0.05)]},
    "BreakClockSound": {"layers": [noise(0.35, 0.2, 0.5), tone(3100, 0.3, "sine", 0.2),
                                   tone(2230, 0.35, "sine", 0.2, at=0.05),
                                   tone(4150, 0.2, "sine", 0.12, at=0.1)]},
    "CageFallSound": {"layers": [noise(0.5, 0.7, 0.55), tone(95, 0.45, "triangle", 0.5),
                                 tone(620, 0.4, "square", 0.08, at=0.02)]},
    "ClickMaskSound": {"layers": [tone(900, 0.05, "triangle", 0.4), noise(0.03, 0.5, 0.2)]},
    "ClickSound": {"layers": [tone(1800, 0.025, "square", 0.3), noise(0.015, 0.2, 0.2)]},
    "CutRopeSound": {"layers": [noise(0.12, 0.1, 0.45), chirp(900, 300, 0.12, "saw", 0.15)]},
    "DoorSound": {"layers": [chirp(220, 160, 0.6, "saw", 0.18, attack=0.05),
                             noise(0.15, 0.8, 0.5, at=0.55), tone(70, 0.2, "sine", 0.5, at=0.55)]},
    "FallOnLeavesSound": {"layers": [noise(0.45, 0.55, 0.5, attack=0.01),
                                     noise(0.25, 0.3, 0.2, at=0.1)]},
    "FishCutSound": {"layers": [noise(0.08, 0.05, 0.5), chirp(1200, 500, 0.1, "triangle", 0.25)]},
    "GateOpenSound": {"layers": [chirp(140, 110, 0.9, "saw", 0.2, attack=0.1),
                                 noise(0.9, 0.9, 0.3, attack=0.1),
                                 tone(60, 0.3, "sine", 0.5, at=0.85)]},
    "GateTrySound": {"layers": hits(lambda t: noise(0.08, 0.8, 0.5, at=t), [0.0, 0.14])
                     + [tone(110, 0.2, "triangle", 0.3)]},
    "GoldSound": {"layers": [tone(2093, 0.25, "sine", 0.3), tone(2637, 0.25, "sine", 0.25, at=0.06),
                             tone(3136, 0.3, "sine", 0.2, at=0.12)]},
    "GrabLeavesSound": {"layers": [noise(0.25, 0.4, 0.45, attack=0.02)]},
    "HammerTheNailsSound": {"layers": hits(lambda t: tone(1500, 0.06, "square", 0.2, at=t),
                                           [0.0, 0.25, 0.5])
                            + hits(lambda t: noise(0.05, 0.6, 0.4, at=t), [0.0, 0.25, 0.5])},
    "HangStone": {"layers": [tone(85, 0.35, "sine", 0.6), noise(0.2, 0.85, 0.4)]},
    "HanoiSounds": {"layers": [tone(660, 0.15, "triangle", 0.35), noise(0.04, 0.7, 0.25)]},
    "ItemGrabSound": {"layers": [chirp(400, 900, 0.1, "triangle", 0.4)]},
    "ItemPickUpSound": {"layers": [chirp(600, 1800, 0.1, "triangle", 0.4),
                                   tone(1800, 0.2, "sine", 0.3, at=0.09)]},
    "LetterSound": {"layers": [tone(1100, 0.04, "triangle", 0.3), noise(0.05, 0.7, 0.25, at=0.01)]},
    "LockerSound": {"layers": [tone(1200, 0.03, "square", 0.3), tone(800, 0.04, "square", 0.3, at=0.08),
                               noise(0.05, 0.6, 0.3, at=0.08)]},
    "MakeFlourSound": {"layers": [noise(0.8, 0.7, 0.35, attack=0.1),
                                  tone(55, 0.8, "saw", 0.12, attack=0.1)]},
    "MaskSound": {"layers": [chirp(300, 600, 0.4, "sine", 0.35, attack=0.05),
                             tone(900, 0.3, "sine", 0.15, at=0.2)]},
    "MechanismSound": {"layers": hits(lambda t: tone(400, 0.04, "square", 0.2, at=t),
                                      [0.0, 0.12, 0.24, 0.36, 0.48])
                       + [tone(90, 0.6, "saw", 0.15, attack=0.05)]},
    "MonsterGrowl2": {"layers": [chirp(90, 60, 0.9, "saw", 0.35, attack=0.1),
                                 noise(0.9, 0.85, 0.3, attack=0.1)]},
    "OpenBridgeSound": {"layers": [chirp(120, 90, 1.0, "saw", 0.2, attack=0.1),
                                   noise(1.0, 0.9, 0.35, attack=0.2),
                                   tone(65, 0.3, "sine", 0.5, at=0.95)]},
    "OutOfWater": {"layers": [noise(0.4, 0.4, 0.45, attack=0.01),
                              chirp(500, 1200, 0.15, "sine", 0.25, at=0.05)]},
    "PickUpSound": {"layers": [chirp(520, 1560, 0.12, "triangle", 0.45),
                               tone(1560, 0.18, "sine", 0.3, at=0.11)]},
    "PinSound": {"layers": [tone(2800, 0.15, "sine", 0.3), noise(0.02, 0.2, 0.2)]},
    "PipeSound": {"layers": [tone(330, 0.4, "triangle", 0.35, attack=0.01),
                             tone(495, 0.35, "sine", 0.15), noise(0.05, 0.7, 0.3)]},
    "PuzzleDone": {"layers": [tone(523, 0.25, "triangle", 0.3), tone(659, 0.25, "triangle", 0.3, at=0.12),
                              tone(784, 0.25, "triangle", 0.3, at=0.24),
                              tone(1047, 0.5, "triangle", 0.3, at=0.36)]},
    "RatSound": {"layers": hits(lambda t: chirp(3000, 4200, 0.05, "sine", 0.25, at=t),
                                [0.0, 0.08, 0.2])},
    "ShowKey": {"layers": [chirp(800, 2400, 0.3, "sine", 0.3), tone(2400, 0.4, "sine", 0.2, at=0.28)]},
    "SwirlAudio": {"layers": [chirp(300, 1200, 0.5, "sine", 0.3, attack=0.1, release=0.3),
                              noise(0.5, 0.9, 0.2, attack=0.2)]},
    "SymbolSwitch": {"layers": [tone(1000, 0.08, "square", 0.2), tone(1500, 0.1, "sine", 0.2, at=0.05)]},
    "SymbolSwitch2": {"layers": [tone(1500, 0.08, "square", 0.2), tone(1000, 0.1, "sine", 0.2, at=0.05)]},
    "TabletMoveSound": {"layers": [noise(0.45, 0.8, 0.4, attack=0.05),
                                   tone(75, 0.45, "triangle", 0.25, attack=0.05)]},
    "ThrowStickSound": {"layers": [noise(0.25, 0.5, 0.35, attack=0.05),
                                   chirp(700, 350, 0.25, "sine", 0.1)]},
    "TongueSlideSound": {"layers": [chirp(200, 500, 0.35, "triangle", 0.3, attack=0.03),
                                    noise(0.35, 0.75, 0.2)]},
    "ToothMoveSound": {"layers": [tone(450, 0.06, "square", 0.15), noise(0.12, 0.6, 0.3)]},
    "UI": {"layers": [tone(1320, 0.06, "sine", 0.35), tone(1980, 0.05, "sine", 0.15, at=0.02)]},
    "WaterSound": {"layers": [noise(0.7, 0.65, 0.4, attack=0.05),
                              chirp(400, 900, 0.08, "sine", 0.2, at=0.1),
                              chirp(500, 1100, 0.08, "sine", 0.2, at=0.35)]},
    "WaterSprinkleSound": {"layers": [noise(0.5, 0.15, 0.3, attack=0.02)]
                           + hits(lambda t: chirp(1500, 2500, 0.04, "sine", 0.15, at=t),
                                  [0.05, 0.15, 0.3])},
    # The variants of every "HoldableSounds<index>" random group.
    "Holdable1": {"layers": [tone(700, 0.12, "triangle", 0.35), noise(0.05, 0.6, 0.2)]},
    "Holdable2": {"layers": [tone(560, 0.14, "triangle", 0.35), noise(0.06, 0.6, 0.2)]},
    "Holdable3": {"layers": [tone(840, 0.1, "triangle", 0.35), noise(0.04, 0.6, 0.2)]},
    # Music for the scenes: four bars in D dorian at 84 beats a minute, looping seamlessly.
    "scene_music": {
        "length": 8 * 60 / 84,
        "layers": [
            {"kind": "notes", "beat": 60 / 84 / 2, "wave": "sine", "vol": 0.3,
             "attack": 0.02, "release": 0.3,
             "notes": [(62, 2), (65, 1), (69, 1), (67, 2), (65, 2),
                       (64, 1), (62, 1), (60, 2), (62, 4)]},
            {"kind": "notes", "beat": 60 / 84, "wave": "triangle", "vol": 0.3,
             "attack": 0.05, "release": 0.6,
             "notes": [(38, 2), (36, 2), (41, 2), (38, 2)]},
        ],
    },
    # A forest by day: soft wind with a few bird calls; loops (the wind fades at both ends).
    "forest_ambience": {
        "length": 6.0,
        "layers": [noise(6.0, 0.93, 0.35, attack=1.0, release=1.0)]
        + hits(lambda t: chirp(2600, 3400, 0.09, "sine", 0.12, at=t), [0.8, 0.95, 3.1, 4.4, 4.55]),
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


def write_sounds(directory, recipes):
    """Renders each named recipe into DIRECTORY/<name>.wav."""
    for name, recipe in recipes.items():
        write_wav(os.path.join(str(directory), name + ".wav"), render(name, recipe))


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
