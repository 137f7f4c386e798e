# The calm sea around the island: a wide disc at the waterline, a clear turquoise near the shore
# fading to a deeper blue at its rim. Run as  blender -b --factory-startup -P water.py -- <out.glb>
import math
import sys

import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)

SEGMENTS = 64
RINGS = [(0.0, (0.45, 0.80, 0.85)), (40.0, (0.40, 0.76, 0.84)), (90.0, (0.30, 0.62, 0.80)),
         (200.0, (0.24, 0.50, 0.74))]
Y = -0.6

verts, faces, colours = [(0.5, -0.5, Y)], [], [RINGS[0][1]]
rings = []
for radius, colour in RINGS[1:]:
    ring = []
    for k in range(SEGMENTS):
        a = 2 * math.pi * k / SEGMENTS
        ring.append(len(verts))
        verts.append((0.5 + radius * math.cos(a), -0.5 + radius * math.sin(a), Y))
        colours.append(colour)
    rings.append(ring)
for k in range(SEGMENTS):
    faces.append((0, rings[0][k], rings[0][(k + 1) % SEGMENTS]))
for r in range(len(rings) - 1):
    a, b = rings[r], rings[r + 1]
    for k in range(SEGMENTS):
        j = (k + 1) % SEGMENTS
        faces.append((a[k], b[k], b[j], a[j]))

mesh = bpy.data.meshes.new("Water")
mesh.from_pydata(verts, [], faces)
mesh.update()
mesh.uv_layers.new(name="UVMap")
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for i, c in enumerate(colours):
    attr.data[i].color = (*c, 1.0)
obj = bpy.data.objects.new("Water", mesh)
bpy.context.scene.collection.objects.link(obj)
bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)
