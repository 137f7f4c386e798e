# The plant lab's Blender helpers, shared by the model scripts in models/ (a change here builds
# again every model whose script imports this file). Run inside Blender only.
#
# Axes are Blender's (metres, Z up); a model looks along +Y, so its left is -X. The model build
# turns them into the engine's: there a model looks along -Z, towards a camera at negative z, with
# its left at +X, and stands on y = 0.
#
# Every vertex carries three things besides its place (Model.add's attr gives them):
#   "col":  the vertex colour. Props carry their own colour in it (drawn by the lab's vertex-colour
#           shader). Plants carry which of the colour set's four colours paints the vertex: red,
#           green and blue for _Color1, _Color2 and _Color3, black for _Color4 (REGION below).
#   "uv":   (lighten, darken), 0..1: plants only; the colour drawn goes that far towards a warm
#           cream, then towards a dark plum (a face patch, eyes, a smile), as the first UV set.
#   "w":    {bone: weight} for skinned models.
import json
import math

import bmesh
import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

import plant_clips

FPS = 24
KEY_STEP = 2  # frames between keys

# The region colours of the four colour-set entries.
REGION = {1: (1.0, 0.0, 0.0), 2: (0.0, 1.0, 0.0), 3: (0.0, 0.0, 1.0), 4: (0.0, 0.0, 0.0)}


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


# The stations' shared palette; a model imports the colours it uses.
CREAM = hex_colour("#fff1d6")
CORAL = hex_colour("#ef7a62")
MINT = hex_colour("#7fcfb4")
MINT_SHADE = hex_colour("#5aa98f")
HONEY = hex_colour("#f4c061")
SKY = hex_colour("#bfe6f2")
SKY_SHADE = hex_colour("#8cc7db")
SACK = hex_colour("#d9b284")
SACK_SHADE = hex_colour("#b88d5e")
ROPE = hex_colour("#a8764a")
PLUM = hex_colour("#7a4a6b")


def plant_attr(region, lighten=0.0, darken=0.0, weights=None):
    return {"col": REGION[region], "uv": (lighten, darken), "w": weights or {}}


def prop_attr(colour):
    return {"col": colour, "uv": (0.0, 0.0), "w": {}}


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
# Plants: one armature of the names the game searches, the clips of plant_clips.py, one skinned mesh.
# ---------------------------------------------------------------------------------------------
# A pose is {bone: [x, y, z, rx, ry, rz]}: a move in metres and a turn in degrees about the model's
# axes (X its right, Y its front, Z up), each bone's turn applied before its parent's.
# Signs as the plant feels them: ry = +a lifts the left leaf (at -X), -a the right one.
def pose_sum(*poses):
    out = {}
    for p in poses:
        for bone, values in p.items():
            acc = out.setdefault(bone, [0.0] * 6)
            for i, v in enumerate(values):
                acc[i] += v
    return out


env = plant_clips.env
wave = plant_clips.wave
idle_pose = plant_clips.idle_pose
hello_pose = plant_clips.hello_pose

# name: (seconds, motion, markers). "Idle" loops; "Hello" starts and ends at rest; the others are the
# reactions, idle breakers, jumps and station and evolution moves of the plant's animator.
PLANT_CLIPS = plant_clips.CLIPS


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
    clip before put it); each turn is taken about the model's axes. A clip is (seconds, motion) or
    (seconds, motion, markers: [(seconds, "Event" or "Event:argument")]). The markers go in the
    scene's extras ("pipkin_events": clip -> [{time, marker}]), which the model build reads: the
    glTF exporter does not carry markers."""
    rig.animation_data_create()
    arm_data = rig.data
    rest = {b.name: b.matrix_local.to_3x3() for b in arm_data.bones}
    for pb in rig.pose.bones:
        pb.rotation_mode = "QUATERNION"
    events = {}
    for name, (seconds, motion, *more) in clips.items():
        markers = more[0] if more else []
        frames = max(1, round(seconds * FPS / KEY_STEP)) * KEY_STEP
        length = frames / FPS
        keys = list(range(0, frames + 1, KEY_STEP))
        action = bpy.data.actions.new(name)
        action.id_root = "OBJECT"
        samples = {b[0]: [] for b in bones if b[0].endswith("_anim")}  # the body and legs move by code
        for frame in keys:
            pose = motion(frame / FPS, length)
            for bone in samples:
                samples[bone].append(pose.get(bone, [0.0] * 6))
        for bone, values in samples.items():
            r = rest[bone]
            rinv = r.inverted()
            locs, quats = [], []
            prev = None
            for x, y, z, rx, ry, rz in values:
                turn = Euler((math.radians(rx), math.radians(ry), math.radians(rz)), "XYZ").to_matrix()
                q = (rinv @ turn @ r).to_quaternion()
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
        events[name] = [{"time": min(time, length), "marker": marker} for time, marker in markers]
        track = rig.animation_data.nla_tracks.new()
        track.name = name
        track.strips.new(name, 0, action)
    rig.animation_data.action = None
    bpy.context.scene["pipkin_events"] = json.dumps(events)
    for pb in rig.pose.bones:
        pb.location = (0, 0, 0)
        pb.rotation_quaternion = Quaternion()


def export_plant(out_path):
    bpy.ops.export_scene.gltf(filepath=out_path, export_format="GLB", export_extras=True, export_animations=True,
                              export_nla_strips=True, export_skins=True, export_yup=True, export_force_sampling=True,
                              export_frame_step=KEY_STEP, export_optimize_animation_size=True, export_colors=True,
                              export_texcoords=True, export_normals=True, export_materials="EXPORT")


def plant_bones(body_bottom, spine, head, top, shoulder, elbow, tip, hip_x, hip_z, knee_z):
    """The plant rig, parents first. The body bone (what the body's motion moves) stands at the
    bottom of the body; "root_jnt_anim" below it is the root of everything the clips animate, and
    the legs hang from the body bone, each a hip, a knee and a foot on the ground."""
    bones = [
        ("body_jnt", None, (0, 0, body_bottom), (0, 0, body_bottom + 0.08)),
        ("root_jnt_anim", "body_jnt", (0, 0, body_bottom + 0.02), (0, 0, spine)),
        ("spine_jnt_anim", "root_jnt_anim", (0, 0, spine), (0, 0, head)),
        ("head_jnt_anim", "spine_jnt_anim", (0, 0, head), (0, 0, top)),
        ("flower_jnt_anim", "head_jnt_anim", (0, 0, top), (0, 0, top + 0.16)),
    ]
    for side, s in (("l", -1), ("r", 1)):
        bones += [
            ("leaf_%s_jnt_anim" % side, "spine_jnt_anim", (s * shoulder[0], shoulder[1], shoulder[2]),
             (s * elbow[0], elbow[1], elbow[2])),
            ("leaf_%s_tip_jnt" % side, "leaf_%s_jnt_anim" % side, (s * elbow[0], elbow[1], elbow[2]),
             (s * tip[0], tip[1], tip[2])),
        ]
    for side, s in (("l", -1), ("r", 1)):
        x = s * hip_x
        bones += [
            ("leg_%s_jnt_phys" % side, "body_jnt", (x, 0, hip_z), (x, 0.005, knee_z)),
            ("leg_%s_knee_jnt_phys" % side, "leg_%s_jnt_phys" % side, (x, 0.005, knee_z), (x, 0.01, 0.0)),
            ("leg_%s_foot_jnt_phys" % side, "leg_%s_knee_jnt_phys" % side, (x, 0.01, 0.0), (x, 0.09, 0.0)),
        ]
    return bones


class Body:
    """A round body turned about the vertical: z from bottom to top, half-widths w (sideways) and
    d (front to back) at its middle, pear > 0 wider below, bumps = (count, depth) soft lobes."""

    def __init__(self, bottom, top, w, d, pear=0.1, fullness=0.8, bumps=(0, 0.0)):
        self.bottom, self.top, self.w, self.d = bottom, top, w, d
        self.pear, self.fullness, self.bumps = pear, fullness, bumps

    def scale_at(self, h, az=0.0):
        th = math.pi * h
        r = math.sin(th) ** self.fullness if 0 < h < 1 else 0.0
        r *= 1 + self.pear * math.cos(th)
        if self.bumps[0]:
            r *= 1 + self.bumps[1] * math.sin(self.bumps[0] * az) * math.sin(th)
        return r

    def h_of(self, z):
        x = (z - self.bottom) / (self.top - self.bottom)
        return math.acos(max(-1.0, min(1.0, 1 - 2 * x))) / math.pi

    def surface(self, z, az, out=0.0):
        """The point of the surface at height z and angle az from the front (+ to the plant's
        left), `out` further along the horizontal normal."""
        r = self.scale_at(self.h_of(z), az)
        x, y = -math.sin(az) * self.w * r, math.cos(az) * self.d * r
        n = Vector((-math.sin(az) / self.w, math.cos(az) / self.d, 0)).normalized()
        return Vector((x, y, z)) + n * out

    def add(self, bm, rings=22, segs=36):
        pts, ws, azs = [], [], []
        for i in range(rings + 1):
            th = math.pi * i / rings
            h = i / rings
            pts.append(self.bottom + (self.top - self.bottom) * (1 - math.cos(th)) / 2)
            ws.append(h)
        rows = []
        for z, h in zip(pts, ws):
            if h in (0.0, 1.0):
                rows.append([bm.verts.new((0, 0, z))])
                continue
            row = []
            for j in range(segs):
                az = 2 * math.pi * j / segs
                r = self.scale_at(h, az)
                row.append(bm.verts.new((-math.sin(az) * self.w * r, math.cos(az) * self.d * r, z)))
            rows.append(row)
        for a, b in zip(rows, rows[1:]):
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


def azimuth(co):
    """The angle of a point about the vertical from the front (+Y), + to the plant's left (-X)."""
    return math.atan2(-co.x, co.y)


def add_face(model, body, eye_z, eye_az, mouth_z, cheek_az, cheek_region=3, size=1.0, material=1):
    """Two big eyes with a shine, a smile and round cheeks on the body's front, all on the spine
    bone, in their own sub-mesh (material 1): the face the plant wears until its eye and mouth
    accessories come."""
    spine = {"spine_jnt_anim": 1.0}
    for s in (-1, 1):
        az = s * eye_az
        c = body.surface(eye_z, az, -0.008 * size)
        model.add(lambda bm, c=c, az=az: ellipsoid(bm, c, (0.047 * size, 0.03 * size, 0.064 * size), 16, 10,
                                                    (0, 0, math.degrees(az))),
                  plant_attr(1, darken=1.0, weights=spine), material)
        shine = body.surface(eye_z + 0.024 * size, az - 0.05, 0.016 * size)
        model.add(lambda bm, c=shine: ellipsoid(bm, c, (0.016 * size, 0.012 * size, 0.018 * size), 10, 6),
                  plant_attr(1, lighten=1.0, weights=spine), material)
        cheek = body.surface(mouth_z + 0.012 * size, s * cheek_az, -0.004 * size)
        model.add(lambda bm, c=cheek, az=s * cheek_az: ellipsoid(bm, c, (0.05 * size, 0.012 * size, 0.032 * size),
                                                                  16, 8, (0, 0, math.degrees(az))),
                  plant_attr(cheek_region, lighten=0.3 if cheek_region == 3 else 0.1, weights=spine), material)
    pts, ws = [], []
    n = 12
    for i in range(n + 1):
        u = 2 * i / n - 1
        z = mouth_z + 0.022 * size * u * u
        pts.append(body.surface(z, u * 0.17, 0.002))
        r = 0.011 * size * math.sin(math.pi * (0.08 + 0.84 * i / n)) ** 0.5 if 0 < i < n else 0.0
        ws.append((r, r))
    model.add(lambda bm: sweep(bm, pts, ws, 10, (0, 0, 1)), plant_attr(1, darken=0.85, weights=spine), material)


def add_legs(model, hip_x, hip_z, knee_z, radius=0.048, foot=(0.062, 0.085, 0.042)):
    """Two short legs from under the body to rounded feet, skinned hip, knee and foot."""
    for side, s in (("l", -1), ("r", 1)):
        x = s * hip_x
        hip, knee, foot_b = "leg_%s_jnt_phys" % side, "leg_%s_knee_jnt_phys" % side, "leg_%s_foot_jnt_phys" % side

        def leg_weights(co, hip=hip, knee=knee):
            k = smooth((hip_z - co.z) / (hip_z - knee_z) * 1.4 - 0.2)
            return plant_attr(4, weights={hip: 1 - k, knee: k})

        pts = [(x, 0, hip_z + 0.03), (x, 0, hip_z + 0.02), (x, 0.003, (hip_z + knee_z) / 2), (x, 0.006, knee_z),
               (x, 0.01, 0.045), (x, 0.01, 0.035)]
        ws = [(0, 0), (radius * 0.8, radius * 0.8), (radius, radius), (radius * 0.95, radius * 0.95),
              (radius * 0.9, radius * 0.9), (0, 0)]
        model.add(lambda bm, pts=pts, ws=ws: sweep(bm, pts, ws, 14), leg_weights)
        model.add(lambda bm, x=x: ellipsoid(bm, (x, 0.03, foot[2]), foot, 18, 10),
                  plant_attr(4, darken=0.12, weights={foot_b: 1.0}))


def body_weights(body, region=1, face=None, extra=None):
    """The body's skin, all on the animated root: scaling the body bone and counter-scaling the
    root's children (the breed shaping's body size) then stretches the body alone, while the face,
    leaves and flower on the bones below keep their size. `face` gives a lighter patch at (z, half
    height, half angle) on the front."""

    def attr(co):
        w = {"root_jnt_anim": 1.0}
        lighten = 0.0
        if face:
            z0, hz, haz = face
            az = azimuth(co)
            e = (az / haz) ** 2 + ((co.z - z0) / hz) ** 2
            if abs(az) < math.pi / 2:
                lighten = 0.5 * (1 - smooth((e - 0.55) / 0.45))
        out = plant_attr(region, lighten=lighten, weights=w)
        if extra:
            out = extra(co, out)
        return out

    return attr


def finish_plant(name, model, bones, out_path):
    rig = build_rig(name, bones)
    obj = model.to_object(name + "Mesh")
    skin(model, obj, rig, bones)
    key_clips(rig, bones, PLANT_CLIPS)
    export_plant(out_path)


def bezier(a, c, b, n):
    a, c, b = Vector(a), Vector(c), Vector(b)
    return [(1 - t) ** 2 * a + 2 * t * (1 - t) * c + t * t * b for t in (i / n for i in range(n + 1))]


def add_leaf_arms(model, shoulder, elbow, tip, width, thickness, region=2, rings=14):
    """A leaf on each side from the shoulder (inside the body) through the elbow to a pointed tip,
    its face towards the front, skinned to the leaf bone and, towards the tip, the tip bone."""
    for side, s in (("l", -1), ("r", 1)):
        S = Vector((s * shoulder[0], shoulder[1], shoulder[2]))
        E = Vector((s * elbow[0], elbow[1], elbow[2]))
        T = Vector((s * tip[0], tip[1], tip[2]))
        pts = bezier(S, 2 * E - (S + T) / 2, T, rings)
        ws = []
        for i in range(rings + 1):
            t = i / rings
            p = math.sin(math.pi * t ** 0.75) if 0 < i < rings else 0.0
            ws.append((width * p ** 0.75, thickness * p ** 0.5))
        leaf, tipb = "leaf_%s_jnt_anim" % side, "leaf_%s_tip_jnt" % side

        def attr(co, S=S, T=T, leaf=leaf, tipb=tipb):
            t = max(0.0, min(1.0, (co - S).dot(T - S) / (T - S).length_squared))
            k = smooth((t - 0.3) / 0.4)
            return plant_attr(region, lighten=0.12 * smooth((t - 0.5) / 0.5), weights={leaf: 1 - k, tipb: k})

        model.add(lambda bm, pts=pts, ws=ws: sweep(bm, pts, ws, 14, (0, 0, 1)), attr)
