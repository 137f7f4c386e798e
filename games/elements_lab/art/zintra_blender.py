# The elements lab's Blender helpers, shared by the model scripts in models/ (a change here builds
# again every model whose script imports this file). Run inside Blender.
#
# Axes are Blender's (metres, Z up); a model's front faces +Y. The model build turns them into the
# engine's, where Blender's Z becomes the engine's Y: shapes that lie in the creature's 2-D plane
# (the rigid shapes, the ice block's outline) are drawn in Blender's XZ plane, splats, which lie on
# the lab's floor and walls, in its XY plane.
#
# Every vertex carries its colour ("col", drawn by a vertex-colour material; the game tints white
# ones), a texture coordinate ("uv") and, in skinned models, {bone: weight} ("w").
import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

FPS = 24
KEY_STEP = 2  # frames between keys


def start_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS


def smooth(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def hex_colour(h):
    h = h.lstrip("#")
    srgb = [int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)]
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in srgb)


def attr(colour, weights=None, uv=(0.5, 0.5)):
    return {"col": colour, "uv": uv, "w": weights or {}}


# [SECTION] Shapes: each adds closed pieces to a bmesh.

def ellipsoid(bm, centre, radii, segs=20, rings=12):
    m = Matrix.Translation(Vector(centre)) @ Matrix.Diagonal((*radii, 1.0))
    bmesh.ops.create_uvsphere(bm, u_segments=segs, v_segments=rings, radius=1.0, matrix=m)


def rounded_box(bm, size, centre=(0.0, 0.0, 0.0), bevel=0.1, segments=3):
    new = bmesh.ops.create_cube(bm, size=1.0)["verts"]
    for v in new:
        v.co = Vector((v.co.x * size[0], v.co.y * size[1], v.co.z * size[2])) + Vector(centre)
    edges = list({e for v in new for e in v.link_edges})
    bmesh.ops.bevel(bm, geom=new + edges, offset=bevel, segments=segments, affect="EDGES", profile=0.5)


def slab(bm, a, b, width, depth, y=0.0):
    """A thin bar in the XZ plane from a to b (x, z), standing depth out of the plane both ways."""
    ax, az = a
    bx, bz = b
    dx, dz = bx - ax, bz - az
    n = math.hypot(dx, dz) or 1.0
    px, pz = -dz / n * width / 2, dx / n * width / 2
    quad = [(ax + px, az + pz), (bx + px, bz + pz), (bx - px, bz - pz), (ax - px, az - pz)]
    front = [bm.verts.new((x, y + depth, z)) for x, z in quad]
    back = [bm.verts.new((x, y - depth, z)) for x, z in quad]
    bm.faces.new(front)
    bm.faces.new(list(reversed(back)))
    for i in range(4):
        j = (i + 1) % 4
        bm.faces.new((front[j], front[i], back[i], back[j]))


def flat_fan(bm, outline, plane="XZ"):
    """A flat polygon: a centre vertex joined to the outline's points (counter-clockwise as seen
    from the front), one triangle per side, none of them degenerate."""
    def place(x, y):
        return (x, 0.0, y) if plane == "XZ" else (x, y, 0.0)
    c = bm.verts.new(place(0.0, 0.0))
    ring = [bm.verts.new(place(x, y)) for x, y in outline]
    for i in range(len(ring)):
        a, b = ring[i], ring[(i + 1) % len(ring)]
        bm.faces.new((c, b, a) if plane == "XZ" else (c, a, b))


def wobbly_outline(count, radius, wobble, seed, squash=1.0):
    """A round outline with soft bumps: deterministic for a seed."""
    pts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        r = radius * (1 + wobble * (0.6 * math.sin(3 * a + seed) + 0.4 * math.sin(5 * a + 2.3 * seed)))
        pts.append((r * math.cos(a), r * math.sin(a) * squash))
    return pts


class Model:
    def __init__(self, materials=("Default",)):
        self.bm = bmesh.new()
        self.attrs = {}
        self.materials = list(materials)

    def add(self, make, attr_of, material=0, recalc=True):
        """Adds the pieces make(bm) builds; attr_of(co) (or a fixed dict) gives each new vertex its
        attributes. Closed pieces get their faces turned outwards."""
        before_v = set(self.bm.verts)
        before_f = set(self.bm.faces)
        make(self.bm)
        new_faces = [f for f in self.bm.faces if f not in before_f]
        if recalc:
            bmesh.ops.recalc_face_normals(self.bm, faces=new_faces)
        for f in new_faces:
            f.material_index = material
            f.smooth = True
        for v in self.bm.verts:
            if v not in before_v:
                self.attrs[v] = attr_of(v.co.copy()) if callable(attr_of) else attr_of

    def to_object(self, name):
        bm = self.bm
        bm.verts.index_update()
        attrs = [self.attrs.get(v, attr((1.0, 1.0, 1.0))) for v in bm.verts]
        mesh = bpy.data.meshes.new(name)
        bm.to_mesh(mesh)
        bm.free()
        col = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
        for i, a in enumerate(attrs):
            col.data[i].color = (*a["col"], 1.0)
        uv = mesh.uv_layers.new(name="UVMap")
        for loop in mesh.loops:
            uv.data[loop.index].uv = attrs[loop.vertex_index]["uv"]
        for m in self.materials:
            mesh.materials.append(bpy.data.materials.new(m))
        obj = bpy.data.objects.new(name, mesh)
        bpy.context.scene.collection.objects.link(obj)
        self.vertex_weights = [a["w"] for a in attrs]
        return obj


def export_prop(out_path):
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_colors=True, export_yup=True,
                              export_texcoords=True, export_normals=True, export_materials="EXPORT",
                              export_animations=False, export_skins=False)


def build_prop(builders, name, out_path):
    """A plain prop: the scene emptied, the model `builders[name]` makes, exported to out_path."""
    start_scene()
    model = Model((name,))
    builders[name](model)
    model.to_object(name)
    export_prop(out_path)


def planar_uv(extent, plane="XZ"):
    """A texture coordinate that maps the shape's extent onto the texture's disc."""
    def uv(co):
        x, y = (co.x, co.z) if plane == "XZ" else (co.x, co.y)
        return (0.5 + 0.5 * x / extent, 0.5 + 0.5 * y / extent)
    return uv


# [SECTION] Rigs: an armature of the names the game looks up, clips keyed on every bone.
# A pose is {bone: [x, y, z, rx, ry, rz, sx, sy, sz]}: a move in metres, a turn in degrees about the
# model's axes and a scale change (0 = unchanged, so poses add up), every entry optional.

def pose_sum(*poses):
    out = {}
    for p in poses:
        for bone, values in p.items():
            acc = out.setdefault(bone, [0.0] * 9)
            for i, v in enumerate(values):
                acc[i] += v
    return out


def env(t, length, fade=0.15):
    """1 in the middle of a clip, easing to 0 at both ends."""
    fade = min(fade, length / 2)
    return min(smooth(t / fade), smooth((length - t) / fade))


def build_rig(name, bones):
    """bones: [(name, parent, head, tail)], parents first."""
    arm_data = bpy.data.armatures.new(name)
    rig = bpy.data.objects.new(name, arm_data)
    bpy.context.scene.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    for bone, parent, head, tail in bones:
        b = arm_data.edit_bones.new(bone)
        b.head, b.tail, b.roll = head, tail, 0.0
        if parent:
            b.parent = arm_data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


def skin(model, obj, rig, bones):
    for bone, _, _, _ in bones:
        obj.vertex_groups.new(name=bone)
    for v, weights in enumerate(model.vertex_weights):
        total = sum(weights.values())
        for bone, amount in weights.items():
            if total > 0 and amount / total > 1e-4:
                obj.vertex_groups[bone].add([v], amount / total, "REPLACE")
    obj.parent = rig
    obj.modifiers.new("Armature", "ARMATURE").object = rig


def key_clips(rig, bones, clips):
    """clips: {name: (seconds, motion(t, length) -> pose)}. Every clip keys every bone every
    KEY_STEP frames, so a cross-fade never leaves a bone where the clip before put it."""
    rig.animation_data_create()
    rest = {b.name: b.matrix_local.to_3x3() for b in rig.data.bones}
    for pb in rig.pose.bones:
        pb.rotation_mode = "QUATERNION"
    for name, (seconds, motion) in clips.items():
        frames = max(1, round(seconds * FPS / KEY_STEP)) * KEY_STEP
        length = frames / FPS
        keys = list(range(0, frames + 1, KEY_STEP))
        action = bpy.data.actions.new(name)
        action.id_root = "OBJECT"
        samples = {b[0]: [] for b in bones}
        for frame in keys:
            pose = motion(frame / FPS, length)
            for bone in samples:
                v = list(pose.get(bone, [])) + [0.0] * 9
                samples[bone].append(v[:9])
        for bone, values in samples.items():
            r = rest[bone]
            rinv = r.inverted()
            locs, quats, scales = [], [], []
            prev = None
            for x, y, z, rx, ry, rz, sx, sy, sz in values:
                turn = Euler((math.radians(rx), math.radians(ry), math.radians(rz)), "XYZ").to_matrix()
                q = (rinv @ turn @ r).to_quaternion()
                if prev is not None and q.dot(prev) < 0:
                    q = -q
                prev = q
                quats.append(q)
                locs.append(rinv @ Vector((x, y, z)))
                # Scales along the model's axes, taken into the bone's (upright bones: Y is up).
                s = rinv @ Vector((1 + sx, 1 + sy, 1 + sz))
                scales.append(Vector((abs(s.x), abs(s.y), abs(s.z))))
            path = 'pose.bones["%s"]' % bone
            for prop, series, width in (("location", locs, 3), ("rotation_quaternion", quats, 4),
                                        ("scale", scales, 3)):
                for c in range(width):
                    fc = action.fcurves.new(path + "." + prop, index=c, action_group=bone)
                    fc.keyframe_points.add(len(keys))
                    co = []
                    for frame, value in zip(keys, series):
                        co += [frame, value[c]]
                    fc.keyframe_points.foreach_set("co", co)
                    fc.keyframe_points.foreach_set("interpolation", [1] * len(keys))  # linear
                    fc.update()
        track = rig.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
    rig.animation_data.action = None
    for pb in rig.pose.bones:
        pb.location = (0, 0, 0)
        pb.rotation_quaternion = Quaternion()
        pb.scale = (1, 1, 1)


def export_rig(out_path):
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_animations=True,
                              export_nla_strips=True, export_skins=True, export_yup=True, export_force_sampling=True,
                              export_frame_step=KEY_STEP, export_optimize_animation_size=True, export_colors=True,
                              export_texcoords=True, export_normals=True, export_materials="EXPORT")
