# The plant lab's accessory models' Blender helpers (beside models/, as it is no model itself): the
# blobs and branches a plant wears, and its eyes and mouths with their small rigs and clips. Run
# inside Blender only, over lab_blender's shapes and vertex attributes (colour-set region in the
# vertex colour, (lighten, darken) in the first UV set), so that the colour-swap shaders paint
# them in the wearer's colours.
#
# An accessory hangs from its attachment point at its origin and grows along +Z (a branch, a blob)
# or looks along +Y (an eye, a mouth: their back sits on the origin, so they sit on the body's
# surface). Eyes carry three sub-meshes in the order the eye's materials are given (sclera, lid,
# pupil) and the bones "eye_root_jnt_anim", "eye_lid_jnt_anim", "eye_pupil_jnt_anim"; mouths carry
# the bones "mouth_root_jnt_anim", "mouth_jaw_jnt_anim" (the clips key bones named "_anim"). The
# face clips are keyed on those bones and named as the face
# animators' states: the eye's "Idle", "EyeBlink", "EyeSquintLoop", "EyeReactionHappy",
# "EyeReactWoozy" and the mouth's "Idle", "MouthChewOpen", "MouthChewClosed", "MouthReactHappy",
# "MouthSayName"; a module accessory_clips.py beside this one, when
# present, adds its clips (extra_eye_clips(), extra_mouth_clips(): {name: (seconds, pose(t, length))}).
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lab_blender as lb  # noqa: E402

EYE_BONES = [
    ("eye_root_jnt_anim", None, (0.0, 0.0, 0.0), (0.0, 0.0, 0.05)),
    ("eye_lid_jnt_anim", "eye_root_jnt_anim", (0.0, 0.0, 0.03), (0.0, 0.02, 0.05)),
    ("eye_pupil_jnt_anim", "eye_root_jnt_anim", (0.0, 0.03, 0.0), (0.0, 0.06, 0.0)),
]
MOUTH_BONES = [
    ("mouth_root_jnt_anim", None, (0.0, 0.0, 0.0), (0.0, 0.0, 0.04)),
    ("mouth_jaw_jnt_anim", "mouth_root_jnt_anim", (0.0, 0.01, 0.0), (0.0, 0.01, -0.04)),
]


def _still(_t, _length):
    return {}


def _blink(t, length):
    close = math.sin(math.pi * min(1.0, t / max(length, 1e-3)))
    return {"eye_lid_jnt_anim": [0, 0, -0.018 * close, 70 * close, 0, 0]}


def _squint(t, length):
    return {"eye_lid_jnt_anim": [0, 0, -0.01, 38, 0, 0]}


def _happy(t, length):
    bob = lb.wave(t, length) * 0.004
    return {"eye_lid_jnt_anim": [0, 0, -0.006, 20, 0, 0], "eye_root_jnt_anim": [0, 0, bob, 0, 0, 0]}


def _chew(open_amount):
    def pose(t, length):
        return {"mouth_jaw_jnt_anim": [0, 0, -0.012 * open_amount, -25 * open_amount, 0, 0]}
    return pose


def _talk(t, length):
    opening = 0.5 + 0.5 * math.sin(2 * math.pi * 3 * t / max(length, 1e-3))
    return {"mouth_jaw_jnt_anim": [0, 0, -0.01 * opening, -20 * opening, 0, 0]}


def _mouth_happy(t, length):
    return {"mouth_root_jnt_anim": [0, 0, 0.003 * lb.wave(t, length), 0, 0, 0],
            "mouth_jaw_jnt_anim": [0, 0, -0.004, -8, 0, 0]}


def _woozy(t, length):
    return {"eye_pupil_jnt_anim": [0.006 * lb.wave(t, length), 0, 0.006 * lb.wave(t, length, 0.25), 0, 0, 0],
            "eye_lid_jnt_anim": [0, 0, -0.008, 30, 0, 0]}


EYE_CLIPS = {"Idle": (1.0, _still), "EyeBlink": (0.25, _blink), "EyeSquintLoop": (0.5, _squint),
             "EyeReactionHappy": (1.0, _happy), "EyeReactWoozy": (1.5, _woozy)}
MOUTH_CLIPS = {"Idle": (1.0, _still), "MouthChewOpen": (0.3, _chew(1.0)), "MouthChewClosed": (0.3, _chew(0.0)),
               "MouthReactHappy": (1.0, _mouth_happy), "MouthSayName": (1.0, _talk)}


def _anim_names(clips):
    """The face clips' own module names the bones without the "_anim" the rigs carry (the clips
    key only bones named so): each pose's bone names get it."""
    def renamed(motion):
        def pose(t, length):
            return {b if b.endswith("_anim") else b + "_anim": v for b, v in motion(t, length).items()}
        return pose
    return {name: (seconds, renamed(motion), *more) for name, (seconds, motion, *more) in clips.items()}


def _extra(name):
    try:
        import accessory_clips  # noqa: F401  (the face clips' own module, when there is one)
    except ImportError:
        return {}
    made = getattr(accessory_clips, name, None)
    if callable(made):
        made = made()
    elif made is None:
        made = getattr(accessory_clips, "EYE_CLIPS" if "eye" in name else "MOUTH_CLIPS", {})
    return _anim_names(made or {})


def export_still(out_path):
    lb.export_prop(out_path)


def build_still(name, add_pieces, out_path):
    """A blob or branch: one mesh, no rig."""
    lb.start_scene()
    model = lb.Model((name,))
    add_pieces(model)
    model.to_object(name)
    export_still(out_path)


def build_eye(name, sclera_radii, pupil_radii, lid_region, out_path, pupil_region=1):
    lb.start_scene()
    model = lb.Model(("Sclera", "Lid", "Pupil"))
    rx, ry, rz = sclera_radii
    root = {"eye_root_jnt_anim": 1.0}
    model.add(lambda bm: lb.ellipsoid(bm, (0, ry * 0.6, 0), sclera_radii, 24, 14),
              lb.plant_attr(1, lighten=1.0, weights=root), 0)

    # The lid: a cap over the top third of a slightly larger shell, in the wearer's body colour (the
    # clips lower it to blink and squint).
    def lid(bm):
        lb.ellipsoid(bm, (0, ry * 0.55, rz * 0.62), (rx * 1.08, ry * 1.02, rz * 0.45), 24, 10)
    model.add(lid, lb.plant_attr(lid_region, darken=0.05, weights={"eye_lid_jnt_anim": 1.0}), 1)
    px, py, pz = pupil_radii
    pupil = {"eye_pupil_jnt_anim": 1.0}
    model.add(lambda bm: lb.ellipsoid(bm, (0, ry * 1.45, -rz * 0.1), pupil_radii, 16, 10),
              lb.plant_attr(pupil_region, darken=1.0, weights=pupil), 2)
    model.add(lambda bm: lb.ellipsoid(bm, (-px * 0.35, ry * 1.45 + py, pz * 0.35), (px * 0.3, py * 0.4, pz * 0.3), 8, 6),
              lb.plant_attr(1, lighten=1.0, weights=pupil), 2)
    _finish_rigged(name, model, EYE_BONES, dict(EYE_CLIPS, **_extra("extra_eye_clips")), out_path)


def build_mouth(name, width, height, round_mouth, out_path):
    lb.start_scene()
    model = lb.Model(("Mouth",))
    root, jaw = {"mouth_root_jnt_anim": 1.0}, {"mouth_jaw_jnt_anim": 1.0}
    if round_mouth:
        # An "o": a dark oval with a lighter rim.
        model.add(lambda bm: lb.ellipsoid(bm, (0, 0.006, 0), (width * 0.5, 0.012, height * 0.5), 20, 10),
                  lb.plant_attr(1, darken=0.95, weights=jaw))
        model.add(lambda bm: lb.ellipsoid(bm, (0, 0.0, 0), (width * 0.6, 0.01, height * 0.6), 20, 10),
                  lb.plant_attr(3, lighten=0.2, weights=root))
    else:
        # A smile: a curved dark tube with a tongue below its middle.
        pts, ws = [], []
        n = 12
        for i in range(n + 1):
            u = 2 * i / n - 1
            pts.append((u * width * 0.5, 0.006, height * 0.5 * u * u - height * 0.2))
            r = 0.011 * math.sin(math.pi * (0.08 + 0.84 * i / n)) ** 0.5 if 0 < i < n else 0.0
            ws.append((r, r))
        model.add(lambda bm: lb.sweep(bm, pts, ws, 10, (0, 0, 1)),
                  lambda co: lb.plant_attr(1, darken=0.9, weights=jaw if co.z < -height * 0.1 else root))
        model.add(lambda bm: lb.ellipsoid(bm, (0, 0.01, -height * 0.25), (width * 0.18, 0.008, height * 0.12), 12, 6),
                  lb.plant_attr(3, lighten=0.35, weights=jaw))
    _finish_rigged(name, model, MOUTH_BONES, dict(MOUTH_CLIPS, **_extra("extra_mouth_clips")), out_path)


def _finish_rigged(name, model, bones, clips, out_path):
    rig = lb.build_rig(name, bones)
    obj = model.to_object(name + "Mesh")
    lb.skin(model, obj, rig, bones)
    lb.key_clips(rig, bones, clips)
    lb.export_plant(out_path)


def petals(model, centre, count, length, width, region, lighten=0.0, tilt=35.0):
    """A ring of petals round `centre`, opening upwards at `tilt` degrees from the vertical."""
    cx, cy, cz = centre
    for i in range(count):
        a = 2 * math.pi * i / count
        s = math.sin(math.radians(tilt))
        c = math.cos(math.radians(tilt))
        tip = (cx + math.cos(a) * s * length, cy + math.sin(a) * s * length, cz + c * length)
        model.add(lambda bm, tip=tip: lb.pod(bm, centre, tip, (width, width), 12, 8, 0.7, (0, 0, 1), 0.35),
                  lb.plant_attr(region, lighten=lighten))
