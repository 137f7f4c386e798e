# "Bubble": the soft soap bubble of the mouse's bath, a sphere of vertex colour (nearly clear in the
# middle, a sky-blue to lilac sheen at the rim, a white gleam at the upper left) on a two-bone armature, with the
# clip "BubbleBounce": the wobble of a bubble that has bumped into another (squash, stretch,
# settle). Run by the content build as
#   blender -b --factory-startup -P Bubble.py -- <out.glb>
import math
import sys

import bmesh
import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
RADIUS = 0.6

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 30

arm_data = bpy.data.armatures.new("BubbleRig")
rig = bpy.data.objects.new("BubbleRig", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")
root = arm_data.edit_bones.new("Root")
root.head, root.tail = (0, 0, 0), (0, 0, 0.1)
core = arm_data.edit_bones.new("Core")
core.head, core.tail = (0, 0, 0), (0, 0, 0.3)
core.parent = root
bpy.ops.object.mode_set(mode="OBJECT")

bm = bmesh.new()
bmesh.ops.create_uvsphere(bm, u_segments=24, v_segments=14, radius=RADIUS)
mesh = bpy.data.meshes.new("BubbleSkin")
bm.to_mesh(mesh)
bm.free()
col = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for i, v in enumerate(mesh.vertices):
    x, y, z = v.co
    rim = 1.0 - abs(y) / RADIUS  # 1 at the outline seen from the front, 0 in the middle
    gleam = math.exp(-(((x + 0.25) ** 2 + (z - 0.28) ** 2) / 0.012))
    side = 0.5 + 0.5 * math.sin(2.2 * x + 1.6 * z)  # the sheen: sky blue turning lilac pink
    r, g, b = 0.55 + 0.45 * side, 0.78 - 0.12 * side, 1.0 - 0.1 * side
    r, g, b = 0.9 + (r - 0.9) * rim, 0.95 + (g - 0.95) * rim, 1.0 + (b - 1.0) * rim
    a = 0.3 + 0.62 * rim ** 2
    r, g, b, a = r + (1 - r) * gleam, g + (1 - g) * gleam, b + (1 - b) * gleam, a + (0.95 - a) * gleam
    col.data[i].color = (r, g, b, a)
mesh.update()
mesh.uv_layers.new(name="UVMap")
body = bpy.data.objects.new("BubbleSkin", mesh)
scene.collection.objects.link(body)
group = body.vertex_groups.new(name="Core")
group.add(list(range(len(mesh.vertices))), 1.0, "REPLACE")
body.vertex_groups.new(name="Root")
body.parent = rig
body.modifiers.new("Armature", "ARMATURE").object = rig

# The bounce: squashed along the bump, stretched across, and a smaller wobble back to round.
KEYS = [(1, (1.0, 1.0, 1.0)), (4, (1.18, 1.0, 0.82)), (8, (0.9, 1.0, 1.1)), (12, (1.06, 1.0, 0.95)),
        (16, (1.0, 1.0, 1.0))]
rig.animation_data_create()
action = bpy.data.actions.new("BubbleBounce")
rig.animation_data.action = action
pose = rig.pose.bones["Core"]
for frame, s in KEYS:
    pose.scale = s
    pose.keyframe_insert("scale", frame=frame)
track = rig.animation_data.nla_tracks.new()
track.name = "BubbleBounce"
track.strips.new("BubbleBounce", 1, action)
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
