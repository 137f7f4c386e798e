# The globe in the corner of the screen that the child spins to turn the view: a round soft-blue
# sea with warm green lands and sandy shores, lighter toward its top, of radius 1 about its
# origin so that the globe's object scales it to its touch radius. Run by the content build as
#   blender -b --factory-startup -P Globe.py -- <out.glb>
import math
import sys

import bmesh
import bpy

out_path = sys.argv[sys.argv.index("--") + 1]

SEA = (0.36, 0.66, 0.86)
SEA_LIGHT = (0.55, 0.80, 0.94)
SHORE = (0.96, 0.84, 0.58)
LAND = (0.52, 0.76, 0.36)
LAND_LIGHT = (0.68, 0.86, 0.44)

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene

bm = bmesh.new()
bmesh.ops.create_uvsphere(bm, u_segments=28, v_segments=14, radius=1.0)


def land(d):
    # A few round continents from a smooth product of waves over the direction.
    return math.sin(2.3 * d.x + 0.7) * math.sin(2.1 * d.y + 1.9) + 0.55 * math.sin(3.3 * d.z + 0.4)


colors = {}
for v in bm.verts:
    d = v.co.normalized()
    h = land(d)
    top = d.z > 0.35  # Blender's z is up; the exporter turns it to y
    if h > 0.45:
        colors[v.index] = LAND_LIGHT if top else LAND
    elif h > 0.3:
        colors[v.index] = SHORE
    else:
        colors[v.index] = SEA_LIGHT if top else SEA

mesh = bpy.data.meshes.new("Globe")
bm.to_mesh(mesh)
bm.free()
for p in mesh.polygons:
    p.use_smooth = True
# One colour per vertex, as float values the exporter writes unchanged and the engine draws.
vcol = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    c = colors[v.index]
    vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
mesh.materials.append(bpy.data.materials.new("Globe"))
mesh.uv_layers.new(name="UVMap")
globe = bpy.data.objects.new("Globe", mesh)
scene.collection.objects.link(globe)

bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)
