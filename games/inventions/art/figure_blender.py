# The little figures who ride and drive the machines (the ball's rider, the block carrier, the block
# man, the jump man and the stretch man) are all made the same way: an armature of named bones, one
# mesh of soft ellipsoids and boxes, each part bound whole to one bone and coloured per vertex, and
# clips keyed on the bones, each an NLA track of its own name, exported as one GLB. A model script
# puts art/ on sys.path, imports this module as fb and builds its figure:
#   fig = fb.Figure("JumpMan", BONES)            # a clean scene and the rig
#   fig.ellipsoid(...); fig.box(...)              # the parts
#   fig.skin("JumpMan")                           # the mesh "JumpManBody" bound to the rig
#   fig.clip("Idle", [("Body", "rot", keys)])     # one NLA track a clip
#   fig.export()                                  # to the path after "--"
# The content build caches each model by its script's bytes and those of the modules it imports,
# this one among them.
import sys

import bmesh
import bpy
from mathutils import Vector


def shaded(light, shade, center):
    # Lighter on top and towards the front-left, as the board's soft light falls.
    def color(co):
        d = (co - Vector(center)).normalized()
        t = max(0.0, min(1.0, 0.55 + 0.45 * (0.8 * d.z - 0.3 * d.y - 0.2 * d.x)))
        return tuple(s + (l - s) * t for l, s in zip(light, shade))

    return color


def flat(c):
    return lambda co: c


def rotations(channels):
    # Channels of (bone, keys) that key only the rotation, as clip() takes them.
    return [(bone, "rot", keys) for bone, keys in channels]


class Figure:
    # bones: (name, parent, head, tail), metres with Blender's Z up; roll, when given, is set on
    # every bone (0 keeps a bone's own axes the model's). segments: an ellipsoid's default rings.
    def __init__(self, name, bones, roll=None, segments=24, fps=24):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.scene = bpy.context.scene
        self.scene.render.fps = fps
        self.name = name
        self.bone_names = [bone[0] for bone in bones]
        self.segments = segments
        arm_data = bpy.data.armatures.new(name)
        self.rig = bpy.data.objects.new(name, arm_data)
        self.scene.collection.objects.link(self.rig)
        bpy.context.view_layer.objects.active = self.rig
        bpy.ops.object.mode_set(mode="EDIT")
        for bone_name, parent, head, tail in bones:
            b = arm_data.edit_bones.new(bone_name)
            b.head, b.tail = head, tail
            if roll is not None:
                b.roll = roll
            if parent:
                b.parent = arm_data.edit_bones[parent]
        bpy.ops.object.mode_set(mode="OBJECT")
        self.bm = bmesh.new()
        self.parts = []  # (verts, bone, colour function)

    def ellipsoid(self, center, radii, bone, color, segments=None):
        segments = segments or self.segments
        made = bmesh.ops.create_uvsphere(self.bm, u_segments=segments, v_segments=segments // 2, radius=1.0)
        for v in made["verts"]:
            v.co = Vector((v.co.x * radii[0], v.co.y * radii[1], v.co.z * radii[2])) + Vector(center)
        self.parts.append((made["verts"], bone, color))

    # A box of the given size; with bevel, its edges rounded by that much.
    def box(self, center, size, bone, color, bevel=None):
        made = bmesh.ops.create_cube(self.bm, size=1.0)
        verts = made["verts"]
        for v in verts:
            v.co = Vector((v.co.x * size[0], v.co.y * size[1], v.co.z * size[2])) + Vector(center)
        if bevel is None:
            self.parts.append((verts, bone, color))
            return
        edges = list({e for v in verts for e in v.link_edges})
        bevelled = bmesh.ops.bevel(self.bm, geom=edges + verts, offset=bevel, segments=2, affect="EDGES")
        self.parts.append((list(set(verts) | set(bevelled["verts"])), bone, color))

    # The parts become the mesh "<name>Body" with the one material, bound to the rig. A vertex no
    # part still holds (bevelling replaces some) takes default_color.
    def skin(self, material, default_color=None):
        bm = self.bm
        bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
        bm.verts.index_update()
        vertex_bone, vertex_color = {}, {}
        for verts, bone, color in self.parts:
            for v in verts:
                if not v.is_valid:
                    continue
                vertex_bone[v.index] = bone
                vertex_color[v.index] = color(v.co)
        mesh = bpy.data.meshes.new(self.name + "Body")
        bm.to_mesh(mesh)
        bm.free()
        for p in mesh.polygons:
            p.use_smooth = True
        # One colour per vertex, as float values the exporter writes unchanged and the engine draws.
        vcol = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
        for v in mesh.vertices:
            c = vertex_color[v.index] if default_color is None else vertex_color.get(v.index, default_color)
            vcol.data[v.index].color = (c[0], c[1], c[2], 1.0)
        mesh.materials.append(bpy.data.materials.new(material))
        mesh.uv_layers.new(name="UVMap")

        body = bpy.data.objects.new(self.name + "Body", mesh)
        self.scene.collection.objects.link(body)
        for name in self.bone_names:
            body.vertex_groups.new(name=name)
        for i, bone in vertex_bone.items():
            body.vertex_groups[bone].add([i], 1.0, "REPLACE")
        body.parent = self.rig
        mod = body.modifiers.new("Armature", "ARMATURE")
        mod.object = self.rig

    # One clip: channels of (bone, kind, [(frame, value)]) with kind "loc", "rot" (XYZ Euler) or
    # "scale", keyed in that order into an action of the clip's name on its own NLA track. With
    # rest_after, every bone is put back at rest after, so that no pose lingers into the next.
    def clip(self, name, channels, rest_after=False):
        rig = self.rig
        if rig.animation_data is None:
            rig.animation_data_create()
        action = bpy.data.actions.new(name)
        rig.animation_data.action = action
        paths = {"loc": "location", "rot": "rotation_euler", "scale": "scale"}
        for bone, kind, keys in channels:
            pb = rig.pose.bones[bone]
            pb.rotation_mode = "XYZ"
            for frame, value in keys:
                setattr(pb, paths[kind], value)
                pb.keyframe_insert(paths[kind], frame=frame)
        track = rig.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 1, action)
        rig.animation_data.action = None
        if rest_after:
            for pb in rig.pose.bones:
                pb.location, pb.rotation_euler, pb.scale = (0, 0, 0), (0, 0, 0), (1, 1, 1)

    # Writes the GLB to the path after "--" on the command line; options go to the exporter.
    def export(self, **options):
        bpy.ops.export_scene.gltf(
            filepath=sys.argv[sys.argv.index("--") + 1],
            export_format="GLB",
            export_animations=True,
            export_nla_strips=True,
            export_skins=True,
            export_colors=True,
            export_yup=True,
            **options,
        )


# [SECTION] The builder ------------------------------------------------------------------------------
# The block carrier and the older block man are one sturdy figure in two outfits: a soft barrel of
# a body, a round cream head with big eyes and rosy cheeks under a dome hat with a brim, stubby arms
# and legs with round boots, and a wooden frame on the back where the code's block rides.

CREAM = (1.0, 0.9, 0.72)
CREAM_SHADE = (0.93, 0.78, 0.58)
EYE = (0.28, 0.16, 0.1)
EYE_LIGHT = (1.0, 1.0, 0.98)
CHEEK = (0.98, 0.6, 0.55)
WOOD = (0.72, 0.5, 0.3)
BOOT = (0.35, 0.27, 0.22)

# name, parent, head, tail (metres, Blender's Z up)
BUILDER_BONES = [
    ("Root", None, (0, 0, 0), (0, 0, 0.1)),
    ("Body", "Root", (0, 0, 0.55), (0, 0, 1.5)),
    ("Head", "Body", (0, 0, 1.5), (0, 0, 2.3)),
    ("Arm.L", "Body", (0.42, 0, 1.3), (0.62, 0, 0.95)),
    ("Arm.R", "Body", (-0.42, 0, 1.3), (-0.62, 0, 0.95)),
    ("Leg.L", "Root", (0.2, 0, 0.6), (0.2, 0, 0.05)),
    ("Leg.R", "Root", (-0.2, 0, 0.6), (-0.2, 0, 0.05)),
]


# The builder's rig and parts in the outfit's colours (body and its shade, hat and its shade).
def builder(name, body, body_shade, hat, hat_shade):
    fig = Figure(name, BUILDER_BONES)
    fig.ellipsoid((0, 0, 1.05), (0.44, 0.38, 0.5), "Body", shaded(body, body_shade, (0, 0, 1.05)))
    fig.ellipsoid((0, 0, 1.85), (0.36, 0.34, 0.34), "Head", shaded(CREAM, CREAM_SHADE, (0, 0, 1.85)))
    for x in (0.13, -0.13):
        fig.ellipsoid((x, -0.3, 1.9), (0.075, 0.05, 0.095), "Head", flat(EYE), 12)
        fig.ellipsoid((x + 0.022, -0.345, 1.93), (0.024, 0.015, 0.024), "Head", flat(EYE_LIGHT), 8)
        fig.ellipsoid((x * 1.8, -0.26, 1.76), (0.06, 0.03, 0.04), "Head", flat(CHEEK), 10)
    fig.ellipsoid((0, 0, 2.08), (0.33, 0.32, 0.2), "Head", shaded(hat, hat_shade, (0, 0, 2.08)))
    fig.ellipsoid((0, -0.05, 2.02), (0.4, 0.42, 0.04), "Head", flat(hat_shade))
    for side, x in (("L", 1), ("R", -1)):
        arm, leg = f"Arm.{side}", f"Leg.{side}"
        fig.ellipsoid((0.55 * x, 0, 1.1), (0.12, 0.11, 0.24), arm, shaded(body, body_shade, (0.55 * x, 0, 1.1)), 12)
        fig.ellipsoid((0.6 * x, 0, 0.88), (0.1, 0.1, 0.1), arm, shaded(CREAM, CREAM_SHADE, (0.6 * x, 0, 0.88)), 12)
        fig.ellipsoid((0.2 * x, 0, 0.38), (0.13, 0.13, 0.24), leg, shaded(body, body_shade, (0.2 * x, 0, 0.38)), 12)
        fig.ellipsoid((0.2 * x, -0.06, 0.08), (0.15, 0.2, 0.09), leg, flat(BOOT), 12)
    for x in (0.3, -0.3):
        fig.box((x, 0.42, 1.3), (0.06, 0.06, 0.9), "Body", flat(WOOD), 0.015)
    fig.box((0, 0.42, 0.9), (0.66, 0.07, 0.06), "Body", flat(WOOD), 0.015)
    return fig


# The builder's stamp: the right foot raised higher for a taller stack (1 to 3) and brought down,
# the body and arms swinging with it. Rotation channels of (bone, keys).
def builder_stomp(height):
    up = 0.35 + 0.25 * height
    return [
        ("Body", [(1, (0, 0, 0)), (6, (-0.1, 0, 0.12)), (10, (0.14, 0, 0)), (15, (0, 0, 0))]),
        ("Leg.R", [(1, (0, 0, 0)), (6, (up, 0, 0)), (9, (-0.1, 0, 0)), (15, (0, 0, 0))]),
        ("Arm.L", [(1, (0, 0, 0)), (6, (0, 0.4, 0.5)), (10, (0, 0, -0.2)), (15, (0, 0, 0))]),
        ("Arm.R", [(1, (0, 0, 0)), (6, (0, -0.4, -0.5)), (10, (0, 0, 0.2)), (15, (0, 0, 0))]),
    ]
