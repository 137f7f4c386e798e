#!/usr/bin/env python3
"""Writes the chart's pictures as SVG into the game's resources (Chart/<Name>.svg, each with a
sprite of the whole picture, pivot in the middle, 100 pixels a unit): the chart's paper, a picture
per plant kind (drawn light, so the chart's tint gives each its colours, and dark as a silhouette),
the cross-breed's picture, the line's arrow head, the information box's panel and its four care
icons, and the lab's hanging chart (its rolled paper, connector and handle). Round, layered shapes
with base, shade and light and a soft shadow, no outlines. make_chart.py <generated content folder>"""
import json
import os
import sys

from data_files import write_if_changed

CHART = 'Assets/Games/Gruvio/Content/_Resources_/Chart'

SHADOW = '#1a1430'


def svg(w, h, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {comment} -->\n  {body}\n</svg>\n')


def blob(cx, cy, rx, ry, base, shade='#d9d2c4', light=True):
    body = (f'<ellipse cx="{cx + 4}" cy="{cy + 8}" rx="{rx}" ry="{ry}" fill="{SHADOW}" fill-opacity="0.18"/>'
            f'<ellipse cx="{cx}" cy="{cy + 4}" rx="{rx}" ry="{ry}" fill="{shade}"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{base}"/>')
    if light:
        body += f'<ellipse cx="{cx - rx * 0.35}" cy="{cy - ry * 0.45}" rx="{rx * 0.3}" ry="{ry * 0.18}" fill="#ffffff" fill-opacity="0.55"/>'
    return body


def face(cx, cy):
    return (f'<circle cx="{cx - 16}" cy="{cy}" r="9" fill="#3b2a3a"/><circle cx="{cx + 16}" cy="{cy}" r="9" fill="#3b2a3a"/>'
            f'<circle cx="{cx - 13}" cy="{cy - 3}" r="3" fill="#ffffff"/><circle cx="{cx + 19}" cy="{cy - 3}" r="3" fill="#ffffff"/>'
            f'<path d="M{cx - 12},{cy + 16} Q{cx},{cy + 28} {cx + 12},{cy + 16}" stroke="#3b2a3a" stroke-width="5" '
            'fill="none" stroke-linecap="round"/>')


W = '#ffffff'

PLANTS = {
    # A lily: round petals round a warm middle on a bent stem, two leaves.
    'FlowerLily': (240, 300, '<path d="M120,290 Q112,220 120,160" stroke="#e8e2d6" stroke-width="16" fill="none" '
                   'stroke-linecap="round"/>' + blob(84, 240, 34, 16, W) + blob(156, 228, 34, 16, W) +
                   ''.join(blob(120 + dx, 110 + dy, 36, 36, W) for dx, dy in ((-44, 0), (44, 0), (0, -44), (-28, 36), (28, 36))) +
                   blob(120, 110, 40, 40, '#f4efe6') + face(120, 108), 'The lily: round petals on a bent stem.'),
    # An alga: a soft wobbling blob with two little buds.
    'AlgaeWaterMelonSnow': (260, 240, blob(130, 140, 100, 80, W) + blob(70, 60, 24, 24, W) + blob(196, 70, 18, 18, W) +
                            face(130, 136), 'The alga: a soft blob with buds.'),
    # The special snow lily: the lily's round petals on a soft alga blob, a bud either side.
    'SpecialLilyRafflesia': (260, 300, blob(130, 230, 92, 58, W) + blob(44, 180, 20, 20, W) + blob(216, 176, 16, 16, W) +
                             '<path d="M130,200 Q124,170 130,140" stroke="#e8e2d6" stroke-width="14" fill="none" '
                             'stroke-linecap="round"/>' +
                             ''.join(blob(130 + dx, 92 + dy, 30, 30, W) for dx, dy in ((-38, 0), (38, 0), (0, -38), (-24, 30), (24, 30))) +
                             blob(130, 92, 34, 34, '#f4efe6') + face(130, 226),
                             'The snow lily: lily petals on a soft alga blob.'),
    # A moss: a low round mound of tufts.
    'MossHypnum': (280, 200, ''.join(blob(60 + 40 * i, 120 - (20 if i % 2 else 0), 44, 40, W) for i in range(5)) +
                   blob(140, 130, 110, 54, W) + face(140, 124), 'The moss: a low mound of tufts.'),
    # The cross-breed: a round seed-like body with a question curl on top.
    'CrossBreed': (240, 280, blob(120, 170, 86, 90, W) + '<path d="M96,58 Q96,24 124,24 Q152,24 150,50 Q148,70 124,78 '
                   'L124,96" stroke="#f2ece0" stroke-width="14" fill="none" stroke-linecap="round"/>' + face(120, 170),
                   'The cross-breed: a round body with a curl on top.'),
}

PARTS = {
    'ChartPaper': (1200, 1500, f'<rect x="18" y="22" width="1170" height="1470" rx="70" fill="{SHADOW}" fill-opacity="0.2"/>'
                   '<rect x="10" y="10" width="1170" height="1470" rx="70" fill="#f1dcb4"/>'
                   '<rect x="40" y="40" width="1110" height="1410" rx="54" fill="#fbedd2"/>' +
                   ''.join(f'<circle cx="{90 + 110 * (i % 10)}" cy="{100 + 120 * (i // 10)}" r="6" fill="#e7cfa3"/>'
                           for i in range(120)), 'The chart\'s paper: warm, rounded, dotted.'),
    'LineArrow': (80, 80, '<path d="M10,10 L70,10 Q76,10 76,16 L76,70 Q60,40 10,10 Z" fill="#c76d3a"/>', 'A line\'s arrow head.'),
    'LineDot': (40, 40, '<circle cx="20" cy="20" r="18" fill="#c76d3a"/>', 'A dot of a line.'),
    'InfoBox': (720, 300, f'<rect x="14" y="22" width="700" height="270" rx="60" fill="{SHADOW}" fill-opacity="0.22"/>'
                '<rect x="8" y="8" width="700" height="270" rx="60" fill="#e79b55"/>'
                '<rect x="8" y="8" width="700" height="256" rx="60" fill="#fbd08a"/>'
                '<ellipse cx="160" cy="44" rx="110" ry="16" fill="#ffffff" fill-opacity="0.4"/>', 'The information box.'),
    'IconNutrition': (120, 120, blob(60, 64, 42, 46, '#b5835a', '#8b5f3c') +
                      '<path d="M36,34 L84,34 L74,18 L46,18 Z" fill="#8b5f3c"/>', 'Food: a round sack.'),
    'IconWater': (120, 120, '<path d="M60,10 Q104,66 100,82 Q96,110 60,110 Q24,110 20,82 Q16,66 60,10 Z" fill="#4aa6d8"/>'
                  '<ellipse cx="44" cy="74" rx="9" ry="14" fill="#ffffff" fill-opacity="0.55"/>', 'Water: a drop.'),
    'IconLight': (120, 120, ''.join(f'<rect x="56" y="4" width="8" height="22" rx="4" fill="#f2b632" '
                                    f'transform="rotate({a} 60 60)"/>' for a in range(0, 360, 45)) +
                  blob(60, 60, 30, 30, '#ffd54a', '#f2b632'), 'Light: a round sun.'),
    'IconCrossBreed': (120, 120, blob(42, 60, 26, 26, '#e88aa6', '#c96b88') + blob(80, 60, 26, 26, '#9bd06a', '#78ad4c') +
                       '<circle cx="61" cy="60" r="10" fill="#fff4df"/>', 'Cross-breeding: two seeds together.'),
    'OpenerChart': (300, 420, f'<rect x="16" y="20" width="276" height="392" rx="30" fill="{SHADOW}" fill-opacity="0.22"/>'
                    '<rect x="10" y="10" width="276" height="392" rx="30" fill="#fbedd2"/>'
                    '<rect x="0" y="0" width="296" height="46" rx="23" fill="#c98a55"/>'
                    '<rect x="0" y="366" width="296" height="46" rx="23" fill="#c98a55"/>' +
                    blob(100, 150, 40, 40, '#f6b94f') + blob(200, 250, 40, 40, '#9bd06a') +
                    '<path d="M120,170 Q160,210 180,230" stroke="#c76d3a" stroke-width="10" fill="none" '
                    'stroke-linecap="round"/>', 'The lab\'s hanging chart.'),
    'OpenerConnector': (40, 120, '<rect x="12" y="0" width="16" height="120" rx="8" fill="#8b5f3c"/>', 'The handle\'s cord.'),
    'OpenerHandle': (160, 120, blob(80, 60, 66, 46, '#f6b94f', '#d48a2a') +
                     '<ellipse cx="80" cy="60" rx="30" ry="16" fill="#d48a2a"/>', 'The handle: a warm round knob.'),
}


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_chart.py <generated content folder>')
    out = os.path.join(sys.argv[1], CHART)
    for name, (w, h, body, comment) in {**PLANTS, **PARTS}.items():
        write_if_changed(os.path.join(out, name + '.svg'), svg(w, h, body, comment))
        meta = {'sprite': {'pivot': [0.5, 0.5], 'pixelsPerUnit': 100}}
        write_if_changed(os.path.join(out, name + '.svg.meta'), json.dumps(meta, indent=2) + '\n')
