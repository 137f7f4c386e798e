"""The tray's condiments and their shared shapes: round shakers with a holed cap (salt, pepper),
bottles with a pointed or screw cap (hot sauce, soy, ketchup, dressing), each a warm body with a
lighter shoulder and a label band. All stand on z = 0, about 2.2 wide and 3.6 high, their front
towards the camera (Blender +Y). Used by models/<Condiment>.py."""
import brasko_blender as bb

C = bb.hex_colour
HOLE = C("#5a3a2a")
LABEL = C("#fff6e6")


def shaker(m, body, cap, weights=None):
    """A round glass-like shaker: a bulging body, a domed cap with three holes."""
    profile = [(0.0, 0.0), (0.9, 0.0), (1.05, 0.25), (1.1, 1.2), (1.0, 2.2), (0.85, 2.5), (0.0, 2.5)]
    m.add(lambda bm: bb.lathe(bm, profile, 32), bb.shaded(body, 0.0, 2.5, 0.35, weights))
    m.add(lambda bm: bb.lathe(bm, [(0.0, 2.45), (0.92, 2.45), (0.95, 2.9), (0.7, 3.3), (0.0, 3.45)], 32),
          bb.shaded(cap, 2.4, 3.45, 0.3, weights))
    for x in (-0.3, 0.0, 0.3):
        m.add(lambda bm, x=x: bb.ellipsoid(bm, (x, 0.55, 3.22), (0.09, 0.09, 0.09), 8, 6),
              bb.prop_attr(HOLE, weights))
    m.add(lambda bm: bb.lathe(bm, [(0.0, 0.9), (1.12, 0.9), (1.13, 1.5), (0.0, 1.5)], 32),
          bb.prop_attr(bb.mix(body, LABEL, 0.7), weights))


def bottle(m, body, cap, pointed, weights=None):
    """A bottle: a round body, a neck, and a pointed nozzle or a flat screw cap."""
    profile = [(0.0, 0.0), (0.85, 0.0), (0.95, 0.2), (0.95, 1.9), (0.55, 2.5), (0.4, 2.8), (0.0, 2.8)]
    m.add(lambda bm: bb.lathe(bm, profile, 32), bb.shaded(body, 0.0, 2.8, 0.3, weights))
    top = [(0.0, 2.75), (0.45, 2.75), (0.45, 3.1), (0.15, 3.6), (0.0, 3.65)] if pointed else \
        [(0.0, 2.75), (0.5, 2.75), (0.52, 3.3), (0.0, 3.35)]
    m.add(lambda bm: bb.lathe(bm, top, 24), bb.shaded(cap, 2.7, 3.6, 0.3, weights))
    m.add(lambda bm: bb.lathe(bm, [(0.0, 0.7), (0.97, 0.7), (0.98, 1.5), (0.0, 1.5)], 32),
          bb.prop_attr(LABEL, weights))


def build(name, kind, body, cap, out_path):
    bb.start_scene()
    m = bb.Model((name,))
    if kind == "shaker":
        shaker(m, C(body), C(cap))
    else:
        bottle(m, C(body), C(cap), kind == "nozzle")
    bb.finish_prop(name, m, out_path)
