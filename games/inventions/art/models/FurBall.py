# The furry ball the child rolls: a round warm-orange ball covered in soft tufts, with lighter
# patches, centred on its origin so that it spins about its middle. The tufts' tips hang on the
# bone "Fur", whose clips "FurBallOn" (the fur fluffs up when painting starts) and "FurBallOff"
# (it lies down) scale them out from the centre. Run by the content build as
#   blender -b --factory-startup -P FurBall.py -- <out.glb>
import math
import sys

import bmesh
import bpy
from mathutils import Vector

out_path = sys.argv[sys.argv.index("--") + 1]


RADIUS = 0.75  # the ball's capsule radius in the scene
TUFTS = 420
TUFT_LENGTH = 0.17
BASE = (0.94, 0.48, 0.16)  # warm orange
LIGHT = (1.0, 0.68, 0.34)  # light patches and tuft tips
SHADE = (0.8, 0.34, 0.12)

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("FurBall")
rig = bpy.data.objects.new("FurBall", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")
root = arm_data.edit_bones.new("Root")
root.head, root.tail = (0, 0, 0), (0, 0, 0.1)
fur = arm_data.edit_bones.new("Fur")
fur.head, fur.tail = (0, 0, 0), (0, 0, 0.2)
fur.parent = root
bpy.ops.object.mode_set(mode="OBJECT")

bm = bmesh.new()
colors = {}  # vertex index -> colour
tips = set()


def paint(verts, color):
    for v in verts:
        colors[v] = color


# The ball: a smooth sphere, lighter on the patches a low noise of its direction picks.
sphere = bmesh.ops.create_uvsphere(bm, u_segments=32, v_segments=16, radius=RADIUS)
for v in sphere["verts"]:
    d = v.co.normalized()
    patch = math.sin(3.1 * d.x + 1.3) * math.sin(2.7 * d.y + 0.4) * math.sin(2.3 * d.z + 2.1)
    colors[v] = LIGHT if patch > 0.22 else (SHADE if d.z < -0.55 else BASE)

# The tufts: soft rounded clumps half sunk into the surface, spread evenly by a golden-angle
# spiral; their outer halves are the fur that fluffs.
golden = math.pi * (3.0 - math.sqrt(5.0))
for i in range(TUFTS):
    z = 1.0 - 2.0 * (i + 0.5) / TUFTS
    r = math.sqrt(1.0 - z * z)
    a = golden * i
    n = Vector((r * math.cos(a), r * math.sin(a), z))
    # Each clump leans along the ball's surface, combed round the poles.
    comb = Vector((0, 0, 1)).cross(n)
    comb = comb.normalized() if comb.length > 1e-3 else Vector((1, 0, 0))
    direction = (n + comb * 0.9).normalized()
    clump = bmesh.ops.create_uvsphere(bm, u_segments=6, v_segments=4, radius=1.0)
    rot = Vector((0, 0, 1)).rotation_difference(direction).to_matrix().to_4x4()
    for v in clump["verts"]:
        local = Vector((v.co.x * 0.06, v.co.y * 0.06, v.co.z * TUFT_LENGTH))
        v.co = rot @ local + n * (RADIUS - 0.03)
        colors[v] = LIGHT if local.z > 0.12 else (BASE if local.z > -0.05 else SHADE)
        if local.z > 0.02:
            tips.add(v)

bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
bm.verts.index_update()
index_colors = {v.index: c for v, c in colors.items()}
tip_indices = {v.index for v in tips}
mesh = bpy.data.meshes.new("FurBallBody")
bm.to_mesh(mesh)
bm.free()
for p in mesh.polygons:
    p.use_smooth = True
# One colour per vertex, as float values the exporter writes unchanged and the engine draws.
vcol = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    c = index_colors.get(v.index, BASE)
    vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
mat = bpy.data.materials.new("Fur")
mesh.materials.append(mat)
mesh.uv_layers.new(name="UVMap")

body = bpy.data.objects.new("FurBallBody", mesh)
scene.collection.objects.link(body)
body.vertex_groups.new(name="Root")
body.vertex_groups.new(name="Fur")
for v in mesh.vertices:
    group = "Fur" if v.index in tip_indices else "Root"
    body.vertex_groups[group].add([v.index], 1.0, "REPLACE")
body.parent = rig
mod = body.modifiers.new("Armature", "ARMATURE")
mod.object = rig


def key_scale(pose_bone, frame, s):
    pose_bone.scale = (s, s, s)
    pose_bone.keyframe_insert("scale", frame=frame)


# (frames, [(frame, scale of the tips about the centre)]): a fluff with a small overshoot, a sag.
CLIPS = {
    "FurBallOn": [(1, 0.86), (6, 1.12), (10, 0.97), (14, 1.0)],
    "FurBallOff": [(1, 1.0), (5, 1.04), (14, 0.86)],
}
rig.animation_data_create()
for clip, keys in CLIPS.items():
    action = bpy.data.actions.new(clip)
    rig.animation_data.action = action
    for frame, s in keys:
        key_scale(rig.pose.bones["Fur"], frame, s)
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
