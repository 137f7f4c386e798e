"""The potted plants' segment models, built by the small scripts in models/ (one per model): a
potted lily is a fresh green stalk of leafy knots under a pink lily bloom; a potted watermelon-snow
alga a stack of soft pink and green blobs under a crown of round buds. Each segment's foot stands
on z = 0 and its height (the step to the next segment's foot) is its potted_shapes.HEIGHTS entry,
which make_pots.py writes into the potted forms. Lit from above in vertex colours, round and warm."""
import math

import lab_blender as lb
from potted_shapes import HEIGHTS

GREEN = lb.hex_colour("#7cc45e")
GREEN_DARK = lb.hex_colour("#3e9b63")
CREAM = lb.hex_colour("#fff4df")
PINK = lb.hex_colour("#f6a5b5")
CORAL = lb.hex_colour("#f26b5b")
YELLOW = lb.hex_colour("#ffd45a")



def shaded(base, light):
    return lambda co: lb.prop_attr(lb.mix(base, light, lb.smooth(0.3 + co.z * 1.6)))


def stalk(model, h, r=0.05, colour=GREEN):
    model.add(lambda bm: lb.lathe(bm, [(0.0, 0.0), (r * 1.15, 0.0), (r, h * 0.5), (r * 1.1, h), (0.0, h)], 20),
              shaded(lb.mix(GREEN_DARK, colour, 0.5), colour))


def leaf(model, z, turn, length=0.2):
    a = (0.03 * math.cos(turn), 0.03 * math.sin(turn), z)
    b = (length * math.cos(turn), length * math.sin(turn), z + 0.06)
    model.add(lambda bm: lb.pod(bm, a, b, (0.06, 0.02), segs=12, rings=8, fullness=0.7),
              lambda co: lb.prop_attr(lb.mix(GREEN_DARK, GREEN, lb.smooth(0.4 + co.z))))


def bloom(model, z):
    """Six round pink petals round a cream cup with a yellow heart."""
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, z + 0.05), (0.07, 0.07, 0.06)),
              lambda co: lb.prop_attr(CREAM))
    for i in range(6):
        t = 2 * math.pi * i / 6
        c = (0.09 * math.cos(t), 0.09 * math.sin(t), z + 0.09)
        model.add(lambda bm, c=c, t=t: lb.ellipsoid(bm, c, (0.085, 0.045, 0.03), rotation=(0, -30, math.degrees(t))),
                  lambda co: lb.prop_attr(lb.mix(PINK, CORAL, 0.15)))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, z + 0.11), (0.03, 0.03, 0.03)), lambda co: lb.prop_attr(YELLOW))


def blob(model, centre, radii, base, light):
    model.add(lambda bm: lb.ellipsoid(bm, centre, radii, segs=18, rings=10),
              lambda co: lb.prop_attr(lb.mix(base, light, lb.smooth(0.5 + (co.z - centre[2]) * 5))))


def build(name, out_path):
    lb.start_scene()
    model = lb.Model((name,))
    h = HEIGHTS[name]
    if name.startswith("PottedFlowerLily"):
        if name.endswith("Bottom"):
            stalk(model, h, 0.06)
            leaf(model, 0.05, 0.4, 0.24)
            leaf(model, 0.08, math.pi + 0.4, 0.24)
        elif name.endswith("Top"):
            stalk(model, h * 0.55, 0.045)
            bloom(model, h * 0.5)
        else:
            stalk(model, h, 0.05)
            leaf(model, h * 0.35, 1.2 if name.endswith("01") else 4.3, 0.17)
    else:
        if name.endswith("Bottom"):
            blob(model, (0, 0, h * 0.5), (0.17, 0.17, h * 0.55), CORAL, PINK)
        elif name.endswith("Top"):
            blob(model, (0, 0, h * 0.35), (0.13, 0.13, h * 0.4), CORAL, PINK)
            for i in range(3):
                t = 2 * math.pi * i / 3
                blob(model, (0.06 * math.cos(t), 0.06 * math.sin(t), h * 0.8), (0.055, 0.055, 0.055), GREEN_DARK, GREEN)
        else:
            r = 0.13 if name.endswith("01") else 0.12
            blob(model, (0, 0, h * 0.5), (r, r, h * 0.6), PINK if name.endswith("01") else CORAL,
                 CREAM if name.endswith("01") else PINK)
    model.to_object(name)
    lb.export_prop(out_path)
