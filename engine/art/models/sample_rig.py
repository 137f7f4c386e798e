# The engine's sample rig for its own tests: a 30-bone character of boxes on an armature, with the
# clips "Idle", "Walk" and "Wave" and two events (the pose markers "Footstep:left" on Walk and
# "Hello" on Wave). Run by the content build as
#   blender -b --factory-startup -P sample_rig.py -- <out.glb>
# and exported as binary glTF; the build turns that into a mesh file with skin and clips.
import json
import math
import sys

import bmesh
import bpy
from mathutils import Vector

out_path = sys.argv[sys.argv.index("--") + 1]

# name, parent, head, tail (metres, Blender's Z up)
BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.1)),
    ("Hips", "Root", (0, 0, 0.9), (0, 0, 1.0)),
    ("Spine1", "Hips", (0, 0, 1.0), (0, 0, 1.15)),
    ("Spine2", "Spine1", (0, 0, 1.15), (0, 0, 1.3)),
    ("Spine3", "Spine2", (0, 0, 1.3), (0, 0, 1.45)),
    ("Neck", "Spine3", (0, 0, 1.45), (0, 0, 1.55)),
    ("Head", "Neck", (0, 0, 1.55), (0, 0, 1.8)),
    ("HeadEnd", "Head", (0, 0, 1.8), (0, 0, 1.9)),
    ("Jaw", "Head", (0, -0.05, 1.6), (0, -0.12, 1.58)),
    ("Tail", "Hips", (0, 0.1, 0.9), (0, 0.35, 0.8)),
]
for side, x in (("L", 1), ("R", -1)):
    BONES += [
        (f"Clavicle.{side}", "Spine3", (0.05 * x, 0, 1.42), (0.18 * x, 0, 1.42)),
        (f"UpperArm.{side}", f"Clavicle.{side}", (0.18 * x, 0, 1.42), (0.45 * x, 0, 1.42)),
        (f"LowerArm.{side}", f"UpperArm.{side}", (0.45 * x, 0, 1.42), (0.7 * x, 0, 1.42)),
        (f"Hand.{side}", f"LowerArm.{side}", (0.7 * x, 0, 1.42), (0.8 * x, 0, 1.42)),
        (f"Finger1.{side}", f"Hand.{side}", (0.8 * x, 0.02, 1.42), (0.88 * x, 0.02, 1.42)),
        (f"Finger2.{side}", f"Hand.{side}", (0.8 * x, -0.02, 1.42), (0.88 * x, -0.02, 1.42)),
        (f"UpperLeg.{side}", "Hips", (0.1 * x, 0, 0.9), (0.1 * x, 0, 0.5)),
        (f"LowerLeg.{side}", f"UpperLeg.{side}", (0.1 * x, 0, 0.5), (0.1 * x, 0, 0.1)),
        (f"Foot.{side}", f"LowerLeg.{side}", (0.1 * x, 0, 0.1), (0.1 * x, -0.15, 0.02)),
        (f"Toe.{side}", f"Foot.{side}", (0.1 * x, -0.15, 0.02), (0.1 * x, -0.22, 0.02)),
    ]
assert len(BONES) == 30

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("SampleRig")
rig = bpy.data.objects.new("SampleRig", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")
for name, parent, head, tail in BONES:
    b = arm_data.edit_bones.new(name)
    b.head, b.tail = head, tail
    if parent:
        b.parent = arm_data.edit_bones[parent]
bpy.ops.object.mode_set(mode="OBJECT")

# One box around each bone, its faces cut into a grid (about 5,000 vertices in all, so the
# low-memory copy has something to drop), bound to the bone; the box's lower half leans on the
# parent too, so the skin has vertices with two weights.
verts, faces, groups = [], [], []
for name, parent, head, tail in BONES:
    lo = Vector([min(a, b) - 0.04 for a, b in zip(head, tail)])
    hi = Vector([max(a, b) + 0.04 for a, b in zip(head, tail)])
    bm = bmesh.new()
    corners = [bm.verts.new((hi.x if k & 1 else lo.x, hi.y if k & 2 else lo.y, hi.z if k & 4 else lo.z)) for k in range(8)]
    # Each face counter-clockwise seen from outside (bottom, top, front, back, right, left), so
    # that it faces out; the normals are then made to agree with the winding.
    for q in ((0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)):
        bm.faces.new([corners[i] for i in q])
    bmesh.ops.subdivide_edges(bm, edges=bm.edges[:], cuts=3, use_grid_fill=True)
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
    base = len(verts)
    bm.verts.index_update()
    mid = (lo.z + hi.z) / 2
    for v in bm.verts:
        verts.append(v.co.copy())
        groups.append((name, parent, v.co.z > mid))
    for f in bm.faces:
        faces.append(tuple(base + v.index for v in f.verts))
    bm.free()

mesh = bpy.data.meshes.new("SampleRigBody")
mesh.from_pydata([tuple(v) for v in verts], [], faces)
mesh.update()
mesh.uv_layers.new(name="UVMap")
mesh.uv_layers.new(name="Detail")
body = bpy.data.objects.new("SampleRigBody", mesh)
scene.collection.objects.link(body)
for name, _, _, _ in BONES:
    body.vertex_groups.new(name=name)
for i, (name, parent, upper) in enumerate(groups):
    if parent and not upper:
        body.vertex_groups[name].add([i], 0.6, "REPLACE")
        body.vertex_groups[parent].add([i], 0.4, "REPLACE")
    else:
        body.vertex_groups[name].add([i], 1.0, "REPLACE")
body.parent = rig
mod = body.modifiers.new("Armature", "ARMATURE")
mod.object = rig
body.shape_key_add(name="Basis")
smile = body.shape_key_add(name="Smile")
for i, (name, _, _) in enumerate(groups):
    if name == "Jaw":
        smile.data[i].co.z += 0.02


def key_rotation(pose_bone, frame, euler):
    pose_bone.rotation_mode = "XYZ"
    pose_bone.rotation_euler = euler
    pose_bone.keyframe_insert("rotation_euler", frame=frame)


CLIPS = {
    "Idle": (48, [("Spine2", [(1, (0, 0, 0)), (24, (0.05, 0, 0)), (48, (0, 0, 0))])], []),
    "Walk": (
        24,
        [
            ("UpperLeg.L", [(1, (0.4, 0, 0)), (12, (-0.4, 0, 0)), (24, (0.4, 0, 0))]),
            ("UpperLeg.R", [(1, (-0.4, 0, 0)), (12, (0.4, 0, 0)), (24, (-0.4, 0, 0))]),
            ("LowerLeg.L", [(1, (0, 0, 0)), (6, (0.5, 0, 0)), (24, (0, 0, 0))]),
        ],
        [(7, "Footstep:left")],
    ),
    "Wave": (
        36,
        [
            ("UpperArm.R", [(1, (0, 0, 0)), (12, (0, 1.2, 0)), (36, (0, 0, 0))]),
            ("LowerArm.R", [(1, (0, 0, 0)), (18, (0, 0, 0.8)), (36, (0, 0, 0))]),
        ],
        [(13, "Hello")],
    ),
}

rig.animation_data_create()
events = {}
for clip, (frames, channels, markers) in CLIPS.items():
    action = bpy.data.actions.new(clip)
    rig.animation_data.action = action
    for bone, keys in channels:
        for frame, euler in keys:
            key_rotation(rig.pose.bones[bone], frame, euler)
    for frame, marker in markers:
        action.pose_markers.new(marker).frame = frame
    # The glTF exporter does not carry markers: the clip's events go in the scene's extras, on the
    # exporter's clock (frame / fps).
    events[clip] = [{"time": m.frame / scene.render.fps, "marker": m.name} for m in action.pose_markers]
    track = rig.animation_data.nla_tracks.new()
    track.name = clip
    track.strips.new(clip, 1, action)
    rig.animation_data.action = None
scene["pipkin_events"] = json.dumps(events)

bpy.ops.export_scene.gltf(
    filepath=out_path,
    export_format="GLB",
    export_extras=True,
    export_animations=True,
    export_nla_strips=True,
    export_skins=True,
    export_morph=True,
    export_tangents=True,
    export_colors=True,
    export_yup=True,
)
