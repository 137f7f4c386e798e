"""What the small rigged creatures' Blender scripts share (models/logo_bird.py, and the animals
through animal_blender.py): a rig of named bones, a body of coloured blobs each bound whole to one
bone, clips keyed pose by pose onto NLA tracks of their names, and the binary glTF export with the
clips' events."""
import json
import math

import bmesh
import bpy


def start(fps):
    """An empty scene at the clips' frame rate."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = fps
    return scene


def rig(scene, name, bones):
    """An armature of (name, head, tail, parent or None) bones, parents first."""
    arm_data = bpy.data.armatures.new(name)
    obj = bpy.data.objects.new(name, arm_data)
    scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode="EDIT")
    for bone_name, head, tail, parent in bones:
        b = arm_data.edit_bones.new(bone_name)
        b.head, b.tail = head, tail
        if parent:
            b.parent = arm_data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return obj


class Body:
    """Blobs (scaled uv spheres) with a colour per vertex and the bone each follows.

    The colour and bone ride on the vertices themselves (layers of the mesh being built): a
    primitive operator may drop vertices it made and reuse their places for the next part's, so
    the mesh's order of vertices is not the order in which the parts were made."""

    VALUES = ("r", "g", "b")

    def __init__(self):
        self.bm = bmesh.new()
        self.group_names = []
        self.values = {key: self.bm.verts.layers.float.new(key) for key in self.VALUES}
        self.group_layer = self.bm.verts.layers.int.new("group")

    def mark(self, vert, group, **values):
        """Sets a vertex's bone and its values (r, g, b and whatever VALUES a subclass adds)."""
        if group not in self.group_names:
            self.group_names.append(group)
        vert[self.group_layer] = self.group_names.index(group)
        for key, value in values.items():
            vert[self.values[key]] = value

    def blob(self, center, scale, colour, group, segments=(14, 9), paint=None):
        geom = bmesh.ops.create_uvsphere(self.bm, u_segments=segments[0], v_segments=segments[1], radius=0.5)
        verts = list(geom["verts"])
        bmesh.ops.scale(self.bm, vec=scale, verts=verts)
        bmesh.ops.translate(self.bm, vec=center, verts=verts)
        for v in verts:
            r, g, b = paint(v.co) if paint else colour
            self.mark(v, group, r=r, g=g, b=b)

    def per_vertex(self, key):
        """A value of every vertex, in the mesh's order."""
        return [v[self.values[key]] for v in self.bm.verts]

    def build(self, scene, name, armature, bone_names):
        """The smooth, vertex-coloured mesh object, skinned to the armature."""
        bmesh.ops.recalc_face_normals(self.bm, faces=self.bm.faces[:])
        colours = list(zip(self.per_vertex("r"), self.per_vertex("g"), self.per_vertex("b")))
        groups = [self.group_names[v[self.group_layer]] for v in self.bm.verts]
        mesh = bpy.data.meshes.new(name)
        self.bm.to_mesh(mesh)
        self.bm.free()
        for poly in mesh.polygons:
            poly.use_smooth = True
        mesh.uv_layers.new(name="UVMap")
        attr = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
        for v in mesh.vertices:
            attr.data[v.index].color = (*colours[v.index], 1.0)
        obj = bpy.data.objects.new(name, mesh)
        scene.collection.objects.link(obj)
        for bone_name in bone_names:
            obj.vertex_groups.new(name=bone_name)
        for v in mesh.vertices:
            obj.vertex_groups[groups[v.index]].add([v.index], 1.0, "REPLACE")
        obj.parent = armature
        obj.modifiers.new("Armature", "ARMATURE").object = armature
        return obj


class Clips:
    """Keys the armature's bones (Euler XYZ) into one action per clip, each on its NLA track."""

    def __init__(self, armature, bone_names):
        self.armature = armature
        armature.animation_data_create()
        self.poses = {name: armature.pose.bones[name] for name in bone_names}
        for pb in self.poses.values():
            pb.rotation_mode = "XYZ"

    def clip(self, name, keys, pose_at):
        """keys: (frame from 0, argument) pairs; pose_at(argument) -> {bone: (location, euler degrees)}."""
        action = bpy.data.actions.new(name)
        self.armature.animation_data.action = action
        for frame, arg in keys:
            for bone_name, (loc, rot) in pose_at(arg).items():
                pb = self.poses[bone_name]
                pb.location = loc
                pb.rotation_euler = tuple(math.radians(a) for a in rot)
                pb.keyframe_insert("location", frame=frame + 1)
                pb.keyframe_insert("rotation_euler", frame=frame + 1)
        track = self.armature.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 1, action)
        self.armature.animation_data.action = None


def export(scene, out_path, events, sampled=True):
    """The binary glTF with the clips, skin and colours; events: {clip: [{"time", "marker"}]}.
    sampled: every bone's location, rotation and scale at every frame; else only the keys the
    clips set, as they are interpolated (for clips keyed linearly, location and rotation only)."""
    scene["pipkin_events"] = json.dumps(events)
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_extras=True, export_animations=True,
                              export_nla_strips=True, export_skins=True, export_colors=True, export_yup=True,
                              export_force_sampling=sampled)
