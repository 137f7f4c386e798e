#!/usr/bin/env python3
"""Writes the editor's interface atlases into the game's resources: Textures/GUI/GUI_Panel (the
round buttons Photo, Pattern, Clear, Stamps, Paint, Faceparts, Back and Home with pictures for
words, the colour wheel's button, arm and shadow, a colour button to tint, the two check marks and
the menu tabs), Textures/GUI/GUI_Panel_NoAlpha (the opaque backdrop, menu paper and bottom panel),
each also at half size as <name>_Small, the empty atlas Textures/GUI/EmptyAtlas (no sprites: it
stands for an atlas that is not loaded), and the sticker bake's material
Materials/StampPaintMaterial.mat. The names go to Manifests/Gui.json.
make_gui.py <generated content folder>"""
import math
import sys

from art2d_files import (BLUE, CREAM, GREEN, INK, ORANGE, PINK, PURPLE, RED, SHADOW, TAN, TEAL, WHITE, YELLOW, MANIFESTS,
                         asset_path, ell, heart, poly, rect, resource, shade, star, write_art, write_json)

B = 200  # a round button's square


def disc(base, picture):
    return (ell(100, 108, 90, 88, SHADOW, 0.22) + ell(100, 104, 88, 88, shade(base, 0.75)) + ell(100, 96, 88, 86, base)
            + ell(70, 52, 28, 14, WHITE, 0.35) + picture)


def house():
    return (poly([(48, 100), (100, 52), (152, 100)], CREAM) + rect(64, 96, 72, 58, CREAM, 6)
            + rect(90, 118, 22, 36, shade(RED, 0.8), 4))


def arrow_back():
    return poly([(52, 96), (104, 52), (104, 78), (150, 78), (150, 114), (104, 114), (104, 140)], CREAM)


def camera():
    return (rect(48, 68, 104, 72, CREAM, 14) + rect(78, 56, 40, 18, CREAM, 6) + ell(100, 104, 26, 26, shade(PURPLE, 0.7))
            + ell(100, 104, 14, 14, '#bfe6ff') + ell(136, 80, 6, 6, YELLOW))


def pattern():
    return ''.join(ell(60 + 40 * (i % 3), 64 + 32 * (i // 3), 12, 12, (CREAM, YELLOW, PINK)[(i + i // 3) % 3]) for i in range(9))


def clear():
    return (rect(64, 72, 72, 80, CREAM, 10) + rect(56, 58, 88, 16, CREAM, 6) + rect(88, 46, 24, 14, CREAM, 5)
            + rect(78, 86, 8, 54, shade(RED, 0.8), 4) + rect(96, 86, 8, 54, shade(RED, 0.8), 4) + rect(114, 86, 8, 54, shade(RED, 0.8), 4))


def stickers():
    return star(88, 96, 42, 20, 5, CREAM) + heart(132, 116, 26, YELLOW)


def paint():
    return (poly([(124, 44), (146, 62), (96, 120), (78, 104)], CREAM) + rect(120, 38, 30, 18, TAN, 6)
            + poly([(78, 104), (96, 120), (84, 142), (56, 150), (64, 124)], BLUE) + ell(70, 140, 10, 8, shade(BLUE, 1.3)))


def faceparts():
    return (ell(100, 98, 54, 52, CREAM) + ell(80, 88, 10, 12, INK) + ell(120, 88, 10, 12, INK) + ell(83, 84, 3.5, 3.5, WHITE)
            + ell(123, 84, 3.5, 3.5, WHITE)
            + poly([(76 + 48 * i / 12, 112 + 14 * math.sin(math.pi * i / 12)) for i in range(13)]
                   + [(124 - 48 * i / 12, 118 + 8 * math.sin(math.pi * i / 12)) for i in range(13)], '#8a3450'))


def wheel_button():
    return ''.join(poly([(100, 96), (100 + 70 * math.cos(a), 96 + 70 * math.sin(a)), (100 + 70 * math.cos(a + 1.05), 96 + 70 * math.sin(a + 1.05))],
                        c) for a, c in zip([i * 1.0472 for i in range(6)], [RED, ORANGE, YELLOW, GREEN, TEAL, PURPLE])) + ell(100, 96, 22, 22, CREAM)


def check(colour):
    return poly([(40, 104), (64, 80), (88, 104), (150, 42), (174, 66), (88, 152)], colour)


SPRITES = {  # name: (width, height, body)
    'Button_Photo': (B, B, disc(PURPLE, camera())),
    'Button_Pattern': (B, B, disc(TEAL, pattern())),
    'Button_Clear': (B, B, disc(RED, clear())),
    'Button_Stamps': (B, B, disc(ORANGE, stickers())),
    'Button_Paint': (B, B, disc(BLUE, paint())),
    'Button_Faceparts': (B, B, disc(PINK, faceparts())),
    'Button_Back': (B, B, disc(YELLOW, arrow_back())),
    'Button_Home': (B, B, disc(CREAM, house().replace(CREAM, RED))),
    'Button_ColorWheel': (B, B, disc(CREAM, wheel_button())),
    'ColorButton': (120, 120, ell(60, 66, 52, 50, SHADOW, 0.2) + ell(60, 62, 52, 52, '#dcdcdc') + ell(60, 58, 50, 50, WHITE)
                    + ell(44, 40, 14, 8, WHITE, 0.8)),
    'ColorArm': (80, 260, rect(8, 14, 64, 240, SHADOW, 32, 0.2) + rect(8, 8, 64, 240, '#dcdcdc', 32) + rect(8, 4, 64, 236, WHITE, 32)),
    'ColorShadow': (120, 120, ell(60, 60, 56, 56, SHADOW, 0.3)),
    'Check_Black': (200, 200, check(INK)),
    'Check_White': (200, 200, check(WHITE)),
    'Tab': (220, 140, rect(6, 14, 208, 126, SHADOW, 40, 0.2) + rect(6, 6, 208, 126, shade(CREAM, 0.9), 40) + rect(6, 2, 208, 120, CREAM, 40)),
    'TabChecked': (220, 140, rect(6, 14, 208, 126, SHADOW, 40, 0.2) + rect(6, 6, 208, 126, shade(YELLOW, 0.85), 40)
                   + rect(6, 2, 208, 120, YELLOW, 40)),
}
OPAQUE = {
    'PanelBackdrop': (256, 256, rect(0, 0, 256, 256, '#9fdccb') + ''.join(ell(32 + 64 * (i % 4), 32 + 64 * (i // 4), 6, 9, '#b5e6d8')
                                                                        for i in range(16))),
    'Paper': (256, 256, rect(0, 0, 256, 256, shade(CREAM, 0.92)) + rect(0, 0, 256, 240, CREAM)),
    'BottomPanel': (256, 128, rect(0, 0, 256, 128, shade(TAN, 1.3)) + rect(0, 0, 256, 16, shade(TAN, 1.15))),
}


def write_atlas(out, folder, atlas, sprites, scale, manifest):
    names = {}
    for name, (w, h, body) in sprites.items():
        write_art(out, f'{folder}/{atlas}', name, body, w, h, {'vector': {'as': 'atlas', 'frame': 'document', 'scale': scale}})
        names[name] = asset_path(f'{folder}/{atlas}', name + '.svg')
    write_json(resource(out, folder, atlas + '.prefab.json'), {'$template': 'Dolbo.Atlas', 'name': atlas, 'sprites': names})
    manifest['atlases'][f'{folder}/{atlas}'] = sorted(names)


def main(out):
    manifest = {'atlases': {}, 'materials': ['Materials/StampPaintMaterial.mat']}
    for atlas, sprites in (('GUI_Panel', SPRITES), ('GUI_Panel_NoAlpha', OPAQUE)):
        write_atlas(out, 'Textures/GUI', atlas, sprites, 1.0, manifest)
        write_atlas(out, 'Textures/GUI', atlas + '_Small', sprites, 0.5, manifest)
    write_json(resource(out, 'Textures/GUI', 'EmptyAtlas.prefab.json'), {'$template': 'Dolbo.Atlas', 'name': 'EmptyAtlas', 'sprites': {}})
    manifest['atlases']['Textures/GUI/EmptyAtlas'] = []
    write_json(resource(out, 'Materials', 'StampPaintMaterial.mat.json'),
               {'shader': 'Pipkin/Content/Dolbo/Custom/StampPaintShader', 'color': '#ffffff'})
    write_json(resource(out, MANIFESTS, 'Gui.json'), manifest)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_gui.py <generated content folder>')
    main(sys.argv[1])
