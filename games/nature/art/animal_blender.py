"""The nature sandbox's animals in Blender: the quadruped rig and the bird rig, their round toy
bodies painted by colour role (animal_kinds.py), the clips of the animal templates with their
events, and the export. A model script calls quadruped(kind, lod) or bird(lod); the close-up
model and the overview model ("lod") share rig, bones and clips and differ only in polygons.

Every bone points straight up in the rest pose with its local axes those of the animal: x forward,
y up, z to the animal's right (in the game: x back, y up, z right, the glTF mirror turning x). So:
- a bone's local z angle is its pitch (positive lifts the nose, swings a leg forward, lowers the
  tail), which is what the slope fix of the legs, head and tail turns;
- the top of the head ("TopHead", which carries the face and ears) rests exactly as a look along
  the animal's forward with y up, turned a quarter about up, so the head turn's goal for a look
  straight ahead is its rest pose;
- poses below are (location forward, up, right in metres; roll, yaw, pitch in degrees), roll
  positive leaning the top to the right, yaw positive turning left.
Every clip turns every bone, and moves every bone that some clip moves, so no clip leaves a bone
where another clip put it; no clip scales one."""
import math
import os
import sys

import bmesh
import bpy
from mathutils import Matrix

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animal_kinds as kinds  # noqa: E402
import creature_blender as creature  # noqa: E402

FPS = kinds.FPS


def out_path():
    return sys.argv[sys.argv.index("--") + 1]


# [SECTION] Rig

def rig(scene, name, bones, size):
    """An armature of (name, head, parent) bones, each pointing up by `size` with its z axis to the
    animal's right (Blender's -X), parents first."""
    arm_data = bpy.data.armatures.new(name)
    obj = bpy.data.objects.new(name, arm_data)
    scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode="EDIT")
    for bone_name, head, parent in bones:
        b = arm_data.edit_bones.new(bone_name)
        b.head = head
        b.tail = (head[0], head[1], head[2] + size)
        b.align_roll((-1.0, 0.0, 0.0))
        if parent:
            b.parent = arm_data.edit_bones[parent]
    bpy.ops.object.mode_set(mode="OBJECT")
    return obj


# [SECTION] Body

class AnimalBody(creature.Body):
    """Blobs and cones painted by colour role: each vertex gets its role's colour, shaded by its
    height within its part, and the matching point of the role's palette cell as UV0."""

    VALUES = ("r", "g", "b", "u", "v")

    def __init__(self, palette, detail):
        super().__init__()
        self.palette = palette
        self.detail = detail  # segments of a full blob (u, v)

    def _paint(self, verts, role, group):
        zs = [v.co.z for v in verts]
        lo, hi = min(zs), max(zs)
        for v in verts:
            t = (v.co.z - lo) / (hi - lo) if hi > lo else 1.0
            r = role(v.co) if callable(role) else role
            red, green, blue = kinds.shade(self.palette[r], t)
            u, w = kinds.cell_uv(r, t)
            self.mark(v, group, r=red, g=green, b=blue, u=u, v=w)

    def blob(self, center, scale, role, group, fine=1.0, turn=None):
        """An ellipsoid of diameters `scale` at `center`, turned by `turn` (degrees about x, y, z)
        before it is moved; fine < 1 for small parts (fewer segments)."""
        u = max(6, int(round(self.detail[0] * fine)))
        v = max(4, int(round(self.detail[1] * fine)))
        verts = list(bmesh.ops.create_uvsphere(self.bm, u_segments=u, v_segments=v, radius=0.5)["verts"])
        self._place(verts, scale, center, turn)
        self._paint(verts, role, group)

    def cone(self, base, radius, height, role, group, turn=(0, 0, 0), tip=0.15):
        """A rounded cone standing on `base` (its axis up, then turned)."""
        u = max(6, int(round(self.detail[0] * 0.6)))
        verts = list(bmesh.ops.create_cone(self.bm, cap_ends=True, cap_tris=True, segments=u, radius1=radius,
                                           radius2=radius * tip, depth=height)["verts"])
        bmesh.ops.translate(self.bm, vec=(0, 0, height / 2), verts=verts)
        self._place(verts, (1, 1, 1), base, turn)
        self._paint(verts, role, group)

    def _place(self, verts, scale, center, turn):
        bmesh.ops.scale(self.bm, vec=scale, verts=verts)
        if turn:
            m = (Matrix.Rotation(math.radians(turn[2]), 3, "Z") @ Matrix.Rotation(math.radians(turn[1]), 3, "Y") @
                 Matrix.Rotation(math.radians(turn[0]), 3, "X"))
            bmesh.ops.rotate(self.bm, cent=(0, 0, 0), matrix=m, verts=verts)
        bmesh.ops.translate(self.bm, vec=center, verts=verts)

    def build(self, scene, name, armature, bone_names):
        uvs = list(zip(self.per_vertex("u"), self.per_vertex("v")))
        obj = super().build(scene, name, armature, bone_names)
        layer = obj.data.uv_layers["UVMap"]
        for loop in obj.data.loops:
            layer.data[loop.index].uv = uvs[loop.vertex_index]
        return obj


# [SECTION] Clips

class Pose:
    """A pose of the rig: per bone [location (forward, up, right), rotation (roll, yaw, pitch)]."""

    def __init__(self, bones, size):
        self.size = size
        self.bones = {b: [[0.0, 0.0, 0.0], [0.0, 0.0, 0.0]] for b in bones}

    def move(self, bone, forward=0.0, up=0.0, right=0.0):
        loc = self.bones[bone][0]
        loc[0] += forward * self.size
        loc[1] += up * self.size
        loc[2] += right * self.size

    def turn(self, bone, roll=0.0, yaw=0.0, pitch=0.0):
        rot = self.bones[bone][1]
        rot[0] += roll
        rot[1] += yaw
        rot[2] += pitch

    def keyed(self):
        return {b: (tuple(v[0]), tuple(v[1])) for b, v in self.bones.items()}


def smooth(s):
    s = min(max(s, 0.0), 1.0)
    return s * s * (3 - 2 * s)


def window(t, a, b, fade):
    """1 inside [a, b], easing in over `fade` before a and out over `fade` after b."""
    return smooth((t - (a - fade)) / fade) * (1 - smooth((t - b) / fade))


class ClipSet:
    """The kind's clips and their events, keyed when the set is complete (key()): every bone's
    rotation in every clip, linear between keys every other frame (and on the last), from frame 0
    so that a clip's time 0 is its first key, and the location only of the bones some clip moves.
    No clip keys a scale, so the body-part scales an animal is given (its growth stage, its own
    proportions) stay under every clip."""

    STEP = 2

    def __init__(self, armature, bones, prefix):
        self.armature = armature
        armature.animation_data_create()
        self.poses = {name: armature.pose.bones[name] for name in bones}
        for pb in self.poses.values():
            pb.rotation_mode = "XYZ"
        self.prefix = prefix
        self.events = {}
        self.pending = []

    def add(self, clip, seconds, pose_at, events=()):
        name = "%s_%s" % (self.prefix, clip)
        frames = max(2, int(round(seconds * FPS)))
        keys = list(range(0, frames, self.STEP)) + [frames]
        self.pending.append((name, [(k, pose_at(k / FPS).keyed()) for k in keys]))
        if events:
            self.events[name] = [{"time": round(time, 4), "marker": marker} for time, marker in events]

    def key(self):
        moved = {bone for _, keys in self.pending for _, pose in keys for bone, (loc, _) in pose.items()
                 if any(abs(c) > 1e-7 for c in loc)}
        for name, keys in self.pending:
            action = bpy.data.actions.new(name)
            self.armature.animation_data.action = action
            for frame, pose in keys:
                for bone, (loc, rot) in pose.items():
                    pb = self.poses[bone]
                    pb.rotation_euler = tuple(math.radians(a) for a in rot)
                    pb.keyframe_insert("rotation_euler", frame=frame)
                    if bone in moved:
                        pb.location = loc
                        pb.keyframe_insert("location", frame=frame)
            for curve in action.fcurves:
                for point in curve.keyframe_points:
                    point.interpolation = "LINEAR"
            track = self.armature.animation_data.nla_tracks.new()
            track.name = name
            track.strips.new(name, 0, action)
            self.armature.animation_data.action = None


def cycle_frames(seconds):
    """A cycle's length rounded to whole frames, so that a loop ends where it starts."""
    return max(4, int(round(seconds * FPS))) / FPS


# [SECTION] Quadruped

def quadruped_bones(k):
    """The rig's bones of a ground kind: (name, head position, parent), unscaled."""
    b, lg, n, hd = k["body"], k["legs"], k["neck"], k["head"]
    ears = k["ears"]
    ear_top = ears["size"] if ears["kind"] == "long" else ears["size"] * 0.5
    ex = hd["r"] * (0.45 if ears["kind"] == "long" else 0.62)
    return [
        ("Body", (0, b["y"], b["z"]), None),
        ("Neck", (0, n["y"], n["z"]), "Body"),
        ("Head", (0, hd["y"] + hd["r"] * 0.35, hd["z"] - hd["r"] * 0.45), "Neck"),
        ("TopHead", (0, hd["y"], hd["z"]), "Head"),
        ("Mouth", (0, hd["y"] - hd["r"] * 0.8 - hd["snout"], hd["z"] - hd["r"] * 0.42), "TopHead"),
        ("Nose", (0, hd["y"] - hd["r"] * 0.92 - hd["snout"], hd["z"] - hd["r"] * 0.12), "TopHead"),
        ("ThinkBubble", (0, hd["y"], hd["z"] + hd["r"] + ear_top + 0.3), "TopHead"),
        ("EarL", (ex, hd["y"] + 0.02, hd["z"] + hd["r"] * 0.72), "TopHead"),
        ("EarR", (-ex, hd["y"] + 0.02, hd["z"] + hd["r"] * 0.72), "TopHead"),
        ("Tail", (0, b["y"] + b["l"] * 0.46, b["z"] + b["h"] * 0.1), "Body"),
        ("LegFL", (lg["fx"], lg["fy"], lg["fz"]), "Body"),
        ("LegFR", (-lg["fx"], lg["fy"], lg["fz"]), "Body"),
        ("LegBL", (lg["bx"], lg["by"], lg["bz"]), "Body"),
        ("LegBR", (-lg["bx"], lg["by"], lg["bz"]), "Body"),
        ("PawFL", (lg["fx"], lg["fy"], 0.05), "LegFL"),
        ("PawFR", (-lg["fx"], lg["fy"], 0.05), "LegFR"),
        ("PawBL", (lg["bx"], lg["by"], 0.05), "LegBL"),
        ("PawBR", (-lg["bx"], lg["by"], 0.05), "LegBR"),
    ]


def quadruped_body(body, k, s):
    """The round toy body of a ground kind, scaled by s."""
    def P(x, y, z):
        return (x * s, y * s, z * s)

    def S(x, y, z):
        return (x * s, y * s, z * s)

    b, lg, n, hd, ears, tail = k["body"], k["legs"], k["neck"], k["head"], k["ears"], k["tail"]
    lod = body.detail[0] < 12
    belly_z = (b["z"] - b["h"] * 0.18) * s

    # The trunk, pale below, and for the big kinds a deep chest in front.
    body.blob(P(0, b["y"], b["z"]), S(b["w"], b["l"], b["h"]), lambda co: "belly" if co.z < belly_z else "fur", "Body")
    if k.get("chest"):
        c = k["chest"]
        chest_z = (c["z"] - c["h"] * 0.2) * s
        body.blob(P(0, c["y"], c["z"]), S(c["w"], c["l"], c["h"]), lambda co: "belly" if co.z < chest_z else "fur",
                  "Body")
    # The neck: a thick round joint, for the deer a long one reaching up.
    if n.get("long"):
        body.blob(P(0, (n["y"] + hd["y"]) / 2, (n["z"] + hd["z"]) / 2 - 0.05), S(n["r"] * 2, n["r"] * 2.2, 0.62), "fur",
                  "Neck", turn=(-25, 0, 0))
    else:
        body.blob(P(0, n["y"], n["z"]), S(n["r"] * 2.3, n["r"] * 2.2, n["r"] * 2.3), "fur", "Neck")

    # Legs hanging from their pivots to the paws, the hare's big haunches, round paws.
    legs = (("FL", lg["fx"], lg["fy"], lg["fz"], lg["fr"]), ("FR", -lg["fx"], lg["fy"], lg["fz"], lg["fr"]),
            ("BL", lg["bx"], lg["by"], lg["bz"], lg["br"]), ("BR", -lg["bx"], lg["by"], lg["bz"], lg["br"]))
    for leg, x, y, top, r in legs:
        body.blob(P(x, y, top * 0.52), S(r * 2, r * 2.1, top * 1.08), "fur", "Leg" + leg, fine=0.7)
        if lg["haunch"] and leg[0] == "B":
            body.blob(P(x * 1.05, y + 0.02, top * 0.95), S(r * 2.8, 0.5, 0.5), "fur", "Leg" + leg, fine=0.8)
        body.blob(P(x, y - r * 0.45, 0.05), S(r * 2.3, r * 3.0, 0.12), "paw", "Paw" + leg, fine=0.6)

    # The head: a big ball with a paler muzzle, the snout, nose, eyes with a glint, blush cheeks.
    hy, hz, hr = hd["y"], hd["z"], hd["r"]
    muzzle_y = (hy - hr * 0.55) * s
    muzzle_z = (hz - hr * 0.1) * s
    body.blob(P(0, hy, hz), S(hr * 2.1, hr * 2.0, hr * 1.95),
              lambda co: "belly" if co.y < muzzle_y and co.z < muzzle_z else "fur", "TopHead")
    sy = hy - hr * 0.72 - hd["snout"] * 0.5
    sz = hz - hr * 0.3
    body.blob(P(0, sy, sz), S(hd["snout_r"] * 2.4, hd["snout"] + hr * 0.5, hd["snout_r"] * 1.9),
              "belly" if k.get("muzzle") or k["category"] in ("Hare", "Fox", "Wolf") else "fur", "TopHead", fine=0.8)
    nose_role = "pink" if k["category"] == "Hare" else "dark"
    body.blob(P(0, sy - (hd["snout"] + hr * 0.5) * 0.48, sz + hd["snout_r"] * 0.55),
              S(hd["snout_r"] * 1.1, hd["snout_r"] * 0.8, hd["snout_r"] * 0.8), nose_role, "TopHead", fine=0.5)
    for side in (1, -1):
        # Big round eyes with a glint, as the board's puppets have.
        ex, ey, ez = hr * 0.42 * side, hy - hr * 0.8, hz + hr * 0.16
        body.blob(P(ex, ey, ez), S(hr * 0.36, hr * 0.2, hr * 0.44), "dark", "TopHead", fine=0.55)
        if not lod:
            body.blob(P(ex + hr * 0.06 * side, ey - hr * 0.08, ez + hr * 0.12), S(hr * 0.13, hr * 0.07, hr * 0.13),
                      "white", "TopHead", fine=0.35)
        if k.get("cheeks") and not lod:
            body.blob(P(hr * 0.62 * side, hy - hr * 0.62, hz - hr * 0.22), S(hr * 0.36, hr * 0.14, hr * 0.24),
                      "cheek", "TopHead", fine=0.4)
        if k.get("mask"):
            body.blob(P(hr * 0.5 * side, hy - hr * 0.35, hz - hr * 0.4), S(hr * 0.8, hr * 0.9, hr * 0.7), "belly",
                      "TopHead", fine=0.6)
        if k.get("antlers"):
            ax, az = hr * 0.4 * side, hz + hr * 0.85
            body.cone(P(ax, hy + 0.02, az), hr * 0.12 * s, hr * 0.85 * s, "horn", "TopHead",
                      turn=(-10, 18 * side, 0), tip=0.45)
            body.blob(P(ax * 1.35, hy - 0.02, az + hr * 0.62), S(hr * 0.2, hr * 0.2, hr * 0.2), "horn", "TopHead",
                      fine=0.4)
            body.cone(P(ax * 1.1, hy - 0.03, az + hr * 0.35), hr * 0.08 * s, hr * 0.4 * s, "horn", "TopHead",
                      turn=(-45, 10 * side, 0), tip=0.5)
        # The ears, pink (or darker) inside.
        group = "EarL" if side > 0 else "EarR"
        ex = hr * (0.45 if ears["kind"] == "long" else 0.62) * side
        base_z = hz + hr * 0.72
        es = ears["size"]
        inner_y = (hy + 0.02 - es * 0.06) * s
        if ears["kind"] == "long":
            body.blob(P(ex, hy + 0.02, base_z + es * 0.5), S(es * 0.32, es * 0.15, es * 1.05),
                      lambda co: "pink" if co.y < inner_y else "fur", group, turn=(0, -8 * side, 0))
        elif ears["kind"] == "pointy":
            body.cone(P(ex, hy + 0.02, base_z - es * 0.2), es * 0.42 * s, es * 1.1 * s,
                      lambda co: ("pink" if co.y < inner_y - es * 0.12 * s and abs(co.x - ex * s) < es * 0.22 * s
                                  else "fur"), group, turn=(8, -14 * side, 0))
        elif ears["kind"] == "leaf":
            body.blob(P(ex * 1.35, hy + 0.02, base_z + es * 0.15), S(es * 0.95, es * 0.22, es * 0.5),
                      lambda co: "pink" if co.y < inner_y else "fur", group, turn=(0, -30 * side, 0))
        else:  # round or small
            body.blob(P(ex, hy + 0.02, base_z + es * 0.2), S(es * 1.25, es * 0.6, es * 1.15),
                      lambda co: "accent" if co.y < inner_y - es * 0.05 * s else "fur", group, fine=0.6)
    if k.get("teeth"):
        body.blob(P(0, sy - (hd["snout"] + hr * 0.5) * 0.4, sz - hd["snout_r"] * 0.85),
                  S(hd["snout_r"] * 0.8, hd["snout_r"] * 0.3, hd["snout_r"] * 0.6), "white", "TopHead", fine=0.4)
    if k.get("spots"):
        for i, (x, y, z) in enumerate(((0.15, -0.15, 0.24), (-0.14, 0.02, 0.25), (0.1, 0.2, 0.24), (-0.18, 0.28, 0.17),
                                       (0.2, 0.05, 0.18), (-0.05, -0.3, 0.22))):
            body.blob(P(x, b["y"] + y, b["z"] + z), S(0.09, 0.09, 0.05), "spots", "Body", fine=0.35,
                      turn=(0, 40 * (x / 0.2), 0))

    # The tail.
    ty, tz, ts = b["y"] + b["l"] * 0.46, b["z"] + b["h"] * 0.1, tail["size"]
    kind = tail["kind"]
    if kind == "puff":
        body.blob(P(0, ty + ts * 0.3, tz + 0.02), S(ts, ts * 0.9, ts), "belly", "Tail", fine=0.6)
    elif kind == "bushy":
        body.blob(P(0, ty + ts * 0.45, tz - ts * 0.2), S(ts * 0.45, ts * 1.0, ts * 0.45), "fur", "Tail",
                  turn=(-35, 0, 0))
        tip_role = "accent" if k["category"] == "Wolf" else "belly"
        body.blob(P(0, ty + ts * 0.9, tz - ts * 0.52), S(ts * 0.36, ts * 0.36, ts * 0.36), tip_role, "Tail", fine=0.6)
    elif kind == "paddle":
        body.blob(P(0, ty + 0.02, tz - 0.05), S(ts * 0.45, ts * 0.4, ts * 0.3), "fur", "Tail", fine=0.6)
        body.blob(P(0, ty + ts * 0.62, tz - 0.1), S(ts * 0.8, ts * 1.2, 0.13), "accent", "Tail", turn=(-6, 0, 0))
    elif kind == "short":
        body.blob(P(0, ty + ts * 0.25, tz + 0.06), S(ts * 0.8, ts * 0.7, ts * 1.1), "accent", "Tail", fine=0.6,
                  turn=(30, 0, 0))
    else:  # stub
        body.blob(P(0, ty + ts * 0.2, tz), S(ts, ts, ts), "fur", "Tail", fine=0.5)


class QuadClips:
    """The poses of a ground kind's clips (t in seconds)."""

    def __init__(self, k, s):
        self.k = k
        self.s = s
        self.walk_t = cycle_frames(k["walk"])
        self.run_t = cycle_frames(k["run"])
        self.swim_t = cycle_frames(0.9)
        self.lie = k["legs"]["fz"] * 0.72  # how far the body sinks lying down
        self.reach = k.get("reach", 1.0)  # how far the neck bends for the mouth to reach the ground

    def pose(self):
        return Pose(kinds.QUAD_BONES, self.s)

    def breathe(self, p, t, period=1.5, depth=0.012):
        p.move("Body", up=depth * math.sin(2 * math.pi * t / period))

    def lying(self, p, u):
        """The sleeping pose at u (0 standing .. 1 curled up on the ground)."""
        p.move("Body", up=-self.lie * u)
        for leg in ("LegFL", "LegFR"):
            p.turn(leg, pitch=78 * u)
        for leg in ("LegBL", "LegBR"):
            p.turn(leg, pitch=70 * u, yaw=10 * u if leg == "LegBL" else -10 * u)
        p.turn("Neck", pitch=-18 * u, yaw=12 * u)
        p.turn("Head", pitch=-14 * u, yaw=22 * u, roll=-10 * u)
        p.turn("Tail", yaw=45 * u, pitch=25 * u)
        p.turn("EarL", pitch=25 * u)
        p.turn("EarR", pitch=25 * u)

    def idle(self, t):
        p = self.pose()
        self.breathe(p, t)
        p.turn("Tail", yaw=6 * math.sin(2 * math.pi * t / 1.5))
        p.turn("Head", pitch=3 * math.sin(2 * math.pi * t / 3.0))
        twitch = math.sin(math.pi * min(max((t - 1.9) / 0.3, 0.0), 1.0))
        p.turn("EarL", pitch=-14 * twitch)
        return p

    def legs(self, p, s, phases, amp, lift, paw):
        for leg, phase in phases.items():
            a = 2 * math.pi * (s - phase)
            p.turn(leg, pitch=amp * math.cos(a))
            swing = max(0.0, -math.sin(a))  # the leg moving forward, off the ground
            p.move(leg, up=lift * swing)
            p.turn("Paw" + leg[3:], pitch=-paw * swing)

    def walk_pose(self, t):
        p = self.pose()
        s = t / self.walk_t
        self.legs(p, s, kinds.WALK_PHASE, self.k["stride"], 0.04, 30)
        p.move("Body", up=0.012 * math.cos(4 * math.pi * s))
        p.turn("Body", roll=2 * math.sin(2 * math.pi * s))
        p.turn("Head", pitch=-3 * math.cos(4 * math.pi * s))
        p.turn("Tail", yaw=10 * math.sin(2 * math.pi * s))
        return p

    def run_pose(self, t):
        p = self.pose()
        s = t / self.run_t
        self.legs(p, s, kinds.RUN_PHASE, self.k["run_stride"], 0.06, 45)
        p.move("Body", up=self.k["hop"] * max(0.0, math.sin(2 * math.pi * (s - 0.1))))
        p.turn("Body", pitch=7 * math.sin(2 * math.pi * (s - 0.35)))
        p.turn("Neck", pitch=-6)
        p.turn("Head", pitch=4 * math.sin(2 * math.pi * s))
        p.turn("EarL", pitch=28)
        p.turn("EarR", pitch=28)
        p.turn("Tail", pitch=-22 + 8 * math.sin(2 * math.pi * s))
        return p

    def look_around(self, t):
        p = self.pose()
        u = t / kinds.LENGTH["lookAround"]
        self.breathe(p, t)
        p.turn("Neck", pitch=10 * math.sin(math.pi * u))
        p.turn("Head", yaw=42 * math.sin(2 * math.pi * u), pitch=6 * math.sin(math.pi * u))
        perk = math.sin(math.pi * u)
        p.turn("EarL", pitch=-12 * perk, roll=-6 * perk)
        p.turn("EarR", pitch=-12 * perk, roll=6 * perk)
        p.turn("Tail", yaw=8 * math.sin(4 * math.pi * u))
        return p

    def go_to_sleep(self, t):
        p = self.pose()
        self.lying(p, smooth(t / kinds.LENGTH["goToSleep"]))
        return p

    def sleep(self, t):
        p = self.pose()
        self.lying(p, 1.0)
        # One slow breath (in from 0.1 s, out from 1.6 s) over the 3-second loop.
        p.move("Body", up=0.014 * (0.5 - 0.5 * math.cos(2 * math.pi * t / kinds.LENGTH["sleep"])))
        p.turn("Head", pitch=1.5 * math.sin(2 * math.pi * t / kinds.LENGTH["sleep"]))
        return p

    def wake_up(self, t):
        p = self.pose()
        self.lying(p, 1 - smooth(t / 1.1))
        stretch = math.sin(math.pi * min(max((t - 0.9) / 0.85, 0.0), 1.0))
        p.turn("Head", pitch=16 * stretch)
        p.turn("LegFL", pitch=14 * stretch)
        p.turn("LegFR", pitch=14 * stretch)
        p.turn("Body", pitch=-5 * stretch)
        p.turn("Tail", pitch=-15 * stretch)
        return p

    def swim_pose(self, t, period, amp, look=0.0):
        p = self.pose()
        s = t / period
        phases = {"Leg" + kinds.SWIM_PAW_BONES[paw][3:]: i / 4.0 for i, paw in enumerate(kinds.SWIM_PAWS)}
        self.legs(p, s, phases, amp, 0.0, 25)
        p.turn("Body", pitch=8)
        p.turn("Neck", pitch=10)
        p.turn("Head", pitch=8, yaw=look)
        p.turn("Tail", yaw=12 * math.sin(2 * math.pi * s), pitch=-10)
        p.turn("EarL", pitch=12)
        p.turn("EarR", pitch=12)
        return p

    def swim(self, t):
        return self.swim_pose(t, self.swim_t, 34)

    def idle_swim(self, t):
        n = kinds.LENGTH["idleSwim"]
        return self.swim_pose(t, n, 16, look=18 * math.sin(2 * math.pi * t / n))

    def dip(self, p, t, down, up, depth=1.0):
        """Head to the ground from `down` seconds, back up by `up`."""
        d = window(t, down, up, 0.4) * depth
        p.turn("Neck", pitch=-42 * d * self.reach)
        p.turn("Head", pitch=-30 * d / self.reach)
        p.turn("Body", pitch=-5 * d)
        p.move("Body", up=-0.03 * d, forward=-0.02 * d)
        return d

    def chew(self, p, t, window_, rate, depth):
        a, b = window_
        if a < t < b:
            c = math.sin(math.pi * (t - a) / (b - a))
            p.turn("Head", pitch=depth * c * math.sin(2 * math.pi * rate * (t - a)))

    def eat_happy(self, t):
        p = self.pose()
        self.dip(p, t, 0.55, kinds.CHEW["eatHappy"][1])
        self.chew(p, t, kinds.CHEW["eatHappy"], 4, 6)
        p.turn("Tail", yaw=8 * math.sin(2 * math.pi * 1.5 * t))
        return p

    def eat_very_happy(self, t):
        p = self.pose()
        a, b = kinds.CHEW["eatVeryHappy"]
        self.dip(p, t, 0.55, b)
        self.chew(p, t, (a, b), 5, 7)
        joy = window(t, a, b, 0.3)
        p.turn("Tail", yaw=22 * joy * math.sin(2 * math.pi * 3 * t), pitch=-15 * joy)
        p.turn("EarL", pitch=-10 * joy * math.sin(2 * math.pi * 2.5 * t))
        p.turn("EarR", pitch=-10 * joy * math.sin(2 * math.pi * 2.5 * t + 1.0))
        p.move("Body", up=0.02 * joy * abs(math.sin(2 * math.pi * 2 * t)))
        # A happy little bounce once the meal is down.
        hop = math.sin(math.pi * min(max((t - 2.45) / 0.4, 0.0), 1.0))
        p.move("Body", up=0.06 * hop)
        return p

    def eat_sad(self, t):
        p = self.pose()
        r = kinds.EAT_SAD_REACTION
        # A sniff down at the food, a recoil and a shake of the head from the reaction on.
        sniff = window(t, 0.45, r - 0.1, 0.35)
        p.turn("Neck", pitch=-30 * sniff * self.reach)
        p.turn("Head", pitch=-20 * sniff + 4 * sniff * math.sin(2 * math.pi * 6 * t))
        shake = window(t, r + 0.1, 1.55, 0.15)
        p.turn("Head", yaw=26 * shake * math.sin(2 * math.pi * 4 * (t - r)), pitch=10 * shake)
        p.move("Body", forward=-0.05 * shake)
        p.turn("EarL", pitch=30 * shake)
        p.turn("EarR", pitch=30 * shake)
        p.turn("Tail", pitch=18 * shake)
        return p

    def dive(self, t):
        p = self.pose()
        u = t / kinds.LENGTH["dive"]
        tip = math.sin(math.pi * min(u / 0.7, 1.0))
        p.turn("Body", pitch=-30 * tip)
        p.turn("Neck", pitch=-15 * tip)
        p.turn("Head", pitch=-10 * tip)
        # The tail goes up and slaps down on the water.
        p.turn("Tail", pitch=-55 * math.sin(math.pi * min(u / 0.6, 1.0)) + 35 * window(t, 0.8, 0.95, 0.1))
        self.legs(p, u * 2, {leg: i / 4.0 for i, leg in enumerate(kinds.LEGS)}, 20, 0.0, 20)
        return p


def quadruped(kind, lod):
    """Builds, animates and exports the ground kind's close-up (lod False) or overview model."""
    k = kinds.KINDS[kind]
    s = k["scale"]
    scene = creature.start(FPS)
    prefix = kind.lower()
    bones = [(name, tuple(c * s for c in head), parent) for name, head, parent in quadruped_bones(k)]
    armature = rig(scene, kind + "Rig", bones, 0.08 * s)
    body = AnimalBody(kinds.palette(kind, "normal"), (10, 7) if lod else (18, 12))
    quadruped_body(body, k, s)
    body.build(scene, kind, armature, kinds.QUAD_BONES)

    clips = QuadClips(k, s)
    cs = ClipSet(armature, kinds.QUAD_BONES, prefix)
    L = kinds.LENGTH
    cs.add("idle", L["idle"], clips.idle)
    cs.add("walk", clips.walk_t, clips.walk_pose,
           [(phase * clips.walk_t, "LightFootStep") for phase in sorted(kinds.WALK_PHASE.values())])
    cs.add("run", clips.run_t, clips.run_pose,
           [(phase * clips.run_t, "HeavyFootStep") for phase in sorted(kinds.RUN_PHASE.values())])
    cs.add("lookAround", L["lookAround"], clips.look_around)
    cs.add("goToSleep", L["goToSleep"], clips.go_to_sleep)
    cs.add("sleep", L["sleep"], clips.sleep, kinds.BREATHS)
    cs.add("wakeUp", L["wakeUp"], clips.wake_up)
    cs.add("swim", clips.swim_t, clips.swim, [(i * clips.swim_t / 4.0, "WaterFootStep") for i in range(4)])
    cs.add("idleSwim", L["idleSwim"], clips.idle_swim, [(i * L["idleSwim"] / 4.0, "WaterFootStep") for i in range(4)])
    cs.add("eatHappy", L["eatHappy"], clips.eat_happy)
    cs.add("eatVeryHappy", L["eatVeryHappy"], clips.eat_very_happy)
    cs.add("eatSad", L["eatSad"], clips.eat_sad)
    if kind == "Beaver":
        cs.add("dive", L["dive"], clips.dive)
    cs.key()
    creature.export(scene, out_path(), cs.events, sampled=False)


# [SECTION] Bird

def bird_bones():
    return [
        ("Body", (0, 0, 0.42), None),
        ("Head", (0, -0.16, 0.66), "Body"),
        ("TopHead", (0, -0.2, 0.82), "Head"),
        ("Mouth", (0, -0.45, 0.79), "TopHead"),
        ("Nose", (0, -0.42, 0.84), "TopHead"),
        ("ThinkBubble", (0, -0.2, 1.35), "TopHead"),
        ("Tail", (0, 0.3, 0.42), "Body"),
        ("WingL", (0.26, -0.02, 0.56), "Body"),
        ("WingR", (-0.26, -0.02, 0.56), "Body"),
        ("LegL", (0.09, 0.0, 0.2), "Body"),
        ("LegR", (-0.09, 0.0, 0.2), "Body"),
    ]


def bird_body(body, s):
    def P(x, y, z):
        return (x * s, y * s, z * s)

    lod = body.detail[0] < 12
    belly_y = -0.08 * s
    belly_z = 0.5 * s
    body.blob(P(0, 0.02, 0.42), P(0.52, 0.6, 0.5), lambda co: "belly" if co.y < belly_y and co.z < belly_z else "fur",
              "Body")
    body.blob(P(0, -0.2, 0.82), P(0.42, 0.4, 0.4), "fur", "TopHead")
    body.cone(P(0, -0.38, 0.79), 0.07 * s, 0.17 * s, "beak", "TopHead", turn=(90, 0, 0), tip=0.2)
    for side in (1, -1):
        body.blob(P(0.12 * side, -0.36, 0.88), P(0.07, 0.05, 0.09), "dark", "TopHead", fine=0.5)
        if not lod:
            body.blob(P(0.13 * side, -0.385, 0.905), P(0.025, 0.02, 0.025), "white", "TopHead", fine=0.35)
            body.blob(P(0.16 * side, -0.32, 0.77), P(0.08, 0.04, 0.05), "cheek", "TopHead", fine=0.4)
        wing = "WingL" if side > 0 else "WingR"
        body.blob(P(0.25 * side, 0.06, 0.48), P(0.12, 0.44, 0.3), "wing", wing, turn=(-12, 0, 0))
        leg = "LegL" if side > 0 else "LegR"
        body.blob(P(0.09 * side, 0.0, 0.12), P(0.04, 0.04, 0.2), "paw", leg, fine=0.4)
        body.blob(P(0.09 * side, -0.04, 0.02), P(0.08, 0.14, 0.04), "paw", leg, fine=0.4)
    body.blob(P(0, 0.4, 0.46), P(0.2, 0.36, 0.07), "wing", "Tail", turn=(-20, 0, 0))
    # A little tuft on the crown.
    body.blob(P(0, -0.18, 1.02), P(0.08, 0.14, 0.1), "accent", "TopHead", fine=0.4, turn=(30, 0, 0))


class BirdClips:
    def __init__(self, s):
        self.s = s
        self.fly_t = cycle_frames(kinds.BIRD["fly"])

    def pose(self):
        return Pose(kinds.BIRD_BONES, self.s)

    def wings(self, p, lift):
        """Both wings raised by `lift` degrees (negative lowers them)."""
        p.turn("WingL", roll=lift)
        p.turn("WingR", roll=-lift)

    def perched(self, t):
        p = self.pose()
        p.move("Body", up=0.01 * math.sin(2 * math.pi * t / 1.5))
        p.turn("Tail", pitch=-5 * math.sin(2 * math.pi * t / 1.5))
        return p

    def fly_pose(self, t):
        p = self.pose()
        s = t / self.fly_t
        self.wings(p, 20 + 55 * math.sin(2 * math.pi * s))
        p.turn("Body", pitch=-8)
        p.move("Body", up=0.03 * math.cos(2 * math.pi * s))
        p.turn("Head", pitch=8)
        p.turn("LegL", pitch=-60)
        p.turn("LegR", pitch=-60)
        p.turn("Tail", pitch=-8)
        return p

    def glide(self, t):
        p = self.pose()
        u = t / kinds.LENGTH["glide"]
        self.wings(p, 8 + 3 * math.sin(2 * math.pi * u))
        p.turn("Body", pitch=-6, roll=10 * math.sin(2 * math.pi * u))
        p.turn("Head", pitch=6, yaw=-8 * math.sin(2 * math.pi * u))
        p.turn("LegL", pitch=-60)
        p.turn("LegR", pitch=-60)
        p.turn("Tail", pitch=-10)
        return p

    def pecks(self, clip):
        times = kinds.PECKS[clip]

        def at(t):
            p = self.perched(t)
            nod = 0.0
            for low in times:
                u = (t - (low - 0.14)) / 0.28
                if 0 <= u <= 1:
                    nod = max(nod, math.sin(math.pi * u))
            p.turn("Body", pitch=-18 * nod)
            p.turn("Head", pitch=-45 * nod)
            p.turn("Tail", pitch=-15 * nod)
            return p
        return at

    def look_around(self, t):
        p = self.perched(t)
        u = t / kinds.LENGTH["lookAround"]
        p.turn("Head", yaw=55 * math.sin(2 * math.pi * u), roll=10 * math.sin(4 * math.pi * u))
        return p

    def tucked(self, p, u):
        p.move("Body", up=-0.08 * u)
        p.turn("Head", pitch=-25 * u, yaw=30 * u)
        self.wings(p, -6 * u)
        p.turn("Tail", pitch=10 * u)

    def go_to_sleep(self, t):
        p = self.pose()
        self.tucked(p, smooth(t / kinds.LENGTH["goToSleep"]))
        return p

    def sleep(self, t):
        p = self.pose()
        self.tucked(p, 1.0)
        p.move("Body", up=0.012 * (0.5 - 0.5 * math.cos(2 * math.pi * t / kinds.LENGTH["sleep"])))
        return p

    def wake_up(self, t):
        p = self.pose()
        self.tucked(p, 1 - smooth(t / 0.9))
        stretch = math.sin(math.pi * min(max((t - 0.8) / 0.9, 0.0), 1.0))
        self.wings(p, 50 * stretch)
        p.turn("Head", pitch=10 * stretch)
        return p


def bird(lod):
    """Builds, animates and exports the bird's close-up (lod False) or overview model."""
    s = kinds.BIRD["scale"]
    scene = creature.start(FPS)
    bones = [(name, tuple(c * s for c in head), parent) for name, head, parent in bird_bones()]
    armature = rig(scene, "BirdRig", bones, 0.08 * s)
    body = AnimalBody(kinds.palette("Bird", "normal"), (10, 7) if lod else (18, 12))
    bird_body(body, s)
    body.build(scene, "Bird", armature, kinds.BIRD_BONES)

    clips = BirdClips(s)
    cs = ClipSet(armature, kinds.BIRD_BONES, "bird")
    L = kinds.LENGTH
    cs.add("fly", clips.fly_t, clips.fly_pose)
    cs.add("glide", L["glide"], clips.glide)
    for clip in ("peck1", "peck2", "peck3"):
        cs.add(clip, L[clip], clips.pecks(clip))
    cs.add("idle", L["idle"], clips.perched)
    cs.add("lookAround", L["lookAround"], clips.look_around)
    cs.add("goToSleep", L["goToSleep"], clips.go_to_sleep)
    cs.add("sleep", L["sleep"], clips.sleep, kinds.BREATHS)
    cs.add("wakeUp", L["wakeUp"], clips.wake_up)
    cs.key()
    creature.export(scene, out_path(), cs.events, sampled=False)
