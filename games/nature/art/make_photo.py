#!/usr/bin/env python3
"""Writes the photo's pictures as SVG: the logo stamped into each photo's bottom-right corner in its
three sizes (Textures/Logo/naturelogo_<n>.svg, asked for by the code as naturelogo_<n>.png: 640 for
a photo up to 767 pixels high, 768 up to 1535, 1536 above), and the interface pieces of the photo
tool: the frame's corner and middle mark and the print's white border (Gui/<Name>.svg).
make_photo.py <generated content folder>"""
import json
import os
import sys

RESOURCES = 'Assets/Games/Feldra/Content/_Resources_'
# The logo's width in pixels for each photo size: about a fifth of the photo's side.
LOGOS = {'640': 128, '768': 154, '1536': 308}

LOGO = ('<rect x="6" y="6" width="228" height="84" rx="42" fill="#1a1430" fill-opacity="0.25"/>'
        '<rect x="2" y="0" width="228" height="84" rx="42" fill="#3e9b63"/>'
        '<rect x="6" y="2" width="220" height="76" rx="38" fill="#7cc45e"/>'
        '<circle cx="54" cy="40" r="22" fill="#2f7d4f"/><circle cx="92" cy="34" r="26" fill="#4fa36a"/>'
        '<circle cx="134" cy="40" r="20" fill="#2f7d4f"/><circle cx="172" cy="34" r="24" fill="#4fa36a"/>'
        '<ellipse cx="60" cy="16" rx="26" ry="8" fill="#ffffff" fill-opacity="0.4"/>')

PIECES = {
    'PhotoFrameCorner': (120, 120, '<path d="M14,106 L14,30 Q14,14 30,14 L106,14" stroke="#fff4df" '
                         'stroke-width="20" stroke-linecap="round" fill="none"/>'),
    'PhotoFrameMiddle': (120, 120, '<circle cx="60" cy="60" r="22" fill="none" stroke="#fff4df" stroke-width="10"/>'
                         '<circle cx="60" cy="60" r="6" fill="#fff4df"/>'),
    'PhotoPrint': (240, 240, '<rect x="10" y="14" width="224" height="224" rx="10" fill="#1a1430" fill-opacity="0.3"/>'
                   '<rect x="4" y="4" width="224" height="224" rx="10" fill="#fffaf0"/>'),
}


def svg(body, comment, width, height):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {comment} -->\n  {body}\n</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_photo.py <generated content folder>')
    out = os.path.join(sys.argv[1], RESOURCES)
    for n, width in LOGOS.items():
        base = os.path.join(out, 'Textures', 'Logo', f'naturelogo_{n}.svg')
        write(base, svg(LOGO, f'The logo stamped into a photo of about {n} pixels.', 240, 96))
        write(base + '.meta', json.dumps({'scopedPath': f'Textures/Logo/naturelogo_{n}.png',
                                          'svg': {'width': width}}) + '\n')
    for name, (w, h, body) in PIECES.items():
        write(os.path.join(out, 'Gui', name + '.svg'), svg(body, f'The photo tool\'s {name}.', w, h))
