# The jump man: a chubby little builder in blue dungarees and a yellow hard hat, a round peach
# face with big eyes and rosy cheeks, mittens and soft boots. About 2.5 units tall, his origin at
# his feet in the middle of his cell, looking along Blender's -Y (the engine's +Z). Bones: "Root"
# (the whole figure: the clips that move him carry it), "Hips", "Body", "Head", "Arm.L", "Arm.R",
# "Leg.L", "Leg.R". Fifteen clips, which his component starts and waits on by name:
#   Idle, Walk (one step of a cell; played looped at double speed), Stop, TurnLeft, TurnRight
#   (a quarter turn each; the code squares his facing at the end), JumpUp (he rises one block as
#   his block slides in under him), JumpUpFinish, JumpError, JumpErrorFinish (a hop that finds no
#   room and a shake of the head), JumpBlock (the crouch before a step), JumpBlockFinish (the step
#   itself: "Root" carries him one up and one forward, which the code then takes over), JumpOut
#   (the hop off the edge), Fall (looped), Land, LandFinish.
# Every clip keys "Root" at its start, so a clip that follows one that moved him shows him where
# the code has put him. Run by the content build as
#   blender -b --factory-startup -P JumpMan.py -- <out.glb>
import math
import sys

import bmesh
import bpy
from mathutils import Vector

out_path = sys.argv[sys.argv.index("--") + 1]

SKIN = (1.0, 0.84, 0.7)
SKIN_SHADE = (0.92, 0.7, 0.56)
EYE = (0.22, 0.13, 0.08)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.58, 0.52)
DUNGAREE = (0.32, 0.55, 0.9)
DUNGAREE_SHADE = (0.2, 0.38, 0.72)
SHIRT = (0.96, 0.46, 0.36)
HAT = (1.0, 0.82, 0.2)
HAT_SHADE = (0.92, 0.62, 0.1)
BOOT = (0.5, 0.3, 0.2)
MITTEN = (0.98, 0.6, 0.3)

# name, parent, head, tail (Blender's Z up). Every bone points up with no roll, so that a bone's
# own axes are the model's: its Y up, its Z forward (the engine's +Z), its X to the side.
BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.2)),
    ("Hips", "Root", (0, 0, 0.8), (0, 0, 1.0)),
    ("Body", "Hips", (0, 0, 1.0), (0, 0, 1.5)),
    ("Head", "Body", (0, 0, 1.6), (0, 0, 2.1)),
    ("Arm.L", "Body", (0.42, 0, 1.45), (0.42, 0, 1.7)),
    ("Arm.R", "Body", (-0.42, 0, 1.45), (-0.42, 0, 1.7)),
    ("Leg.L", "Hips", (0.2, 0, 0.8), (0.2, 0, 1.0)),
    ("Leg.R", "Hips", (-0.2, 0, 0.8), (-0.2, 0, 1.0)),
]

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("JumpMan")
rig = bpy.data.objects.new("JumpMan", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")
for name, parent, head, tail in BONES:
    b = arm_data.edit_bones.new(name)
    b.head, b.tail = head, tail
    b.roll = 0.0
    if parent:
        b.parent = arm_data.edit_bones[parent]
bpy.ops.object.mode_set(mode="OBJECT")

bm = bmesh.new()
parts = []  # (verts, bone, colour function)


def ellipsoid(center, radii, bone, color, segments=20):
    made = bmesh.ops.create_uvsphere(bm, u_segments=segments, v_segments=segments // 2, radius=1.0)
    for v in made["verts"]:
        v.co = Vector((v.co.x * radii[0], v.co.y * radii[1], v.co.z * radii[2])) + Vector(center)
    parts.append((made["verts"], bone, color))


def shaded(light, shade, center):
    # Lighter on top and towards the front-left, as the board's soft light falls.
    def color(co):
        d = (co - Vector(center)).normalized()
        t = max(0.0, min(1.0, 0.55 + 0.45 * (0.8 * d.z - 0.3 * d.y - 0.2 * d.x)))
        return tuple(s + (l - s) * t for l, s in zip(light, shade))

    return color


def flat(c):
    return lambda co: c


# Boots and legs, the round belly in dungarees with a shirt collar, the head with its hat.
for side, x in (("L", 1), ("R", -1)):
    ellipsoid((0.2 * x, -0.06, 0.12), (0.17, 0.24, 0.12), f"Leg.{side}", flat(BOOT), 14)
    ellipsoid((0.2 * x, 0, 0.45), (0.15, 0.15, 0.36), f"Leg.{side}", shaded(DUNGAREE, DUNGAREE_SHADE, (0.2 * x, 0, 0.45)))
ellipsoid((0, 0, 1.12), (0.45, 0.4, 0.45), "Hips", shaded(DUNGAREE, DUNGAREE_SHADE, (0, 0, 1.12)))
ellipsoid((0, 0, 1.5), (0.36, 0.32, 0.16), "Body", shaded(SHIRT, SHIRT, (0, 0, 1.5)))
ellipsoid((0, -0.36, 1.18), (0.14, 0.05, 0.1), "Hips", flat(DUNGAREE_SHADE), 10)  # the bib pocket
ellipsoid((0, 0, 1.95), (0.42, 0.4, 0.4), "Head", shaded(SKIN, SKIN_SHADE, (0, 0, 1.95)))
for x in (0.15, -0.15):
    ellipsoid((x, -0.35, 2.0), (0.07, 0.05, 0.09), "Head", flat(EYE), 12)
    ellipsoid((x + 0.02, -0.39, 2.03), (0.022, 0.015, 0.022), "Head", flat(EYE_LIGHT), 8)
    ellipsoid((x * 1.7, -0.3, 1.86), (0.07, 0.04, 0.045), "Head", flat(CHEEK), 10)
ellipsoid((0, -0.38, 1.9), (0.05, 0.04, 0.04), "Head", flat(SKIN_SHADE), 10)  # the button nose
ellipsoid((0, 0, 2.2), (0.4, 0.38, 0.2), "Head", shaded(HAT, HAT_SHADE, (0, 0, 2.2)))
ellipsoid((0, -0.1, 2.14), (0.5, 0.5, 0.05), "Head", flat(HAT_SHADE))  # the brim
for side, x in (("L", 1), ("R", -1)):
    ellipsoid((0.52 * x, 0, 1.25), (0.11, 0.11, 0.26), f"Arm.{side}", shaded(SHIRT, SHIRT, (0.52 * x, 0, 1.25)), 12)
    ellipsoid((0.55 * x, -0.02, 0.98), (0.12, 0.12, 0.11), f"Arm.{side}", flat(MITTEN), 12)

bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
bm.verts.index_update()
vertex_bone, vertex_color = {}, {}
for verts, bone, color in parts:
    for v in verts:
        vertex_bone[v.index] = bone
        vertex_color[v.index] = color(v.co)
mesh = bpy.data.meshes.new("JumpManBody")
bm.to_mesh(mesh)
bm.free()
for p in mesh.polygons:
    p.use_smooth = True
vcol = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    c = vertex_color[v.index]
    vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
mesh.materials.append(bpy.data.materials.new("JumpMan"))
mesh.uv_layers.new(name="UVMap")

body = bpy.data.objects.new("JumpManBody", mesh)
scene.collection.objects.link(body)
for name, _, _, _ in BONES:
    body.vertex_groups.new(name=name)
for i, bone in vertex_bone.items():
    body.vertex_groups[bone].add([i], 1.0, "REPLACE")
body.parent = rig
mod = body.modifiers.new("Armature", "ARMATURE")
mod.object = rig

# A bone's location is in its own axes: (side, up, forward).
ZERO = (0, 0, 0)
STILL = [("Root", "loc", [(1, ZERO)]), ("Root", "rot", [(1, ZERO)])]


def limbs(frames, swing):
    """Legs and arms swinging against each other over the keyed frames (radians about the side axis)."""
    keys = {}
    for bone, sign in (("Leg.L", 1), ("Leg.R", -1), ("Arm.L", -1), ("Arm.R", 1)):
        keys[bone] = [(f, (sign * s, 0, 0)) for f, s in zip(frames, swing)]
    return [(bone, "rot", k) for bone, k in keys.items()]


def arms(frames, lift):
    """Both arms raised sideways together (radians about the forward axis)."""
    return [("Arm.L", "rot", [(f, (0, 0, a)) for f, a in zip(frames, lift)]),
            ("Arm.R", "rot", [(f, (0, 0, -a)) for f, a in zip(frames, lift)])]


def body_bend(bone, frames, bend):
    return [(bone, "rot", [(f, (b, 0, 0)) for f, b in zip(frames, bend)])]


def root(frames, up=None, forward=None):
    up = up or [0] * len(frames)
    forward = forward or [0] * len(frames)
    return [("Root", "loc", [(f, (0, u, w)) for f, u, w in zip(frames, up, forward)]), ("Root", "rot", [(1, ZERO)])]


def squash(frames, amount):
    return [("Hips", "scale", [(f, (1 + a * 0.5, 1 - a, 1 + a * 0.5)) for f, a in zip(frames, amount)])]


CLIPS = {
    "Idle": STILL + body_bend("Body", (1, 24, 48), (0, 0.04, 0)) + body_bend("Head", (1, 24, 48), (0, -0.05, 0))
    + arms((1, 24, 48), (0.1, 0.16, 0.1)),
    "Walk": STILL + limbs((1, 4, 7, 10, 13), (0, 0.5, 0, -0.5, 0)) + root((1, 4, 7, 10, 13), up=[0, 0.06, 0, 0.06, 0]),
    "Stop": STILL + body_bend("Body", (1, 4, 8), (0.12, -0.05, 0)) + arms((1, 8), (0.3, 0.1)),
    # A quarter turn about his up axis: to the left is a turn toward the engine's -X.
    "TurnLeft": [("Root", "loc", [(1, ZERO)]), ("Root", "rot", [(1, ZERO), (12, (0, -math.pi / 2, 0))])]
    + limbs((1, 6, 12), (0, 0.3, 0)),
    "TurnRight": [("Root", "loc", [(1, ZERO)]), ("Root", "rot", [(1, ZERO), (12, (0, math.pi / 2, 0))])]
    + limbs((1, 6, 12), (0, 0.3, 0)),
    "JumpUp": root((1, 4, 8, 11), up=[0, -0.15, 1.35, 1.0]) + squash((1, 4, 8, 11), (0, 0.2, -0.12, 0))
    + arms((1, 4, 8, 11), (0.1, -0.2, 2.4, 1.2)),
    "JumpUpFinish": root((1, 4, 8), up=[1.0, 0.9, 1.0]) + squash((1, 4, 8), (0.18, 0.05, 0)) + arms((1, 8), (1.2, 0.1)),
    "JumpError": root((1, 4, 7, 10), up=[0, -0.1, 0.35, 0]) + squash((1, 4, 7, 10), (0, 0.15, -0.08, 0.12))
    + arms((1, 7, 10), (0.1, 1.8, 0.6)),
    "JumpErrorFinish": STILL + [("Head", "rot", [(1, ZERO), (4, (0, 0.35, 0)), (8, (0, -0.35, 0)),
                                                 (12, (0, 0.25, 0)), (16, ZERO)])] + arms((1, 16), (0.6, 0.1)),
    "JumpBlock": root((1, 4, 7), up=[0, -0.18, 0.1]) + squash((1, 4, 7), (0, 0.22, -0.05)) + arms((1, 4, 7), (0.1, -0.3, 1.6)),
    # The step: up one block and forward one cell, with a soft landing.
    "JumpBlockFinish": root((1, 5, 9, 12), up=[0.1, 1.45, 1.0, 1.0], forward=[0, 0.6, 1.0, 1.0])
    + squash((1, 9, 12), (-0.05, 0.15, 0)) + arms((1, 5, 12), (1.6, 2.0, 0.1)),
    "JumpOut": root((1, 4, 8), up=[0, 0.35, 0.2], forward=[0, 0.2, 0.35]) + arms((1, 4, 8), (0.1, 1.2, 2.2)),
    "Fall": STILL + arms((1, 4, 7), (2.4, 2.7, 2.4)) + limbs((1, 4, 7), (0.2, -0.2, 0.2)),
    "Land": STILL + squash((1, 3, 6), (0, 0.3, 0.2)) + arms((1, 6), (2.0, 0.8)),
    "LandFinish": STILL + squash((1, 5, 10), (0.2, -0.05, 0)) + arms((1, 10), (0.8, 0.1)),
}

rig.animation_data_create()
for clip, channels in CLIPS.items():
    action = bpy.data.actions.new(clip)
    rig.animation_data.action = action
    # Whatever a clip leaves alone it holds at rest, so that no pose lingers from the clip before.
    keyed = {(bone, kind) for bone, kind, _ in channels}
    rest = {"loc": ZERO, "rot": ZERO, "scale": (1, 1, 1)}
    channels = channels + [(name, kind, [(1, rest[kind])]) for name, _, _, _ in BONES for kind in rest
                           if (name, kind) not in keyed]
    for bone, kind, keys in channels:
        pb = rig.pose.bones[bone]
        pb.rotation_mode = "XYZ"
        for frame, value in keys:
            if kind == "loc":
                pb.location = value
                pb.keyframe_insert("location", frame=frame)
            elif kind == "rot":
                pb.rotation_euler = value
                pb.keyframe_insert("rotation_euler", frame=frame)
            else:
                pb.scale = value
                pb.keyframe_insert("scale", frame=frame)
    track = rig.animation_data.nla_tracks.new()
    track.name = clip
    track.strips.new(clip, 1, action)
    rig.animation_data.action = None
    for pb in rig.pose.bones:
        pb.location, pb.rotation_euler, pb.scale = (0, 0, 0), (0, 0, 0), (1, 1, 1)

bpy.ops.export_scene.gltf(
    filepath=out_path,
    export_format="GLB",
    export_animations=True,
    export_nla_strips=True,
    export_skins=True,
    export_colors=True,
    export_yup=True,
)
