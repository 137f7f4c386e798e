# "BuildingObjects/Block": one unit building block, a cube of side 1 centred on its middle with
# softly rounded edges, white so that its material's colour gives it the block's colour.
# Run as  blender -b --factory-startup -P block.py -- <out.glb>
import sys

import bmesh
import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)

bm = bmesh.new()
bmesh.ops.create_cube(bm, size=1.0)
bmesh.ops.bevel(bm, geom=bm.edges[:] + bm.verts[:], offset=0.08, segments=3, affect="EDGES")
bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
mesh = bpy.data.meshes.new("Block")
bm.to_mesh(mesh)
bm.free()
mesh.uv_layers.new(name="UVMap")
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    # A little light on top, a little shade below: the round, layered look of the workshop's art.
    shade = 1.0 if v.co.z > 0.3 else (0.82 if v.co.z < -0.3 else 0.92)
    attr.data[v.index].color = (shade, shade, shade, 1.0)
obj = bpy.data.objects.new("Block", mesh)
bpy.context.scene.collection.objects.link(obj)
bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)
