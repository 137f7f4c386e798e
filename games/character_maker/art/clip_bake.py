# Baking the character maker's clips in Blender, for the model scripts of models/ that key their
# bones from motion functions (the character's rig and its box). A motion is a function of
# (t, length) in seconds that gives, for the bones it moves, [x, y, z, rx, ry, rz]: a shift in
# metres and a turn in degrees (XYZ Euler), both about the model's axes; a bone it leaves out
# stays at rest. Every clip keys every bone, each one its own action on an NLA track and strip of
# the clip's name, which the glTF export turns into one animation a clip.
#
# Imported by the model scripts (which Blender runs); Blender's modules are imported only inside
# the functions, so a reader without Blender may import a script that imports this one.
import math


def bake_clips(armature, bones, clips, fps, key_step):
    """Keys `clips`, (name, length, motion) in order, on `armature` for every bone named in
    `bones` (tuples whose first item is the bone's name): every key_step frames from 0 to the
    clip's last frame, the turn taken about the model's axes, as linear location and quaternion
    curves, each clip an action on an NLA track and strip of its name. Leaves the armature at rest
    with no active action."""
    from mathutils import Euler, Quaternion, Vector

    armature.animation_data_create()
    rest = {b.name: b.matrix_local.to_3x3() for b in armature.data.bones}
    for pb in armature.pose.bones:
        pb.rotation_mode = "QUATERNION"
    names = [b[0] for b in bones]
    for name, length, motion in clips:
        frames = round(length * fps)
        keys = list(range(0, frames + 1, key_step))
        action = _new_action(name)
        samples = {bone: [] for bone in names}
        for frame in keys:
            pose = motion(frame / fps, length)
            for bone in names:
                samples[bone].append(pose.get(bone, [0.0] * 6))
        for bone in names:
            r = rest[bone]
            rinv = r.inverted()
            locs, quats, prev = [], [], None
            for x, y, z, rx, ry, rz in samples[bone]:
                turn = Euler((math.radians(rx), math.radians(ry), math.radians(rz)), "XYZ").to_matrix()
                q = (rinv @ turn @ r).to_quaternion()
                # The shorter way round from the key before, so that linear keys never spin back.
                if prev is not None and q.dot(prev) < 0:
                    q = -q
                prev = q
                quats.append(q)
                locs.append(rinv @ Vector((x, y, z)))
            path = 'pose.bones["%s"]' % bone
            for prop, series, width in (("location", locs, 3), ("rotation_quaternion", quats, 4)):
                for c in range(width):
                    fc = action.fcurves.new(path + "." + prop, index=c, action_group=bone)
                    fc.keyframe_points.add(len(keys))
                    co = []
                    for frame, value in zip(keys, series):
                        co += [frame, value[c]]
                    fc.keyframe_points.foreach_set("co", co)
                    fc.keyframe_points.foreach_set("interpolation", [1] * len(keys))  # linear
                    fc.update()
        track = armature.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
    armature.animation_data.action = None
    for pb in armature.pose.bones:
        pb.location = (0, 0, 0)
        pb.rotation_quaternion = Quaternion()


def export_glb(out_path, key_step, optimize_animation_size):
    """Writes the scene as a binary glTF with its extras, skins, materials, UVs and the NLA strips
    as animations sampled every key_step frames (no vertex colours)."""
    import bpy

    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_extras=True, export_animations=True,
                              export_nla_strips=True, export_skins=True, export_yup=True, export_force_sampling=True,
                              export_frame_step=key_step, export_optimize_animation_size=optimize_animation_size,
                              export_colors=False, export_texcoords=True, export_materials="EXPORT")


def _new_action(name):
    import bpy

    action = bpy.data.actions.new(name)
    action.id_root = "OBJECT"
    return action
