# The loader's resting hare: a round, warm brown body sitting low, a paler chest and muzzle, two
# long ears and a puff of a tail, on a five-bone armature ("Body", "Head", "EarL", "EarR",
# "Tail"), with two clips: "hare_idle" (a slow breath, an ear twitch; it loops) and
# "hare_lookAround" (the head turns to one side, then the other, ears perked, and back).
# Run as  blender -b --factory-startup -P hare.py -- <out.glb>
import json
import math
import sys

import bmesh
import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("HareRig")
rig = bpy.data.objects.new("HareRig", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")


def bone(name, head, tail, parent=None):
    b = arm_data.edit_bones.new(name)
    b.head, b.tail = head, tail
    if parent:
        b.parent = arm_data.edit_bones[parent]
    return b


# Blender's -Y is the hare's front, +Z up.
bone("Body", (0, 0.2, 0.45), (0, -0.25, 0.55))
bone("Head", (0, -0.35, 0.75), (0, -0.55, 0.95), "Body")
bone("EarL", (0.1, -0.4, 1.0), (0.16, -0.35, 1.6), "Head")
bone("EarR", (-0.1, -0.4, 1.0), (-0.16, -0.35, 1.6), "Head")
bone("Tail", (0, 0.55, 0.35), (0, 0.7, 0.4), "Body")
bpy.ops.object.mode_set(mode="OBJECT")

FUR = (0.72, 0.50, 0.32)
PALE = (0.98, 0.90, 0.80)
PINK = (0.96, 0.66, 0.66)
DARK = (0.18, 0.12, 0.10)

bm = bmesh.new()
colours = []  # one per vertex, in creation order
groups = []


def blob(center, scale, colour, group, segments=(14, 9), paint=None):
    before = len(bm.verts)
    geom = bmesh.ops.create_uvsphere(bm, u_segments=segments[0], v_segments=segments[1], radius=0.5)
    verts = [v for v in geom["verts"]]
    bmesh.ops.scale(bm, vec=scale, verts=verts)
    bmesh.ops.translate(bm, vec=center, verts=verts)
    for v in verts:
        colours.append(paint(v.co) if paint else colour)
        groups.append(group)
    return before


# The body: a big egg sitting low, its chest pale.
blob((0, 0.05, 0.45), (0.9, 1.15, 0.85), FUR, "Body",
     paint=lambda co: PALE if co.y < -0.3 and co.z < 0.6 else FUR)
# The haunches and the front paws.
for side in (1, -1):
    blob((0.3 * side, 0.25, 0.22), (0.35, 0.6, 0.4), FUR, "Body")
    blob((0.16 * side, -0.5, 0.06), (0.18, 0.3, 0.12), PALE, "Body")
# The head: round, with a pale muzzle, a pink nose and dark eyes.
blob((0, -0.45, 0.85), (0.6, 0.6, 0.55), FUR, "Head",
     paint=lambda co: PALE if co.y < -0.66 and co.z < 0.86 else FUR)
blob((0, -0.76, 0.84), (0.09, 0.06, 0.07), PINK, "Head", segments=(8, 6))
for side in (1, -1):
    blob((0.2 * side, -0.68, 0.95), (0.08, 0.05, 0.09), DARK, "Head", segments=(8, 6))
    # The long ears, pink inside.
    blob((0.13 * side, -0.38, 1.32), (0.16, 0.08, 0.66), FUR, "EarL" if side > 0 else "EarR",
         paint=lambda co: PINK if co.y < -0.41 else FUR)
# The puff of a tail.
blob((0, 0.66, 0.4), (0.26, 0.24, 0.26), PALE, "Tail", segments=(10, 7))

bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
mesh = bpy.data.meshes.new("Hare")
bm.to_mesh(mesh)
bm.free()
for poly in mesh.polygons:
    poly.use_smooth = True
mesh.uv_layers.new(name="UVMap")
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    attr.data[v.index].color = (*colours[v.index], 1.0)
hare = bpy.data.objects.new("Hare", mesh)
scene.collection.objects.link(hare)
for name in ("Body", "Head", "EarL", "EarR", "Tail"):
    hare.vertex_groups.new(name=name)
for v in mesh.vertices:
    hare.vertex_groups[groups[v.index]].add([v.index], 1.0, "REPLACE")
hare.parent = rig
hare.modifiers.new("Armature", "ARMATURE").object = rig

rig.animation_data_create()
poses = {name: rig.pose.bones[name] for name in ("Body", "Head", "EarL", "EarR", "Tail")}
for pb in poses.values():
    pb.rotation_mode = "XYZ"


def clip(name, frames, pose_at):
    """Keys every bone at every third frame from pose_at(s) -> {bone: (location, euler degrees)}."""
    action = bpy.data.actions.new(name)
    rig.animation_data.action = action
    for k in range(0, frames + 1, 3):
        for bone_name, (loc, rot) in pose_at(k / frames).items():
            pb = poses[bone_name]
            pb.location = loc
            pb.rotation_euler = tuple(math.radians(a) for a in rot)
            pb.keyframe_insert("location", frame=k + 1)
            pb.keyframe_insert("rotation_euler", frame=k + 1)
    track = rig.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 1, action)
    rig.animation_data.action = None


def rest(s, head_turn=0.0, head_lift=0.0, ear=0.0):
    breath = 0.02 * math.sin(2 * math.pi * s)
    return {
        "Body": ((0, 0, breath), (0, 0, 0)),
        "Head": ((0, 0, 0), (head_lift, 0, head_turn)),
        "EarL": ((0, 0, 0), (ear, 0, 0)),
        "EarR": ((0, 0, 0), (ear * 0.6, 0, 0)),
        "Tail": ((0, 0, 0), (0, 0, 0)),
    }


# "hare_idle": 2 s of breathing, one ear twitch halfway.
clip("hare_idle", 48, lambda s: rest(s, ear=-12 * max(0.0, math.sin(math.pi * (s - 0.45) / 0.1)) if 0.45 < s < 0.55 else 0.0))
# "hare_lookAround": 2.5 s; the head looks left, then right, ears up, and settles.
clip("hare_lookAround", 60, lambda s: rest(s, head_turn=35 * math.sin(2 * math.pi * s), head_lift=8 * math.sin(math.pi * s),
                                           ear=10 * math.sin(math.pi * s)))
scene["pipkin_events"] = json.dumps({})

bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_extras=True, export_animations=True,
                          export_nla_strips=True, export_skins=True, export_colors=True, export_yup=True)
