# The sushi restaurant's models: one builder per model, each a script in models/ names
# (models/<name>.py calls build(<name>, <out.glb>)). Round, warm shapes in the house colours, every
# piece shaded by its vertex colours from a darker foot to a lighter top, no outlines. Models with
# clips are one skinned mesh on a small rig (joint names and clips in RIGGED below, readable
# without Blender); the others are plain props. Run inside Blender.
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import maroki_shapes  # noqa: E402  (the shape machine's cross-section models)

# The house colours.
PAL = {
    "red": "#F26B5B", "orange": "#F5A03F", "yellow": "#FFD35A", "green": "#7DC65A", "teal": "#5BBFB0",
    "blue": "#4EA6E0", "pink": "#F7A8B8", "brown": "#B87A4E", "tan": "#E8B87E", "leaf": "#3A9A5C",
    "purple": "#8E7CD8", "dark": "#3A2D45", "cream": "#FFF3DF", "white": "#FFFDF8", "grey": "#B9B4C4",
    "rice": "#FBF7EE", "nori": "#2F5B45", "salmon": "#F68E6B", "wood": "#D49A62",
}

# The ten stations, one per station type, in the two groups the station manager switches: the row
# the child slides along, and the sub-stations the bench's select-station buttons zoom into.
MAIN_STATIONS = ["Door", "Fridge", "FoodPreparation", "PlatePresentation", "Serving"]
SUB_STATIONS = ["Cutting", "HotPlate", "RollMat", "RiceShaping", "FoodShaping"]

# Rigged models: joints (parents first) and clips {name: seconds, loops}.
RIGGED = {
    "SelectStationButton": {"joints": ["root", "button"],
                            "clips": {"activate": (0.4, False), "close": (0.3, False)}},
    "CornerArrow": {"joints": ["root", "arrow"],
                    "clips": {"Enter": (0.35, False), "Exit": (0.3, False), "PressDown": (0.12, False),
                              "ConfirmPress": (0.3, False), "Release": (0.25, False)}},
    "Radio": {"joints": ["radio", "speaker", "knobVolume", "knobFrequency", "marker"],
              "clips": {"idle": (2.0, True), "touchIn": (0.16, False), "touchOut": (0.3, False),
                        "touchOverRelease": (0.4, False)}},
    "MagicWall": {"joints": ["wallRoot", "leftJoint", "rightJoint"], "clips": {"rest": (0.5, True)}},
    "ToolButton": {"joints": ["root", "button"],
                   "clips": {"activate": (0.3, False), "idleUse": (1.2, True), "deactivate": (0.25, False)}},
    "TrayButton": {"joints": ["root", "button", "arrow"],
                   "clips": {"OpenTrayButtonAnimation": (0.3, False), "CloseTrayButtonAnimation": (0.3, False)}},
    "ThrowIntoTrayButton": {"joints": ["root", "arrow"], "clips": {"toTray": (0.2, False), "toTrash": (0.2, False)},
                            "materials": ("Face", "Arrow")},
}

STATION_MODELS = ["Station" + s for s in MAIN_STATIONS + SUB_STATIONS]
# The corner arrow's graphics, by navigation type (they sit just in front of its plate).
CORNER_GRAPHICS = {"Arrow": "CornerGraphicArrow", "Fridge": "CornerGraphicFridge", "ArrowUp": "CornerGraphicArrowUp"}
PROP_MODELS = list(CORNER_GRAPHICS.values()) + ["Bench", "BackDoor", "BackDoorLeaf", "Fridge", "Tray", "FryingPan",
               "FryingPanFireKnob", "ButtonBack",
               "ButtonChangeCustomer", "ButtonExit", "ButtonPhoto", "RotatorPinwheel", "RotatorFan",
               "ScrollingPlane", "LoaderCharacter", "LoaderCharacterEyes", "FridgeDoorGlass", "FridgeWheel",
               "TrashCanBin", "TrashCanLid", "TrashCanFaceSleeping", "TrashCanFaceHappy", "TrashCanBit", "TrashCanBackground", "TrashCanTrashModeBackground"]
# The kitchen's foods (maroki_foods.py).
FOOD_MODELS = ["FoodTuna", "FoodSalmon", "FoodCucumber", "FoodAvocado", "FoodShrimp", "FoodTomato"]
# The stations' looks for the vegan kitchen (no fish on their furniture), named after the station's own.
VEGAN_STATION_MODELS = ["StationFoodPreparationVegan"]
ALL_MODELS = (STATION_MODELS + VEGAN_STATION_MODELS + PROP_MODELS + list(RIGGED) + FOOD_MODELS
              + maroki_shapes.SHAPE_MODELS)


def build(name, out_path):
    import maroki_blender as mb
    mb.start_scene()
    if name in RIGGED:
        _build_rigged(mb, name, out_path)
        return
    model = mb.Model(("Default",))
    BUILDERS[name](_Painter(mb, model))
    model.to_object(name)
    mb.export_prop(out_path)


# [SECTION] Painting: pieces with a soft shade from foot to top

class _Painter:
    def __init__(self, mb, model, weights=None):
        self.mb, self.m, self.weights = mb, model, weights
        self.material = 0  # the model's material (its sub-mesh) the next pieces go into

    def colour(self, name, t):
        """A house colour shaded: t 0 the shade (darker, a little warmer), 1 the light."""
        base = self.mb.hex_colour(PAL.get(name, name))
        shade = tuple(c * 0.8 for c in base)
        light = tuple(c + (1 - c) * 0.22 for c in base)
        t = self.mb.smooth(t)
        return tuple(a + (b - a) * t for a, b in zip(shade, light))

    def paint(self, name, lo, hi, weights=None):
        w = weights if weights is not None else self.weights

        def attr_of(co):
            t = 0.5 if hi <= lo else (co.z - lo) / (hi - lo)
            return self.mb.attr(self.colour(name, 0.25 + 0.75 * t), w)
        return attr_of

    def box(self, size, centre, colour, bevel=None, weights=None):
        bevel = min(size) * 0.28 if bevel is None else bevel
        z0, z1 = centre[2] - size[2] / 2, centre[2] + size[2] / 2
        self.m.add(lambda bm: self.mb.rounded_box(bm, size, centre, bevel, 3), self.paint(colour, z0, z1, weights),
                   self.material)

    def ball(self, centre, radii, colour, segs=20, rings=12, weights=None):
        self.m.add(lambda bm: self.mb.ellipsoid(bm, centre, radii, segs, rings),
                   self.paint(colour, centre[2] - radii[2], centre[2] + radii[2], weights), self.material)

    def disc(self, centre, radius, depth, colour, segs=32, weights=None, axis="Z", bevel=True):
        """A round puck standing along an axis (Z up, Y towards the front, X sideways)."""
        from mathutils import Matrix, Vector
        import bmesh

        def make(bm):
            rot = {"Z": Matrix.Identity(4), "Y": Matrix.Rotation(math.pi / 2, 4, "X"),
                   "X": Matrix.Rotation(math.pi / 2, 4, "Y")}[axis]
            mat = Matrix.Translation(Vector(centre)) @ rot
            geom = bmesh.ops.create_cone(bm, cap_ends=True, cap_tris=False, segments=segs, radius1=radius,
                                         radius2=radius, depth=depth, matrix=mat)
            if bevel:
                verts = geom["verts"]
                edges = list({e for v in verts for e in v.link_edges
                              if len(e.link_faces) == 2 and e.calc_face_angle(0) > 1.0})
                bmesh.ops.bevel(bm, geom=edges, offset=min(depth * 0.35, radius * 0.3), segments=2,
                                affect="EDGES", profile=0.5)
        lo = centre[2] - (depth / 2 if axis == "Z" else radius)
        hi = centre[2] + (depth / 2 if axis == "Z" else radius)
        self.m.add(make, self.paint(colour, lo, hi, weights), self.material)

    def bar(self, a, b, width, depth, colour, y=0.0, weights=None):
        """A flat rounded-end bar in the front plane (x, z), for icons."""
        self.m.add(lambda bm: self.mb.slab(bm, a, b, width, depth, y),
                   self.paint(colour, min(a[1], b[1]) - width, max(a[1], b[1]) + width, weights), self.material)
        for p in (a, b):
            self.disc((p[0], y, p[1]), width / 2, depth * 2, colour, 16, weights, axis="Y", bevel=False)


# [SECTION] Shared pieces

def counter(p, width=1.7, depth=0.75, height=0.9, body="wood", top="tan", x=0.0):
    """A kitchen counter: a warm wooden body with a rounded inset panel and a lighter top."""
    p.box((width, depth, height - 0.08), (x, 0, (height - 0.08) / 2), body, bevel=0.09)
    p.box((width + 0.08, depth + 0.08, 0.1), (x, 0, height - 0.04), top, bevel=0.04)
    for i in (-1, 1):
        p.box((width * 0.38, 0.04, height * 0.5), (x + i * width * 0.23, -depth / 2 - 0.005, height * 0.42), "tan",
              bevel=0.06)
        p.ball((x + i * width * 0.06, -depth / 2 - 0.04, height * 0.55), (0.035, 0.03, 0.035), "brown")
    return height


def plate(p, centre, radius, colour="white", rim="blue"):
    x, y, z = centre
    p.disc((x, y, z + 0.015), radius, 0.03, colour, 28)
    p.disc((x, y, z + 0.035), radius * 0.7, 0.012, rim, 28, bevel=False)
    p.disc((x, y, z + 0.04), radius * 0.6, 0.012, colour, 28, bevel=False)


def round_button(p, colour, radius=0.5):
    """The base of the big screen buttons: a cream plate under a coloured cap with a darker lip."""
    p.disc((0, 0, 0.0), radius, 0.12, colour, 40, axis="Y")
    p.disc((0, -0.05, 0.0), radius * 0.92, 0.06, colour, 40, axis="Y")


def icon_y(depth=0.05):
    return -0.09 - depth / 2


# [SECTION] Stations

def station_door(p):
    # A doorway in teal with a round window and a short red curtain with a white circle.
    for s in (-1, 1):
        p.box((0.22, 0.3, 2.3), (s * 0.75, 0, 1.15), "teal", bevel=0.08)
    p.box((1.72, 0.32, 0.26), (0, 0, 2.3), "teal", bevel=0.1)
    for i in range(3):
        x = -0.44 + i * 0.44
        p.box((0.4, 0.05, 0.55), (x, -0.18, 1.9), "red", bevel=0.08)
    p.disc((0, -0.22, 1.95), 0.13, 0.03, "cream", 24, axis="Y", bevel=False)
    p.box((1.3, 0.8, 0.03), (0, -0.7, 0.015), "orange", bevel=0.012)
    for s in (-1, 1):
        p.disc((s * 0.75, -0.16, 0.9), 0.07, 0.04, "yellow", 20, axis="Y")


def station_fridge(p):
    # A low tiled stand the fridge sits on, with a crate of greens beside it.
    p.box((1.6, 0.8, 0.16), (0, 0, 0.08), "teal", bevel=0.05)
    p.box((0.5, 0.4, 0.3), (0.95, -0.1, 0.15), "wood", bevel=0.05)
    for i, c in enumerate(("green", "leaf", "green")):
        p.ball((0.82 + i * 0.13, -0.1, 0.33), (0.08, 0.08, 0.07), c)


def station_food_preparation(p):
    h = counter(p, 2.2)
    for s in (-1, 1):
        p.box((0.5, 0.34, 0.06), (s * 0.65, 0, h + 0.03), "cream", bevel=0.03)
    p.ball((0, 0.05, h + 0.08), (0.1, 0.1, 0.08), "salmon")


def station_food_preparation_vegan(p):
    # The same counter for the vegan kitchen: a green cucumber round where the salmon lies.
    h = counter(p, 2.2)
    for s in (-1, 1):
        p.box((0.5, 0.34, 0.06), (s * 0.65, 0, h + 0.03), "cream", bevel=0.03)
    p.ball((0, 0.05, h + 0.08), (0.1, 0.1, 0.08), "green")


def station_plate_presentation(p):
    h = counter(p, 1.9)
    p.disc((0, 0, h + 0.04), 0.42, 0.06, "red", 40)
    plate(p, (0, 0, h + 0.07), 0.34)
    for i in range(4):
        plate(p, (0.72, 0.05, h + 0.005 + i * 0.045), 0.17, "white", "red")


def station_serving(p):
    p.box((2.0, 0.7, 0.96), (0, 0, 0.48), "red", bevel=0.1)
    p.box((2.1, 0.8, 0.1), (0, 0, 1.0), "wood", bevel=0.04)
    for i, c in enumerate(("teal", "yellow", "pink")):
        x = -0.6 + i * 0.6
        p.disc((x, 0.0, 1.1), 0.08, 0.16, c, 20)
    for i in range(5):
        p.disc((-0.8 + i * 0.4, -0.36, 0.55), 0.1, 0.03, "cream", 20, axis="Y", bevel=False)


def station_cutting(p):
    h = counter(p)
    p.box((1.0, 0.55, 0.08), (0, 0, h + 0.04), "tan", bevel=0.035)
    p.box((0.42, 0.08, 0.02), (0.3, -0.12, h + 0.095), "grey", bevel=0.01)
    p.box((0.16, 0.05, 0.04), (0.58, -0.12, h + 0.1), "brown", bevel=0.02)


def station_hot_plate(p):
    h = counter(p)
    p.box((1.1, 0.6, 0.14), (0, 0, h + 0.07), "dark", bevel=0.05)
    p.disc((-0.05, 0, h + 0.15), 0.22, 0.03, "grey", 32)
    p.disc((-0.05, 0, h + 0.17), 0.14, 0.02, "orange", 32, bevel=False)
    for i in range(3):
        p.disc((0.42, -0.31, h + 0.07 - 0.04 + i * 0.0), 0.045, 0.05, ("red", "yellow", "red")[i], 16, axis="Y")


def station_roll_mat(p):
    h = counter(p)
    for i in range(11):
        x = -0.42 + i * 0.084
        p.box((0.07, 0.55, 0.03), (x, 0, h + 0.015), "green" if i % 2 else "tan", bevel=0.012)


def station_rice_shaping(p):
    h = counter(p)
    p.disc((-0.25, 0, h + 0.16), 0.28, 0.32, "white", 32)
    p.disc((-0.25, 0, h + 0.34), 0.24, 0.06, "cream", 32)
    p.ball((-0.25, 0, h + 0.4), (0.06, 0.06, 0.04), "red")
    p.disc((0.4, 0, h + 0.05), 0.2, 0.1, "wood", 28)
    p.ball((0.4, 0, h + 0.1), (0.16, 0.16, 0.05), "rice")


def station_food_shaping(p):
    h = counter(p)
    p.ball((0, 0, h + 0.36), (0.36, 0.3, 0.34), "purple", 28, 16)
    p.disc((0, -0.3, h + 0.36), 0.1, 0.12, "yellow", 24, axis="Y")
    p.disc((0, -0.36, h + 0.36), 0.06, 0.04, "dark", 20, axis="Y", bevel=False)
    for s in (-1, 1):
        p.ball((s * 0.22, -0.22, h + 0.56), (0.05, 0.04, 0.05), "pink")


# [SECTION] Furniture and kitchen things

def bench(p):
    # The long bench the select-station buttons sit on: five round sockets along its front.
    p.box((3.2, 0.7, 0.1), (0, 0, 0.62), "purple", bevel=0.05)
    p.box((3.1, 0.6, 0.5), (0, 0, 0.33), "purple", bevel=0.12)
    for s in (-1, 1):
        for t in (-1, 1):
            p.box((0.12, 0.12, 0.12), (s * 1.35, t * 0.22, 0.06), "brown", bevel=0.04)
    for i in range(5):
        p.disc((-1.2 + i * 0.6, -0.31, 0.4), 0.2, 0.04, "dark", 28, axis="Y", bevel=False)


def back_door(p):
    for s in (-1, 1):
        p.box((0.18, 0.24, 2.2), (s * 0.6, 0, 1.1), "brown", bevel=0.06)
    p.box((1.38, 0.26, 0.2), (0, 0, 2.2), "brown", bevel=0.08)
    p.box((1.1, 0.2, 0.04), (0, 0, 0.02), "tan", bevel=0.015)


def back_door_leaf(p):
    # The leaf turns about its hinge at the origin; it reaches along +x.
    p.box((1.0, 0.08, 2.08), (0.5, 0, 1.04), "orange", bevel=0.04)
    for z in (0.6, 1.5):
        p.box((0.74, 0.03, 0.62), (0.5, -0.045, z), "yellow", bevel=0.06)
    p.ball((0.88, -0.08, 1.05), (0.05, 0.04, 0.05), "brown")


def fridge(p):
    p.box((1.0, 0.8, 1.9), (0, 0, 0.97), "white", bevel=0.16)
    p.box((0.92, 0.04, 0.05), (0, -0.41, 1.25), "grey", bevel=0.02)
    for z, hgt in ((1.6, 0.5), (0.8, 0.8)):
        p.box((0.06, 0.06, hgt * 0.6), (0.34, -0.44, z), "teal", bevel=0.03)
    p.box((0.9, 0.7, 0.06), (0, 0, 0.03), "grey", bevel=0.02)
    p.disc((-0.2, -0.42, 1.62), 0.09, 0.02, "red", 20, axis="Y", bevel=False)


def fridge_wheel(p):
    # A side wheel of the drum, turning with it about the sideways axis (x) through the origin: a
    # soft orange tyre with cream grip bumps round its rim (they roll past as the drum turns), a
    # yellow face and a cream hub on both sides.
    r = 0.72
    p.disc((0, 0, 0), r, 0.14, "orange", 40, axis="X")
    p.disc((0, 0, 0), r * 0.7, 0.17, "yellow", 32, axis="X")
    p.disc((0, 0, 0), r * 0.22, 0.21, "cream", 20, axis="X")
    for k in range(12):
        a = k * math.pi / 6
        p.ball((0, r * math.cos(a), r * math.sin(a)), (0.075, 0.07, 0.07), "cream" if k % 2 else "tan", 14, 8)


# The tray's trash can, in parts the tray moves on their own: each faces the front (-y) and is
# centred on its pivot. The faces sit just in front of the tub's front.
def trash_can_bin(p):
    # A round tub with a cream band under its rim.
    p.box((0.52, 0.3, 0.46), (0, 0, -0.02), "teal", bevel=0.16)
    p.box((0.55, 0.32, 0.07), (0, 0, 0.16), "cream", bevel=0.035)


def trash_can_lid(p):
    # A soft green lid with a yellow knob on top.
    p.box((0.62, 0.34, 0.09), (0, 0, 0), "green", bevel=0.045)
    p.ball((0, 0, 0.075), (0.065, 0.055, 0.05), "yellow")


def _trash_can_cheeks(p, y):
    for s in (-1, 1):
        p.ball((s * 0.17, y, -0.025), (0.035, 0.01, 0.022), "pink", 12, 6)


def trash_can_face_sleeping(p):
    # Closed eyes and a small round mouth.
    y = -0.13
    for s in (-1, 1):
        p.bar((s * 0.1 - 0.04, 0.05), (s * 0.1 + 0.04, 0.035), 0.022, 0.01, "dark", y)
    p.ball((0, y, -0.065), (0.024, 0.01, 0.02), "dark", 12, 6)
    _trash_can_cheeks(p, y)


def trash_can_face_happy(p):
    # Round eyes with a shine and a wide open smile.
    y = -0.13
    for s in (-1, 1):
        p.ball((s * 0.1, y, 0.05), (0.04, 0.015, 0.05), "dark", 14, 8)
        p.ball((s * 0.1 + 0.012, y - 0.012, 0.068), (0.013, 0.006, 0.013), "white", 8, 6)
    p.ball((0, y, -0.07), (0.065, 0.015, 0.04), "red", 16, 8)
    _trash_can_cheeks(p, y)


def trash_can_bit(p):
    # A light round crumb; the can tints it the colour of the food it came from.
    p.ball((0, 0, 0), (0.055, 0.04, 0.05), "white", 14, 8)
    p.ball((0.02, -0.03, 0.02), (0.015, 0.01, 0.012), "white", 8, 6)


def _trash_can_backdrop(p, colour, ring):
    p.disc((0, 0, 0), 0.42, 0.02, colour, 40, axis="Y", bevel=False)
    p.disc((0, -0.012, 0), 0.36, 0.01, ring, 40, axis="Y", bevel=False)
    p.disc((0, -0.02, 0), 0.33, 0.01, colour, 40, axis="Y", bevel=False)


def trash_can_background(p):
    _trash_can_backdrop(p, "cream", "tan")


def trash_can_trash_mode_background(p):
    _trash_can_backdrop(p, "red", "orange")


def fridge_door_glass(p):
    # The drum's glass door turns about its hinge along the top edge at the origin and hangs down
    # (-z), its face to the front (-y): a soft round frame, shine streaks across the glass and a
    # round handle at the foot.
    w, h, t = 1.6, 1.7, 0.07
    p.box((w, t, 0.14), (0, 0, -0.07), "white", bevel=0.05)
    p.box((w, t, 0.16), (0, 0, -h + 0.08), "white", bevel=0.06)
    for s in (-1, 1):
        p.box((0.14, t, h), (s * (w - 0.14) / 2, 0, -h / 2), "white", bevel=0.05)
    for x0, length in ((-0.5, 0.5), (-0.22, 0.3), (0.28, 0.42)):
        p.bar((x0, -0.35), (x0 + length * 0.55, -0.35 - length), 0.045, 0.01, "cream", y=-0.01)
    p.box((0.42, 0.08, 0.09), (0, -0.07, -h + 0.2), "teal", bevel=0.04)
    for s in (-1, 1):
        p.ball((s * 0.21, -0.07, -h + 0.2), (0.06, 0.06, 0.06), "teal")


def tray(p):
    p.box((1.4, 0.9, 0.06), (0, 0, 0.03), "red", bevel=0.03)
    for s in (-1, 1):
        p.box((1.44, 0.06, 0.1), (0, s * 0.45, 0.07), "red", bevel=0.03)
        p.box((0.06, 0.94, 0.1), (s * 0.7, 0, 0.07), "red", bevel=0.03)
    p.box((1.2, 0.7, 0.01), (0, 0, 0.065), "dark", bevel=0.004)


def frying_pan(p):
    p.disc((0, 0, 0.04), 0.42, 0.08, "dark", 40)
    p.disc((0, 0, 0.085), 0.36, 0.01, "grey", 40, bevel=False)
    p.box((0.55, 0.09, 0.07), (0.68, 0, 0.06), "brown", bevel=0.035)
    p.disc((0.45, 0, 0.06), 0.05, 0.06, "dark", 16)


def frying_pan_fire_knob(p):
    """The stove's fire knob, facing the front: a red dial on a dark collar with a white pointer."""
    p.disc((0, 0.04, 0), 0.5, 0.08, "dark", 32, axis="Y")
    p.disc((0, -0.04, 0), 0.4, 0.14, "red", 32, axis="Y")
    p.bar((0, 0.05), (0, 0.3), 0.09, 0.03, "white", -0.13)


def button_back(p):
    round_button(p, "blue")
    y = icon_y()
    p.bar((-0.2, 0.0), (0.22, 0.0), 0.09, 0.03, "white", y)
    p.bar((-0.2, 0.0), (-0.04, 0.16), 0.09, 0.03, "white", y)
    p.bar((-0.2, 0.0), (-0.04, -0.16), 0.09, 0.03, "white", y)


def button_change_customer(p):
    round_button(p, "green")
    y = icon_y()
    for a0 in (0.3, math.pi + 0.3):
        pts = [(0.2 * math.cos(a0 + k * 0.45), 0.2 * math.sin(a0 + k * 0.45)) for k in range(6)]
        for a, b in zip(pts, pts[1:]):
            p.bar(a, b, 0.07, 0.03, "white", y)
        tip = pts[-1]
        p.ball((tip[0], y - 0.02, tip[1]), (0.07, 0.03, 0.07), "white")


def button_exit(p):
    round_button(p, "red")
    y = icon_y()
    p.box((0.3, 0.06, 0.2), (0, y, -0.08), "white", bevel=0.03)
    p.bar((-0.22, 0.03), (0.0, 0.22), 0.08, 0.03, "white", y)
    p.bar((0.22, 0.03), (0.0, 0.22), 0.08, 0.03, "white", y)
    p.box((0.08, 0.07, 0.11), (0, y - 0.01, -0.12), "red", bevel=0.02)


def button_photo(p):
    round_button(p, "purple")
    y = icon_y()
    p.box((0.42, 0.06, 0.28), (0, y, -0.02), "white", bevel=0.06)
    p.box((0.14, 0.06, 0.08), (0, y, 0.14), "white", bevel=0.03)
    p.disc((0, y - 0.04, -0.02), 0.085, 0.04, "purple", 24, axis="Y", bevel=False)


def rotator_pinwheel(p):
    # Spins about its front axis (local y): four round petals around a hub.
    colours = ("red", "yellow", "teal", "orange")
    for k in range(4):
        a = k * math.pi / 2
        c = (0.16 * math.cos(a), 0.0, 0.16 * math.sin(a))
        p.ball(c, (0.14, 0.02, 0.08) if k % 2 == 0 else (0.08, 0.02, 0.14), colours[k], 18, 8)
    p.disc((0, -0.03, 0), 0.05, 0.05, "cream", 16, axis="Y")


def rotator_fan(p):
    # A ceiling fan that turns about its up axis: a rod, a hub and four wooden blades.
    import bmesh
    from mathutils import Matrix
    p.disc((0, 0, 0.25), 0.02, 0.5, "brown", 10, bevel=False)
    p.ball((0, 0, 0.0), (0.12, 0.12, 0.07), "cream")
    for k in range(4):
        def make(bm, k=k):
            before = set(bm.verts)
            p.mb.rounded_box(bm, (0.6, 0.14, 0.02), (0.0, 0.0, 0.0), 0.05, 2)
            new = [v for v in bm.verts if v not in before]
            mat = Matrix.Rotation(k * math.pi / 2, 4, "Z") @ Matrix.Translation((0.38, 0, 0))
            bmesh.ops.transform(bm, matrix=mat, verts=new)
        p.m.add(make, p.paint("wood", -0.02, 0.02))


def scrolling_plane(p):
    # A flat banner in the front plane, its texture coordinates running 0..2 along x so that a
    # scrolling texture repeats across it.
    import bmesh
    cols, w, h = 8, 2.0, 1.0

    def make(bm):
        grid = [[bm.verts.new((-w / 2 + w * i / cols, 0.0, h * j)) for j in range(2)] for i in range(cols + 1)]
        for i in range(cols):
            bm.faces.new((grid[i][0], grid[i + 1][0], grid[i + 1][1], grid[i][1]))
    p.m.add(make, lambda co: p.mb.attr((1.0, 1.0, 1.0), None, (2.0 * (co.x + w / 2) / w, co.z / h)), recalc=False)
    del bmesh


def loader_character(p):
    # A round maki roll: seaweed wrap, rice ring and a salmon heart, with stubby feet; the eyes
    # are their own model (LoaderCharacterEyes) so that the loader can tint and blink them.
    p.disc((0, 0, 0.45), 0.42, 0.7, "nori", 40, axis="Y")
    p.disc((0, -0.36, 0.45), 0.36, 0.04, "rice", 40, axis="Y", bevel=False)
    p.disc((0, -0.39, 0.34), 0.11, 0.03, "salmon", 28, axis="Y", bevel=False)
    for s in (-1, 1):
        p.ball((s * 0.2, -0.05, 0.06), (0.11, 0.14, 0.07), "nori")
        p.ball((s * 0.25, -0.38, 0.5), (0.055, 0.01, 0.035), "pink")


def loader_character_eyes(p):
    for s in (-1, 1):
        p.ball((s * 0.14, -0.4, 0.6), (0.065, 0.02, 0.08), "dark", 16, 10)
        p.ball((s * 0.14 + 0.02, -0.42, 0.63), (0.02, 0.008, 0.02), "white", 10, 6)
    for a, b in (((-0.06, 0.52), (-0.02, 0.495)), ((-0.02, 0.495), (0.02, 0.495)), ((0.02, 0.495), (0.06, 0.52))):
        p.bar(a, b, 0.022, 0.008, "dark", -0.41)


def corner_graphic_arrow(p):
    # A chevron pointing right (+x); the left button shows it turned.
    y = -0.08
    p.bar((-0.07, 0.13), (0.07, 0.0), 0.07, 0.025, "white", y)
    p.bar((-0.07, -0.13), (0.07, 0.0), 0.07, 0.025, "white", y)


def corner_graphic_arrow_up(p):
    y = -0.08
    p.bar((-0.13, -0.06), (0.0, 0.08), 0.07, 0.025, "white", y)
    p.bar((0.13, -0.06), (0.0, 0.08), 0.07, 0.025, "white", y)


def corner_graphic_fridge(p):
    # A little fridge: a white rounded box with a teal handle.
    y = -0.09
    p.box((0.16, 0.04, 0.26), (0, y, 0), "white", bevel=0.035)
    p.box((0.15, 0.045, 0.012), (0, y - 0.005, 0.04), "grey", bevel=0.005)
    p.box((0.018, 0.03, 0.05), (0.045, y - 0.025, 0.085), "teal", bevel=0.008)
    p.box((0.018, 0.03, 0.07), (0.045, y - 0.025, -0.02), "teal", bevel=0.008)


BUILDERS = {
    "CornerGraphicArrow": corner_graphic_arrow, "CornerGraphicArrowUp": corner_graphic_arrow_up,
    "CornerGraphicFridge": corner_graphic_fridge,
    "StationDoor": station_door, "StationFridge": station_fridge, "StationFoodPreparation": station_food_preparation,
    "StationFoodPreparationVegan": station_food_preparation_vegan,
    "StationPlatePresentation": station_plate_presentation, "StationServing": station_serving,
    "StationCutting": station_cutting, "StationHotPlate": station_hot_plate, "StationRollMat": station_roll_mat,
    "StationRiceShaping": station_rice_shaping, "StationFoodShaping": station_food_shaping,
    "Bench": bench, "BackDoor": back_door, "BackDoorLeaf": back_door_leaf, "Fridge": fridge, "Tray": tray,
    "FryingPan": frying_pan, "FryingPanFireKnob": frying_pan_fire_knob, "ButtonBack": button_back,
    "ButtonChangeCustomer": button_change_customer,
    "ButtonExit": button_exit, "ButtonPhoto": button_photo, "RotatorPinwheel": rotator_pinwheel,
    "RotatorFan": rotator_fan, "ScrollingPlane": scrolling_plane, "LoaderCharacter": loader_character,
    "LoaderCharacterEyes": loader_character_eyes,
    "FridgeDoorGlass": fridge_door_glass, "FridgeWheel": fridge_wheel,
    "TrashCanBin": trash_can_bin, "TrashCanLid": trash_can_lid, "TrashCanFaceSleeping": trash_can_face_sleeping,
    "TrashCanFaceHappy": trash_can_face_happy, "TrashCanBit": trash_can_bit,
    "TrashCanBackground": trash_can_background, "TrashCanTrashModeBackground": trash_can_trash_mode_background,
}


# [SECTION] Rigged models

def _pop(t, length, overshoot=0.18):
    """0 to 1 with a springy overshoot."""
    x = min(1.0, t / length)
    return 1 - math.cos(x * math.pi * 1.5) * math.exp(-4 * x) if x < 1 else 1.0


def _rig_select_button(mb, p):
    w = {"button": 1.0}
    p.disc((0, 0, 0), 0.22, 0.08, "cream", 32, weights={"root": 1.0}, axis="Y")
    p.disc((0, -0.06, 0), 0.18, 0.1, "yellow", 32, weights=w, axis="Y")
    p.ball((0, -0.12, 0.0), (0.08, 0.03, 0.08), "orange", weights=w)
    bones = [("root", None, (0, 0, 0), (0, 0, 0.1)), ("button", "root", (0, -0.05, 0), (0, -0.05, 0.1))]

    def activate(t, length):
        s = _pop(t, length)
        return {"button": [0, 0, 0, 0, 0, 0, s - 1, s - 1, s - 1]}

    def close(t, length):
        s = 1 - mb.smooth(t / length)
        return {"button": [0, 0, 0, 0, 0, 0, s - 1, s - 1, s - 1]}
    return bones, {"activate": activate, "close": close}


def _rig_corner_arrow(mb, p):
    w = {"arrow": 1.0}
    # The plate only: the graphic on it (CornerGraphicArrow, CornerGraphicFridge, CornerGraphicArrowUp,
    # one per navigation type) is a model of its own that the button swaps.
    p.disc((0, 0, 0), 0.3, 0.1, "teal", 36, weights=w, axis="Y")
    p.disc((0, -0.04, 0), 0.26, 0.03, "teal", 36, weights=w, axis="Y", bevel=False)
    bones = [("root", None, (0, 0, 0), (0, 0, 0.1)), ("arrow", "root", (0, 0, 0), (0, 0, 0.1))]

    def scale(v):
        return {"arrow": [0, 0, 0, 0, 0, 0, v - 1, v - 1, v - 1]}

    clips = {
        "Enter": lambda t, L: scale(_pop(t, L)),
        "Exit": lambda t, L: scale(1 - mb.smooth(t / L)),
        "PressDown": lambda t, L: scale(1 - 0.15 * mb.smooth(t / L)),
        "ConfirmPress": lambda t, L: scale(0.85 + 0.35 * math.sin(math.pi * min(1, t / L)) + 0.15 * mb.smooth(t / L)),
        "Release": lambda t, L: scale(0.85 + 0.15 * _pop(t, L)),
    }
    return bones, clips


def _rig_radio(mb, p):
    body = {"radio": 1.0}
    p.box((0.9, 0.36, 0.56), (0, 0, 0.3), "orange", bevel=0.14, weights=body)
    p.box((0.5, 0.04, 0.12), (-0.12, -0.18, 0.44), "cream", bevel=0.03, weights=body)
    p.disc((0.1, 0.0, 0.8), 0.012, 0.5, "grey", 8, weights=body, bevel=False)
    p.ball((0.1, 0.0, 1.05), (0.03, 0.03, 0.03), "red", weights=body)
    p.disc((-0.12, -0.19, 0.22), 0.15, 0.04, "cream", 32, weights={"speaker": 1.0}, axis="Y")
    p.disc((-0.12, -0.22, 0.22), 0.09, 0.02, "brown", 28, weights={"speaker": 1.0}, axis="Y", bevel=False)
    p.disc((0.28, -0.2, 0.36), 0.07, 0.06, "red", 20, weights={"knobFrequency": 1.0}, axis="Y")
    p.box((0.02, 0.02, 0.05), (0.28, -0.235, 0.4), "white", bevel=0.008, weights={"knobFrequency": 1.0})
    p.disc((0.28, -0.2, 0.17), 0.055, 0.06, "teal", 20, weights={"knobVolume": 1.0}, axis="Y")
    p.box((0.02, 0.02, 0.04), (0.28, -0.235, 0.2), "white", bevel=0.008, weights={"knobVolume": 1.0})
    p.box((0.018, 0.02, 0.1), (-0.3, -0.205, 0.44), "red", bevel=0.008, weights={"marker": 1.0})
    bones = [("radio", None, (0, 0, 0), (0, 0, 0.3)), ("speaker", "radio", (-0.12, -0.19, 0.22), (-0.12, -0.3, 0.22)),
             # The knobs' joints stand upright: the volume knob's own z points out of the radio's
             # front, the knob's spin axis; the frequency knob's is rolled so its own x does.
             ("knobVolume", "radio", (0.28, -0.2, 0.17), (0.28, -0.2, 0.27)),
             ("knobFrequency", "radio", (0.28, -0.2, 0.36), (0.28, -0.2, 0.46), -90.0),
             ("marker", "radio", (-0.3, -0.2, 0.44), (-0.3, -0.2, 0.54))]

    def squash(v):
        return {"radio": [0, 0, 0, 0, 0, 0, -v * 0.5, -v * 0.5, v]}

    def idle(t, L):
        beat = math.sin(2 * math.pi * t / L)
        return {"radio": [0, 0, 0, 0, 2 * beat, 0, 0, 0, 0.015 * beat],
                "speaker": [0, 0, 0, 0, 0, 0, 0.04 * abs(beat), 0.04 * abs(beat), 0.04 * abs(beat)]}
    clips = {
        "idle": idle,
        "touchIn": lambda t, L: squash(-0.1 * mb.smooth(t / L)),
        "touchOut": lambda t, L: squash(-0.1 + 0.1 * _pop(t, L)),
        "touchOverRelease": lambda t, L: squash(-0.1 + 0.1 * _pop(t, L) + 0.06 * math.sin(math.pi * min(1, t / L))),
    }
    return bones, clips


def _rig_magic_wall(mb, p):
    # The back wall: a long panel whose two ends ride on leftJoint and rightJoint along x; its
    # texture coordinates repeat once per metre so that the wall's code can add repeats.
    half, height, cols = 2.0, 2.6, 16

    def weights(x):
        k = (x + half) / (2 * half)
        return {"leftJoint": 1 - k, "rightJoint": k}

    def make(bm):
        grid = [[bm.verts.new((-half + 2 * half * i / cols, 0.0, height * j)) for j in range(2)] for i in range(cols + 1)]
        for i in range(cols):
            bm.faces.new((grid[i][0], grid[i + 1][0], grid[i + 1][1], grid[i][1]))
    p.m.add(make, lambda co: mb.attr(p.colour("cream", 0.4 + 0.5 * co.z / height), weights(co.x),
                                     (co.x + half, co.z / height)), recalc=False)
    bones = [("wallRoot", None, (0, 0, 0), (0, 0, 0.3)), ("leftJoint", "wallRoot", (-half, 0, 0), (-half, 0, 0.3)),
             ("rightJoint", "wallRoot", (half, 0, 0), (half, 0, 0.3))]
    return bones, {"rest": lambda t, L: {}}


def _rig_tool_button(mb, p):
    # A sub-station's tool button: a big round cap on a cream foot. Chosen, the cap pops up larger
    # and breathes; put away, it settles back.
    w = {"button": 1.0}
    p.disc((0, 0, 0), 0.26, 0.08, "cream", 36, weights={"root": 1.0}, axis="Y")
    p.disc((0, -0.07, 0), 0.21, 0.1, "green", 36, weights=w, axis="Y")
    p.ball((0, -0.13, 0.0), (0.1, 0.03, 0.1), "yellow", weights=w)
    bones = [("root", None, (0, 0, 0), (0, 0, 0.1)), ("button", "root", (0, -0.06, 0), (0, -0.06, 0.1))]

    def scale(v, lift=0.0):
        return {"button": [0, -lift, 0, 0, 0, 0, v - 1, v - 1, v - 1]}

    clips = {
        "activate": lambda t, L: scale(1 + 0.2 * _pop(t, L), 0.05 * mb.smooth(t / L)),
        "idleUse": lambda t, L: scale(1.2 + 0.04 * math.sin(2 * math.pi * t / L), 0.05),
        "deactivate": lambda t, L: scale(1.2 - 0.2 * mb.smooth(t / L), 0.05 * (1 - mb.smooth(t / L))),
    }
    return bones, clips


def _rig_tray_button(mb, p):
    # The tray's button: a cream rim round a red face (the tray's colour) with a white chevron.
    # Opening the tray, the face pops and the chevron turns over to point down (shut it again);
    # closing, it turns back up.
    w, a = {"button": 1.0}, {"arrow": 1.0}
    p.disc((0, 0, 0), 0.3, 0.08, "cream", 40, weights={"root": 1.0}, axis="Y")
    p.disc((0, -0.05, 0), 0.24, 0.06, "red", 40, weights=w, axis="Y")
    y = -0.1
    p.bar((-0.09, -0.04), (0.0, 0.05), 0.055, 0.02, "white", y, weights=a)
    p.bar((0.09, -0.04), (0.0, 0.05), 0.055, 0.02, "white", y, weights=a)
    bones = [("root", None, (0, 0, 0), (0, 0, 0.1)), ("button", "root", (0, -0.05, 0), (0, -0.05, 0.1)),
             ("arrow", "button", (0, -0.1, 0), (0, -0.1, 0.1))]

    def pose(turn, t, L):
        s = 1 + 0.12 * math.sin(math.pi * min(1.0, t / L))
        return {"button": [0, 0, 0, 0, 0, 0, s - 1, s - 1, s - 1], "arrow": [0, 0, 0, 0, turn, 0, 0, 0, 0]}
    return bones, {"OpenTrayButtonAnimation": lambda t, L: pose(180 * mb.smooth(t / L), t, L),
                   "CloseTrayButtonAnimation": lambda t, L: pose(180 * (1 - mb.smooth(t / L)), t, L)}


def _rig_throw_into_tray_button(mb, p):
    # The throw-into-tray button: a round face (its first sub-mesh, light, so the game's colour tints
    # it) with a white arrow pointing down into the tray; in trash mode the arrow turns over.
    a = {"arrow": 1.0}
    p.disc((0, 0, 0), 0.22, 0.08, "white", 36, weights={"root": 1.0}, axis="Y")
    y = -0.07
    p.material = 1
    p.bar((0.0, 0.1), (0.0, -0.04), 0.06, 0.02, "white", y, weights=a)
    p.bar((-0.08, 0.0), (0.0, -0.09), 0.055, 0.02, "white", y, weights=a)
    p.bar((0.08, 0.0), (0.0, -0.09), 0.055, 0.02, "white", y, weights=a)
    p.material = 0
    bones = [("root", None, (0, 0, 0), (0, 0, 0.1)), ("arrow", "root", (0, -0.07, 0), (0, -0.07, 0.1))]

    def pose(turn, t, L):
        s = 1 + 0.2 * math.sin(math.pi * min(1.0, t / L))
        return {"arrow": [0, 0, 0, 0, turn, 0, s - 1, s - 1, s - 1]}
    return bones, {"toTray": lambda t, L: pose(180 * (1 - mb.smooth(t / L)), t, L),
                   "toTrash": lambda t, L: pose(180 * mb.smooth(t / L), t, L)}


RIG_BUILDERS = {"TrayButton": _rig_tray_button, "ThrowIntoTrayButton": _rig_throw_into_tray_button,
                "ToolButton": _rig_tool_button, "SelectStationButton": _rig_select_button, "CornerArrow": _rig_corner_arrow, "Radio": _rig_radio,
                "MagicWall": _rig_magic_wall}


def _build_rigged(mb, name, out_path):
    model = mb.Model(RIGGED[name].get("materials", ("Default",)))
    p = _Painter(mb, model, {})
    bones, motions = RIG_BUILDERS[name](mb, p)
    assert [b[0] for b in bones] == RIGGED[name]["joints"], name
    obj = model.to_object(name)
    rig = mb.build_rig(name + "Rig", bones)
    mb.skin(model, obj, rig, bones)
    clips = {clip: (seconds, motions[clip]) for clip, (seconds, _) in RIGGED[name]["clips"].items()}
    mb.key_clips(rig, bones, clips)
    mb.export_rig(out_path)


# [SECTION] The serving counter's furniture (maroki_counter.py)
import maroki_counter  # noqa: E402

PROP_MODELS += maroki_counter.PROP_MODELS
RIGGED.update(maroki_counter.RIGGED)
BUILDERS.update(maroki_counter.BUILDERS)
RIG_BUILDERS.update({name: (lambda f: lambda mb, p: f(mb, p, _pop))(f) for name, f in maroki_counter.RIG_BUILDERS.items()})
ALL_MODELS += maroki_counter.PROP_MODELS + list(maroki_counter.RIGGED)

# [SECTION] The customers (maroki_customers.py), rigged with their own clips and markers
import maroki_customers  # noqa: E402

RIGGED.update(maroki_customers.RIGGED)
ALL_MODELS += list(maroki_customers.RIGGED)
PROP_MODELS += maroki_customers.PROP_MODELS
BUILDERS.update(maroki_customers.BUILDERS)
ALL_MODELS += maroki_customers.PROP_MODELS

# [SECTION] The tray's condiment bottles (maroki_condiments.py)
import maroki_condiments  # noqa: E402

ALL_MODELS += maroki_condiments.CONDIMENT_MODELS

# [SECTION] The roll mat's furniture: the sheet dispenser's box, the rice button's box and cap, the
# rice hose. Each stands with its origin where the scene places it: the box's rim and the button's
# top at 0, the hose's mouth at 0 with its tube rising above it.


def sheet_dispenser_box(p):
    p.box((1.3, 1.0, 0.05), (0, 0, -0.195), "wood", bevel=0.02)
    p.box((1.3, 0.08, 0.2), (0, 0.46, -0.12), "brown", bevel=0.03)
    for s in (-1, 1):
        p.box((0.08, 1.0, 0.2), (s * 0.61, 0, -0.12), "brown", bevel=0.03)
    p.box((1.3, 0.08, 0.1), (0, -0.46, -0.17), "brown", bevel=0.03)


def rice_button_box(p):
    p.box((0.6, 0.6, 0.3), (0, 0, -0.05), "teal", bevel=0.08)
    p.disc((0, 0, 0.1), 0.2, 0.02, "dark", 28, bevel=False)


def rice_button_cap(p):
    p.disc((0, 0, 0.04), 0.17, 0.1, "red", 28)
    p.ball((0, 0, 0.09), (0.12, 0.12, 0.04), "pink")


def rice_hose(p):
    p.disc((0, 0, 0.8), 0.11, 1.6, "teal", 20)
    p.disc((0, 0, -0.05), 0.17, 0.14, "red", 24)
    for s in (-1, 1):
        p.ball((s * 0.06, -0.16, 0.0), (0.03, 0.02, 0.03), "dark")


ROLL_MAT_MODELS = {"SheetDispenserBox": sheet_dispenser_box, "RiceButtonBox": rice_button_box,
                   "RiceButtonCap": rice_button_cap, "RiceHose": rice_hose}
PROP_MODELS += list(ROLL_MAT_MODELS)
BUILDERS.update(ROLL_MAT_MODELS)
ALL_MODELS += list(ROLL_MAT_MODELS)
