# The block carrier: a sturdy little builder with a rounded orange body, a round cream head with big
# eyes and a yellow hard hat, stubby legs and arms, and a wooden frame on its back that holds a
# block. Its origin is at its feet and it looks along Blender's -Y (the engine's +Z). Clips (the
# carrier's animator states): "Idle" (a calm breath), "Walk" (one step of each leg), "TurnLeft" and
# "TurnRight" (a little shuffle; the code turns the model), "Stomp1" to "Stomp3" (the right foot
# raised and stamped, higher for a taller stack). Run by the content build as
#   blender -b --factory-startup -P BlockCarrier.py -- <out.glb>
import sys

import bmesh
import bpy
from mathutils import Vector

out_path = sys.argv[sys.argv.index("--") + 1]

BODY = (0.98, 0.55, 0.22)
BODY_SHADE = (0.85, 0.4, 0.16)
CREAM = (1.0, 0.9, 0.72)
CREAM_SHADE = (0.93, 0.78, 0.58)
EYE = (0.28, 0.16, 0.1)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.6, 0.55)
HAT = (1.0, 0.84, 0.25)
HAT_SHADE = (0.9, 0.68, 0.15)
WOOD = (0.72, 0.5, 0.3)
BOOT = (0.35, 0.27, 0.22)
CARRIED = (0.45, 0.7, 0.95)

# name, parent, head, tail (metres, Blender's Z up)
BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.1)),
    ("Body", "Root", (0, 0, 0.55), (0, 0, 1.5)),
    ("Head", "Body", (0, 0, 1.5), (0, 0, 2.3)),
    ("Arm.L", "Body", (0.42, 0, 1.3), (0.62, 0, 0.95)),
    ("Arm.R", "Body", (-0.42, 0, 1.3), (-0.62, 0, 0.95)),
    ("Leg.L", "Root", (0.2, 0, 0.6), (0.2, 0, 0.05)),
    ("Leg.R", "Root", (-0.2, 0, 0.6), (-0.2, 0, 0.05)),
]

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("BlockCarrier")
rig = bpy.data.objects.new("BlockCarrier", arm_data)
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


def box(center, size, bone, color, bevel=0.03):
    made = bmesh.ops.create_cube(bm, size=1.0)
    verts = made["verts"]
    for v in verts:
        v.co = Vector((v.co.x * size[0], v.co.y * size[1], v.co.z * size[2])) + Vector(center)
    edges = list({e for v in verts for e in v.link_edges})
    bevelled = bmesh.ops.bevel(bm, geom=edges + verts, offset=bevel, segments=2, affect="EDGES")
    parts.append((list(set(verts) | set(bevelled["verts"])), bone, color))


def shaded(light, shade, center):
    # Lighter on top and towards the front-left, as the board's soft light falls.
    def color(co):
        d = (co - Vector(center)).normalized()
        t = max(0.0, min(1.0, 0.55 + 0.45 * (0.8 * d.z - 0.3 * d.y - 0.2 * d.x)))
        return tuple(s + (l - s) * t for l, s in zip(light, shade))

    return color


def flat(c):
    return lambda co: c


# Body, a soft barrel, and the head on it.
ellipsoid((0, 0, 1.05), (0.44, 0.38, 0.5), "Body", shaded(BODY, BODY_SHADE, (0, 0, 1.05)))
ellipsoid((0, 0, 1.85), (0.36, 0.34, 0.34), "Head", shaded(CREAM, CREAM_SHADE, (0, 0, 1.85)))
for x in (0.13, -0.13):
    ellipsoid((x, -0.3, 1.9), (0.075, 0.05, 0.095), "Head", flat(EYE), 12)
    ellipsoid((x + 0.022, -0.345, 1.93), (0.024, 0.015, 0.024), "Head", flat(EYE_LIGHT), 8)
    ellipsoid((x * 1.8, -0.26, 1.76), (0.06, 0.03, 0.04), "Head", flat(CHEEK), 10)
# The hard hat: a dome with a brim.
ellipsoid((0, 0, 2.08), (0.33, 0.32, 0.2), "Head", shaded(HAT, HAT_SHADE, (0, 0, 2.08)))
ellipsoid((0, -0.05, 2.02), (0.4, 0.42, 0.04), "Head", flat(HAT_SHADE))
# Arms and legs with round boots.
for side, x in (("L", 1), ("R", -1)):
    ellipsoid((0.55 * x, 0, 1.1), (0.12, 0.11, 0.24), f"Arm.{side}", shaded(BODY, BODY_SHADE, (0.55 * x, 0, 1.1)), 12)
    ellipsoid((0.6 * x, 0, 0.88), (0.1, 0.1, 0.1), f"Arm.{side}", shaded(CREAM, CREAM_SHADE, (0.6 * x, 0, 0.88)), 12)
    ellipsoid((0.2 * x, 0, 0.38), (0.13, 0.13, 0.24), f"Leg.{side}", shaded(BODY, BODY_SHADE, (0.2 * x, 0, 0.38)), 12)
    ellipsoid((0.2 * x, -0.06, 0.08), (0.15, 0.2, 0.09), f"Leg.{side}", flat(BOOT), 12)
# The carrying frame on the back with its block (the code's carried block stands where it is).
for x in (0.3, -0.3):
    box((x, 0.42, 1.3), (0.06, 0.06, 0.9), "Body", flat(WOOD), 0.015)
box((0, 0.42, 0.9), (0.66, 0.07, 0.06), "Body", flat(WOOD), 0.015)
box((0, 0.62, 1.35), (0.5, 0.5, 0.5), "Body", shaded(CARRIED, (0.3, 0.52, 0.8), (0, 0.62, 1.35)), 0.06)

bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
bm.verts.index_update()
vertex_bone, vertex_color = {}, {}
for verts, bone, color in parts:
    for v in verts:
        if not v.is_valid:
            continue
        vertex_bone[v.index] = bone
        vertex_color[v.index] = color(v.co)
mesh = bpy.data.meshes.new("BlockCarrierBody")
bm.to_mesh(mesh)
bm.free()
for p in mesh.polygons:
    p.use_smooth = True
# One colour per vertex, as float values the exporter writes unchanged and the engine draws.
vcol = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    c = vertex_color.get(v.index, BODY)
    vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
mesh.materials.append(bpy.data.materials.new("Carrier"))
mesh.uv_layers.new(name="UVMap")

body = bpy.data.objects.new("BlockCarrierBody", mesh)
scene.collection.objects.link(body)
for name, _, _, _ in BONES:
    body.vertex_groups.new(name=name)
for i, bone in vertex_bone.items():
    body.vertex_groups[bone].add([i], 1.0, "REPLACE")
body.parent = rig
mod = body.modifiers.new("Armature", "ARMATURE")
mod.object = rig


def stomp(height):
    up = 0.35 + 0.25 * height
    return [
        ("Body", [(1, (0, 0, 0)), (6, (-0.1, 0, 0.12)), (10, (0.14, 0, 0)), (15, (0, 0, 0))]),
        ("Leg.R", [(1, (0, 0, 0)), (6, (up, 0, 0)), (9, (-0.1, 0, 0)), (15, (0, 0, 0))]),
        ("Arm.L", [(1, (0, 0, 0)), (6, (0, 0.4, 0.5)), (10, (0, 0, -0.2)), (15, (0, 0, 0))]),
        ("Arm.R", [(1, (0, 0, 0)), (6, (0, -0.4, -0.5)), (10, (0, 0, 0.2)), (15, (0, 0, 0))]),
    ]


CLIPS = {
    "Idle": [
        ("Body", [(1, (0, 0, 0)), (24, (0.03, 0, 0)), (48, (0, 0, 0))]),
        ("Head", [(1, (0, 0, 0)), (24, (-0.05, 0, 0.05)), (48, (0, 0, 0))]),
        ("Arm.L", [(1, (0, 0, 0.08)), (24, (0, 0, 0.14)), (48, (0, 0, 0.08))]),
        ("Arm.R", [(1, (0, 0, -0.08)), (24, (0, 0, -0.14)), (48, (0, 0, -0.08))]),
    ],
    "Walk": [
        ("Leg.L", [(1, (0.45, 0, 0)), (7, (-0.45, 0, 0)), (13, (0.45, 0, 0))]),
        ("Leg.R", [(1, (-0.45, 0, 0)), (7, (0.45, 0, 0)), (13, (-0.45, 0, 0))]),
        ("Arm.L", [(1, (-0.4, 0, 0)), (7, (0.4, 0, 0)), (13, (-0.4, 0, 0))]),
        ("Arm.R", [(1, (0.4, 0, 0)), (7, (-0.4, 0, 0)), (13, (0.4, 0, 0))]),
        ("Body", [(1, (0, 0, 0.06)), (7, (0, 0, -0.06)), (13, (0, 0, 0.06))]),
    ],
    "TurnLeft": [
        ("Body", [(1, (0, 0, 0)), (6, (0, 0, 0.25)), (13, (0, 0, 0))]),
        ("Leg.L", [(1, (0, 0, 0)), (4, (0.3, 0, 0)), (8, (0, 0, 0)), (13, (0, 0, 0))]),
        ("Leg.R", [(1, (0, 0, 0)), (8, (0.3, 0, 0)), (12, (0, 0, 0)), (13, (0, 0, 0))]),
    ],
    "TurnRight": [
        ("Body", [(1, (0, 0, 0)), (6, (0, 0, -0.25)), (13, (0, 0, 0))]),
        ("Leg.R", [(1, (0, 0, 0)), (4, (0.3, 0, 0)), (8, (0, 0, 0)), (13, (0, 0, 0))]),
        ("Leg.L", [(1, (0, 0, 0)), (8, (0.3, 0, 0)), (12, (0, 0, 0)), (13, (0, 0, 0))]),
    ],
    "Stomp1": stomp(1),
    "Stomp2": stomp(2),
    "Stomp3": stomp(3),
}
rig.animation_data_create()
for clip, channels in CLIPS.items():
    action = bpy.data.actions.new(clip)
    rig.animation_data.action = action
    for bone, keys in channels:
        for frame, euler in keys:
            pb = rig.pose.bones[bone]
            pb.rotation_mode = "XYZ"
            pb.rotation_euler = euler
            pb.keyframe_insert("rotation_euler", frame=frame)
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
