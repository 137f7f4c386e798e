#!/usr/bin/env python3
"""Writes the kitchen's flat pictures and its fade quad:

- Textures/Swish.svg: the knife's swish trail, a soft white streak fading out along its length
  and to both edges (u along the trail, v across it), for the trail renderer;
- Textures/Pepper.svg: a pepper flake for the loading scene's falling pepper particles;
- Textures/SliceDrop.svg: a round juice drop for the slice particles (white: the effect tints it);
- Textures/Sparkle.svg: a soft four-pointed sparkle;
- Gui/FadeQuad.mesh: the fade quad, a unit square (-1..1 in x and y at z = 0) facing the camera
  with UVs 0..1, which the fades draw in front of everything.
make_gui.py <generated content folder>"""
import sys

from brasko_art import manifest_part, mesh_bytes, resource, write_if_changed


def svg(size, body, comment):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
            f'viewBox="0 0 {size[0]} {size[1]}">\n  <!-- {comment} -->\n  {body}\n</svg>\n')


PICTURES = {
    'Textures/Swish.svg': svg((256, 64), (
        '<defs><linearGradient id="along" x1="0" x2="1" y1="0" y2="0">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.95"/>'
        '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>'
        '<linearGradient id="across" x1="0" x2="0" y1="0" y2="1">'
        '<stop offset="0" stop-color="#000" stop-opacity="0"/><stop offset="0.5" stop-color="#fff"/>'
        '<stop offset="1" stop-color="#000" stop-opacity="0"/></linearGradient>'
        '<mask id="m"><rect width="256" height="64" fill="url(#across)"/></mask></defs>'
        '<rect width="256" height="64" fill="url(#along)" mask="url(#m)"/>'),
        "The knife's swish: a soft white streak, brightest at the knife's end."),
    'Textures/Pepper.svg': svg((64, 64), (
        '<path d="M14,34 Q12,16 30,12 Q50,10 52,28 Q54,48 34,52 Q16,54 14,34 Z" fill="#4a3024"/>'
        '<path d="M22,28 Q26,18 36,18" stroke="#8a5e44" stroke-width="5" fill="none" stroke-linecap="round"/>'),
        'A pepper flake: a dark, round-cornered speck with a light edge.'),
    'Textures/SliceDrop.svg': svg((64, 64), (
        '<defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.6">'
        '<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#e8e8e8"/></radialGradient></defs>'
        '<circle cx="32" cy="34" r="26" fill="url(#g)"/>'
        '<ellipse cx="24" cy="24" rx="8" ry="5" fill="#ffffff"/>'),
        'A round juice drop, white so that the slice colour tints it.'),
    'Textures/Sparkle.svg': svg((64, 64), (
        '<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/>'
        '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
        '<circle cx="32" cy="32" r="20" fill="url(#g)"/>'
        '<path d="M32,2 Q35,29 62,32 Q35,35 32,62 Q29,35 2,32 Q29,29 32,2 Z" fill="#ffffff" fill-opacity="0.9"/>'),
        'A soft four-pointed sparkle.'),
}


def fade_quad():
    positions = [(-1.0, -1.0, 0.0), (-1.0, 1.0, 0.0), (1.0, 1.0, 0.0), (1.0, -1.0, 0.0)]
    uvs = [(0.0, 0.0), (0.0, 1.0), (1.0, 1.0), (1.0, 0.0)]
    # Clockwise as the camera (at negative z) sees them: the engine's front faces.
    triangles = [(0, 1, 2), (0, 2, 3)]
    return mesh_bytes('FadeQuad', positions, [(0.0, 0.0, -1.0)] * 4, uvs, triangles)


def main(out):
    for key, text in PICTURES.items():
        write_if_changed(resource(out, key), text)
    write_if_changed(resource(out, 'Gui', 'FadeQuad.mesh'), fade_quad())
    manifest_part(out, 'gui', {'textures': list(PICTURES), 'meshes': ['Gui/FadeQuad.mesh']})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_gui.py <generated content folder>')
    main(sys.argv[1])
