# The selection ring under the chosen character: a flat band lying on the ground just outside the
# furry ball (which is 1.85 across with its fur), so that it shows all round it from the camera's
# height: a light band 0.2 wide with a darker rim outside it, the band's top a little above the
# rim's (base, shade and light). White and grey, so that the character's colour tints both.
# Run as  blender -b --factory-startup -P selection_ring.py -- <out.glb>
import math
import sys

import bmesh
import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)

SEGMENTS = 64
# (radius, height, colour) across the ring from the inside out: the band, then the rim.
PROFILE = [(1.02, 0.0, 0.92), (1.05, 0.035, 1.0), (1.20, 0.035, 1.0), (1.22, 0.025, 0.62), (1.30, 0.025, 0.62),
           (1.32, 0.0, 0.55)]

bm = bmesh.new()
rings = []
for radius, height, _ in PROFILE:
    ring = []
    for k in range(SEGMENTS):
        a = 2 * math.pi * k / SEGMENTS
        ring.append(bm.verts.new((radius * math.cos(a), radius * math.sin(a), height)))
    rings.append(ring)
for r in range(len(rings) - 1):
    inner, outer = rings[r], rings[r + 1]
    for k in range(SEGMENTS):
        j = (k + 1) % SEGMENTS
        bm.faces.new((inner[k], outer[k], outer[j], inner[j]))
bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
for f in bm.faces:
    if f.normal.z < 0:
        f.normal_flip()
mesh = bpy.data.meshes.new("SelectionRing")
bm.to_mesh(mesh)
bm.free()
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for index, v in enumerate(mesh.vertices):
    light = PROFILE[index // SEGMENTS][2]
    attr.data[v.index].color = (light, light, light, 1.0)
ring = bpy.data.objects.new("SelectionRing", mesh)
bpy.context.scene.collection.objects.link(ring)
bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)
