# The small rider who stands on the furry ball: a round cream body and head, big brown eyes, rosy
# cheeks and a red cap, with short arms. Its origin is at its feet and it looks along Blender's -Y
# (the engine's +Z). Clips: "Idle" (a calm breath) and "Roll" (arms out, balancing), which the
# ball's animator blends by its float "Speed". Run by the content build as
#   blender -b --factory-startup -P BallRider.py -- <out.glb>
import math
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

out_path = sys.argv[sys.argv.index("--") + 1]


CREAM = (1.0, 0.9, 0.72)
CREAM_SHADE = (0.93, 0.78, 0.58)
EYE = (0.28, 0.16, 0.1)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.6, 0.55)
CAP = (0.9, 0.28, 0.22)
CAP_LIGHT = (1.0, 0.5, 0.36)

# name, parent, head, tail (metres, Blender's Z up)
BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.08)),
    ("Body", "Root", (0, 0, 0.08), (0, 0, 0.4)),
    ("Head", "Body", (0, 0, 0.4), (0, 0, 0.78)),
    ("Arm.L", "Body", (0.17, 0, 0.34), (0.33, 0, 0.26)),
    ("Arm.R", "Body", (-0.17, 0, 0.34), (-0.33, 0, 0.26)),
]

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("BallRider")
rig = bpy.data.objects.new("BallRider", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")
for name, parent, head, tail in BONES:
    b = arm_data.edit_bones.new(name)
    b.head, b.tail = head, tail
    if parent:
        b.parent = arm_data.edit_bones[parent]
bpy.ops.object.mode_set(mode="OBJECT")

bm = bmesh.new()
parts = []  # (verts, bone, colour function)


def ellipsoid(center, radii, bone, color, segments=24):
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


ellipsoid((0, 0, 0.24), (0.2, 0.18, 0.2), "Body", shaded(CREAM, CREAM_SHADE, (0, 0, 0.24)))
ellipsoid((0, 0, 0.56), (0.19, 0.18, 0.18), "Head", shaded(CREAM, CREAM_SHADE, (0, 0, 0.56)))
for x in (0.07, -0.07):
    ellipsoid((x, -0.155, 0.58), (0.042, 0.03, 0.052), "Head", flat(EYE), 12)
    ellipsoid((x + 0.012, -0.18, 0.6), (0.013, 0.01, 0.013), "Head", flat(EYE_LIGHT), 8)
    ellipsoid((x * 1.75, -0.13, 0.51), (0.035, 0.02, 0.022), "Head", flat(CHEEK), 10)
# The cap: a flattened dome on the head with a small peak to the front.
ellipsoid((0, 0.0, 0.69), (0.17, 0.165, 0.09), "Head", shaded(CAP_LIGHT, CAP, (0, 0, 0.69)))
ellipsoid((0, -0.15, 0.68), (0.1, 0.07, 0.02), "Head", flat(CAP))
for side, x in (("L", 1), ("R", -1)):
    ellipsoid((0.26 * x, 0, 0.3), (0.09, 0.055, 0.055), f"Arm.{side}", shaded(CREAM, CREAM_SHADE, (0.26 * x, 0, 0.3)), 12)
    ellipsoid((0.08 * x, -0.03, 0.04), (0.07, 0.09, 0.045), "Root", flat(CAP), 12)

bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
bm.verts.index_update()
vertex_bone, vertex_color = {}, {}
for verts, bone, color in parts:
    for v in verts:
        vertex_bone[v.index] = bone
        vertex_color[v.index] = color(v.co)
mesh = bpy.data.meshes.new("BallRiderBody")
bm.to_mesh(mesh)
bm.free()
for p in mesh.polygons:
    p.use_smooth = True
# One colour per vertex, as float values the exporter writes unchanged and the engine draws.
vcol = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    c = vertex_color[v.index]
    vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
mesh.materials.append(bpy.data.materials.new("Rider"))
mesh.uv_layers.new(name="UVMap")

body = bpy.data.objects.new("BallRiderBody", mesh)
scene.collection.objects.link(body)
for name, _, _, _ in BONES:
    body.vertex_groups.new(name=name)
for i, bone in vertex_bone.items():
    body.vertex_groups[bone].add([i], 1.0, "REPLACE")
body.parent = rig
mod = body.modifiers.new("Armature", "ARMATURE")
mod.object = rig


def key_rotation(pose_bone, frame, euler):
    pose_bone.rotation_mode = "XYZ"
    pose_bone.rotation_euler = euler
    pose_bone.keyframe_insert("rotation_euler", frame=frame)


CLIPS = {
    "Idle": [
        ("Body", [(1, (0, 0, 0)), (24, (0.04, 0, 0)), (48, (0, 0, 0))]),
        ("Head", [(1, (0, 0, 0)), (24, (-0.05, 0, 0.04)), (48, (0, 0, 0))]),
        ("Arm.L", [(1, (0, 0.2, 0)), (24, (0, 0.28, 0)), (48, (0, 0.2, 0))]),
        ("Arm.R", [(1, (0, -0.2, 0)), (24, (0, -0.28, 0)), (48, (0, -0.2, 0))]),
    ],
    "Roll": [
        ("Body", [(1, (0.08, 0, 0.05)), (12, (0.08, 0, -0.05)), (24, (0.08, 0, 0.05))]),
        ("Head", [(1, (-0.1, 0, -0.06)), (12, (-0.1, 0, 0.06)), (24, (-0.1, 0, -0.06))]),
        ("Arm.L", [(1, (0, -0.7, 0.2)), (12, (0, -0.9, 0.1)), (24, (0, -0.7, 0.2))]),
        ("Arm.R", [(1, (0, 0.9, -0.1)), (12, (0, 0.7, -0.2)), (24, (0, 0.9, -0.1))]),
    ],
}
rig.animation_data_create()
for clip, channels in CLIPS.items():
    action = bpy.data.actions.new(clip)
    rig.animation_data.action = action
    for bone, keys in channels:
        for frame, euler in keys:
            key_rotation(rig.pose.bones[bone], frame, euler)
    track = rig.animation_data.nla_tracks.new()
    track.name = clip
    track.strips.new(clip, 1, action)
    rig.animation_data.action = None

bpy.ops.export_scene.gltf(
    filepath=out_path,
    export_format="GLB",
    export_animations=True,
    export_nla_strips=True,
    export_skins=True,
    export_colors=True,
    export_yup=True,
)
