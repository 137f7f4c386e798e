# The stove vessels seen from above (the boiler's pot, the frying pan): lathed rings facing the
# camera, the rig every vessel carries (the whole vessel, which jolts, with "Center", its middle,
# and "container", a point on the inner wall `radius` from the middle, under it) and their still
# rest clip. Run inside Blender only.
import brasko_blender as bb


def facing(bm, profile, segs, depth):
    """A lathe about the camera's axis: the profile's height runs toward the camera (+Y)."""
    before = set(bm.verts)
    bb.lathe(bm, profile, segs, (0, 0, 0))
    for v in bm.verts:
        if v not in before:
            x, y, z = v.co
            v.co = (x, z - depth, -y)


def vessel_bones(root, radius):
    """The vessel's bones: `root`, and its "Center" and "container" under it."""
    return [(root, None, (0, 0, 0), (0, 0, 0.5)),
            ("Center", root, (0, 0, 0), (0, 0.3, 0)),
            ("container", root, (-radius, 0, 0), (-radius, 0.3, 0))]


def rest_pose(t, length):
    return {}


def finish_vessel(name, model, bones, out_path):
    """Rigs and writes the vessel with its one still "Rest" clip."""
    bb.finish_rig(name, model, bones, {"Rest": (0.5, rest_pose)}, out_path)
