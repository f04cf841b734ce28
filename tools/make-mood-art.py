#!/usr/bin/env python3
"""Draws the mascot's so-so and sad faces for every skin, and each mood's blink, from the skin's
own drawing.

Each skin's file (Assets/Art/mascot-SKIN.svg) carries the content face; this writes
mascot-SKIN-soso.svg and mascot-SKIN-sad.svg beside it, the same drawing with the face block
swapped, so that body, outfit and outline match to the pixel and a cross-fade between two moods
only changes the face; and mascot-SKIN-blink.svg, mascot-SKIN-soso-blink.svg and
mascot-SKIN-sad-blink.svg, the three faces with the eyes shut. Eyelids are drawn in the skin's belly colour, read from its file. Run it
from the repository root after changing a skin or a face:

    python3 tools/make-mood-art.py
"""

import pathlib
import re

ART = pathlib.Path(__file__).resolve().parent.parent / "Assets" / "Art"
SKINS = ["summer", "bow", "jeans", "cherry", "fall"]

# The content face, as every skin file has it: eyes, their highlights, cheeks, mouth.
CONTENT = """\
  <ellipse cx="150" cy="270" rx="26" ry="32" fill="#2b2233"/>
  <ellipse cx="250" cy="270" rx="26" ry="32" fill="#2b2233"/>
  <circle cx="158" cy="258" r="9" fill="#ffffff"/>
  <circle cx="258" cy="258" r="9" fill="#ffffff"/>
  <ellipse cx="115" cy="322" rx="24" ry="14" fill="#ff8fa3" fill-opacity="0.7"/>
  <ellipse cx="285" cy="322" rx="24" ry="14" fill="#ff8fa3" fill-opacity="0.7"/>
  <path d="M175 320 Q200 345 225 320" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
"""

# So-so: sleepy lids over the top of the eyes, faint cheeks, a flat mouth.
SOSO = """\
  <ellipse cx="150" cy="274" rx="25" ry="28" fill="#2b2233"/>
  <ellipse cx="250" cy="274" rx="25" ry="28" fill="#2b2233"/>
  <circle cx="157" cy="280" r="7" fill="#ffffff"/>
  <circle cx="257" cy="280" r="7" fill="#ffffff"/>
  <path d="M118 240 L182 240 L182 262 L118 262 Z" fill="BELLY"/>
  <path d="M218 240 L282 240 L282 262 L218 262 Z" fill="BELLY"/>
  <path d="M123 262 L177 262" fill="none" stroke="#2b2233" stroke-width="6" stroke-linecap="round"/>
  <path d="M223 262 L277 262" fill="none" stroke="#2b2233" stroke-width="6" stroke-linecap="round"/>
  <ellipse cx="115" cy="324" rx="22" ry="12" fill="#ff8fa3" fill-opacity="0.3"/>
  <ellipse cx="285" cy="324" rx="22" ry="12" fill="#ff8fa3" fill-opacity="0.3"/>
  <path d="M180 332 L220 332" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
"""

# Sad: brows raised in the middle, eyes looking down with a wet shine, a tear, a frown.
SAD = """\
  <path d="M120 236 L172 218" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
  <path d="M280 236 L228 218" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
  <ellipse cx="150" cy="276" rx="25" ry="29" fill="#2b2233"/>
  <ellipse cx="250" cy="276" rx="25" ry="29" fill="#2b2233"/>
  <circle cx="154" cy="290" r="8" fill="#ffffff"/>
  <circle cx="254" cy="290" r="8" fill="#ffffff"/>
  <circle cx="142" cy="268" r="4" fill="#ffffff"/>
  <circle cx="242" cy="268" r="4" fill="#ffffff"/>
  <path d="M126 300 C118 316 116 328 126 332 C136 328 134 316 126 300 Z" fill="#7cc4f4"/>
  <path d="M176 346 Q200 318 224 346" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
"""

# The blinks: each face with its eyes (and their shine) shut to a line.
CONTENT_BLINK = """\
  <path d="M124 272 Q150 292 176 272" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
  <path d="M224 272 Q250 292 276 272" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
  <ellipse cx="115" cy="322" rx="24" ry="14" fill="#ff8fa3" fill-opacity="0.7"/>
  <ellipse cx="285" cy="322" rx="24" ry="14" fill="#ff8fa3" fill-opacity="0.7"/>
  <path d="M175 320 Q200 345 225 320" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
"""

SOSO_BLINK = """\
  <path d="M125 278 L175 278" fill="none" stroke="#2b2233" stroke-width="7" stroke-linecap="round"/>
  <path d="M225 278 L275 278" fill="none" stroke="#2b2233" stroke-width="7" stroke-linecap="round"/>
  <ellipse cx="115" cy="324" rx="22" ry="12" fill="#ff8fa3" fill-opacity="0.3"/>
  <ellipse cx="285" cy="324" rx="22" ry="12" fill="#ff8fa3" fill-opacity="0.3"/>
  <path d="M180 332 L220 332" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
"""

SAD_BLINK = """\
  <path d="M120 236 L172 218" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
  <path d="M280 236 L228 218" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
  <path d="M126 284 Q150 270 174 284" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
  <path d="M226 284 Q250 270 274 284" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
  <path d="M126 300 C118 316 116 328 126 332 C136 328 134 316 126 300 Z" fill="#7cc4f4"/>
  <path d="M176 346 Q200 318 224 346" fill="none" stroke="#2b2233" stroke-width="8" stroke-linecap="round"/>
"""

# The belly: the second filled shape of every skin, drawn from y 200 to 430.
BELLY = re.compile(r'<path d="M200 200 C[^"]*" fill="(#[0-9a-fA-F]{6})"/>')


def main():
    for skin in SKINS:
        source = ART / f"mascot-{skin}.svg"
        text = source.read_text()
        if text.count(CONTENT) != 1:
            raise SystemExit(f"{source}: the content face block is not there exactly once")
        belly = BELLY.search(text)
        if belly is None:
            raise SystemExit(f"{source}: no belly shape to take the eyelid colour from")
        faces = (("soso", SOSO), ("sad", SAD), ("blink", CONTENT_BLINK),
                 ("soso-blink", SOSO_BLINK), ("sad-blink", SAD_BLINK))
        for mood, face in faces:
            out = ART / f"mascot-{skin}-{mood}.svg"
            out.write_text(text.replace(CONTENT, face.replace("BELLY", belly.group(1))))
            print(out.relative_to(ART.parent.parent))


if __name__ == "__main__":
    main()
