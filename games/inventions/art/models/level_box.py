# "Menu/LevelBox": a rounded toy box in warm orange with a cream lid on a hinge at its back, on a
# two-bone armature ("Box", "Lid"), with the lid's clips: "FingerDown" (the lid sinks a little
# under the finger), "FingerOut" (it comes back up as the finger slides off) and "FingerUp" (it
# springs open as the finger lifts).
# Run as  blender -b --factory-startup -P level_box.py -- <out.glb>
import math
import sys

import bmesh
import bpy

out_path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 24

arm_data = bpy.data.armatures.new("LevelBoxRig")
rig = bpy.data.objects.new("LevelBoxRig", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")
box_bone = arm_data.edit_bones.new("Box")
box_bone.head, box_bone.tail = (0, 0, 0), (0, 0, 0.5)
# The lid turns about the hinge along the box's back edge (Blender's +Y is the back).
lid_bone = arm_data.edit_bones.new("Lid")
lid_bone.head, lid_bone.tail = (0, 0.5, 0.8), (0, -0.5, 0.8)
lid_bone.parent = box_bone
bpy.ops.object.mode_set(mode="OBJECT")


def rounded_box(bm, size, centre, bevel):
    geom = bmesh.ops.create_cube(bm, size=1.0)
    verts = geom["verts"]
    bmesh.ops.scale(bm, vec=size, verts=verts)
    bmesh.ops.translate(bm, vec=centre, verts=verts)
    edges = list({e for v in verts for e in v.link_edges})
    bmesh.ops.bevel(bm, geom=edges + verts, offset=bevel, segments=3, affect="EDGES")
    return verts


bm = bmesh.new()
rounded_box(bm, (1.0, 1.0, 0.7), (0, 0, 0.38), 0.1)
box_count = len(bm.verts)
rounded_box(bm, (1.08, 1.08, 0.14), (0, 0, 0.8), 0.06)
bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
mesh = bpy.data.meshes.new("LevelBox")
bm.to_mesh(mesh)
bm.free()
mesh.uv_layers.new(name="UVMap")
attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for v in mesh.vertices:
    if v.index >= box_count:
        colour = (1.0, 0.95, 0.86) if v.co.z > 0.8 else (0.92, 0.84, 0.72)  # the lid, lit on top
    else:
        shade = 1.0 if v.co.z > 0.45 else 0.8  # light above, shade below
        colour = (0.96 * shade, 0.63 * shade, 0.24 * shade)
    attr.data[v.index].color = (*colour, 1.0)
box = bpy.data.objects.new("LevelBox", mesh)
scene.collection.objects.link(box)
for name in ("Box", "Lid"):
    box.vertex_groups.new(name=name)
for v in mesh.vertices:
    box.vertex_groups["Lid" if v.index >= box_count else "Box"].add([v.index], 1.0, "REPLACE")
box.parent = rig
mod = box.modifiers.new("Armature", "ARMATURE")
mod.object = rig

lid = rig.pose.bones["Lid"]
lid.rotation_mode = "XYZ"
rig.animation_data_create()
# Each clip: (name, frames, lid angle at each key in degrees (opening is positive), lid drop).
CLIPS = [
    ("FingerDown", 6, [(0, 0.0, 0.0), (6, -4.0, -0.04)]),
    ("FingerOut", 6, [(0, -4.0, -0.04), (6, 0.0, 0.0)]),
    ("FingerUp", 12, [(0, -4.0, -0.04), (6, 75.0, 0.0), (9, 62.0, 0.0), (12, 68.0, 0.0)]),
]
for name, frames, keys in CLIPS:
    action = bpy.data.actions.new(name)
    rig.animation_data.action = action
    for frame, angle, drop in keys:
        lid.rotation_euler = (math.radians(angle), 0.0, 0.0)
        lid.location = (0.0, drop, 0.0)
        lid.keyframe_insert("rotation_euler", frame=frame + 1)
        lid.keyframe_insert("location", frame=frame + 1)
    track = rig.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 1, action)
rig.animation_data.action = None

bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_animations=True, export_nla_strips=True,
                          export_skins=True, export_colors=True, export_yup=True)
