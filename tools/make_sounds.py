#!/usr/bin/env python3
"""Writes the game's sound clips to Assets/Audio as Ogg Vorbis files (16 kHz, mono).

Every clip is synthesised here, so the sounds are our own and the output is the same on every
run: the two themes are eight-bar loops (melody, bass and a soft chord pad over a four-chord
round), the effects short plucks and sweeps. Vorbis keeps the page small (the themes are a
fifteenth of their WAV size); SDL_mixer plays it on the desktop and in the browser alike. The
encoder is oggenc (Debian package vorbis-tools). Run it from the repository root after changing
a clip, then tools/wire-sounds.py if a clip was added or renamed:

    python3 tools/make_sounds.py
"""

import math
import pathlib
import shutil
import struct
import subprocess
import tempfile
import wave

RATE = 16000
# Vorbis quality (-1 to 10): 4 keeps the plucks' attack clean at about 17 kbit/s.
QUALITY = 4
OUT = pathlib.Path(__file__).resolve().parent.parent / "Assets" / "Audio"


def hz(note):
    """A note name as "C4", "F#3" or "Bb5", in Hz (A4 = 440)."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[note[0]]
    rest = note[1:]
    if rest[0] == "#":
        semis, rest = semis + 1, rest[1:]
    elif rest[0] == "b":
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def voice(freq, seconds, volume, harmonics=(1.0,), attack=0.01, decay=None, freq_to=None):
    """One note: a sum of harmonics with an attack and an exponential (or flat) decay."""
    freq_to = freq if freq_to is None else freq_to
    count = int(RATE * seconds)
    release = max(1, int(RATE * 0.03))
    out = [0.0] * count
    phase = 0.0
    for i in range(count):
        f = freq + (freq_to - freq) * i / max(1, count - 1)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, i / max(1, RATE * attack), (count - 1 - i) / release)
        if decay:
            env *= math.exp(-i / (RATE * decay))
        s = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
        out[i] = volume * env * s
    return out


def mix(into, samples, at):
    start = int(RATE * at)
    for i, s in enumerate(samples):
        if start + i < len(into):
            into[start + i] += s


def theme(bpm, chords, melody, arpeggio):
    """Eight bars of four beats: `chords` one a bar (root first), `melody` as (note, beats)."""
    beat = 60.0 / bpm
    song = [0.0] * int(RATE * beat * 4 * len(chords))
    for bar, chord in enumerate(chords):
        t0 = bar * 4 * beat
        # The pad: the chord held through the bar, quiet and round.
        for note in chord:
            mix(song, voice(hz(note), 4 * beat, 0.05, (1.0, 0.3), attack=0.25), t0)
        # The bass: root on beats one and three.
        root = chord[0][:-1] + str(int(chord[0][-1]) - 1)
        for b in (0, 2):
            mix(song, voice(hz(root), 1.8 * beat, 0.16, (1.0, 0.5, 0.2), decay=0.5), t0 + b * beat)
        # Plucked chord tones on the off-beats, for movement.
        for step in range(8):
            note = chord[arpeggio[step % len(arpeggio)] % len(chord)]
            mix(song, voice(hz(note) * 2, 0.4 * beat, 0.05, (1.0, 0.4), decay=0.12),
                t0 + step * beat / 2)
    at = 0.0
    for note, beats in melody:
        if note != "-":
            mix(song, voice(hz(note), beats * beat * 0.95, 0.2, (1.0, 0.25, 0.1), attack=0.02,
                            decay=0.9), at)
        at += beats * beat
    return song


MAIN = theme(
    104,
    [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")] * 2,
    [("E5", 1), ("G5", 1), ("C5", 1.5), ("D5", 0.5), ("E5", 1), ("C5", 1), ("A4", 2),
     ("F4", 1), ("A4", 1), ("C5", 1.5), ("A4", 0.5), ("B4", 1), ("D5", 1), ("G4", 2),
     ("E5", 1), ("G5", 1), ("A5", 1.5), ("G5", 0.5), ("E5", 1), ("C5", 1), ("E5", 2),
     ("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("B4", 1), ("D5", 1), ("C5", 2)],
    (0, 1, 2, 1),
)
AR = theme(
    118,
    [("A3", "C4", "E4"), ("F3", "A3", "C4"), ("C4", "E4", "G4"), ("G3", "B3", "D4")] * 2,
    [("A4", 0.5), ("C5", 0.5), ("E5", 1), ("D5", 0.5), ("C5", 0.5), ("A4", 1),
     ("F4", 0.5), ("A4", 0.5), ("C5", 1), ("B4", 0.5), ("A4", 0.5), ("F4", 1),
     ("E4", 0.5), ("G4", 0.5), ("C5", 1), ("E5", 1), ("D5", 1),
     ("D5", 0.5), ("B4", 0.5), ("G4", 1), ("B4", 1), ("D5", 1),
     ("E5", 1), ("A5", 1), ("G5", 0.5), ("E5", 0.5), ("C5", 1),
     ("F5", 1), ("E5", 0.5), ("C5", 0.5), ("A4", 2),
     ("G4", 0.5), ("C5", 0.5), ("E5", 1), ("G5", 1), ("E5", 1),
     ("D5", 1), ("B4", 1), ("A4", 2)],
    (0, 2, 1, 2),
)

PLUCK = (1.0, 0.35, 0.12)

CLIPS = {
    "main-theme": MAIN,
    "ar-theme": AR,
    "small-button": voice(hz("G5"), 0.06, 0.45, PLUCK, attack=0.002, decay=0.02),
    "medium-button": voice(hz("E5"), 0.09, 0.5, PLUCK, attack=0.002, decay=0.03),
    "bottom-button": voice(hz("C5"), 0.12, 0.55, PLUCK, attack=0.002, decay=0.04)
    + voice(hz("G5"), 0.1, 0.3, PLUCK, attack=0.002, decay=0.03),
    "skins-swap": voice(hz("C5"), 0.22, 0.4, (1.0, 0.2), attack=0.005, freq_to=hz("C6")),
    "open": voice(hz("G4"), 0.14, 0.45, PLUCK, attack=0.005, decay=0.08, freq_to=hz("C5")),
    "close": voice(hz("C5"), 0.14, 0.45, PLUCK, attack=0.005, decay=0.08, freq_to=hz("G4")),
    "trash-pickup": voice(hz("E5"), 0.07, 0.5, PLUCK, attack=0.002, decay=0.04)
    + voice(hz("B5"), 0.16, 0.5, PLUCK, attack=0.002, decay=0.06),
    # The pet answering a tap: a squeak that rises twice, brighter than any button's pluck.
    "pet-tap": voice(hz("E5"), 0.07, 0.5, (1.0, 0.35, 0.1), attack=0.003, freq_to=hz("B5"))
    + voice(hz("G5"), 0.11, 0.45, (1.0, 0.35, 0.1), attack=0.003, decay=0.06, freq_to=hz("E6")),
    "qwack": voice(hz("D4"), 0.14, 0.6, (1.0, 0.6, 0.4, 0.3), attack=0.01,
                       freq_to=hz("A3"))
    + voice(hz("F4"), 0.12, 0.55, (1.0, 0.6, 0.4, 0.3), attack=0.01, freq_to=hz("C4")),
}


def write(name, samples):
    """Writes clip `name` (no ending) as NAME.ogg, through a WAV file for the encoder."""
    OUT.mkdir(parents=True, exist_ok=True)
    peak = max(1.0, max(abs(s) for s in samples))  # never clip: scale down what would
    frames = b"".join(struct.pack("<h", int(32767 * 0.9 * s / peak)) for s in samples)
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / f"{name}.wav"
        with wave.open(str(source), "wb") as clip:
            clip.setnchannels(1)
            clip.setsampwidth(2)
            clip.setframerate(RATE)
            clip.writeframes(frames)
        # A fixed stream serial, so the same clip gives the same bytes.
        subprocess.run(["oggenc", "--quiet", "-q", str(QUALITY), "--serial", "1",
                        "-o", str(OUT / f"{name}.ogg"), str(source)], check=True)


if __name__ == "__main__":
    if shutil.which("oggenc") is None:
        raise SystemExit("make_sounds: needs oggenc, from the Debian package vorbis-tools")
    for clip_name, clip_samples in CLIPS.items():
        write(clip_name, clip_samples)
        print(f"{OUT / clip_name}.ogg: {len(clip_samples) / RATE:.2f} s")
