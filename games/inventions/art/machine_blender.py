"""The machines' models, built in Blender for models/<Machine>.py: round, soft parts in warm colours
(spheres, tubes and rounded boxes) weighted whole to one bone each, a skeleton, rotation clips, and
the glTF export the content build converts. Geometry is made in the game's axes (x right, y up, z
the way the machine looks) and handed to Blender's z-up axes, so the export gives it back unchanged.
A bone points straight up unless it is given a tail: such a bone's axes are the model's, so the game
can turn it by angles of its own (a roll turns the bone's axes about the vertical). The content
build caches each model by its script's bytes and those of the modules it imports, this one among
them."""
import math
import sys

import bmesh
import bpy
from mathutils import Vector

CREAM = (1.0, 0.92, 0.78)
SHADE = (0.55, 0.42, 0.36)
EYE = (0.24, 0.14, 0.1)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.58, 0.52)


def blender(x, y, z):
    return Vector((x, -z, y))


def lighter(c, t):
    return tuple(a + (1.0 - a) * t for a in c)


def darker(c, t):
    return tuple(a * (1.0 - t) for a in c)


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def yaw(v, degrees):
    """v turned about the vertical by degrees, as the game turns it (+z towards +x)."""
    r = math.radians(degrees)
    x, y, z = v
    return (x * math.cos(r) + z * math.sin(r), y, -x * math.sin(r) + z * math.cos(r))


class Model:
    def __init__(self, name):
        self.name = name
        self.bm = bmesh.new()
        self.colors = {}
        self.groups = {}

    def _add(self, verts, bone, color, centre, height):
        # Lit from above: lighter on top, shaded below.
        for v in verts:
            up = v.co.z - centre[1]
            c = lighter(color, 0.3) if up > 0.55 * height else (darker(color, 0.18) if up < -0.3 * height else color)
            self.colors[v] = c
            self.groups[v] = bone

    def sphere(self, bone, centre, radii, color, segments=20):
        made = bmesh.ops.create_uvsphere(self.bm, u_segments=segments, v_segments=max(6, segments // 2), radius=1.0)
        for v in made['verts']:
            x, y, z = v.co.x, v.co.z, -v.co.y  # the unit sphere read in game axes
            v.co = blender(centre[0] + radii[0] * x, centre[1] + radii[1] * y, centre[2] + radii[2] * z)
        self._add(made['verts'], bone, color, centre, radii[1])

    def tube(self, bone, start, end, radius, color, segments=14, end_radius=None):
        """A round tube from start to end (game axes), closed at both ends."""
        a, b = blender(*start), blender(*end)
        axis = b - a
        length = axis.length
        made = bmesh.ops.create_cone(self.bm, cap_ends=True, segments=segments, radius1=radius,
                                     radius2=radius if end_radius is None else end_radius, depth=length)
        rot = Vector((0, 0, 1)).rotation_difference(axis.normalized()) if length > 1e-6 else None
        for v in made['verts']:
            co = v.co.copy()
            if rot is not None:
                co.rotate(rot)
            v.co = co + (a + b) * 0.5
        centre = tuple((s + e) * 0.5 for s, e in zip(start, end))
        self._add(made['verts'], bone, color, centre, max(radius, abs(end[1] - start[1]) * 0.5))

    def cable(self, top_bone, bottom_bone, top, bottom, radius, color, segments=8):
        """A thin tube whose upper end rides on top_bone and lower end on bottom_bone: it stretches
        as they part."""
        before = set(self.bm.verts)
        self.tube(bottom_bone, top, bottom, radius, color, segments)
        middle = (top[1] + bottom[1]) * 0.5
        for v in set(self.bm.verts) - before:
            if v.co.z > middle:
                self.groups[v] = top_bone

    def box(self, bone, centre, size, color, bevel=0.06):
        before = set(self.bm.verts)
        made = bmesh.ops.create_cube(self.bm, size=1.0)
        verts = made['verts']
        for v in verts:
            x, y, z = v.co.x, v.co.z, -v.co.y
            v.co = blender(centre[0] + size[0] * x, centre[1] + size[1] * y, centre[2] + size[2] * z)
        if bevel > 0:
            edges = list({e for v in verts for e in v.link_edges})
            bmesh.ops.bevel(self.bm, geom=edges + verts, offset=bevel, segments=2, affect='EDGES')
        self._add(set(self.bm.verts) - before, bone, color, centre, size[1] * 0.5)

    def face(self, bone, centre, spread, size=1.0, forward=(0, 0, 1)):
        """Two big eyes with a light in each and rosy cheeks, centred on centre, facing +z."""
        cx, cy, cz = centre
        for side in (-1, 1):
            x = cx + side * spread
            self.sphere(bone, (x, cy, cz), scale((0.075, 0.1, 0.05), size), EYE, 12)
            self.sphere(bone, (x + 0.025 * size, cy + 0.035 * size, cz + 0.04 * size), scale((0.025, 0.025, 0.015), size),
                        EYE_LIGHT, 8)
            self.sphere(bone, (x + side * 0.09 * size, cy - 0.12 * size, cz - 0.01), scale((0.06, 0.035, 0.03), size),
                        CHEEK, 10)

    def finish(self, bones):
        bm = self.bm
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
        bm.verts.index_update()
        colors = {v.index: c for v, c in self.colors.items() if v.is_valid}
        groups = {v.index: g for v, g in self.groups.items() if v.is_valid}
        mesh = bpy.data.meshes.new(self.name + 'Body')
        bm.to_mesh(mesh)
        bm.free()
        for p in mesh.polygons:
            p.use_smooth = True
        # Float colours on the points, which the exporter writes as they stand.
        vcol = mesh.color_attributes.new('Col', 'FLOAT_COLOR', 'POINT')
        for v in mesh.vertices:
            c = colors.get(v.index, CREAM)
            vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
        mesh.materials.append(bpy.data.materials.new(self.name))
        mesh.uv_layers.new(name='UVMap')
        body = bpy.data.objects.new(self.name + 'Body', mesh)
        bpy.context.scene.collection.objects.link(body)
        for bone in bones:
            body.vertex_groups.new(name=bone)
        for index, bone in groups.items():
            body.vertex_groups[bone].add([index], 1.0, 'REPLACE')
        return body


def rig(name, bones):
    """bones: [(name, parent or None, head, tail or None, roll degrees)] in game axes."""
    arm = bpy.data.armatures.new(name)
    obj = bpy.data.objects.new(name, arm)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode='EDIT')
    for bone, parent, head, tail, roll in bones:
        b = arm.edit_bones.new(bone)
        b.head = blender(*head)
        b.tail = blender(*(tail if tail is not None else add(head, (0, 0.2, 0))))
        b.roll = math.radians(roll)
    for bone, parent, _, _, _ in bones:
        if parent:
            arm.edit_bones[bone].parent = arm.edit_bones[parent]
    bpy.ops.object.mode_set(mode='OBJECT')
    return obj


def clips(obj, table):
    """{clip: [(bone, [(frame, (x, y, z) degrees about the bone's axes)])]} as NLA strips."""
    obj.animation_data_create()
    for clip, channels in table.items():
        action = bpy.data.actions.new(clip)
        obj.animation_data.action = action
        for bone, keys in channels:
            pose = obj.pose.bones[bone]
            pose.rotation_mode = 'XYZ'
            for frame, (x, y, z) in keys:
                # The bone's x, y, z are the game's x, y and z (Blender's x, z and -y).
                pose.rotation_euler = (math.radians(x), math.radians(y), math.radians(z))
                pose.keyframe_insert('rotation_euler', frame=frame)
        track = obj.animation_data.nla_tracks.new()
        track.name = clip
        track.strips.new(clip, 1, action)
        obj.animation_data.action = None


def build(name, model, bones, clip_table=None):
    """Skins the model to the bones, adds the clips and exports to the path after '--'."""
    out_path = sys.argv[sys.argv.index('--') + 1]
    body = model.finish([b[0] for b in bones])
    arm = rig(name, bones)
    body.parent = arm
    body.modifiers.new('Armature', 'ARMATURE').object = arm
    if clip_table:
        clips(arm, clip_table)
    bpy.ops.export_scene.gltf(filepath=out_path, export_format='GLB', export_animations=bool(clip_table),
                              export_nla_strips=True, export_skins=True, export_colors=True, export_yup=True)


def start():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = 24
