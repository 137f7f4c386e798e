#!/usr/bin/env python3
"""Writes the pictures and greeting sounds of the games that still stand as placeholders, into a
generated content folder the content build reads beside content/:

  Assets/Games/<Game>/_Resources_/Placeholders/<Game>.svg       the picture (a mesh, "Placeholders/<Game>")
  Assets/Games/<Game>/_Resources_/Placeholders/<Game>Hello.wav  its sound ("Placeholders/<Game>Hello")

Each picture is a calm backdrop in a pale tint of the game's colour with soft hills, a bright
round stage in the game's colour (base, shade and light) carrying the game's sign large in the
middle, two small signs beside it, a soft shadow under all that stands and a few floating
bubbles; no words. Each sound is a short rising chime of bell notes in the game's own key, at the
mixer's rate and the loudness of the games' sounds. Deterministic: the same bytes on every build.

A game that gets its own scenes leaves GAMES below; its placeholder goes with it.

usage: make_placeholders.py OUT_DIR"""
import math
import os
import struct
import sys
import wave

WIDTH, HEIGHT = 1600, 900
CREAM = "#fff4dc"
INK = "#3b2a45"
RATE = 48000
TARGET_RMS_DBFS = -20.0
PEAK = 0.7


def mix(a, b, t):
    """The colour t of the way from a to b (both #rrggbb)."""
    pa = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(pa, pb))


def shadow(cx, cy, rx):
    """The soft shadow under what stands: two flat ellipses, the inner a little darker."""
    return (f'<g fill="{INK}"><ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{rx * 0.14:.1f}" opacity="0.08"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.8:.1f}" ry="{rx * 0.1:.1f}" opacity="0.09"/></g>')


# [SECTION] The games' signs, each drawn in a 200 x 200 box around (100, 100) ----------------------

def gear(base, shade, light):
    def teeth(fill, y):
        return "".join(f'<rect x="88" y="{y}" width="24" height="28" rx="6" fill="{fill}" transform="rotate({a} 100 100)"/>'
                       for a in range(0, 360, 45))
    rim = mix(CREAM, shade, 0.35)
    return (teeth(rim, 42) + teeth(CREAM, 38) +
            f'<circle cx="100" cy="104" r="44" fill="{rim}"/><circle cx="100" cy="100" r="44" fill="{CREAM}"/>'
            f'<circle cx="100" cy="100" r="18" fill="{shade}"/><ellipse cx="84" cy="78" rx="12" ry="6" fill="#ffffff" opacity="0.7"/>'
            '<circle cx="146" cy="52" r="18" fill="#ffd75a"/><circle cx="141" cy="47" r="6" fill="#fff2b0"/>'
            f'<rect x="139" y="68" width="14" height="10" rx="3" fill="{INK}" opacity="0.6"/>')


def tree(base, shade, light):
    return ('<rect x="90" y="96" width="20" height="62" rx="7" fill="#8a5532"/>'
            '<rect x="90" y="96" width="9" height="62" rx="4" fill="#a0673c"/>'
            '<circle cx="100" cy="78" r="50" fill="#3f8f46"/><circle cx="92" cy="70" r="40" fill="#5fb565"/>'
            '<ellipse cx="80" cy="54" rx="15" ry="9" fill="#9bd98f"/>'
            '<circle cx="156" cy="40" r="18" fill="#ffd75a"/><circle cx="151" cy="35" r="6" fill="#fff2b0"/>')


def face(base, shade, light):
    return (f'<circle cx="100" cy="106" r="60" fill="{mix(CREAM, shade, 0.3)}"/><circle cx="100" cy="102" r="60" fill="{CREAM}"/>'
            '<path d="M52,72 Q82,14 150,66 Q112,52 52,72 Z" fill="#8a5a3c"/>'
            '<path d="M60,66 Q88,30 132,58 Q104,50 60,66 Z" fill="#a8744f"/>'
            '<circle cx="78" cy="98" r="13" fill="#ffffff"/><circle cx="122" cy="98" r="13" fill="#ffffff"/>'
            f'<circle cx="81" cy="100" r="7.5" fill="{INK}"/><circle cx="125" cy="100" r="7.5" fill="{INK}"/>'
            '<circle cx="83" cy="97" r="2.5" fill="#ffffff"/><circle cx="127" cy="97" r="2.5" fill="#ffffff"/>'
            f'<path d="M80,126 Q100,146 120,126" stroke="{shade}" stroke-width="7" fill="none" stroke-linecap="round"/>'
            f'<circle cx="58" cy="120" r="9" fill="{light}"/><circle cx="142" cy="120" r="9" fill="{light}"/>')


def sprout(base, shade, light):
    return ('<path d="M52,104 L148,104 L136,160 Q134,166 126,166 L74,166 Q66,166 64,160 Z" fill="#d9824f"/>'
            '<path d="M52,104 L100,104 L100,166 L74,166 Q66,166 64,160 Z" fill="#e6955f"/>'
            '<rect x="46" y="94" width="108" height="18" rx="7" fill="#b8643a"/>'
            '<rect x="96" y="46" width="8" height="52" rx="3" fill="#4e9f55"/>'
            '<ellipse cx="74" cy="54" rx="26" ry="14" fill="#5fb565" transform="rotate(-25 74 54)"/>'
            '<ellipse cx="126" cy="40" rx="26" ry="14" fill="#7dcc6c" transform="rotate(25 126 40)"/>'
            '<ellipse cx="120" cy="34" rx="10" ry="4" fill="#b6e7a6" transform="rotate(25 120 34)"/>')


def flask(base, shade, light):
    return (f'<path d="M84,28 L116,28 L116,78 L156,146 Q160,160 144,160 L56,160 Q40,160 44,146 L84,78 Z" fill="{CREAM}"/>'
            '<path d="M60,114 L140,114 L152,142 Q155,152 144,152 L56,152 Q45,152 48,142 Z" fill="#7ee0a0"/>'
            '<path d="M60,114 L100,114 L100,152 L56,152 Q45,152 48,142 Z" fill="#9beab6"/>'
            '<rect x="78" y="20" width="44" height="14" rx="6" fill="#e7d8bd"/>'
            '<circle cx="82" cy="132" r="7" fill="#ffffff" opacity="0.85"/><circle cx="112" cy="126" r="5" fill="#ffffff" opacity="0.85"/>'
            f'<circle cx="130" cy="14" r="9" fill="{light}"/><circle cx="112" cy="0" r="6" fill="{light}"/>'
            '<ellipse cx="96" cy="60" rx="5" ry="14" fill="#ffffff" opacity="0.7"/>')


def paw(base, shade, light):
    pads = [(64, 78), (88, 50), (118, 50), (142, 78)]
    out = f'<ellipse cx="103" cy="126" rx="40" ry="33" fill="{mix(CREAM, shade, 0.3)}"/>'
    out += f'<ellipse cx="103" cy="122" rx="40" ry="33" fill="{CREAM}"/>'
    for x, y in pads:
        out += f'<ellipse cx="{x}" cy="{y + 3}" rx="15" ry="19" fill="{mix(CREAM, shade, 0.3)}"/>'
        out += f'<ellipse cx="{x}" cy="{y}" rx="15" ry="19" fill="{CREAM}"/>'
    return out + ('<rect x="150" y="8" width="14" height="42" rx="4" fill="#ff6b6b"/>'
                  '<rect x="136" y="22" width="42" height="14" rx="4" fill="#ff6b6b"/>')


def pot(base, shade, light):
    steam = "".join(f'<path d="M{x},62 q-12,-14 0,-28 q12,-14 0,-28" stroke="{CREAM}" stroke-width="8" fill="none" '
                    'stroke-linecap="round" opacity="0.9"/>' for x in (74, 100, 126))
    return (steam + '<path d="M40,92 L160,92 L150,154 Q147,164 134,164 L66,164 Q53,164 50,154 Z" fill="#8d8fa6"/>'
            '<path d="M40,92 L100,92 L100,164 L66,164 Q53,164 50,154 Z" fill="#a2a4b9"/>'
            '<rect x="30" y="80" width="140" height="18" rx="8" fill="#6d6f86"/>'
            '<rect x="14" y="104" width="28" height="12" rx="5" fill="#6d6f86"/><rect x="158" y="104" width="28" height="12" rx="5" fill="#6d6f86"/>'
            '<ellipse cx="74" cy="116" rx="8" ry="18" fill="#ffffff" opacity="0.35"/>')


def sushi(base, shade, light):
    return ('<circle cx="96" cy="110" r="58" fill="#232b27"/><circle cx="96" cy="104" r="58" fill="#2f3a35"/>'
            '<circle cx="96" cy="104" r="46" fill="#ffffff"/><circle cx="96" cy="104" r="24" fill="#f58a6c"/>'
            '<circle cx="90" cy="98" r="8" fill="#ffb49c"/><ellipse cx="78" cy="76" rx="14" ry="6" fill="#ffffff" opacity="0.7"/>'
            '<rect x="140" y="10" width="10" height="86" rx="5" fill="#c99a5b" transform="rotate(22 145 53)"/>'
            '<rect x="160" y="10" width="10" height="86" rx="5" fill="#b88a4b" transform="rotate(32 165 53)"/>')


# Each game: its colour (the menu's), its rim colour, its sign, and its chime's key (a semitone
# above A4) and notes (semitones above the key).
GAMES = [
    ("Tinkra", "#f2a341", "#d9822a", gear, 3, (0, 4, 7, 12)),
    ("Feldra", "#6cc070", "#4e9f55", tree, 5, (0, 4, 7, 9)),
    ("Dolbo", "#f08aa8", "#d5688a", face, 7, (0, 7, 4, 12)),
    ("Gruvio", "#9ccf4f", "#7dae37", sprout, 0, (0, 2, 4, 7)),
    ("Zintra", "#4fb6d9", "#3596bb", flask, 10, (0, 7, 12, 16)),
    ("Pawlo", "#5fa8e8", "#3f88cc", paw, 8, (0, 4, 7, 4)),
    ("Brasko", "#e86a4f", "#c84f37", pot, 2, (0, 4, 2, 7)),
    ("Maroki", "#f2c94c", "#d8aa2c", sushi, 12, (0, 5, 9, 12)),
]


def sign(draw, base, shade, light, cx, cy, scale):
    return f'<g transform="translate({cx - 100 * scale} {cy - 100 * scale}) scale({scale})">{draw(base, shade, light)}</g>'


def picture(name, base, shade, draw):
    light = mix(base, "#ffffff", 0.45)
    sky = mix(base, CREAM, 0.82)
    far = mix(base, CREAM, 0.62)
    near = mix(base, CREAM, 0.42)
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">',
        f'  <!-- {name} until its own scenes come: a calm backdrop in a pale tint of the game\'s colour,',
        '       soft hills, the game\'s sign large on a bright round stage with two small signs beside it,',
        '       a soft shadow under all that stands and a few floating bubbles. -->',
        # Everything is cut to the frame, so the picture's bounds are the frame's.
        f'  <defs><clipPath id="frame"><rect x="0" y="0" width="{WIDTH}" height="{HEIGHT}"/></clipPath></defs>',
        '  <g clip-path="url(#frame)">',
        f'  <rect x="0" y="0" width="{WIDTH}" height="{HEIGHT}" fill="{sky}"/>',
        f'  <ellipse cx="380" cy="900" rx="720" ry="300" fill="{far}"/>',
        f'  <ellipse cx="1280" cy="920" rx="700" ry="270" fill="{far}" opacity="0.8"/>',
        f'  <ellipse cx="800" cy="1010" rx="1100" ry="300" fill="{near}"/>',
        f'  <ellipse cx="800" cy="730" rx="780" ry="26" fill="#ffffff" opacity="0.25"/>',
    ]
    for cx, cy, r in ((430, 210, 40), (1420, 120, 30), (1320, 300, 18), (300, 340, 22), (1480, 430, 14)):
        parts.append(f'  <circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff" opacity="0.45"/>'
                     f'<circle cx="{cx - r * 0.3:.1f}" cy="{cy - r * 0.3:.1f}" r="{r * 0.3:.1f}" fill="#ffffff" opacity="0.6"/>')
    # The stage: a round button-like disc, its rim below as shade and a light on its upper left.
    parts += [
        '  ' + shadow(800, 780, 330),
        f'  <circle cx="800" cy="452" r="300" fill="{shade}"/>',
        f'  <circle cx="800" cy="430" r="300" fill="{base}"/>',
        f'  <ellipse cx="680" cy="250" rx="110" ry="52" fill="{light}" transform="rotate(-30 680 250)"/>',
        '  ' + sign(draw, base, shade, light, 800, 440, 2.3),
    ]
    for cx in (280, 1320):
        parts += ['  ' + shadow(cx, 770, 130), '  ' + sign(draw, base, shade, light, cx, 680, 1.05)]
    parts += ['  </g>', '</svg>']
    return "\n".join(parts) + "\n"


# [SECTION] The chimes ---------------------------------------------------------------------------------

def chime(key, notes):
    """Bell notes a tenth of a second apart, each a few decaying partials, the last held longest."""
    step, tail = 0.13, 1.1
    n = int(RATE * (step * (len(notes) - 1) + tail))
    out = [0.0] * n
    for k, semis in enumerate(notes):
        hz = 440.0 * 2 ** ((key + semis) / 12.0)
        i0 = int(k * step * RATE)
        length = n - i0
        for mult, amp, decay in ((1.0, 1.0, 4.0 if k < len(notes) - 1 else 2.6), (2.0, 0.3, 7.0), (3.01, 0.1, 11.0)):
            w = 2 * math.pi * hz * mult / RATE
            for i in range(length):
                attack = min(1.0, i / (0.004 * RATE))
                out[i0 + i] += 0.5 * amp * attack * math.sin(w * i) * math.exp(-decay * i / RATE)
    fade = int(0.02 * RATE)
    for i in range(fade):
        out[n - 1 - i] *= i / fade
    return normalize(out)


def normalize(samples):
    rms = math.sqrt(sum(s * s for s in samples) / len(samples)) or 1.0
    gain = (10 ** (TARGET_RMS_DBFS / 20.0)) / rms
    peak = max(abs(s) for s in samples) * gain
    if peak > PEAK:
        gain *= PEAK / peak
    return [s * gain for s in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


def write_text(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_placeholders.py OUT_DIR")
    for name, base, shade, draw, key, notes in GAMES:
        folder = os.path.join(sys.argv[1], "Assets", "Games", name, "_Resources_", "Placeholders")
        os.makedirs(folder, exist_ok=True)
        write_text(os.path.join(folder, f"{name}.svg"), picture(name, base, shade, draw))
        write_text(os.path.join(folder, f"{name}.svg.meta"),
                   '{"vector": {"as": "mesh", "pixelsPerUnit": 100, "pivot": "Center"}}\n')
        write_wav(os.path.join(folder, f"{name}Hello.wav"), chime(key, notes))
