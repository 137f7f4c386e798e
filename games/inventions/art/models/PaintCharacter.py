# The paint cannon: a round paint pot on three stubby feet with a friendly face, a red dome turret
# on top and a yellow barrel with a blue paint tip. Bones the game turns: Turret (yaw), Barrel
# (pitch) and Muzzle (where shots start, 1.1 ahead of the barrel's pivot); the clip "Shoot" makes
# the pot jump a little and the face blink as it fires. Its origin is at its feet and it looks
# along the game's +z. Run by the content build as
#   blender -b --factory-startup -P PaintCharacter.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import machine_blender as mb  # noqa: E402

POT = (0.98, 0.95, 0.88)
BAND = (0.35, 0.72, 0.78)
DOME = (0.92, 0.32, 0.26)
BARREL = (0.99, 0.78, 0.25)
PAINT = (0.3, 0.5, 0.95)

mb.start()
m = mb.Model('PaintCharacter')
# Feet, the pot, its band and rim.
for a in (0, 120, 240):
    m.sphere('Root', mb.yaw((0, 0.08, 0.38), a), (0.16, 0.09, 0.2), mb.SHADE, 12)
m.sphere('Body', (0, 0.55, 0), (0.52, 0.45, 0.52), POT, 24)
m.tube('Body', (0, 0.42, 0), (0, 0.56, 0), 0.535, BAND, 28)
m.tube('Body', (0, 0.86, 0), (0, 0.94, 0), 0.4, mb.lighter(BAND, 0.3), 24)
# Drips of paint down the pot's side.
for a, h in ((-40, 0.2), (25, 0.13), (70, 0.22)):
    m.sphere('Body', mb.yaw((0, 0.84 - h, 0.47), a), (0.06, h, 0.05), PAINT, 10)
m.face('Face', (0, 0.66, 0.47), 0.14)
# The turret and barrel.
m.sphere('Turret', (0, 1.05, 0), (0.34, 0.26, 0.34), DOME, 20)
m.sphere('Turret', (-0.1, 1.22, -0.08), (0.08, 0.05, 0.06), mb.lighter(DOME, 0.5), 8)
m.sphere('Barrel', (0, 1.45, 0), (0.16, 0.16, 0.16), mb.darker(BARREL, 0.1), 12)
m.tube('Barrel', (0, 1.45, 0), (0, 1.45, 0.95), 0.12, BARREL, 16, end_radius=0.15)
m.tube('Barrel', (0, 1.45, 0.92), (0, 1.45, 1.08), 0.17, mb.lighter(BARREL, 0.2), 16)
m.sphere('Barrel', (0, 1.45, 1.08), (0.13, 0.13, 0.05), PAINT, 12)

BONES = [
    ('Root', None, (0, 0, 0), None, 0),
    ('Body', 'Root', (0, 0.1, 0), None, 0),
    ('Face', 'Body', (0, 0.66, 0.45), None, 0),
    ('Turret', 'Root', (0, 1.0, 0), None, 0),
    ('Barrel', 'Turret', (0, 1.45, 0), None, 0),
    ('Muzzle', 'Barrel', (0, 1.45, 1.1), None, 0),
]
CLIPS = {
    'Shoot': [
        ('Body', [(1, (0, 0, 0)), (3, (6, 0, 0)), (6, (-3, 0, 0)), (10, (0, 0, 0))]),
        ('Face', [(1, (0, 0, 0)), (3, (-8, 0, 4)), (7, (3, 0, -2)), (10, (0, 0, 0))]),
    ],
}
mb.build('PaintCharacter', m, BONES, CLIPS)
