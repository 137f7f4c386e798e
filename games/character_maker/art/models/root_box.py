# The character maker's box: a cardboard-bright box open to the camera, the character standing
# inside on its dish, a door at the front that swings down to let the character out and up again to
# take it away. Run by the content build as
#   blender -b --factory-startup -P root_box.py -- <out.glb>
# Everything the game relies on by name is in the tables at the top; the Blender work is in build().
#
# Axes are Blender's (metres, Z up); the box faces +Y, where the camera stands, and the model build
# turns them into the engine's as it does the character's (friends_rig.engine_point): there the box
# opens towards a camera at negative z and its floor lies just below y = 0, where the character's
# feet and the dish's top are.
#
# The box is one skinned mesh of four materials (and sub-meshes): "boxInside" (the patterned inner
# walls, floor, ceiling and the door's inner face; UV0 tiles the pattern by the metre, UV1's v is
# the height up the walls, 0 on the floor and the door, 1 on the ceiling), "boxOutsideColour" (the
# outer faces, tinted by the scene), "boxOutsideWhite" (the walls' rims) and "doorLogo" (the
# picture on the door, UV0 over the picture). Two bones: box_JNT (the whole box) and door_JNT (the
# door, hinged at its foot). The clips, one for each of the character's climb-outs and goodbyes,
# are named "Box_" + the character's clip and last as long as it does (friends_rig.clip_length).
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import friends_rig as rig  # noqa: E402

FPS = rig.FPS
KEY_STEP = 1  # the door's swing is quick: every frame keyed
MODEL_NAME = "root_box"

# Inner size: x from -HALF_WIDTH to HALF_WIDTH, y from BACK to FRONT, z from FLOOR to CEILING.
HALF_WIDTH = 0.40
BACK = -0.25
FRONT = 0.30
FLOOR = -0.03
CEILING = 1.00
WALL = 0.02          # wall thickness
PATTERN_TILE = 0.30  # metres the pattern repeats over
LOGO_SIZE = 0.22     # the door picture's side
LOGO_HEIGHT = 0.40   # its centre above the floor, door closed

BONES = [
    ("box_JNT", None, (0.0, 0.0, FLOOR), (0.0, 0.0, 0.3)),
    ("door_JNT", "box_JNT", (0.0, FRONT, FLOOR), (0.0, FRONT, 0.4)),
]
MATERIALS = ["boxInside", "boxOutsideColour", "boxOutsideWhite", "doorLogo"]

INTROS = ["BowHandLap", "BowHandSide", "Namaste", "StretchArms", "StretchBody", "StretchLegs", "WaveFinger", "WaveHand"]
ENDINGS = ["DoubleHandWave", "GrumpyHand", "Hand", "HandWave", "SadWave", "Salute"]
DOOR_OPEN = -90.0  # degrees about X: the door's top swings towards the camera and down


def clips():
    """Box clip name -> (length, motion), the lengths the character's clips have."""
    out = {}
    for kind in INTROS:
        name = "Intro_" + kind
        out["Box_" + name] = (rig.clip_length(name), intro_motion(INTROS.index(kind)))
    for kind in ENDINGS:
        name = "Ending_" + kind
        out["Box_" + name] = (rig.clip_length(name), ending_motion(ENDINGS.index(kind)))
    return out


def ease_out(u):
    u = min(1.0, max(0.0, u))
    return 1 - (1 - u) ** 3


def ease_in(u):
    u = min(1.0, max(0.0, u))
    return u * u


def settle(t, start, length, amount):
    """A bounce that dies out: amount at start, back to 0 after length."""
    if t < start or t > start + length:
        return 0.0
    u = (t - start) / length
    return amount * math.sin(math.pi * u) * (1 - u)


def intro_motion(variant):
    """The box hops, the door swings open with a bounce and rests on the floor; a little
    different for each climb-out, so the box does not look wound up."""
    delay = 0.12 + 0.04 * (variant % 3)

    def f(t, length):
        hop = 0.035 * math.sin(math.pi * min(1.0, t / 0.3)) if t < 0.3 else 0.0
        wobble = settle(t, 0.25, 0.5, 3.0 * (1 if variant % 2 else -1))
        door = DOOR_OPEN * ease_out((t - delay) / 0.45) + settle(t, delay + 0.45, 0.3, 8.0)
        return {"box_JNT": [0, 0, hop, 0, wobble, 0], "door_JNT": [0, 0, 0, door, 0, 0]}
    return f


def ending_motion(variant):
    """The door stays down while the character says goodbye, then slams shut and the box jumps."""
    def f(t, length):
        close_at = length - 1.0
        door = DOOR_OPEN * (1 - ease_in((t - close_at) / 0.4))
        door += settle(t, close_at + 0.4, 0.25, -5.0)
        jump_at = close_at + 0.45
        hop = 0.05 * math.sin(math.pi * (t - jump_at) / 0.35) if jump_at <= t <= jump_at + 0.35 else 0.0
        wobble = settle(t, jump_at, 0.5, 4.0 * (1 if variant % 2 else -1))
        return {"box_JNT": [0, 0, hop, 0, wobble, 0], "door_JNT": [0, 0, 0, door, 0, 0]}
    return f


# ---------------------------------------------------------------------------------------------
# Geometry: every wall a slab whose face towards the inside is patterned, whose face away from it
# is the coloured outside and whose edges are the white rims.
# ---------------------------------------------------------------------------------------------
def slab(lo, hi, inner_axis, inner_sign, bone):
    """Faces of a box from lo to hi: [(corners, material, uv0s, uv1s, bone)], each corner list
    wound so that its normal points out of the slab."""
    faces = []
    for axis in range(3):
        for sign in (-1, 1):
            others = [a for a in range(3) if a != axis]
            fixed = hi[axis] if sign > 0 else lo[axis]
            a, b = others
            quad = []
            for ua, ub in ((0, 0), (1, 0), (1, 1), (0, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis] = fixed
                p[a] = hi[a] if ua else lo[a]
                p[b] = hi[b] if ub else lo[b]
                quad.append(tuple(p))
            # The corners' own turn (a then b) points along +axis for x and z, -axis for y.
            if (1 if axis != 1 else -1) * sign < 0:
                quad.reverse()
            if axis == inner_axis and sign == inner_sign:
                material = "boxInside"
                uv0 = [inside_uv(p, axis) for p in quad]
                uv1 = [(0.0, wall_height(p, axis, sign)) for p in quad]
            elif axis == inner_axis:
                material = "boxOutsideColour"
                uv0 = [(0.0, 0.0)] * 4
                uv1 = [(0.0, 0.0)] * 4
            else:
                material = "boxOutsideWhite"
                uv0 = [(0.0, 0.0)] * 4
                uv1 = [(0.0, 0.0)] * 4
            faces.append((quad, material, uv0, uv1, bone))
    return faces


def inside_uv(p, axis):
    x, y, z = p
    if axis == 0:
        return (y / PATTERN_TILE, z / PATTERN_TILE)
    if axis == 1:
        return (x / PATTERN_TILE, z / PATTERN_TILE)
    return (x / PATTERN_TILE, y / PATTERN_TILE)


def wall_height(p, axis, sign):
    if axis == 2:
        return 1.0 if sign < 0 else 0.0  # the ceiling's inner face looks down, the floor's up
    if axis == 1 and p[1] > FRONT - 0.5 * WALL:
        return 0.0  # the door lies on the floor once open
    return max(0.0, min(1.0, (p[2] - FLOOR) / (CEILING - FLOOR)))


def box_faces():
    w, t = HALF_WIDTH, WALL
    faces = []
    faces += slab((-w - t, BACK - t, FLOOR), (w + t, BACK, CEILING + t), 1, 1, "box_JNT")          # back
    faces += slab((-w - t, BACK - t, FLOOR - t), (w + t, FRONT, FLOOR), 2, 1, "box_JNT")        # floor
    faces += slab((-w - t, BACK - t, CEILING), (w + t, FRONT, CEILING + t), 2, -1, "box_JNT")    # ceiling
    faces += slab((-w - t, BACK, FLOOR), (-w, FRONT, CEILING), 0, 1, "box_JNT")                 # its left
    faces += slab((w, BACK, FLOOR), (w + t, FRONT, CEILING), 0, -1, "box_JNT")                  # its right
    faces += slab((-w - t, FRONT, FLOOR), (w + t, FRONT + t, CEILING + t), 1, -1, "door_JNT")    # door
    # The picture, a hair in front of the door's outer face, facing the camera.
    y = FRONT + t + 0.002
    s = LOGO_SIZE / 2
    z0, z1 = LOGO_HEIGHT - s, LOGO_HEIGHT + s
    quad = [(s, y, z0), (-s, y, z0), (-s, y, z1), (s, y, z1)]
    faces.append((quad, "doorLogo", [(0, 0), (1, 0), (1, 1), (0, 1)], [(0, 0)] * 4, "door_JNT"))
    return faces


CELL = 0.1  # metres: the largest side of a face's grid cell


def bilinear(corners, u, v):
    """The point at (u, v) of a quad given as its corners (0,0), (1,0), (1,1), (0,1)."""
    a, b, c, d = corners
    return tuple((1 - u) * (1 - v) * p + u * (1 - v) * q + u * v * r + (1 - u) * v * w for p, q, r, w in zip(a, b, c, d))


def grid_steps(quad):
    def span(p, q):
        return math.sqrt(sum((x - y) ** 2 for x, y in zip(p, q)))
    return max(1, math.ceil(span(quad[0], quad[1]) / CELL)), max(1, math.ceil(span(quad[0], quad[3]) / CELL))


def build(out_path):
    import bmesh
    import bpy

    sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    import clip_bake  # noqa: E402

    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = FPS

    arm_data = bpy.data.armatures.new(MODEL_NAME)
    armature = bpy.data.objects.new(MODEL_NAME, arm_data)
    scene.collection.objects.link(armature)
    bpy.context.view_layer.objects.active = armature
    bpy.ops.object.mode_set(mode="EDIT")
    for name, parent, head_at, tail_at in BONES:
        b = arm_data.edit_bones.new(name)
        b.head, b.tail, b.roll = head_at, tail_at, 0.0
        if parent:
            b.parent = arm_data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")

    bm = bmesh.new()
    uv0 = bm.loops.layers.uv.new("UV0")
    uv1 = bm.loops.layers.uv.new("UV1")
    face_bones, face_materials = [], []
    for quad, material, uvs0, uvs1, bone in box_faces():
        # Each face a grid of cells that share their corners, so that the model build's simplified
        # low-memory copy has inner vertices to take away rather than the box's own corners.
        n, m = grid_steps(quad)
        grid = [[bm.verts.new(bilinear(quad, i / n, j / m)) for i in range(n + 1)] for j in range(m + 1)]
        for j in range(m):
            for i in range(n):
                corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
                face = bm.faces.new([grid[b][a] for a, b in corners])
                for loop, (a, b) in zip(face.loops, corners):
                    loop[uv0].uv = bilinear(uvs0, a / n, b / m)
                    loop[uv1].uv = bilinear(uvs1, a / n, b / m)
                face_bones.append(bone)
                face_materials.append(MATERIALS.index(material))
    for face, index in zip(bm.faces, face_materials):
        face.material_index = index
    bm.verts.index_update()
    bone_of_vertex = {}
    for face, bone in zip(bm.faces, face_bones):
        for v in face.verts:
            bone_of_vertex[v.index] = bone
    mesh = bpy.data.meshes.new("box")
    bm.to_mesh(mesh)
    bm.free()
    for name in MATERIALS:
        mesh.materials.append(bpy.data.materials.new(name))
    body = bpy.data.objects.new("box", mesh)
    scene.collection.objects.link(body)
    for name, _, _, _ in BONES:
        body.vertex_groups.new(name=name)
    for v, bone in bone_of_vertex.items():
        body.vertex_groups[bone].add([v], 1.0, "REPLACE")
    body.parent = armature
    body.modifiers.new("Armature", "ARMATURE").object = armature

    clip_bake.bake_clips(armature, BONES, [(name, length, motion) for name, (length, motion) in clips().items()], FPS,
                         KEY_STEP)
    clip_bake.export_glb(out_path, KEY_STEP, optimize_animation_size=False)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
