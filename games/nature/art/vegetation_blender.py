"""Builds a tree, its shadow or an undergrowth kind of vegetation_kinds.py in Blender and exports
it as binary glTF, in vertex colours: each part lit from above (base, a lighter top, a shaded
underside). Perches are empties named "Perch<n>". Positions in vegetation_kinds.py are the game's
(x, y up, z); the export turns Blender's (x, y, z up) into them as (-x, z, -y)."""
import math
import os
import sys

import bmesh
import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vegetation_kinds as kinds  # noqa: E402


def _blender(p):
    x, y, z = p
    return (-x, -z, y)


def _shade(colour, up):
    """The part's colour at a vertex whose normal points up by `up` (-1 to 1)."""
    k = 0.78 + 0.3 * max(-1.0, min(1.0, up))
    return tuple(min(1.0, c * k) for c in colour)


def _part(bm, kind, centre_y, radius, height, segments):
    """Adds one part's vertices and faces to bm (bmesh appends them after the others)."""
    if kind == 'cone':
        bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=radius, radius2=0.0, depth=height,
                              matrix=_translation(0, 0, centre_y + height / 2))
    elif kind == 'cylinder':
        bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=radius, radius2=radius * 0.8,
                              depth=height, matrix=_translation(0, 0, centre_y + height / 2))
    elif kind == 'disc':
        bmesh.ops.create_cone(bm, cap_ends=True, segments=segments, radius1=radius, radius2=radius * 0.95,
                              depth=height, matrix=_translation(0, 0, centre_y))
    elif kind == 'blade':
        # A tuft of leaves leaning out from the middle.
        for i in range(5):
            a = 2 * math.pi * i / 5
            tip = (math.cos(a) * radius, math.sin(a) * radius, height)
            side = (math.cos(a + 0.5) * radius * 0.25, math.sin(a + 0.5) * radius * 0.25, height * 0.3)
            other = (math.cos(a - 0.5) * radius * 0.25, math.sin(a - 0.5) * radius * 0.25, height * 0.3)
            # Both faces of the leaf, each on its own vertices (seen from above and below).
            for order in (1, -1):
                vs = [bm.verts.new((0, 0, centre_y)), bm.verts.new(side), bm.verts.new(tip), bm.verts.new(other)]
                bm.faces.new(vs[::order])
    else:  # a ball, squashed to its height
        bmesh.ops.create_icosphere(bm, subdivisions=2, radius=radius,
                                   matrix=_translation(0, 0, centre_y) @ _scale(1, 1, height / radius / 2 * 1.6))


def _translation(x, y, z):
    from mathutils import Matrix
    return Matrix.Translation((x, y, z))


def _scale(x, y, z):
    from mathutils import Matrix
    return Matrix.Diagonal((x, y, z, 1.0))


def _object(name, parts, segments=10, add_part=None):
    """The object `name` of `parts` (kind, where, radius, height, colour), each vertex coloured as its
    part lit from above; add_part(bm, kind, where, radius, height) builds a part (this file's
    _part with `segments` unless given)."""
    if add_part is None:
        def add_part(bm, kind, centre_y, radius, height):
            _part(bm, kind, centre_y, radius, height, segments)
    bm = bmesh.new()
    # Each vertex carries the number of its part in a layer of its own (0 until its part is
    # known): the operators may reuse and reorder vertices, the layer travels with them.
    part_of = bm.verts.layers.int.new("part")
    for number, (kind, where, radius, height, colour) in enumerate(parts, start=1):
        add_part(bm, kind, where, radius, height)
        for v in bm.verts:
            if v[part_of] == 0:
                v[part_of] = number
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
    bm.verts.index_update()
    bm.verts.ensure_lookup_table()
    bm.normal_update()
    mesh = bpy.data.meshes.new(name)
    index_colours = [_shade(parts[v[part_of] - 1][4], v.normal.z) for v in bm.verts]
    bm.to_mesh(mesh)
    bm.free()
    mesh.uv_layers.new(name="UVMap")
    attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
    for i, c in enumerate(index_colours):
        attr.data[i].color = (*c, 1.0)
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def _export():
    out_path = sys.argv[sys.argv.index("--") + 1]
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True)


def build_tree(name):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    tree = kinds.TREES[name]
    height, trunk_radius, bark = tree['trunk']
    parts = [('cylinder', 0.0, trunk_radius, height + 0.6, bark)]
    parts += [(kind, y, r, h, c) for kind, y, r, h, c in tree['crown']]
    obj = _object(name, parts)
    for i, (x, y, z, turn) in enumerate(tree['perches']):
        perch = bpy.data.objects.new("Perch%d" % i, None)
        perch.location = _blender((x, y, z))
        perch.rotation_euler = (0.0, 0.0, math.radians(-turn))
        perch.parent = obj
        bpy.context.scene.collection.objects.link(perch)
    _export()


def build_shadow():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _object("TreeShadow", [('disc', 0.03, kinds.SHADOW['radius'], 0.01, kinds.SHADOW['colour'])], segments=16)
    _export()


def build_undergrowth(name):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    _object(name, kinds.UNDERGROWTH[name]['parts'], segments=8)
    _export()
