# The walking crane: a round cream hull on four orange legs (each an upper and a lower bone down to
# a foot, solved by the game's limb solver towards its target, knee bent out towards its knee mark,
# and a node where the foot would ideally stand), a yellow mast up to a blue-windowed cabin, a
# turntable carrying the jib, a telescopic arm sliding along the jib with three pulleys, and a red
# claw of three fingers on a cable. Bones the game moves: Cabin and Turntable (yaw), Arm (its local
# x), Pulley1-3 (about their z), Claw (its height; the cable stretches to it), Finger1-3 (about
# their z, each rolled a third of a turn round the claw), Leg<i>Upper/Lower/Foot, Leg<i>Target,
# Leg<i>Node and Leg<i>Knee for the legs 0-3 on the diagonals. The jib runs along the game's -x of
# the turntable; the whole crane is 9 high, its claw resting at 8.6. Run by the content build as
#   blender -b --factory-startup -P CraneCharacter.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import machine_blender as mb  # noqa: E402

HULL = (1.0, 0.9, 0.74)
LEG = (0.96, 0.5, 0.22)
MAST = (0.99, 0.8, 0.24)
CABIN = (0.98, 0.62, 0.28)
WINDOW = (0.5, 0.75, 0.98)
PULLEY = (0.5, 0.58, 0.7)
CLAW = (0.9, 0.3, 0.26)
CABLE = (0.3, 0.26, 0.24)

mb.start()
m = mb.Model('CraneCharacter')
bones = [('Root', None, (0, 0, 0), None, 0)]

# The hull and its mast.
m.sphere('Root', (0, 2.0, 0), (0.8, 0.5, 0.8), HULL, 24)
m.tube('Root', (0, 1.7, 0), (0, 1.95, 0), 0.84, mb.darker(LEG, 0.05), 28)
m.tube('Root', (0, 2.4, 0), (0, 8.3, 0), 0.2, MAST, 14)
for k in range(6):
    m.tube('Root', (0, 2.9 + k, 0), (0, 3.0 + k, 0), 0.26, mb.lighter(MAST, 0.25), 14)

# The legs on the diagonals.
for i in range(4):
    out = mb.yaw((1, 0, 0), -(45 + 90 * i))  # the game's angle 45 + 90 i from +x towards +z
    hip = mb.add(mb.scale(out, 0.55), (0, 1.8, 0))
    knee = mb.add(mb.scale(out, 1.3), (0, 2.6, 0))
    foot = mb.scale(out, 1.2)
    leg = 'Leg%d' % i
    m.sphere(leg + 'Upper', hip, (0.2, 0.2, 0.2), mb.darker(LEG, 0.1), 12)
    m.tube(leg + 'Upper', hip, knee, 0.13, LEG, 12)
    m.sphere(leg + 'Lower', knee, (0.18, 0.18, 0.18), mb.lighter(LEG, 0.2), 12)
    m.tube(leg + 'Lower', knee, mb.add(foot, (0, 0.2, 0)), 0.11, LEG, 12, end_radius=0.08)
    m.sphere(leg + 'Foot', mb.add(foot, (0, 0.1, 0)), (0.24, 0.12, 0.24), mb.SHADE, 12)
    bones += [
        (leg + 'Upper', 'Root', hip, knee, 0),
        (leg + 'Lower', leg + 'Upper', knee, foot, 0),
        (leg + 'Foot', leg + 'Lower', foot, mb.add(foot, mb.scale(out, 0.2)), 0),
        (leg + 'Target', 'Root', foot, None, 0),
        (leg + 'Node', 'Root', foot, None, 0),
        (leg + 'Knee', 'Root', mb.add(mb.scale(out, 2.5), (0, 3.5, 0)), None, 0),
    ]

# The cabin, turning after the turntable; it looks along its +z.
m.box('Cabin', (0, 8.45, 0.1), (0.9, 0.7, 0.8), CABIN, 0.12)
m.box('Cabin', (0, 8.55, 0.52), (0.6, 0.34, 0.05), WINDOW, 0.04)
m.face('Cabin', (0, 8.56, 0.56), 0.13, 0.8)
bones.append(('Cabin', 'Root', (0, 8.4, 0), None, 0))

# The turntable and the jib with its counterweight.
m.tube('Turntable', (0, 8.8, 0), (0, 8.95, 0), 0.5, mb.darker(MAST, 0.1), 24)
m.box('Turntable', (-1.2, 9.05, 0), (3.2, 0.2, 0.3), MAST, 0.06)
m.box('Turntable', (0.75, 8.95, 0), (0.5, 0.4, 0.45), mb.SHADE, 0.1)
bones.append(('Turntable', 'Root', (0, 8.9, 0), None, 0))

# The telescopic arm, the pulleys on it and the claw below its tip.
m.box('Arm', (-1.95, 8.92, 0), (1.3, 0.14, 0.2), mb.lighter(MAST, 0.3), 0.04)
for k, x in enumerate((-2.5, -2.0, -1.5)):
    m.tube('Pulley%d' % (k + 1), (x, 9.0, -0.13), (x, 9.0, 0.13), 0.1, PULLEY, 14)
    m.box('Pulley%d' % (k + 1), (x, 9.07, 0), (0.04, 0.06, 0.28), mb.lighter(PULLEY, 0.4), 0.0)
    bones.append(('Pulley%d' % (k + 1), 'Arm', (x, 9.0, 0), None, 0))
bones.append(('Arm', 'Turntable', (-1.4, 8.9, 0), None, 0))
# The cable: its top rides on the arm, its foot on the claw, so it stretches as the claw goes down.
m.cable('Arm', 'Claw', (-2.5, 8.92, 0), (-2.5, 8.66, 0), 0.025, CABLE)
m.sphere('Claw', (-2.5, 8.6, 0), (0.16, 0.12, 0.16), CLAW, 14)
bones.append(('Claw', 'Arm', (-2.5, 8.6, 0), None, 0))
for k, roll in enumerate((0, 120, 240)):
    # Each finger's prong lies along its own -x (opening as the game turns it by minus degrees about z).
    side = mb.yaw((-1, 0, 0), roll)
    tip = mb.add((-2.5, 8.1, 0), mb.scale(side, 0.22))
    mid = mb.add((-2.5, 8.42, 0), mb.scale(side, 0.2))
    m.tube('Finger%d' % (k + 1), mb.add((-2.5, 8.56, 0), mb.scale(side, 0.08)), mid, 0.045, mb.darker(CLAW, 0.1), 8)
    m.tube('Finger%d' % (k + 1), mid, tip, 0.04, CLAW, 8, end_radius=0.025)
    bones.append(('Finger%d' % (k + 1), 'Claw', (-2.5, 8.6, 0), None, roll))

mb.build('CraneCharacter', m, bones)
