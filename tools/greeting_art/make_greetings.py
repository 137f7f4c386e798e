#!/usr/bin/env python3
"""Writes the family-apps page's greeting pictures for the languages whose letters our art set
cannot draw by hand (Japanese, both Chinese scripts, Arabic).

The text is the greeting the string tables hold for each language, shaped by HarfBuzz (hb-shape,
which also joins the Arabic letters and orders them right to left) in the face the app itself
shows that script in, and turned into filled outline paths with fontTools. The badge around it
matches the hand-drawn greetings of the other languages.

usage: make_greetings.py STRINGS_DIR OUT_DIR
"""
import json
import os
import subprocess
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

GREETING_KEY = "pipkin.title.greeting"
HEADING_FOLDER = "Assets/Pipkin/Promotion/_Resources_/PipkinPromo/Heading"
CJK_FACE = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"
ARABIC_FACE = "/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf"

# language -> (face, the hb-shape options that pick its script and direction, the outline's
# stroke width that thickens a face that has no bold)
LANGUAGES = {
    "ja": (CJK_FACE, ["--language=ja"], 3.5),
    "zh-Hans": (CJK_FACE, ["--language=zh-Hans"], 3.5),
    "zh-Hant": (CJK_FACE, ["--language=zh-Hant"], 3.5),
    "ar": (ARABIC_FACE, ["--language=ar", "--direction=rtl", "--script=Arab"], 0),
}

# The badge's text box in the 720x200 picture, and the largest letter height.
BOX_LEFT, BOX_RIGHT, BOX_TOP, BOX_BOTTOM = 84, 636, 40, 150
MAX_EM = 92
SHADOW_DROP = 6


def greeting(strings_dir, language):
    path = os.path.join(strings_dir, f"Strings-{language}.json")
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    for entry in table.get("localizedStrings", []):
        if entry.get("key") == GREETING_KEY and entry.get("values"):
            text = entry["values"][0]
            if isinstance(text, str) and text.strip():
                return text.strip()
    raise SystemExit(f"make_greetings: {path} has no {GREETING_KEY}")


def shape(face, options, text):
    out = subprocess.run(["hb-shape", "--output-format=json", "--no-glyph-names", *options, face, text],
                         check=True, capture_output=True, text=True).stdout
    glyphs = json.loads(out)
    if not glyphs:
        raise SystemExit(f"make_greetings: {face} shaped no glyphs")
    return glyphs


def outline_paths(face, glyphs):
    """The shaped line as one SVG path in picture units, fitted and centred in the badge."""
    font = TTFont(face)
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    units = font["head"].unitsPerEm
    advance = sum(g["ax"] for g in glyphs)
    scale = min(MAX_EM / units, (BOX_RIGHT - BOX_LEFT) / advance)
    # Centre the ink, not the advance box: measure the line's bounds in font units first.
    ascent, descent = font["hhea"].ascent, font["hhea"].descent
    baseline = (BOX_TOP + BOX_BOTTOM) / 2 + (ascent + descent) / 2 * scale * 0.8
    left = (BOX_LEFT + BOX_RIGHT) / 2 - advance * scale / 2
    pen = SVGPathPen(glyph_set, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
    pen_x = 0
    for g in glyphs:
        if g["g"] >= len(order):
            raise SystemExit(f"make_greetings: {face} has no glyph {g['g']}")
        name = order[g["g"]]
        if name == ".notdef" or g["g"] == 0:
            raise SystemExit(f"make_greetings: {face} cannot draw every letter of the greeting")
        x = left + (pen_x + g["dx"]) * scale
        y = baseline - g["dy"] * scale
        glyph_set[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, y)))
        pen_x += g["ax"]
    return pen.getCommands()


def picture(path_data, stroke):
    def letters(colour, extra):
        thicken = (f' stroke="{colour}" stroke-width="{stroke}" stroke-linejoin="round"' if stroke else "")
        return f'<path{extra} fill="{colour}" fill-rule="nonzero"{thicken} d="{path_data}"/>'

    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="720" height="200" viewBox="0 0 720 200">
  <ellipse cx="360" cy="186" rx="300" ry="10" fill="#3B2F4A" fill-opacity="0.14"/>
  <rect x="40" y="22" width="640" height="160" rx="80" fill="#E0793B"/>
  <rect x="40" y="12" width="640" height="160" rx="80" fill="#F59E42"/>
  <ellipse cx="170" cy="44" rx="90" ry="16" fill="#FFFFFF" fill-opacity="0.35"/>
  {letters("#C45F2A", f' transform="translate(0 {SHADOW_DROP})"')}
  {letters("#FFF4DF", "")}
</svg>
"""


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    strings_dir, out_dir = sys.argv[1], sys.argv[2]
    folder = os.path.join(out_dir, HEADING_FOLDER)
    os.makedirs(folder, exist_ok=True)
    meta = json.dumps({"vector": {"as": "mesh", "pixelsPerUnit": 100, "pivot": "Center"}}) + "\n"
    for language, (face, options, stroke) in LANGUAGES.items():
        text = greeting(strings_dir, language)
        svg = picture(outline_paths(face, shape(face, options, text)), stroke)
        base = os.path.join(folder, f"Heading-{language}.svg")
        write_if_changed(base, svg)
        write_if_changed(base + ".meta", meta)


if __name__ == "__main__":
    main()
