# The leaping fish: a plump round body in warm orange with a paler belly and a forked tail, on a
# two-bone armature ("Body", "Tail"), with the clip "Jump": the fish rises out of the water in an
# arc, turning nose down as it falls back in, its tail beating; the event "JumpOver" at the end
# of the clip tells the fish's component that the leap is over.
# Run as  blender -b --factory-startup -P fish.py -- <out.glb>
import json
import math
import sys

import bmesh
import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("FishRig")
rig = bpy.data.objects.new("FishRig", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")
body_bone = arm_data.edit_bones.new("Body")
body_bone.head, body_bone.tail = (0, 0.3, 0), (0, -0.3, 0)
tail_bone = arm_data.edit_bones.new("Tail")
tail_bone.head, tail_bone.tail = (0, 0.3, 0), (0, 0.75, 0)
tail_bone.parent = body_bone
bpy.ops.object.mode_set(mode="OBJECT")

# The body: a squashed sphere, its front along Blender's -Y; the tail: a forked wedge behind it.
bm = bmesh.new()
bmesh.ops.create_uvsphere(bm, u_segments=16, v_segments=10, radius=0.5)
bmesh.ops.scale(bm, vec=(0.45, 0.9, 0.55), verts=bm.verts[:])
body_count = len(bm.verts)
fin = [bm.verts.new(p) for p in ((0, 0.7, 0), (0, 1.05, 0.32), (0, 0.95, 0), (0, 1.05, -0.32), (0.05, 0.8, 0))]
bm.faces.new((fin[0], fin[1], fin[2]))
bm.faces.new((fin[0], fin[2], fin[3]))
bm.faces.new((fin[0], fin[4], fin[1]))
bm.faces.new((fin[0], fin[3], fin[4]))
bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
mesh = bpy.data.meshes.new("Fish")
bm.to_mesh(mesh)
bm.free()
mesh.uv_layers.new(name="UVMap")
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    if v.index >= body_count:
        colour = (0.98, 0.62, 0.30)
    elif v.co.z < -0.1:
        colour = (1.0, 0.90, 0.74)  # belly
    else:
        colour = (0.97, 0.52, 0.22)
    attr.data[v.index].color = (*colour, 1.0)
fish = bpy.data.objects.new("Fish", mesh)
scene.collection.objects.link(fish)
for name in ("Body", "Tail"):
    fish.vertex_groups.new(name=name)
for v in mesh.vertices:
    fish.vertex_groups["Tail" if v.index >= body_count else "Body"].add([v.index], 1.0, "REPLACE")
fish.parent = rig
mod = fish.modifiers.new("Armature", "ARMATURE")
mod.object = rig

# "Jump": 1.5 s; from where it stands, nose first, up 2.2 units along an arc 3 units long (the
# model's front is the body bone's +Y), pitching nose up then nose down; it breaks the surface on
# the way out near its start and falls back in about 2.8 units ahead.
FRAMES = 36
action = bpy.data.actions.new("Jump")
rig.animation_data_create()
rig.animation_data.action = action
body = rig.pose.bones["Body"]
tail = rig.pose.bones["Tail"]
body.rotation_mode = tail.rotation_mode = "XYZ"
for k in range(0, FRAMES + 1, 3):
    s = k / FRAMES
    body.location = (0.0, 3.0 * s, 2.2 * math.sin(math.pi * s) - 0.3)
    body.rotation_euler = (math.radians(50 - 100 * s), 0.0, 0.0)
    body.keyframe_insert("location", frame=k + 1)
    body.keyframe_insert("rotation_euler", frame=k + 1)
    tail.rotation_euler = (0.0, 0.0, math.radians(25 * math.sin(6 * math.pi * s)))
    tail.keyframe_insert("rotation_euler", frame=k + 1)
action.pose_markers.new("JumpOver").frame = FRAMES
events = {"Jump": [{"time": FRAMES / scene.render.fps, "marker": "JumpOver"}]}
track = rig.animation_data.nla_tracks.new()
track.name = "Jump"
track.strips.new("Jump", 1, action)
rig.animation_data.action = None
scene["pipkin_events"] = json.dumps(events)

bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_extras=True, export_animations=True,
                          export_nla_strips=True, export_skins=True, export_colors=True, export_yup=True)
