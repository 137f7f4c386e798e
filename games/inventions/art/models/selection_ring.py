# The selection ring under the chosen character: a flat rounded band of radius about 0.6 lying on
# the ground, white so that the character's colour tints it.
# Run as  blender -b --factory-startup -P selection_ring.py -- <out.glb>
import sys

import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.mesh.primitive_torus_add(major_radius=0.6, minor_radius=0.06, major_segments=48, minor_segments=8)
ring = bpy.context.active_object
ring.name = "SelectionRing"
ring.scale = (1.0, 1.0, 0.35)  # flattened onto the ground
bpy.ops.object.transform_apply(scale=True)
mesh = ring.data
mesh.name = "SelectionRing"
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    light = 1.0 if v.co.z > 0 else 0.85
    attr.data[v.index].color = (light, light, light, 1.0)
bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)
