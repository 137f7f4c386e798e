# The moon of the nature sandbox's night sky: a round, softly lit ball of warm cream with a few
# gentle grey-blue hollows, in vertex colours (the moon's shader draws them unlit). Radius 12, its
# centre at the origin; the light cycle moves it along its circle.
# Run as  blender -b --factory-startup -P moon.py -- <out.glb>
import math
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

RADIUS = 12.0
CREAM = (1.0, 0.95, 0.78)
HOLLOW = (0.80, 0.80, 0.84)
# Hollows as (direction, angular radius in radians), on the side that faces the island (-y in
# Blender, +z in the game, where the moon's face turns).
HOLLOWS = [((0.3, -1.0, 0.35), 0.28), ((-0.45, -1.0, -0.1), 0.22), ((0.1, -1.0, -0.5), 0.18),
           ((0.7, -0.6, 0.6), 0.2), ((-0.6, -0.4, 0.7), 0.16)]


def colour_at(normal):
    c = CREAM
    for direction, size in HOLLOWS:
        d = Vector(direction).normalized()
        angle = math.acos(max(-1.0, min(1.0, normal.dot(d))))
        if angle < size:
            t = 1.0 - (angle / size) ** 2  # soft-edged
            c = tuple(a + (b - a) * 0.7 * t for a, b in zip(c, HOLLOW))
    # A soft glow toward the face the island sees, a little darker round the rim.
    rim = 0.9 + 0.1 * max(0.0, -normal.y)
    return tuple(min(1.0, x * rim) for x in c)


def build():
    bm = bmesh.new()
    bmesh.ops.create_icosphere(bm, subdivisions=3, radius=RADIUS, matrix=Matrix.Identity(4))
    bm.normal_update()
    bm.verts.ensure_lookup_table()
    colours = [colour_at(v.normal.normalized()) for v in bm.verts]
    mesh = bpy.data.meshes.new("Moon")
    bm.to_mesh(mesh)
    bm.free()
    mesh.uv_layers.new(name="UVMap")
    attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
    for i, c in enumerate(colours):
        attr.data[i].color = (*c, 1.0)
    for p in mesh.polygons:
        p.use_smooth = True
    obj = bpy.data.objects.new("Moon", mesh)
    bpy.context.scene.collection.objects.link(obj)


if __name__ == "__main__":
    for o in list(bpy.data.objects):
        bpy.data.objects.remove(o)
    build()
    out_path = sys.argv[sys.argv.index("--") + 1]
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)
