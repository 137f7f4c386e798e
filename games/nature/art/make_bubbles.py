#!/usr/bin/env python3
"""Writes the pictures of the animals' bubbles as SVG (Textures/Bubbles/<Name>.svg): the surprise
sign and the five foods an animal may dream of (mushroom, acorn, blue berry, red berry, fish), each
on a round cream cloud with a soft shade, in the warm round look of the island.
make_bubbles.py <generated content folder>"""
import os
import sys

FOLDER = 'Assets/Games/Feldra/Content/_Resources_/Textures/Bubbles'
SIZE = 256

CLOUD = ('<circle cx="128" cy="132" r="104" fill="#e8c99a"/>'
         '<circle cx="128" cy="124" r="100" fill="#fff4df"/>'
         '<ellipse cx="92" cy="72" rx="34" ry="18" fill="#ffffff" fill-opacity="0.7"/>')

PICTURES = {
    'Surprise': ('<path d="M112,52 L144,52 L138,150 L118,150 Z" fill="#e8634a"/>'
                 '<circle cx="128" cy="186" r="18" fill="#e8634a"/>'
                 '<path d="M118,60 L128,60 L124,120 L120,120 Z" fill="#f6a58a"/>'),
    'Mushroom': ('<path d="M60,132 Q128,24 196,132 Z" fill="#e8634a"/>'
                 '<circle cx="100" cy="104" r="12" fill="#fff4df"/><circle cx="150" cy="92" r="10" fill="#fff4df"/>'
                 '<path d="M108,132 L148,132 L152,190 Q128,200 104,190 Z" fill="#f3e2c4"/>'),
    'Acorn': ('<path d="M76,110 Q128,60 180,110 L180,120 L76,120 Z" fill="#8a5a35"/>'
              '<path d="M122,70 L134,70 L132,50 L124,50 Z" fill="#6b4226"/>'
              '<path d="M84,120 L172,120 Q172,196 128,206 Q84,196 84,120 Z" fill="#d9a066"/>'
              '<ellipse cx="108" cy="146" rx="10" ry="20" fill="#f0c48e"/>'),
    'BlueBerry': ('<circle cx="104" cy="142" r="40" fill="#4a5fb8"/><circle cx="154" cy="128" r="38" fill="#5f78d6"/>'
                  '<circle cx="128" cy="172" r="36" fill="#3f51a0"/>'
                  '<ellipse cx="144" cy="110" rx="12" ry="7" fill="#ffffff" fill-opacity="0.5"/>'
                  '<path d="M130,70 Q150,60 164,74 Q146,84 130,70 Z" fill="#3e9b63"/>'),
    'RedBerry': ('<circle cx="104" cy="142" r="40" fill="#d8433a"/><circle cx="154" cy="128" r="38" fill="#e8634a"/>'
                 '<circle cx="128" cy="172" r="36" fill="#c2352e"/>'
                 '<ellipse cx="144" cy="110" rx="12" ry="7" fill="#ffffff" fill-opacity="0.5"/>'
                 '<path d="M130,70 Q150,60 164,74 Q146,84 130,70 Z" fill="#3e9b63"/>'),
    'Fish': ('<ellipse cx="118" cy="128" rx="64" ry="38" fill="#5fb2e6"/>'
             '<path d="M176,128 L214,92 L214,164 Z" fill="#3a7fb8"/>'
             '<circle cx="86" cy="118" r="9" fill="#2b3550"/>'
             '<path d="M112,104 Q128,128 112,152" stroke="#3a7fb8" stroke-width="6" fill="none"/>'),
}


def svg(picture, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">\n'
            f'  <!-- {comment} -->\n  {CLOUD}{picture}\n</svg>\n')


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_bubbles.py <generated content folder>')
    folder = os.path.join(sys.argv[1], FOLDER)
    os.makedirs(folder, exist_ok=True)
    for name, picture in PICTURES.items():
        with open(os.path.join(folder, name + '.svg'), 'w', encoding='utf-8', newline='\n') as f:
            f.write(svg(picture, f'The {name} bubble over an animal.'))
