# The dish the character stands on inside its box ("cylinder" in the editor): a low round plinth
# with a soft bevel at its top edge, its top flush with the character's feet. One material, "dish",
# lit by the scene with the pattern's light colour. Run by the content build as
#   blender -b --factory-startup -P box_dish.py -- <out.glb>
# Blender axes (Z up); the model build turns them into the engine's.
import math
import sys

RADIUS = 0.19
BEVEL = 0.012
TOP = 0.0
BOTTOM = -0.03
SEGMENTS = 48


def rings():
    """(radius, height) from the foot of the side, over the bevel, to the top's rim."""
    out = [(RADIUS, BOTTOM), (RADIUS, TOP - BEVEL)]
    for i in range(1, 5):
        a = 0.5 * math.pi * i / 4
        out.append((RADIUS - BEVEL + BEVEL * math.cos(a), TOP - BEVEL + BEVEL * math.sin(a)))
    return out


def build(out_path):
    import bmesh
    import bpy

    bpy.ops.wm.read_factory_settings(use_empty=True)
    bm = bmesh.new()
    uv0 = bm.loops.layers.uv.new("UV0")
    grid = []
    for r, z in rings():
        grid.append([bm.verts.new((r * math.cos(2 * math.pi * j / SEGMENTS), r * math.sin(2 * math.pi * j / SEGMENTS), z))
                     for j in range(SEGMENTS)])
    centre = bm.verts.new((0.0, 0.0, TOP))
    for i in range(len(grid) - 1):
        for j in range(SEGMENTS):
            j1 = (j + 1) % SEGMENTS
            bm.faces.new((grid[i][j], grid[i][j1], grid[i + 1][j1], grid[i + 1][j]))
    top = grid[-1]
    for j in range(SEGMENTS):
        face = bm.faces.new((top[j], top[(j + 1) % SEGMENTS], centre))
        for loop in face.loops:
            x, y, _ = loop.vert.co
            loop[uv0].uv = (0.5 + x / (2 * RADIUS), 0.5 + y / (2 * RADIUS))
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
    mesh = bpy.data.meshes.new("cylinder")
    bm.to_mesh(mesh)
    bm.free()
    for poly in mesh.polygons:
        poly.use_smooth = True
    mesh.materials.append(bpy.data.materials.new("dish"))
    obj = bpy.data.objects.new("cylinder", mesh)
    bpy.context.scene.collection.objects.link(obj)
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_yup=True, export_colors=False,
                              export_texcoords=True, export_materials="EXPORT", export_animations=False)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
