# The stomper: a round orange jumper on a springy coil with two big soft boots, a face on its front
# and a little tuft on top. The game jumps, dives and turns it as a whole; the clip "Squash" is its
# springy landing. Its origin is at its feet and it looks along the game's +z. Run by the content
# build as
#   blender -b --factory-startup -P StompCharacter.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import machine_blender as mb  # noqa: E402

BODY = (0.98, 0.6, 0.24)
BOOT = (0.42, 0.55, 0.9)
COIL = (0.85, 0.85, 0.88)
TUFT = (0.98, 0.82, 0.3)

mb.start()
m = mb.Model('StompCharacter')
for side in (-1, 1):
    m.sphere('Root', (0.2 * side, 0.12, 0.06), (0.17, 0.12, 0.26), BOOT, 14)
m.sphere('Spring', (0, 0.24, 0), (0.2, 0.06, 0.2), mb.darker(COIL, 0.1), 12)
for k in range(4):
    m.tube('Spring', (0, 0.28 + 0.11 * k, 0), (0, 0.34 + 0.11 * k, 0), 0.17 - 0.01 * k, COIL, 16)
m.sphere('Body', (0, 1.05, 0), (0.5, 0.5, 0.48), BODY, 24)
m.sphere('Body', (0, 0.86, 0.2), (0.36, 0.22, 0.3), mb.lighter(BODY, 0.35), 16)
m.face('Body', (0, 1.14, 0.46), 0.15)
m.sphere('Body', (0, 1.58, -0.02), (0.09, 0.12, 0.09), TUFT, 10)
m.sphere('Body', (0.08, 1.55, 0.04), (0.07, 0.09, 0.07), TUFT, 10)

BONES = [
    ('Root', None, (0, 0, 0), None, 0),
    ('Spring', 'Root', (0, 0.24, 0), None, 0),
    ('Body', 'Spring', (0, 0.6, 0), None, 0),
]
CLIPS = {
    'Squash': [
        ('Body', [(1, (0, 0, 0)), (3, (8, 0, 0)), (6, (-4, 0, 0)), (9, (0, 0, 0))]),
    ],
}
mb.build('StompCharacter', m, BONES, CLIPS)
