# "Turtle": the turtle of its treatment, lying on its back as the scene places it (its belly up), a
# domed shell of soft green plates with a cream rim and a warm yellow belly plate, a round head at the
# left on a short neck, a little tail at the right and four stubby legs in the air, the shading baked
# into the vertex colours (lit from the upper left, in front). One skinned mesh on an armature: "Body"
# (everything), "Head" and "Tail" below it, and one foot bone per leg ("FootFN", "FootFF", "FootBN",
# "FootBF": front and back, near and far), the leg tubes blending from the body at the hip to the foot
# so that a foot moved away stretches its leg. The clips:
#   "ShellTurn"  scrubbed by the scene as the turtle turns (0 on its back, 1 turned over): the head
#                turns against the shell so that the face stays the right way up;
#   "Bounche"    the happy jump at the end: the body the right way up (turned half round), a squash,
#                a hop and a squash on landing, the head kept the right way up.
# Run by the content build as
#   blender -b --factory-startup -P Turtle.py -- <out.glb>
# Coordinates below are the game's (x right, y up, z away from the camera); E() turns them into
# Blender's (the content build mirrors x, Blender's z is the game's y and -y its z).
import math
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

out_path = sys.argv[sys.argv.index("--") + 1]

bpy.ops.wm.read_factory_settings(use_empty=True)
scene = bpy.context.scene
scene.render.fps = 30


def E(x, y, z):
    return Vector((-x, -z, y))


SHELL, SHELL_DARK, PLATE, RIM = (0.42, 0.75, 0.45), (0.28, 0.58, 0.33), (0.56, 0.82, 0.52), (0.98, 0.93, 0.76)
BELLY, BELLY_LINE = (0.98, 0.85, 0.48), (0.9, 0.72, 0.36)
SKIN, SKIN_DARK, CHEEK = (0.78, 0.85, 0.42), (0.62, 0.72, 0.3), (0.96, 0.62, 0.64)
LIGHT = Vector((-0.45, 0.7, -0.55)).normalized()  # from the upper left, in front (game space)

HIP_Y, FOOT_Y = 0.3, 0.9
LEGS = {  # name: (hip x, hip z)
    "FN": (-0.55, -0.32), "FF": (-0.42, 0.32), "BN": (0.55, -0.32), "BF": (0.42, 0.32),
}
HEAD_AT, TAIL_AT = (-1.05, 0.2, -0.05), (1.02, 0.18, 0.0)

# [SECTION] The armature

arm_data = bpy.data.armatures.new("TurtleRig")
rig = bpy.data.objects.new("TurtleRig", arm_data)
scene.collection.objects.link(rig)
bpy.context.view_layer.objects.active = rig
bpy.ops.object.mode_set(mode="EDIT")


def bone(name, at, parent=None):
    b = arm_data.edit_bones.new(name)
    b.head = E(*at)
    b.tail = b.head + Vector((0, 0.1, 0))  # along Blender's +y: the bone's axes are the world's
    b.roll = 0.0
    if parent:
        b.parent = arm_data.edit_bones[parent]
    return b


bone("Body", (0, 0, 0))
# (the head's bone at its middle, so that the head turns about itself and stays on its neck)
bone("Head", HEAD_AT, "Body")
bone("Tail", (TAIL_AT[0] - 0.1, TAIL_AT[1], TAIL_AT[2]), "Body")
for leg, (x, z) in LEGS.items():
    bone("Foot" + leg, (x, FOOT_Y, z), "Body")
bpy.ops.object.mode_set(mode="OBJECT")

# [SECTION] The mesh: parts added to one bmesh, each vertex with its colour and bone weights

bm = bmesh.new()
# Each vertex's colour and bone weights, kept by vertex (bmesh reuses the places of deleted ones, so
# a part's new vertices are those not there before, not those past the old count).
vertex_colour, vertex_weights = {}, {}


def shade(base, normal):
    n = Vector((-normal.x, normal.z, -normal.y))  # back to game space
    lit = 0.62 + 0.38 * max(0.0, n.dot(LIGHT))
    return tuple(min(1.0, c * lit) for c in base) + (1.0,)


def part(make, colour, bones, keep=None):
    """Adds a part made by make(bm); colour(vertex game position) -> rgb; bones(game position) ->
    {bone: weight}. keep(game position) drops the vertices it refuses."""
    before = set(bm.verts)
    make(bm)
    new = [v for v in bm.verts if v not in before]
    if keep:
        dead = [v for v in new if not keep(Vector((-v.co.x, v.co.z, -v.co.y)))]
        bmesh.ops.delete(bm, geom=dead, context="VERTS")
        new = [v for v in bm.verts if v not in before]
    bm.normal_update()
    for v in new:
        g = Vector((-v.co.x, v.co.z, -v.co.y))
        vertex_colour[v] = shade(colour(g), v.normal)
        vertex_weights[v] = bones(g)


def ellipsoid(centre, radii, segments=(28, 16)):
    def make(b):
        m = Matrix.Translation(E(*centre)) @ Matrix.Diagonal((radii[0], radii[2], radii[1], 1.0))
        bmesh.ops.create_uvsphere(b, u_segments=segments[0], v_segments=segments[1], radius=1.0, matrix=m)
    return make


def tube(a, b_, r0, r1, segments=12):
    """A tapered cylinder from game point a to game point b_ (caps closed)."""
    def make(b):
        pa, pb = E(*a), E(*b_)
        d = pb - pa
        rot = d.to_track_quat("Z", "Y").to_matrix().to_4x4()
        m = Matrix.Translation((pa + pb) / 2) @ rot
        bmesh.ops.create_cone(b, cap_ends=True, segments=segments, radius1=r0, radius2=r1, depth=d.length,
                              matrix=m)
    return make


def body_only(_):
    return {"Body": 1.0}


# The shell: the lower half of an ellipsoid, a lighter green band of plates round its middle, the
# dome darker, a cream rim.
def shell_colour(g):
    if g.y > 0.06:
        return RIM
    return PLATE if g.y > -0.12 else (SHELL if g.y > -0.36 else SHELL_DARK)


part(ellipsoid((0, 0.15, 0), (1.0, 0.6, 0.78), (32, 18)), shell_colour, body_only, keep=lambda g: g.y <= 0.2)
# The belly plate on top, with two lines across.
part(ellipsoid((0, 0.2, 0), (0.97, 0.17, 0.76)),
     lambda g: BELLY_LINE if min(abs(g.x - 0.32), abs(g.x + 0.32)) < 0.04 else BELLY, body_only)
# The neck (the body's, reaching into the head, which turns on it) and the head.
part(tube((HEAD_AT[0] + 0.4, 0.2, 0), (HEAD_AT[0] + 0.1, HEAD_AT[1], HEAD_AT[2]), 0.2, 0.17), lambda g: SKIN,
     body_only)
part(ellipsoid(HEAD_AT, (0.36, 0.32, 0.3)),
     lambda g: CHEEK if (g.y < HEAD_AT[1] - 0.02 and g.z < -0.2 and g.x < HEAD_AT[0]) else SKIN,
     lambda g: {"Head": 1.0})
# The tail.
part(tube((TAIL_AT[0] - 0.15, TAIL_AT[1], TAIL_AT[2]), (TAIL_AT[0] + 0.22, TAIL_AT[1] + 0.04, TAIL_AT[2]), 0.11,
          0.02, 8), lambda g: SKIN_DARK, lambda g: {"Tail": 1.0})
# The legs: a tube from the hip up to the foot, weighted from the body to the foot along it, and a
# round foot with three pale toes.
for leg, (x, z) in LEGS.items():
    foot = "Foot" + leg

    def leg_weights(g, foot=foot):
        t = min(1.0, max(0.0, (g.y - HIP_Y) / (FOOT_Y - HIP_Y)))
        t = t * t * (3 - 2 * t)
        return {"Body": 1.0 - t, foot: t} if t < 1.0 else {foot: 1.0}

    part(tube((x, HIP_Y - 0.05, z), (x, FOOT_Y - 0.05, z), 0.15, 0.13), lambda g: SKIN, leg_weights)
    part(ellipsoid((x, FOOT_Y, z), (0.18, 0.15, 0.17), (14, 8)),
         lambda g, x=x: (0.93, 0.93, 0.74) if g.y > FOOT_Y + 0.08 and abs(math.sin((g.x - x) * 28)) < 0.4
         else SKIN_DARK, lambda g, foot=foot: {foot: 1.0})

bm.verts.index_update()
colours = [vertex_colour[v] for v in bm.verts]
weights = [vertex_weights[v] for v in bm.verts]
mesh = bpy.data.meshes.new("TurtleSkin")
bm.to_mesh(mesh)
bm.free()
col = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
for i, c in enumerate(colours):
    col.data[i].color = c
mesh.uv_layers.new(name="UVMap")
mesh.update()
skin = bpy.data.objects.new("TurtleSkin", mesh)
scene.collection.objects.link(skin)
groups = {name: skin.vertex_groups.new(name=name) for name in arm_data.bones.keys()}
for i, w in enumerate(weights):
    for name, value in w.items():
        if value > 0.0:
            groups[name].add([i], value, "REPLACE")
skin.parent = rig
skin.modifiers.new("Armature", "ARMATURE").object = rig

# [SECTION] The clips

rig.animation_data_create()
for name in ("Body", "Head"):
    rig.pose.bones[name].rotation_mode = "XYZ"


def clip(name, keys):
    """keys: (frame, bone, property, value) with property "rot" (degrees about the view axis, the
    game's z), "lift" (the game's y) or "squash" (x and y scale)."""
    action = bpy.data.actions.new(name)
    rig.animation_data.action = action
    for frame, bone_name, prop, value in keys:
        pb = rig.pose.bones[bone_name]
        if prop == "rot":
            pb.rotation_euler = (0.0, math.radians(value), 0.0)
            pb.keyframe_insert("rotation_euler", frame=frame)
        elif prop == "lift":
            pb.location = (0.0, 0.0, value)
            pb.keyframe_insert("location", frame=frame)
        else:
            sx, sy = value
            pb.scale = (sx, sx, sy)
            pb.keyframe_insert("scale", frame=frame)
    track = rig.animation_data.nla_tracks.new()
    track.name = name
    track.strips.new(name, 1, action)
    rig.animation_data.action = None
    for pb in rig.pose.bones:
        pb.location, pb.scale, pb.rotation_euler = (0, 0, 0), (1, 1, 1), (0, 0, 0)


# The turn measure s = (1 - cos a) / 2 of a shell turned by a: the head turns back by a.
clip("ShellTurn", [(1 + round(30 * s), "Head", "rot", -math.degrees(math.acos(1 - 2 * s)))
                   for s in (0.0, 0.146, 0.5, 0.854, 1.0)])
clip("Bounche", [
    (1, "Body", "rot", 180.0), (22, "Body", "rot", 180.0),
    (1, "Head", "rot", 180.0), (22, "Head", "rot", 180.0),
    (1, "Body", "lift", 0.0), (4, "Body", "lift", 0.0), (10, "Body", "lift", 0.7), (15, "Body", "lift", 0.0),
    (22, "Body", "lift", 0.0),
    (1, "Body", "squash", (1.0, 1.0)), (4, "Body", "squash", (1.12, 0.84)), (10, "Body", "squash", (0.94, 1.08)),
    (15, "Body", "squash", (1.1, 0.86)), (19, "Body", "squash", (0.98, 1.02)), (22, "Body", "squash", (1.0, 1.0)),
])

bpy.ops.export_scene.gltf(
    filepath=out_path,
    export_format="GLB",
    export_animations=True,
    export_nla_strips=True,
    export_skins=True,
    export_colors=True,
    export_yup=True,
)
