# The stretch man: a round-faced little fellow in a red cap who rides a striped rubber ball and
# rises on a scissor lift of thirteen wooden slats. His origin is on the ground under the ball,
# looking along Blender's -Y (the engine's +Z). His component drives most of him by hand, so the
# bones are his parts, each pointing up with no roll (a bone's own axes are the model's):
#   "Ball" (rolls), "Lean" (leans into the motion, at the ball's middle), "Lean/Turn" (faces the
#   motion), "Lean/Turn/Lift" with "Seg00" to "Seg12" (the lift's slats, 0.36 long, which the code
#   spreads and tilts: 13 reach a stretch of 3.99), "Lean/Turn/HeadBase/Head" (set to the stretch
#   less 0.25 above its base) and ".../Head/BlockHolder" (where a block he makes sits, on his flat
#   cap). Clips: "Create" (a proud little bounce while the block forms on his head, 0.7 s) and
#   "Destroy" (a quick head-butt upward). Both move only "Head/Face", the part the code leaves
#   alone. Run by the content build as
#   blender -b --factory-startup -P StretchMan.py -- <out.glb>
import math
import sys

import bmesh
import bpy
from mathutils import Vector

out_path = sys.argv[sys.argv.index("--") + 1]

SEGMENTS = 13
SEGMENT_LENGTH = 0.36
BALL = (0.98, 0.42, 0.32)
BALL_STRIPE = (1.0, 0.86, 0.36)
PLATE = (0.45, 0.7, 0.95)
SLAT = (0.86, 0.62, 0.38)
SLAT_DARK = (0.72, 0.48, 0.28)
SKIN = (1.0, 0.85, 0.72)
SKIN_SHADE = (0.93, 0.72, 0.58)
EYE = (0.22, 0.13, 0.08)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.58, 0.52)
CAP = (0.9, 0.26, 0.24)
CAP_TOP = (0.98, 0.5, 0.4)

BONES = [
    ("Root", None, (0, 0, 0)),
    ("Ball", "Root", (0, 0, 0.3)),
    ("Lean", "Root", (0, 0, 0.3)),
    ("Turn", "Lean", (0, 0, 0.3)),
    ("Lift", "Turn", (0, 0, 0.5)),
] + [("Seg%02d" % i, "Lift", (0, 0, 0.5)) for i in range(SEGMENTS)] + [
    ("HeadBase", "Turn", (0, 0, 1.0)),
    ("Head", "HeadBase", (0, 0, 0.75)),
    ("Face", "Head", (0, 0, 0.75)),
    ("BlockHolder", "Head", (0, 0, 1.0)),
]

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("StretchMan")
rig = bpy.data.objects.new("StretchMan", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")
for name, parent, head in BONES:
    b = arm_data.edit_bones.new(name)
    b.head, b.tail = head, (head[0], head[1], head[2] + 0.1)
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


def box(center, size, bone, color):
    made = bmesh.ops.create_cube(bm, size=1.0)
    for v in made["verts"]:
        v.co = Vector((v.co.x * size[0], v.co.y * size[1], v.co.z * size[2])) + Vector(center)
    parts.append((made["verts"], bone, color))


def shaded(light, shade, center):
    def color(co):
        d = (co - Vector(center)).normalized()
        t = max(0.0, min(1.0, 0.55 + 0.45 * (0.8 * d.z - 0.3 * d.y - 0.2 * d.x)))
        return tuple(s + (l - s) * t for l, s in zip(light, shade))

    return color


def flat(c):
    return lambda co: c


def striped(co):
    # Broad stripes around the ball, so that its rolling shows.
    d = (co - Vector((0, 0, 0.3))).normalized()
    return BALL_STRIPE if math.sin(4.0 * math.atan2(d.z, d.x)) > 0.35 else BALL


ellipsoid((0, 0, 0.3), (0.3, 0.3, 0.3), "Ball", striped, 24)
# The seat plate on the ball, the slats of the lift (each centred on its bone, along the model's
# forward axis), the round head with its face and the flat-topped cap a block sits on.
ellipsoid((0, 0, 0.52), (0.24, 0.24, 0.05), "Turn", shaded(PLATE, PLATE, (0, 0, 0.52)), 16)
for i in range(SEGMENTS):
    box((0, 0, 0.5), (0.07 if i % 2 else 0.09, SEGMENT_LENGTH, 0.04), "Seg%02d" % i, flat(SLAT if i % 2 else SLAT_DARK))
ellipsoid((0, 0, 0.77), (0.27, 0.26, 0.25), "Face", shaded(SKIN, SKIN_SHADE, (0, 0, 0.77)))
for x in (0.1, -0.1):
    ellipsoid((x, -0.23, 0.8), (0.05, 0.035, 0.06), "Face", flat(EYE), 12)
    ellipsoid((x + 0.015, -0.255, 0.82), (0.015, 0.01, 0.015), "Face", flat(EYE_LIGHT), 8)
    ellipsoid((x * 1.8, -0.19, 0.7), (0.05, 0.03, 0.03), "Face", flat(CHEEK), 10)
ellipsoid((0, 0, 0.93), (0.26, 0.25, 0.09), "Face", shaded(CAP_TOP, CAP, (0, 0, 0.93)))
ellipsoid((0, -0.2, 0.91), (0.14, 0.1, 0.025), "Face", flat(CAP))

bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
bm.verts.index_update()
vertex_bone, vertex_color = {}, {}
for verts, bone, color in parts:
    for v in verts:
        vertex_bone[v.index] = bone
        vertex_color[v.index] = color(v.co)
mesh = bpy.data.meshes.new("StretchManBody")
bm.to_mesh(mesh)
bm.free()
for p in mesh.polygons:
    p.use_smooth = True
vcol = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    c = vertex_color[v.index]
    vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
mesh.materials.append(bpy.data.materials.new("StretchMan"))
mesh.uv_layers.new(name="UVMap")

body = bpy.data.objects.new("StretchManBody", mesh)
scene.collection.objects.link(body)
for name, _, _ in BONES:
    body.vertex_groups.new(name=name)
for i, bone in vertex_bone.items():
    body.vertex_groups[bone].add([i], 1.0, "REPLACE")
body.parent = rig
mod = body.modifiers.new("Armature", "ARMATURE")
mod.object = rig

# Only the face moves in the clips: (frame, squash, nod about the side axis).
CLIPS = {
    "Create": [(1, 0.0, 0.0), (5, 0.18, 0.1), (10, -0.12, -0.05), (14, 0.06, 0.0), (17, 0.0, 0.0)],
    "Destroy": [(1, 0.0, 0.0), (3, 0.15, 0.25), (6, -0.2, -0.3), (10, 0.05, 0.0), (13, 0.0, 0.0)],
}
rig.animation_data_create()
face = rig.pose.bones["Face"]
face.rotation_mode = "XYZ"
for clip, keys in CLIPS.items():
    action = bpy.data.actions.new(clip)
    rig.animation_data.action = action
    for frame, squash, nod in keys:
        face.scale = (1 + 0.5 * squash, 1 - squash, 1 + 0.5 * squash)
        face.keyframe_insert("scale", frame=frame)
        face.rotation_euler = (nod, 0, 0)
        face.keyframe_insert("rotation_euler", frame=frame)
    track = rig.animation_data.nla_tracks.new()
    track.name = clip
    track.strips.new(clip, 1, action)
    rig.animation_data.action = None
    face.scale, face.rotation_euler = (1, 1, 1), (0, 0, 0)

bpy.ops.export_scene.gltf(
    filepath=out_path,
    export_format="GLB",
    export_animations=True,
    export_nla_strips=True,
    export_skins=True,
    export_colors=True,
    export_yup=True,
    # Only the keyed channels: the bones the code poses must not be written by the clips.
    export_force_sampling=False,
)
