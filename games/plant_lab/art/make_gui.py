#!/usr/bin/env python3
"""Writes the plant lab's interface pictures as SVG into the game's resources (Gui/<Name>.svg, each
with a sprite of the whole picture, pivot in the middle): the back button, a round warm disc with
an arrow pointing back. Round, layered shapes with base, shade and light and a soft shadow, no
outlines. make_gui.py <generated content folder>"""
import json
import os
import sys

from data_files import write_if_changed

GUI = 'Assets/Games/Gruvio/Content/_Resources_/Gui'
SIZE = 240


def disc(base, shade, picture):
    return (f'<ellipse cx="124" cy="134" rx="100" ry="100" fill="#1a1430" fill-opacity="0.25"/>'
            f'<circle cx="120" cy="124" r="100" fill="{shade}"/>'
            f'<circle cx="120" cy="116" r="96" fill="{base}"/>'
            f'<ellipse cx="86" cy="68" rx="30" ry="15" fill="#ffffff" fill-opacity="0.35"/>' + picture)


# A fat rounded arrow pointing left: its head, then its tail, with a lighter top edge.
ARROW = ('<path d="M58,118 L112,66 Q120,59 126,68 L126,94 L166,94 Q182,94 182,110 L182,130 Q182,146 166,146 '
         'L126,146 L126,170 Q120,179 112,172 Z" fill="#c98a2e" fill-opacity="0.45" transform="translate(0,6)"/>'
         '<path d="M58,118 L112,66 Q120,59 126,68 L126,94 L166,94 Q182,94 182,110 L182,130 Q182,146 166,146 '
         'L126,146 L126,170 Q120,179 112,172 Z" fill="#fff4df"/>'
         '<path d="M112,66 Q120,59 126,68 L126,80 L70,124 L62,116 Z" fill="#ffffff" fill-opacity="0.6"/>')

BUTTONS = {
    'BackButton': ('#f6b94f', '#d48a2a', ARROW, 'The back button: a warm round disc with an arrow pointing back.'),
}


def svg(body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">\n  <!-- {comment} -->\n  {body}\n</svg>\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_gui.py <generated content folder>')
    out = os.path.join(sys.argv[1], GUI)
    for name, (base, shade, picture, comment) in BUTTONS.items():
        write_if_changed(os.path.join(out, name + '.svg'), svg(disc(base, shade, picture), comment))
        meta = {'sprite': {'pivot': [0.5, 0.5], 'pixelsPerUnit': 100}}
        write_if_changed(os.path.join(out, name + '.svg.meta'), json.dumps(meta, indent=2) + '\n')
