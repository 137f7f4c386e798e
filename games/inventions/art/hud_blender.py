"""The on-screen controls' models, built in Blender for models/HUD<name>.py (each calls
build(name)): a soft round base under a bright touchable part, no outlines, warm colours from
hud_controls.json. Shapes: "button" (a domed cap on the bone Root/Button), "switch" (the cap with a
lever on Root/Button/Lever), "wheel" (a steering wheel ring with spokes, turned as a whole),
"ball" (a patched ball on Root/Ball) and "scroll" (a ridged roller on Root/Wheel). Clips on every
model: "Enter" and "Exit" (the whole control pops in and shrinks away) and, where there is a cap,
"LeftButtonDown" and "LeftButtonUp" (it squashes and springs back). Geometry is made in the game's
axes (x right, y up, z away from the viewer) and handed to Blender's z-up axes, so the glTF export
gives it back unchanged. The content build caches each model by its script's bytes and those of the
modules it imports, this one among them."""
import json
import math
import os
import sys

import bmesh
import bpy
from mathutils import Vector

SHADE = (0.55, 0.42, 0.36)   # the base's warm shadow
BASE = (0.96, 0.90, 0.80)    # the base: a cream disc
LIGHT = (1.0, 0.97, 0.90)    # highlights


def blender(x, y, z):
    return Vector((x, -z, y))


def lighter(c, t):
    return tuple(a + (1.0 - a) * t for a in c)


def darker(c, t):
    return tuple(a * (1.0 - t) for a in c)


class Model:
    def __init__(self, name):
        self.name = name
        self.bm = bmesh.new()
        self.colors = {}
        self.groups = {}

    def add(self, verts, bone, color_of):
        for v in verts:
            self.colors[v] = color_of(v)
            self.groups[v] = bone

    def sphere(self, bone, centre, radii, color, segments=24):
        made = bmesh.ops.create_uvsphere(self.bm, u_segments=segments, v_segments=segments // 2, radius=1.0)
        cx, cy, cz = centre
        rx, ry, rz = radii
        for v in made['verts']:
            x, y, z = v.co.x, v.co.z, -v.co.y  # the unit sphere read in game axes
            v.co = blender(cx + rx * x, cy + ry * y, cz + rz * z)
        # Lit from above: lighter on top, shaded below.
        self.add(made['verts'], bone,
                 lambda v: lighter(color, 0.35) if v.co.z > cy + 0.6 * ry else
                 (darker(color, 0.2) if v.co.z < cy - 0.3 * ry else color))

    def disc(self, bone, centre, radius, depth, color, segments=32):
        made = bmesh.ops.create_cone(self.bm, cap_ends=True, segments=segments, radius1=radius, radius2=radius * 0.92,
                                     depth=depth)
        cx, cy, cz = centre
        for v in made['verts']:
            x, y, z = v.co.x, v.co.y, v.co.z  # the cone stands on Blender z: its axis becomes the game's z
            v.co = blender(cx + x, cy + y, cz + z)
        self.add(made['verts'], bone, lambda v: color)

    def finish(self, bones):
        bm = self.bm
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
        bm.verts.index_update()
        colors = {v.index: c for v, c in self.colors.items()}
        groups = {v.index: g for v, g in self.groups.items()}
        mesh = bpy.data.meshes.new(self.name + 'Body')
        bm.to_mesh(mesh)
        bm.free()
        for p in mesh.polygons:
            p.use_smooth = True
        # Float colours on the points, as the game's other models keep them: the exporter writes
        # them as they stand (byte colours would be taken as sRGB and darkened on the way out, and
        # colours on the face corners came out on other vertices than their own). Each part has
        # points of its own, so a colour per point is exact.
        vcol = mesh.color_attributes.new('Col', 'FLOAT_COLOR', 'POINT')
        for v in mesh.vertices:
            c = colors.get(v.index, BASE)
            vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
        mesh.materials.append(bpy.data.materials.new('Control'))
        mesh.uv_layers.new(name='UVMap')
        body = bpy.data.objects.new(self.name + 'Body', mesh)
        bpy.context.scene.collection.objects.link(body)
        for bone in bones:
            body.vertex_groups.new(name=bone)
        for index, bone in groups.items():
            body.vertex_groups[bone].add([index], 1.0, 'REPLACE')
        return body


def rig(name, bones):
    """bones: [(name, parent or None, head in game axes)]."""
    arm = bpy.data.armatures.new(name)
    obj = bpy.data.objects.new(name, arm)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode='EDIT')
    for bone, parent, head in bones:
        b = arm.edit_bones.new(bone)
        b.head = blender(*head)
        b.tail = blender(head[0], head[1], head[2] - 0.2)
        if parent:
            b.parent = arm.edit_bones[parent]
    bpy.ops.object.mode_set(mode='OBJECT')
    return obj


def clips(obj, table):
    """{clip: (bone, [(frame, scale xyz)])} as NLA strips, one action each."""
    obj.animation_data_create()
    for clip, (bone, keys) in table.items():
        action = bpy.data.actions.new(clip)
        obj.animation_data.action = action
        pose = obj.pose.bones[bone]
        for frame, s in keys:
            pose.scale = s
            pose.keyframe_insert('scale', frame=frame)
        track = obj.animation_data.nla_tracks.new()
        track.name = clip
        track.strips.new(clip, 1, action)
        obj.animation_data.action = None


def build(name):
    out_path = sys.argv[sys.argv.index('--') + 1]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, 'hud_controls.json'), encoding='utf-8') as f:
        table = json.load(f)
    row = table['controls'][name]
    shape = row['shape']
    color = tuple(row['color'])
    names = table['clips']

    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = 24
    model = Model('HUD' + name)
    bones = [('Root', None, (0, 0, 0))]
    # The soft base every control stands on, its shadow a darker rim behind it.
    if shape != 'ball':
        model.disc('Root', (0, 0, 0.08), 0.52, 0.1, SHADE)
        model.disc('Root', (0, 0, 0.0), 0.48, 0.1, BASE)
    if shape in ('button', 'switch'):
        bones.append(('Button', 'Root', (0, 0, -0.1)))
        model.sphere('Button', (0, 0, -0.12), (0.36, 0.36, 0.16), color)
        model.sphere('Button', (-0.1, 0.12, -0.24), (0.1, 0.07, 0.03), LIGHT, segments=10)
    if shape == 'switch':
        bones.append(('Lever', 'Button', (0, 0, -0.2)))
        model.sphere('Lever', (0, 0.16, -0.3), (0.08, 0.2, 0.08), darker(color, 0.15), segments=12)
        model.sphere('Lever', (0, 0.34, -0.3), (0.12, 0.12, 0.12), lighter(color, 0.3), segments=12)
    if shape == 'wheel':
        for i in range(24):
            a = 2 * math.pi * i / 24
            model.sphere('Root', (0.5 * math.cos(a), 0.5 * math.sin(a), -0.1), (0.1, 0.1, 0.1), color, segments=10)
        for k in range(3):
            a = math.pi / 2 + 2 * math.pi * k / 3
            for t in (0.15, 0.25, 0.35):
                model.sphere('Root', (t * math.cos(a), t * math.sin(a), -0.1), (0.06, 0.06, 0.05),
                             darker(color, 0.1), segments=8)
        model.sphere('Root', (0, 0, -0.12), (0.13, 0.13, 0.08), lighter(color, 0.25), segments=12)
    if shape == 'ball':
        bones.append(('Ball', 'Root', (0, 0, 0)))
        model.sphere('Root', (0, -0.05, 0.12), (0.6, 0.6, 0.12), SHADE)
        model.sphere('Ball', (0, 0, 0), (0.5, 0.5, 0.5), color, segments=28)
        for i in range(10):
            a = 2 * math.pi * i / 10
            model.sphere('Ball', (0.44 * math.cos(a), 0.44 * math.sin(a) * 0.6, -0.2 * math.sin(a)),
                         (0.08, 0.08, 0.08), lighter(color, 0.4), segments=8)
    if shape == 'scroll':
        bones.append(('Wheel', 'Root', (0, 0, -0.2)))
        for i in range(12):
            a = 2 * math.pi * i / 12
            ridge = lighter(color, 0.25) if i % 2 else color
            model.sphere('Wheel', (0, 0.32 * math.sin(a), -0.2 + 0.32 * math.cos(a)), (0.3, 0.09, 0.09), ridge,
                         segments=10)
    body = model.finish([b[0] for b in bones])
    arm = rig('HUD' + name, bones)
    body.parent = arm
    body.modifiers.new('Armature', 'ARMATURE').object = arm

    table_clips = {
        names['enter']: ('Root', [(1, (0.01, 0.01, 0.01)), (7, (1.12, 1.12, 1.12)), (10, (1.0, 1.0, 1.0))]),
        names['exit']: ('Root', [(1, (1.0, 1.0, 1.0)), (4, (1.1, 1.1, 1.1)), (10, (0.01, 0.01, 0.01))]),
    }
    if shape in ('button', 'switch'):
        table_clips[names['down']] = ('Button', [(1, (1.0, 1.0, 1.0)), (3, (1.08, 1.08, 0.7))])
        table_clips[names['up']] = ('Button', [(1, (1.08, 1.08, 0.7)), (4, (0.96, 0.96, 1.1)), (6, (1.0, 1.0, 1.0))])
    clips(arm, table_clips)
    bpy.ops.export_scene.gltf(filepath=out_path, export_format='GLB', export_animations=True,
                              export_nla_strips=True, export_skins=True, export_colors=True, export_yup=True)
