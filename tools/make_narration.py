#!/usr/bin/env python3
"""Speaks the cutscene narration in every voice language into data/audio/narration/.

Each line is read by espeak-ng (Debian package espeak-ng) and written as a 22050 Hz, 16-bit,
mono WAV: data/audio/narration/<Language>/CutScene<N>.wav, the clip "narration/<Language>/
CutScene<N>" of the voice-clip table. The files are committed, so building the game does not
need espeak-ng; run this again only when a line changes.

Usage: python3 tools/make_narration.py [--out DIR] [LANGUAGE ...]
"""

import argparse
import os
import shutil
import subprocess
import sys
import wave

# Voice language (the game's name for it) -> espeak-ng voice and the five cutscene lines. The
# first scene opens with line 1; the fake ending speaks line 4, the true ending line 5.
LINES = {
    "English": ("en", [
        "Long ago, the valley slept beneath the mountain.",
        "A stranger came, seeking the lost key.",
        "The old gate opened at last.",
        "The mirror broke, and what lay behind it was lost for ever.",
        "The companion walked free, and the valley woke again.",
    ]),
    "Italian": ("it", [
        "Molto tempo fa, la valle dormiva sotto la montagna.",
        "Arrivò uno straniero, in cerca della chiave perduta.",
        "Il vecchio cancello si aprì finalmente.",
        "Lo specchio si infranse, e ciò che c'era dietro andò perduto per sempre.",
        "Il compagno tornò libero, e la valle si risvegliò.",
    ]),
    "French": ("fr", [
        "Il y a longtemps, la vallée dormait sous la montagne.",
        "Un étranger vint, cherchant la clé perdue.",
        "La vieille porte s'ouvrit enfin.",
        "Le miroir se brisa, et ce qu'il cachait fut perdu à jamais.",
        "Le compagnon s'en alla libre, et la vallée se réveilla.",
    ]),
    "German": ("de", [
        "Vor langer Zeit schlief das Tal unter dem Berg.",
        "Ein Fremder kam und suchte den verlorenen Schlüssel.",
        "Endlich öffnete sich das alte Tor.",
        "Der Spiegel zerbrach, und was dahinter lag, war für immer verloren.",
        "Der Gefährte zog frei davon, und das Tal erwachte von Neuem.",
    ]),
    "Spanish": ("es", [
        "Hace mucho tiempo, el valle dormía bajo la montaña.",
        "Llegó un forastero, buscando la llave perdida.",
        "La vieja puerta se abrió por fin.",
        "El espejo se rompió, y lo que había detrás se perdió para siempre.",
        "El compañero quedó libre, y el valle despertó de nuevo.",
    ]),
    "Russian": ("ru", [
        "Давным-давно долина спала под горой.",
        "Пришёл странник в поисках потерянного ключа.",
        "Старые ворота наконец открылись.",
        "Зеркало разбилось, и то, что было за ним, исчезло навсегда.",
        "Спутник обрёл свободу, и долина проснулась вновь.",
    ]),
    "Chinese": ("cmn", [
        "很久以前，山谷在山下沉睡。",
        "一个陌生人来了，寻找丢失的钥匙。",
        "古老的大门终于打开了。",
        "镜子碎了，它背后的一切永远消失了。",
        "同伴重获自由，山谷又苏醒了。",
    ]),
}

RATE = 22050


def speak(voice, text, path):
    subprocess.run(["espeak-ng", "-v", voice, "-s", "150", "-w", path, text], check=True)
    with wave.open(path, "rb") as f:
        if (f.getframerate(), f.getnchannels(), f.getsampwidth()) != (RATE, 1, 2):
            raise SystemExit(path + ": espeak-ng wrote %d Hz, %d channels, %d bytes a sample; "
                             "expected 22050 Hz mono 16-bit" %
                             (f.getframerate(), f.getnchannels(), f.getsampwidth()))
        return f.getnframes() / RATE


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description="Speak the cutscene narration.")
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "audio", "narration"))
    parser.add_argument("languages", nargs="*", help="voice languages (default: all)")
    args = parser.parse_args(argv)
    if not shutil.which("espeak-ng"):
        print("make_narration: espeak-ng is not installed (apt-get install espeak-ng)",
              file=sys.stderr)
        return 2
    unknown = [name for name in args.languages if name not in LINES]
    if unknown:
        print("make_narration: no lines for " + ", ".join(unknown), file=sys.stderr)
        return 2
    for language in args.languages or sorted(LINES):
        voice, lines = LINES[language]
        folder = os.path.join(args.out, language)
        os.makedirs(folder, exist_ok=True)
        for index, text in enumerate(lines, start=1):
            path = os.path.join(folder, "CutScene%d.wav" % index)
            print("%s: %.2f s" % (os.path.relpath(path), speak(voice, text, path)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
