# The heading arrow beside the selection ring: a rounded triangle just outside the ring's rim,
# pointing the way the character faces (the model's front), standing a little above the ring.
# White, tinted by the character's colour.
# Run as  blender -b --factory-startup -P selection_arrow.py -- <out.glb>
import sys

import bmesh
import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)
bm = bmesh.new()
# Blender's -Y is the model's front once exported.
tip, left, right = (0.0, -1.8, 0.0), (-0.3, -1.36, 0.0), (0.3, -1.36, 0.0)
top = [bm.verts.new((x, y, 0.045)) for x, y, _ in (tip, left, right)]
bottom = [bm.verts.new((x, y, 0.0)) for x, y, _ in (tip, left, right)]
bm.faces.new(top)
bm.faces.new(list(reversed(bottom)))
for i in range(3):
    j = (i + 1) % 3
    bm.faces.new((bottom[i], bottom[j], top[j], top[i]))
bmesh.ops.bevel(bm, geom=bm.verts[:], offset=0.03, segments=3, affect="VERTICES")
bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
mesh = bpy.data.meshes.new("SelectionArrow")
bm.to_mesh(mesh)
bm.free()
mesh.uv_layers.new(name="UVMap")
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    attr.data[v.index].color = (1.0, 1.0, 1.0, 1.0)
obj = bpy.data.objects.new("SelectionArrow", mesh)
bpy.context.scene.collection.objects.link(obj)
bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)
