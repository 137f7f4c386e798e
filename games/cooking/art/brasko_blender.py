# The cooking kitchen's Blender helpers, shared by the model scripts in models/ (each raises its
# REVISION when this file changes, so that the build makes its model again). Run inside Blender only.
#
# Axes are Blender's (metres, Z up); a model looks along +Y, towards the camera, so its left is -X.
# The model build turns them into the engine's: there a model looks along -Z, towards a camera at
# negative z, with its left at +X (a point at Blender (x, y, z) lands at engine (-x, z, -y)).
#
# Every vertex carries its colour ("col", drawn by a vertex-colour shader) and, for skinned models,
# its bone weights ("w"); the first UV set is left at (0, 0) for props.
import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

FPS = 24
KEY_STEP = 2  # frames between keys


def start_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FPS
    return bpy.context.scene


def smooth(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def hex_colour(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def prop_attr(colour, weights=None):
    return {"col": colour, "uv": (0.0, 0.0), "w": weights or {}}


def shaded(colour, z0, z1, light=0.12, weights=None):
    """A colour lit from above: darker towards z0, lighter towards z1 (warm, never grey)."""
    dark = mix(colour, (0.35, 0.18, 0.12), 0.25)
    bright = mix(colour, (1.0, 0.97, 0.9), light)
    return lambda co: prop_attr(mix(dark, bright, smooth((co.z - z0) / max(1e-6, z1 - z0))), weights)


# ---------------------------------------------------------------------------------------------
# Shapes: each adds closed pieces to a bmesh and leaves their vertices new.
# ---------------------------------------------------------------------------------------------
def sweep(bm, points, widths, segs=16, across=(0.0, 0.0, 1.0)):
    """A tube through `points`; widths[i] = (w, d) are its half-widths at point i, w along `across`
    (made square to the tube) and d square to both. A width of (0, 0) at an end closes it there."""
    P = [Vector(p) for p in points]
    n = len(P)
    rings = []
    for i in range(n):
        t = (P[min(i + 1, n - 1)] - P[max(i - 1, 0)]).normalized()
        s = Vector(across) - t * Vector(across).dot(t)
        if s.length < 1e-6:
            s = t.orthogonal()
        s.normalize()
        f = t.cross(s)
        w, d = widths[i]
        if w <= 0 and d <= 0:
            rings.append([bm.verts.new(P[i])])
            continue
        rings.append([bm.verts.new(P[i] + s * (w * math.cos(2 * math.pi * j / segs)) +
                                   f * (d * math.sin(2 * math.pi * j / segs))) for j in range(segs)])
    for a, b in zip(rings, rings[1:]):
        if len(a) == 1 and len(b) == 1:
            continue
        if len(a) == 1:
            for j in range(segs):
                bm.faces.new((a[0], b[j], b[(j + 1) % segs]))
        elif len(b) == 1:
            for j in range(segs):
                bm.faces.new((a[j], a[(j + 1) % segs], b[0]))
        else:
            for j in range(segs):
                k = (j + 1) % segs
                bm.faces.new((a[j], a[k], b[k], b[j]))


def pod(bm, a, b, radius, segs=16, rings=12, fullness=0.8, across=(0.0, 0.0, 1.0), flat=1.0):
    """A rounded pod from a to b (both ends closed): radius (w, d) at its middle, the ends as full as
    `fullness` (1 an ellipsoid, lower blunter)."""
    a, b = Vector(a), Vector(b)
    pts, ws = [], []
    for i in range(rings + 1):
        th = math.pi * i / rings
        h = (1 - math.cos(th)) / 2
        r = math.sin(th) ** fullness if 0 < i < rings else 0.0
        pts.append(a + (b - a) * h)
        ws.append((radius[0] * r, radius[1] * r * flat))
    sweep(bm, pts, ws, segs, across)


def ellipsoid(bm, centre, radii, segs=20, rings=12, rotation=None):
    """An ellipsoid with its axes along X, Y and Z before `rotation` (an Euler in degrees)."""
    made = bmesh.ops.create_uvsphere(bm, u_segments=segs, v_segments=rings, radius=1.0)
    rot = Euler([math.radians(x) for x in (rotation or (0, 0, 0))], 'XYZ').to_matrix()
    for v in made["verts"]:
        v.co = rot @ Vector((v.co.x * radii[0], v.co.y * radii[1], v.co.z * radii[2])) + Vector(centre)


def lathe(bm, profile, segs=32, centre=(0.0, 0.0, 0.0), squash=(1.0, 1.0)):
    """Turns the (radius, height) polyline about the vertical through centre; a radius of 0 at an
    end closes the shape there."""
    c = Vector(centre)
    pts = [c + Vector((0, 0, z)) for _, z in profile]
    ws = [(r * squash[0], r * squash[1]) for r, _ in profile]
    # A fixed frame (X, Y) so that the rings keep their turn when the line goes back down.
    rings = []
    for p, (w, d) in zip(pts, ws):
        if w <= 0:
            rings.append([bm.verts.new(p)])
        else:
            rings.append([bm.verts.new(p + Vector((w * math.cos(2 * math.pi * j / segs),
                                                   d * math.sin(2 * math.pi * j / segs), 0)))
                          for j in range(segs)])
    for a, b in zip(rings, rings[1:]):
        if len(a) == 1:
            for j in range(segs):
                bm.faces.new((a[0], b[(j + 1) % segs], b[j]))
        elif len(b) == 1:
            for j in range(segs):
                bm.faces.new((a[j], a[(j + 1) % segs], b[0]))
        else:
            for j in range(segs):
                k = (j + 1) % segs
                bm.faces.new((a[j], a[k], b[k], b[j]))


def flat_layer(bm):
    """The face layer that marks faces to be shaded face by face (Model.add reads it)."""
    return bm.faces.layers.int.get("flat") or bm.faces.layers.int.new("flat")


def rounded_box(bm, size, centre, bevel, segments=2):
    """A box with bevelled edges, shaded flat: a smooth box would bend the light across its faces."""
    layer = flat_layer(bm)
    before = set(bm.faces)
    made = bmesh.ops.create_cube(bm, size=1.0)
    verts = made["verts"]
    bmesh.ops.scale(bm, vec=size, verts=verts)
    bmesh.ops.translate(bm, vec=centre, verts=verts)
    if bevel > 0:
        edges = list({e for v in verts for e in v.link_edges})
        bmesh.ops.bevel(bm, geom=edges + verts, offset=bevel, segments=segments, affect="EDGES",
                        profile=0.5)
    for f in bm.faces:
        if f not in before:
            f[layer] = 1


def cylinder(bm, radius, depth, centre, segs=24, radius_top=None, rotation=None):
    """A cylinder (a cone with radius_top), shaded flat so that its caps stay flat discs."""
    layer = flat_layer(bm)
    before = set(bm.faces)
    made = bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=segs, radius1=radius,
                                 radius2=radius if radius_top is None else radius_top, depth=depth)
    rot = Euler([math.radians(x) for x in (rotation or (0, 0, 0))], 'XYZ').to_matrix()
    for v in made["verts"]:
        v.co = rot @ v.co + Vector(centre)
    for f in bm.faces:
        if f not in before:
            f[layer] = 1


# ---------------------------------------------------------------------------------------------
# A model under construction: pieces with their vertex attributes, then one mesh object.
# ---------------------------------------------------------------------------------------------
class Model:
    def __init__(self, materials=("Default",)):
        self.bm = bmesh.new()
        flat_layer(self.bm)  # before any face: a new layer would leave the faces held so far stale
        self.attrs = {}
        self.materials = list(materials)

    def add(self, make, attr, material=0, recalc=True, flat=False):
        """Adds the pieces `make(bm)` builds; attr(co) gives each new vertex its attributes (a dict,
        or a function of the vertex's place). Closed pieces get their faces turned outwards; open
        ones (recalc False) keep the winding they were made with. Flat pieces (boxes) are shaded
        face by face, round ones smoothly."""
        before_v = set(self.bm.verts)
        before_f = set(self.bm.faces)
        make(self.bm)
        new_faces = [f for f in self.bm.faces if f not in before_f]
        if recalc:
            bmesh.ops.recalc_face_normals(self.bm, faces=new_faces)
        layer = flat_layer(self.bm)
        for f in new_faces:
            f.material_index = material
            f.smooth = not (flat or f[layer])
        for v in self.bm.verts:
            if v not in before_v:
                self.attrs[v] = attr(v.co.copy()) if callable(attr) else attr

    def to_object(self, name):
        bm = self.bm
        bm.verts.index_update()
        attrs = [self.attrs.get(v, prop_attr((1.0, 1.0, 1.0))) for v in bm.verts]
        mesh = bpy.data.meshes.new(name)
        bm.to_mesh(mesh)
        bm.free()
        col = mesh.color_attributes.new("Col", "FLOAT_COLOR", "POINT")
        for i, a in enumerate(attrs):
            col.data[i].color = (*a["col"], 1.0)
        uv = mesh.uv_layers.new(name="UVMap")
        for loop in mesh.loops:
            lighten, darken = attrs[loop.vertex_index]["uv"]
            uv.data[loop.index].uv = (lighten, darken)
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


# ---------------------------------------------------------------------------------------------
# Rigs: armatures whose bones the game finds by name, clips as NLA strips.
# ---------------------------------------------------------------------------------------------
# A pose is {bone: [x, y, z, rx, ry, rz]} or with three more [sx, sy, sz] scale factors: a move in
# metres, a turn in degrees about the model's axes (X, Y its front, Z up) and a scale.
def env(t, length, fade=0.3):
    """1 in the middle of a clip, easing to 0 at both ends."""
    fade = min(fade, length / 2)
    return min(smooth(t / fade), smooth((length - t) / fade))


def wave(t, period, phase=0.0):
    return math.sin(2 * math.pi * (t / period + phase))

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
            if amount / total > 1e-4:
                obj.vertex_groups[bone].add([v], amount / total, "REPLACE")
    obj.parent = rig
    obj.modifiers.new("Armature", "ARMATURE").object = rig


def key_clips(rig, bones, clips):
    """Every clip keys every bone every KEY_STEP frames (a cross-fade never leaves a bone where the
    clip before put it); each turn is taken about the model's axes."""
    rig.animation_data_create()
    arm_data = rig.data
    rest = {b.name: b.matrix_local.to_3x3() for b in arm_data.bones}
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
                values = list(pose.get(bone, [0.0] * 6))
                samples[bone].append(values + [1.0, 1.0, 1.0] if len(values) == 6 else values)
        for bone, values in samples.items():
            r = rest[bone]
            rinv = r.inverted()
            locs, quats, scales = [], [], []
            prev = None
            for x, y, z, rx, ry, rz, sx, sy, sz in values:
                # The scale is given along the model's axes; a bone scales along its own.
                axes = [max(range(3), key=lambda k, c=r.col[i]: abs(c[k])) for i in range(3)]
                scales.append(Vector([(sx, sy, sz)[a] for a in axes]))
                turn = Euler((math.radians(rx), math.radians(ry), math.radians(rz)), "XYZ").to_matrix()
                q = (rinv @ turn @ r).to_quaternion()
                if prev is not None and q.dot(prev) < 0:
                    q = -q
                prev = q
                quats.append(q)
                locs.append(rinv @ Vector((x, y, z)))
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


# ---------------------------------------------------------------------------------------------
# The kitchen's own pieces.
# ---------------------------------------------------------------------------------------------
def slab(bm, outline, y0, y1):
    """A flat piece from a polygon outline [(x, z)] in the picture plane, from y0 (back) to y1
    (front, towards the camera): an icon, a sign, a blade. Flat shaded."""
    layer = flat_layer(bm)
    back = [bm.verts.new((x, y0, z)) for x, z in outline]
    front = [bm.verts.new((x, y1, z)) for x, z in outline]
    made = [bm.faces.new(back[::-1]), bm.faces.new(front)]
    n = len(outline)
    for i in range(n):
        j = (i + 1) % n
        made.append(bm.faces.new((back[i], back[j], front[j], front[i])))
    for f in made:
        f[layer] = 1


def disc_button(bm_model, colour, icon, icon_colour, radius=0.5, depth=0.16):
    """A round, puffy button facing the camera: a soft rim, a domed face and a raised icon
    (an outline [(x, z)] in units of the radius)."""
    profile = [(0.0, -depth), (radius * 0.96, -depth), (radius, -depth * 0.4), (radius * 0.97, depth * 0.3),
               (radius * 0.88, depth * 0.75), (radius * 0.5, depth * 1.0), (0.0, depth * 1.05)]
    turn = Matrix.Rotation(math.radians(-90), 4, 'X')  # the lathe's up becomes the front (+Y)

    def body(bm):
        before = set(bm.verts)
        lathe(bm, profile, 40)
        for v in bm.verts:
            if v not in before:
                v.co = turn @ v.co

    bm_model.add(body, lambda co: prop_attr(mix(mix(colour, (0.3, 0.15, 0.1), 0.3), mix(colour, (1, 1, 0.95), 0.25),
                                                smooth((co.z / radius + 1) / 2))))
    bm_model.add(lambda bm: slab(bm, [(x * radius, z * radius) for x, z in icon], depth * 0.6, depth * 1.45),
                 prop_attr(icon_colour))


def finish_prop(name, model, out_path):
    model.to_object(name)
    export_prop(out_path)


def finish_rig(name, model, bones, clips, out_path):
    """One skinned mesh on one armature with the clips as NLA strips, exported as a rig."""
    obj = model.to_object(name)
    rig = build_rig(name + "Rig", bones)
    skin(model, obj, rig, bones)
    key_clips(rig, bones, clips)
    export_rig(out_path)
