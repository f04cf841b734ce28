#!/usr/bin/env python3
"""Writes the game's sound clips to Assets/Audio as tiny WAV files (8 kHz, 8-bit, mono).

Every clip is synthesised here from sine tones with short fades, so the sounds are our own and
the output is the same on every run. Run it from the repository root after changing a clip:

    python3 tools/make_sounds.py
"""

import math
import pathlib
import struct
import wave

RATE = 8000
OUT = pathlib.Path(__file__).resolve().parent.parent / "Assets" / "Audio"

# Note frequencies in Hz.
C4, D4, E4, F4, G4, A4, B4 = 261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88
C5, E5, G5 = 523.25, 659.26, 783.99


def tone(freq_from, seconds, freq_to=None, volume=0.6, fade=0.01):
    """A sine sweep from freq_from to freq_to with a fade in and out, as floats -1..1."""
    freq_to = freq_from if freq_to is None else freq_to
    count = int(RATE * seconds)
    fade_count = max(1, int(RATE * fade))
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / max(1, count - 1)
        phase += 2 * math.pi * (freq_from + (freq_to - freq_from) * t) / RATE
        envelope = min(1.0, i / fade_count, (count - 1 - i) / fade_count)
        samples.append(volume * envelope * math.sin(phase))
    return samples


def melody(notes, beat):
    samples = []
    for freq, beats in notes:
        samples += tone(freq, beat * beats, volume=0.45, fade=0.02)
    return samples


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    frames = bytes(max(0, min(255, int(128 + 127 * s))) for s in samples)
    with wave.open(str(OUT / name), "wb") as clip:
        clip.setnchannels(1)
        clip.setsampwidth(1)
        clip.setframerate(RATE)
        clip.writeframes(frames)


CLIPS = {
    "main-theme.wav": melody([(C4, 1), (E4, 1), (G4, 1), (E4, 1), (F4, 1), (A4, 1), (G4, 2)], 0.15),
    "ar-theme.wav": melody([(A4, 1), (E4, 1), (A4, 1), (C5, 1), (B4, 1), (G4, 1), (A4, 2)], 0.15),
    "small-button.wav": tone(G5, 0.04),
    "medium-button.wav": tone(E5, 0.07),
    "bottom-button.wav": tone(C5, 0.09, volume=0.7),
    "skins-swap.wav": tone(C5, 0.18, freq_to=G5),
    "open.wav": tone(G4, 0.12, freq_to=C5),
    "close.wav": tone(C5, 0.12, freq_to=G4),
    "trash-pickup.wav": tone(E5, 0.06) + tone(G5, 0.08),
    "qwack.wav": tone(D4, 0.15, freq_to=A4 / 2, volume=0.8) + tone(F4, 0.1, freq_to=D4, volume=0.7),
}

if __name__ == "__main__":
    for clip_name, clip_samples in CLIPS.items():
        write(clip_name, clip_samples)
        print(f"{OUT / clip_name}: {len(clip_samples)} samples")
