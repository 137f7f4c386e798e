#!/usr/bin/env python3
"""The photo's art: the logotype every photo of the character carries in its lower right corner,
"Textures/ScreenshotLogotype.psd" (an SVG filed under that scoped path), and the photo frame's
border sprite. House style: round filled shapes with base, shade and light, no outlines; the
logotype sits on a soft cream plate so that it reads over any background pattern."""
import math
import os
import sys

from art2d_files import (BLUE, CREAM, INK, ORANGE, PINK, SHADOW, WHITE, YELLOW, ell, rect, resource, svg,
                         write_if_changed, write_json)

LOGO_W, LOGO_H = 220, 96
FRAME = 600


def friend(cx, cy, body, shade):
    """A little round friend: a body with a light, two eyes and a smile."""
    return (ell(cx, cy + 4, 30, 30, SHADOW, 0.18) + ell(cx, cy, 30, 30, shade) + ell(cx, cy - 3, 28, 27, body)
            + ell(cx - 9, cy - 12, 9, 5, WHITE, 0.6) + ell(cx - 9, cy - 2, 4, 5, INK) + ell(cx + 9, cy - 2, 4, 5, INK)
            + rect(cx - 8, cy + 9, 16, 5, INK, 2.5))


def logotype():
    """Three friends in a row on a cream plate, and a paint dot."""
    plate = rect(4, 8, LOGO_W - 8, LOGO_H - 12, SHADOW, 28, 0.16) + rect(4, 4, LOGO_W - 8, LOGO_H - 12, CREAM, 28, 0.92)
    dots = ''.join(ell(LOGO_W - 26 + 8 * math.cos(a), 26 + 8 * math.sin(a), 4, 4, c)
                   for a, c in zip((0, 2.1, 4.2), (ORANGE, BLUE, PINK)))
    return plate + friend(50, 48, YELLOW, '#e6b640') + friend(110, 48, PINK, '#d88898') + friend(170, 48, BLUE, '#3a84bd') + dots


def frame_border():
    """The photo's cream border with a soft shadow, square, drawn behind the picture."""
    return rect(10, 22, FRAME - 20, FRAME - 24, SHADOW, 30, 0.25) + rect(10, 10, FRAME - 20, FRAME - 20, CREAM, 30)


def main(out):
    textures = resource(out, 'Textures')
    logo = os.path.join(textures, 'ScreenshotLogotype.svg')
    write_if_changed(logo, svg(LOGO_W, LOGO_H, logotype()))
    write_json(logo + '.meta', {'svg': {'width': LOGO_W}, 'scopedPath': 'Textures/ScreenshotLogotype.psd'})
    border = os.path.join(textures, 'PhotoFrameBorder.svg')
    write_if_changed(border, svg(FRAME, FRAME, frame_border()))
    write_json(border + '.meta', {'svg': {'width': FRAME}, 'scopedPath': 'Textures/PhotoFrameBorder.png'})


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_photo.py <generated content folder>')
    main(sys.argv[1])
