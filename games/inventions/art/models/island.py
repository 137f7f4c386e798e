# The island the workshop's world stands on: a warm sandy shore, rounded at its corners, whose
# flat top lies just under the 60 by 60 painted ground (x and z from -29.5 to 30.5) and slopes
# into the water on every side. Vertex colours: light sand on top, a darker wet band at the
# waterline. Run as  blender -b --factory-startup -P island.py -- <out.glb>
import math
import sys

import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)

CENTRE = (0.5, 0.5)  # the world's middle in x and z
RINGS = [  # (half size, corner radius, height, colour): top edge, shoulder, waterline, under water
    (31.5, 3.0, -0.02, (0.96, 0.86, 0.62)),
    (33.5, 5.0, -0.25, (0.93, 0.80, 0.55)),
    (35.0, 6.5, -0.62, (0.78, 0.64, 0.44)),
    (37.0, 8.5, -1.6, (0.55, 0.47, 0.36)),
]
STEPS = 12  # points per rounded corner


def rounded_square(half, radius):
    pts = []
    for cx, cz, start in ((1, 1, 0), (-1, 1, 90), (-1, -1, 180), (1, -1, 270)):
        ox, oz = cx * (half - radius), cz * (half - radius)
        for k in range(STEPS + 1):
            a = math.radians(start + 90 * k / STEPS)
            pts.append((ox + radius * math.cos(a), oz + radius * math.sin(a)))
    return pts


verts, faces, colours = [], [], []
rings = []
for half, radius, y, colour in RINGS:
    ring = []
    for x, z in rounded_square(half, radius):
        ring.append(len(verts))
        # Blender's Z is up; the exporter turns it into the engine's Y.
        verts.append((CENTRE[0] + x, -(CENTRE[1] + z), y))
        colours.append(colour)
    rings.append(ring)
centre = len(verts)
verts.append((CENTRE[0], -CENTRE[1], RINGS[0][2]))
colours.append(RINGS[0][3])
n = len(rings[0])
for i in range(n):
    faces.append((centre, rings[0][(i + 1) % n], rings[0][i]))
for r in range(len(rings) - 1):
    a, b = rings[r], rings[r + 1]
    for i in range(n):
        j = (i + 1) % n
        faces.append((a[i], a[j], b[j], b[i]))

mesh = bpy.data.meshes.new("Island")
mesh.from_pydata(verts, [], faces)
mesh.update()
mesh.uv_layers.new(name="UVMap")
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for i, c in enumerate(colours):
    attr.data[i].color = (*c, 1.0)
obj = bpy.data.objects.new("Island", mesh)
bpy.context.scene.collection.objects.link(obj)
# Faces all up and out.
bpy.context.view_layer.objects.active = obj
obj.select_set(True)
bpy.ops.object.mode_set(mode="EDIT")
bpy.ops.mesh.select_all(action="SELECT")
bpy.ops.mesh.normals_make_consistent(inside=False)
bpy.ops.object.mode_set(mode="OBJECT")

bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)
