#!/usr/bin/env python3
"""Writes the start menu's pictures into the game's resources: the atlas Textures/GUI/GUI_StartMenu
(the play button, the music button on and off, the grown-ups' button, the floor the characters
stand on and the backdrop's hills and clouds; pictures for words, no text), and the 36 start
characters' paint and sticker layers, Textures/Characters/Char<id>_<part>_paint and _stamps, kept
under the keys "Textures/Characters/Char<id>_<part>_paint.png" / "_stamps.png" the showcase loads
them by (start_character_art.py draws them). The names go to Manifests/StartMenu.json.
make_startmenu.py <generated content folder>"""
import sys

from art2d_files import (BLUE, CREAM, GREEN, PURPLE, SHADOW, TAN, WHITE, MANIFESTS,
                         asset_path, ell, poly, rect, resource, shade, write_art, write_if_changed, write_json)
import start_character_art as chars

B = 240  # a round button's square


def disc(base, picture, size=B):
    c, r = size / 2, size * 0.44
    return (ell(c, c + 0.06 * size, r * 1.02, r, SHADOW, 0.22) + ell(c, c + 0.03 * size, r, r, shade(base, 0.75))
            + ell(c, c - 0.01 * size, r, r * 0.98, base) + ell(c - 0.15 * size, c - 0.24 * size, 0.14 * size, 0.07 * size, WHITE, 0.35)
            + picture)


def play():
    return poly([(96, 70), (96, 166), (176, 118)], CREAM) + poly([(96, 70), (110, 78), (110, 158), (96, 166)], shade(CREAM, 0.92))


def note(muted):
    body = (ell(92, 156, 24, 18, CREAM) + rect(108, 66, 12, 92, CREAM) + poly([(108, 66), (158, 54), (158, 78), (120, 88)], CREAM)
            + ell(150, 142, 20, 15, CREAM) + rect(146, 60, 12, 84, CREAM))
    if muted:
        body += poly([(62, 70), (76, 58), (182, 168), (168, 180)], shade('#f26b5b', 0.85))
    return body


def grown_ups():
    # A tall figure beside a small one, both round: the grown-ups' corner.
    return (ell(98, 82, 20, 20, CREAM) + rect(74, 104, 48, 66, CREAM, 20) + ell(150, 112, 15, 15, CREAM)
            + rect(132, 130, 36, 40, CREAM, 16))


def floor():
    return ell(256, 64, 250, 56, SHADOW, 0.12) + ell(256, 56, 248, 52, shade(TAN, 0.9)) + ell(256, 50, 240, 44, TAN)


def hills():
    return (ell(180, 260, 260, 150, shade(GREEN, 0.85)) + ell(560, 280, 300, 170, GREEN) + ell(860, 270, 240, 150, shade(GREEN, 0.9))
            + ell(380, 300, 220, 120, shade(GREEN, 1.15)))


def cloud():
    return (ell(90, 70, 60, 36, WHITE, 0.9) + ell(140, 56, 46, 40, WHITE, 0.9) + ell(190, 74, 48, 30, WHITE, 0.9)
            + rect(50, 70, 180, 34, WHITE, 17, 0.9))


SPRITES = {  # name: (width, height, body)
    'PlayButton': (B, B, disc(GREEN, play())),
    'MusicOn': (B, B, disc(BLUE, note(False))),
    'MusicOff': (B, B, disc(shade(BLUE, 0.8), note(True))),
    'ForParents': (B, B, disc(PURPLE, grown_ups())),
    'Floor': (512, 128, floor()),
    'Hills': (1024, 420, hills()),
    'Cloud': (260, 120, cloud()),
    'Sky': (64, 64, rect(0, 0, 64, 64, '#bfe6ff')),
    'White': (16, 16, rect(0, 0, 16, 16, WHITE)),
}


def main(out):
    manifest = {'atlas': 'Textures/GUI/GUI_StartMenu', 'sprites': sorted(SPRITES), 'characters': {}}
    names = {}
    for name, (w, h, body) in SPRITES.items():
        write_art(out, 'Textures/GUI/GUI_StartMenu', name, body, w, h, {'vector': {'as': 'atlas', 'frame': 'document', 'scale': 1.0}})
        names[name] = asset_path('Textures/GUI/GUI_StartMenu', name + '.svg')
    write_json(resource(out, 'Textures/GUI', 'GUI_StartMenu.prefab.json'),
               {'$template': 'Dolbo.Atlas', 'name': 'GUI_StartMenu', 'sprites': names})
    for cid in chars.IDS:
        keys = []
        for name, w, _, text in chars.pictures(cid):
            key = f'Textures/Characters/{name}.png'
            path = resource(out, 'Textures/Characters', name + '.svg')
            write_if_changed(path, text)
            write_json(path + '.meta', {'svg': {'width': w}, 'scopedPath': key})
            keys.append(key)
        manifest['characters'][str(cid)] = keys
    write_json(resource(out, MANIFESTS, 'StartMenu.json'), manifest)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_startmenu.py <generated content folder>')
    main(sys.argv[1])
