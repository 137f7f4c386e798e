# "LabRoom": the plant lab's warm greenhouse room, seen from the front: a wooden plank floor, a
# back wall (teal panelling below, mint above) with three big arched windows onto a sunny sky and
# green hills, side walls, a garland of leaves along the top with vines hanging between the
# windows, two big potted leafy plants in the back corners and a succulent on each outer sill. Lit
# from above in its vertex colours. The floor's top is z = 0; the room runs 13 wide (x -6.5 to
# 6.5, wider than the screen so that the camera can pan along it), from the back wall's face at
# y = -3.2 to the front edge of the floor at y = 2.5, and 5.8 high under a ceiling of beams.
# Run by the content build as
#   blender -b --factory-startup -P LabRoom.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from mathutils import Vector  # noqa: E402

C = lb.hex_colour
MINT, MINT_SHADE = C("#aee2d2"), C("#8fcfbd")
TEAL, TEAL_SHADE = C("#5fc0b0"), C("#479f91")
CREAM, CREAM_SHADE = C("#fff4df"), C("#e6d2ae")
PLANK, PLANK_2, PLANK_SHADE = C("#e8b87a"), C("#deaa6b"), C("#bf8a52")
SKY, HORIZON = C("#86cbee"), C("#d8f2fb")
HILL, HILL_FAR, HILL_SHADE = C("#8fcf6a"), C("#b9e294"), C("#74b656")
SUN, CLOUD = C("#ffe07a"), C("#ffffff")
CORAL, CORAL_SHADE, CORAL_LIGHT = C("#ef6b5a"), C("#c44f3f"), C("#f78d7c")
SOIL = C("#6b4226")
GREENS = [C("#3e9b63"), C("#5fb85a"), C("#7cc45e")]
VINE = C("#3e8a52")

X_HALF, BACK, FRONT, HEIGHT = 6.5, -3.2, 2.5, 5.8
PANEL_TOP = 1.0
WINDOWS = [-3.9, 0.0, 3.9]
WIN_HALF, SILL, ARCH_BASE = 1.3, 1.35, 3.4
GRID = 0.1


def gradient(low, high, z0, z1):
    return lambda co: lb.prop_attr(lb.mix(low, high, lb.smooth((co.z - z0) / (z1 - z0))))


def inside_window(u, z, grow=0.0):
    r = WIN_HALF + grow
    if abs(u) > r or z < SILL - grow:
        return False
    return z <= ARCH_BASE or u * u + (z - ARCH_BASE) ** 2 <= r * r


def sky(z):
    return lb.mix(HORIZON, SKY, lb.smooth((z - 2.4) / 2.0))


def near_hill(x):
    return 2.05 + 0.28 * math.sin(1.7 * x + 0.5) + 0.14 * math.sin(3.1 * x)


def far_hill(x):
    return 2.5 + 0.22 * math.sin(1.1 * x + 2.0) + 0.1 * math.sin(2.3 * x + 1.0)


CLOUDS = [(-4.4, 3.95, 0.26), (-4.05, 4.05, 0.3), (-3.72, 3.93, 0.22), (3.45, 4.15, 0.25), (3.8, 4.25, 0.3),
          (4.12, 4.12, 0.2), (-0.55, 4.2, 0.18), (-0.27, 4.28, 0.22)]


def hill(bm, cx, top, y):
    """A hill seen through a window: a strip from the sill up to top(x), facing the room."""
    n = 40
    xs = [cx - WIN_HALF + 2 * WIN_HALF * i / n for i in range(n + 1)]
    low = [bm.verts.new((x, y, SILL - 0.05)) for x in xs]
    high = [bm.verts.new((x, y, top(x))) for x in xs]
    for i in range(n):
        f = bm.faces.new((low[i], low[i + 1], high[i + 1], high[i]))
        f.normal_update()
        if f.normal.y < 0:
            f.normal_flip()


def view(model, cx):
    """What a window shows: sky fading to the horizon, far and near hills, clouds and, in the
    middle window, the sun."""
    model.add(lambda bm: pane(bm, cx), lambda co: lb.prop_attr(sky(co.z)), recalc=False)
    model.add(lambda bm: hill(bm, cx, far_hill, BACK + 0.016),
              lambda co: lb.prop_attr(lb.mix(HILL, HILL_FAR, lb.smooth((co.z - 1.8) / 0.6))), recalc=False)
    model.add(lambda bm: hill(bm, cx, near_hill, BACK + 0.02),
              lambda co: lb.prop_attr(lb.mix(HILL_SHADE, HILL, lb.smooth((co.z - 1.4) / 0.8))), recalc=False)
    for x, z, r in CLOUDS:
        if abs(x - cx) < WIN_HALF:
            model.add(lambda bm, x=x, z=z, r=r: lb.ellipsoid(bm, (x, BACK + 0.014, z), (r, 0.004, r * 0.78), 20, 6),
                      gradient(lb.mix(CLOUD, SKY, 0.12), CLOUD, z - r, z + r * 0.5))
    if abs(cx) < 0.01:
        model.add(lambda bm: lb.cylinder(bm, 0.36, 0.006, (0.55, BACK + 0.013, 3.75), 40, rotation=(90, 0, 0)),
                  lb.prop_attr(SUN))


def pane(bm, cx):
    """The window's view: a grid of little squares just in front of the wall, facing the room."""
    n_u = int(round(2 * (WIN_HALF + 0.1) / GRID))
    n_z = int(round((ARCH_BASE + WIN_HALF + 0.1 - (SILL - 0.1)) / GRID))
    u0, z0 = -(WIN_HALF + 0.1), SILL - 0.1
    verts = {}

    def vert(i, j):
        if (i, j) not in verts:
            verts[(i, j)] = bm.verts.new((cx + u0 + i * GRID, BACK + 0.012, z0 + j * GRID))
        return verts[(i, j)]

    for i in range(n_u):
        for j in range(n_z):
            u, z = u0 + (i + 0.5) * GRID, z0 + (j + 0.5) * GRID
            if not inside_window(u, z, 0.05):
                continue
            f = bm.faces.new((vert(i, j), vert(i + 1, j), vert(i + 1, j + 1), vert(i, j + 1)))
            f.normal_update()
            if f.normal.y < 0:
                f.normal_flip()


def window_frame(model, cx):
    frame = gradient(CREAM_SHADE, CREAM, SILL, ARCH_BASE + WIN_HALF)
    y = BACK + 0.06
    for s in (-1, 1):
        model.add(lambda bm, s=s: lb.rounded_box(bm, (0.16, 0.12, ARCH_BASE - SILL),
                                                 (cx + s * WIN_HALF, y, (ARCH_BASE + SILL) / 2), 0.03), frame)
    model.add(lambda bm: lb.rounded_box(bm, (2 * WIN_HALF + 0.4, 0.3, 0.1), (cx, BACK + 0.15, SILL - 0.04), 0.035),
              gradient(CREAM_SHADE, CREAM, SILL - 0.09, SILL + 0.01))
    model.add(lambda bm: lb.rounded_box(bm, (0.08, 0.08, ARCH_BASE + WIN_HALF - SILL), (cx, y, (ARCH_BASE + WIN_HALF + SILL) / 2),
                                        0.02), frame)
    model.add(lambda bm: lb.rounded_box(bm, (2 * WIN_HALF, 0.08, 0.08), (cx, y, ARCH_BASE), 0.02), frame)
    n = 24
    pts = [Vector((cx + WIN_HALF * math.cos(math.pi * i / n), y, ARCH_BASE + WIN_HALF * math.sin(math.pi * i / n)))
           for i in range(n + 1)]
    pts = [pts[0] + Vector((0, 0, -0.05))] + pts + [pts[-1] + Vector((0, 0, -0.05))]
    ws = [(0, 0)] + [(0.08, 0.065)] * (n + 1) + [(0, 0)]
    model.add(lambda bm: lb.sweep(bm, pts, ws, 8, (0, 1, 0)), frame)
    for a in (math.pi / 4, 3 * math.pi / 4):
        spoke = [Vector((cx, y, ARCH_BASE)), Vector((cx, y, ARCH_BASE)) + Vector((math.cos(a), 0, math.sin(a))) * 0.02,
                 Vector((cx + (WIN_HALF - 0.05) * math.cos(a), y, ARCH_BASE + (WIN_HALF - 0.05) * math.sin(a))),
                 Vector((cx + WIN_HALF * math.cos(a), y, ARCH_BASE + WIN_HALF * math.sin(a)))]
        model.add(lambda bm, spoke=spoke: lb.sweep(bm, spoke, [(0, 0), (0.035, 0.035), (0.035, 0.035), (0, 0)], 8,
                                                   (0, 1, 0)), frame)


def pot(model, centre, radius, height, leaves):
    x, y, z = centre
    s = radius / 0.32
    profile = [(0.0, 0.0), (0.2 * s, 0.0), (0.23 * s, 0.05 * height), (0.28 * s, 0.8 * height),
               (0.32 * s, 0.82 * height), (0.33 * s, height), (0.3 * s, height * 1.02), (0.27 * s, 0.95 * height),
               (0.0, 0.95 * height)]

    def colour(co):
        h = (co.z - z) / height
        if h > 0.94 and math.hypot(co.x - x, co.y - y) < 0.275 * s:
            return lb.prop_attr(SOIL)
        if h > 0.8:
            return lb.prop_attr(CORAL_LIGHT)
        return lb.prop_attr(lb.mix(CORAL_SHADE, CORAL, lb.smooth(h / 0.7)))

    model.add(lambda bm: lb.lathe(bm, profile, 32, centre), colour)
    top = Vector((x, y, z + 0.95 * height))
    for i, (az, tilt, length, width) in enumerate(leaves):
        d = Vector((math.cos(az) * math.sin(tilt), math.sin(az) * math.sin(tilt), math.cos(tilt)))
        tip = top + d * length
        mid = top + d * (length * 0.5) + Vector((0, 0, length * 0.12))
        pts = lb.bezier(top, mid, tip, 10)
        ws = [(width * math.sin(math.pi * (k / 10) ** 0.8) ** 0.7 if 0 < k < 10 else 0.0,
               0.035 * width / 0.14 if 0 < k < 10 else 0.0) for k in range(11)]
        green = GREENS[i % 3]
        model.add(lambda bm, pts=pts, ws=ws, az=az: lb.sweep(bm, pts, ws, 10,
                                                             (-math.sin(az), math.cos(az), 0)),
                  gradient(lb.mix(green, (0, 0.2, 0.1), 0.25), green, top.z, top.z + length))


def vine_leaves(model, points, every, size):
    for k, p in enumerate(points[::every]):
        tilt = 35 if k % 2 else -35
        green = GREENS[k % 3]
        model.add(lambda bm, p=p, tilt=tilt: lb.ellipsoid(bm, p + Vector((0, 0.04, 0)), size, 12, 6, (0, tilt, 0)),
                  gradient(lb.mix(green, (0, 0.2, 0.1), 0.2), green, p.z - size[2], p.z + size[2]))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("LabRoom",))
    # The floor: ten planks from the wall to the front, shaded towards the wall.
    planks = 10
    depth = (FRONT - BACK) / planks
    for k in range(planks):
        y = BACK + depth * (k + 0.5)
        base = PLANK if k % 2 == 0 else PLANK_2

        def plank(co, base=base):
            return lb.prop_attr(lb.mix(PLANK_SHADE, base, 0.45 + 0.55 * lb.smooth((co.y - BACK) / 1.5)))

        model.add(lambda bm, y=y: lb.rounded_box(bm, (2 * X_HALF, depth, 0.12), (0, y, -0.06), 0.025, 1), plank)
    # The walls.
    model.add(lambda bm: lb.rounded_box(bm, (2 * X_HALF + 0.4, 0.2, HEIGHT), (0, BACK - 0.1, HEIGHT / 2), 0),
              gradient(MINT_SHADE, MINT, PANEL_TOP, HEIGHT * 0.8))
    for s in (-1, 1):
        model.add(lambda bm, s=s: lb.rounded_box(bm, (0.2, FRONT - BACK, HEIGHT), (s * (X_HALF + 0.1), (FRONT + BACK) / 2,
                                                                                 HEIGHT / 2), 0),
                  gradient(MINT_SHADE, lb.mix(MINT_SHADE, MINT, 0.5), 0, HEIGHT))
        model.add(lambda bm, s=s: lb.rounded_box(bm, (0.06, FRONT - BACK, PANEL_TOP),
                                                 (s * (X_HALF - 0.03), (FRONT + BACK) / 2, PANEL_TOP / 2), 0.01),
                  gradient(TEAL_SHADE, TEAL, 0, PANEL_TOP))
    model.add(lambda bm: lb.rounded_box(bm, (2 * X_HALF, 0.06, PANEL_TOP), (0, BACK + 0.03, PANEL_TOP / 2), 0.01),
              gradient(TEAL_SHADE, TEAL, 0, PANEL_TOP))
    for k in range(13):
        x = -X_HALF + 0.5 + k * (2 * X_HALF - 1) / 12
        model.add(lambda bm, x=x: lb.rounded_box(bm, (0.06, 0.03, PANEL_TOP - 0.25), (x, BACK + 0.07, PANEL_TOP / 2),
                                                 0.012), gradient(TEAL_SHADE, lb.mix(TEAL, CREAM, 0.15), 0, PANEL_TOP))
    model.add(lambda bm: lb.rounded_box(bm, (2 * X_HALF, 0.14, 0.1), (0, BACK + 0.07, PANEL_TOP + 0.03), 0.03),
              gradient(CREAM_SHADE, CREAM, PANEL_TOP - 0.02, PANEL_TOP + 0.08))
    model.add(lambda bm: lb.rounded_box(bm, (2 * X_HALF, 0.16, 0.22), (0, BACK + 0.08, HEIGHT - 0.11), 0.03),
              gradient(CREAM_SHADE, CREAM, HEIGHT - 0.22, HEIGHT))
    model.add(lambda bm: lb.rounded_box(bm, (2 * X_HALF + 0.4, FRONT - BACK + 0.2, 0.2), (0, (FRONT + BACK) / 2, HEIGHT + 0.1),
                                        0), lb.prop_attr(CREAM_SHADE))
    for k in range(7):
        x = -X_HALF + k * X_HALF / 3
        model.add(lambda bm, x=x: lb.rounded_box(bm, (0.16, FRONT - BACK, 0.16), (x, (FRONT + BACK) / 2, HEIGHT - 0.08),
                                                 0.03), gradient(CREAM_SHADE, CREAM, HEIGHT - 0.16, HEIGHT))
    # The windows: the view, then the frame over its edges.
    for cx in WINDOWS:
        view(model, cx)
        window_frame(model, cx)
    # A garland of leaves along the top, sagging between the windows, and vines between them.
    n = 120
    garland = [Vector((-X_HALF + 2 * X_HALF * i / n, BACK + 0.2,
                       HEIGHT - 0.3 - 0.22 * abs(math.sin(math.pi * (2 * X_HALF * i / n) / 3.25)))) for i in range(n + 1)]
    model.add(lambda bm: lb.sweep(bm, [garland[0]] + garland + [garland[-1]],
                                  [(0, 0)] + [(0.025, 0.025)] * (n + 1) + [(0, 0)], 8, (0, 1, 0)),
              lb.prop_attr(VINE))
    vine_leaves(model, garland, 3, (0.13, 0.035, 0.075))
    for x in (-1.95, 1.95):
        drop = [Vector((x + 0.05 * math.sin(i * 0.9), BACK + 0.2, HEIGHT - 0.5 - 1.5 * i / 20)) for i in range(21)]
        model.add(lambda bm, drop=drop: lb.sweep(bm, [drop[0]] + drop + [drop[-1]],
                                                 [(0, 0)] + [(0.022, 0.022)] * 21 + [(0, 0)], 8, (0, 1, 0)),
                  lb.prop_attr(VINE))
        vine_leaves(model, drop, 2, (0.12, 0.03, 0.07))
    # Potted plants in the back corners and on the outer sills.
    big = [(math.radians(a), math.radians(t), l, w) for a, t, l, w in
           ((90, 10, 1.5, 0.3), (30, 30, 1.35, 0.3), (150, 30, 1.35, 0.3), (230, 28, 1.2, 0.28), (310, 28, 1.2, 0.28),
            (0, 55, 1.05, 0.27), (180, 55, 1.05, 0.27), (70, 60, 0.95, 0.26), (110, 60, 0.95, 0.26),
            (270, 50, 1.0, 0.26))]
    for x in (-5.6, 5.6):
        pot(model, (x, BACK + 0.65, 0.0), 0.5, 0.8, big)
    small = [(math.radians(a), math.radians(t), l, w) for a, t, l, w in
             ((90, 5, 0.32, 0.09), (0, 40, 0.28, 0.08), (180, 40, 0.28, 0.08), (270, 30, 0.25, 0.08))]
    for x in (WINDOWS[0], WINDOWS[-1]):
        pot(model, (x + 0.75, BACK + 0.18, SILL + 0.01), 0.14, 0.22, small)
    model.to_object("LabRoom")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
