"""The lab's flower toys and ball for the Blender scripts in models/ (each builds one model): a daisy
and a tulip, each as a flower standing on a short stem (worn on a branch; its foot on z = 0) and as
a blossom alone facing up (worn on a blob; its middle at the origin), the potato ball and the
spider. Warm colours in the vertex colours, lit from above like the other props."""
import math

import lab_blender as lb

WHITE = lb.hex_colour("#fff8ee")
WHITE_SHADE = lb.hex_colour("#efdcc8")
YELLOW = lb.hex_colour("#ffc83d")
YELLOW_SHADE = lb.hex_colour("#e89a2a")
GREEN = lb.hex_colour("#7dbb4e")
GREEN_SHADE = lb.hex_colour("#4f8a35")
PINK = lb.hex_colour("#ff7fa0")
PINK_SHADE = lb.hex_colour("#d9506f")
POTATO = lb.hex_colour("#d7a86b")
POTATO_SHADE = lb.hex_colour("#a97943")
EYE = lb.hex_colour("#8a5a2e")


def stem(model, height):
    model.add(lambda bm: lb.sweep(bm, [(0, 0, 0), (0.01, 0, height * 0.5), (0, 0, height)],
                                  [(0.022, 0.022), (0.02, 0.02), (0.018, 0.018)], 10),
              lambda co: lb.prop_attr(lb.mix(GREEN_SHADE, GREEN, lb.smooth(co.z / height))))
    # Two leaves low on the stem.
    for side in (-1, 1):
        model.add(lambda bm, s=side: lb.pod(bm, (0, 0, height * 0.3), (0.14 * s, 0, height * 0.45), (0.04, 0.012), 10, 8),
                  lambda co: lb.prop_attr(lb.mix(GREEN_SHADE, GREEN, 0.6)))


def daisy_head(model, centre, up=True):
    cx, cy, cz = centre
    for i in range(10):
        a = 2 * math.pi * i / 10
        tip = (cx + 0.13 * math.cos(a), cy + 0.13 * math.sin(a), cz + (0.01 if up else 0.0))
        model.add(lambda bm, t=tip: lb.pod(bm, (cx, cy, cz), t, (0.032, 0.01), 10, 8),
                  lambda co: lb.prop_attr(lb.mix(WHITE_SHADE, WHITE, 0.7)))
    model.add(lambda bm: lb.ellipsoid(bm, (cx, cy, cz + 0.012), (0.048, 0.048, 0.026), 16, 8),
              lambda co: lb.prop_attr(lb.mix(YELLOW_SHADE, YELLOW, lb.smooth((co.z - cz) / 0.03))))


def tulip_head(model, centre):
    cx, cy, cz = centre
    cup = [(0.0, 0.0), (0.05, 0.01), (0.075, 0.05), (0.08, 0.1), (0.07, 0.15), (0.05, 0.17)]
    model.add(lambda bm: lb.lathe(bm, cup, 24, centre=(cx, cy, cz)),
              lambda co: lb.prop_attr(lb.mix(PINK_SHADE, PINK, lb.smooth((co.z - cz) / 0.17))))
    # Three petal tips round the cup's rim.
    for i in range(3):
        a = 2 * math.pi * i / 3
        model.add(lambda bm, a=a: lb.pod(bm, (cx + 0.045 * math.cos(a), cy + 0.045 * math.sin(a), cz + 0.12),
                                         (cx + 0.05 * math.cos(a), cy + 0.05 * math.sin(a), cz + 0.21),
                                         (0.035, 0.012), 10, 8),
                  lambda co: lb.prop_attr(PINK))


def build_flower(name, kind, on_branch, out_path):
    lb.start_scene()
    model = lb.Model((name,))
    if on_branch:
        stem(model, 0.32)
        head = (0.0, 0.0, 0.32)
    else:
        head = (0.0, 0.0, 0.0)
    if kind == "daisy":
        daisy_head(model, head)
    else:
        tulip_head(model, head)
    model.to_object(name)
    lb.export_prop(out_path)


def build_ball(name, out_path):
    """A lumpy potato about 0.5 across, its middle at the origin, with a few eyes."""
    lb.start_scene()
    model = lb.Model((name,))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0), (0.26, 0.24, 0.23), 28, 16),
              lambda co: lb.prop_attr(lb.mix(POTATO_SHADE, POTATO, lb.smooth((co.z + 0.23) / 0.46))))
    for i, (a, b) in enumerate([(0.3, 0.4), (2.0, -0.2), (3.6, 0.7), (4.9, -0.5), (1.2, -0.9)]):
        c = (0.25 * math.cos(a) * math.cos(b), 0.23 * math.sin(a) * math.cos(b), 0.22 * math.sin(b))
        model.add(lambda bm, c=c: lb.ellipsoid(bm, c, (0.02, 0.02, 0.02), 8, 6), lambda co: lb.prop_attr(EYE))
    model.to_object(name)
    lb.export_prop(out_path)


SPIDER = lb.hex_colour("#5a4a6e")
SPIDER_SHADE = lb.hex_colour("#3b3050")
EYE_WHITE = lb.hex_colour("#fffdf6")
PUPIL = lb.hex_colour("#241d2b")


def build_spider(name, out_path):
    """A round plum spider about 0.5 across on eight bent legs, two big googly eyes on its front
    (-Y), its feet on z = 0."""
    lb.start_scene()
    model = lb.Model((name,))
    body_z = 0.2
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0.04, body_z), (0.16, 0.18, 0.13), 24, 14),
              lambda co: lb.prop_attr(lb.mix(SPIDER_SHADE, SPIDER, lb.smooth((co.z - 0.08) / 0.25))))
    for side in (-1, 1):
        for i in range(4):
            y = -0.08 + 0.07 * i
            knee = (side * 0.26, y * 1.4, body_z + 0.12)
            foot = (side * 0.36, y * 1.8, 0.0)
            model.add(lambda bm, k=knee, f=foot, s=side, y=y: lb.sweep(
                bm, [(s * 0.12, y, body_z), k, f], [(0.018, 0.018), (0.016, 0.016), (0.012, 0.012)], 8),
                lambda co: lb.prop_attr(SPIDER_SHADE))
        model.add(lambda bm, s=side: lb.ellipsoid(bm, (s * 0.065, -0.13, body_z + 0.07), (0.06, 0.03, 0.06), 16, 10),
                  lambda co: lb.prop_attr(EYE_WHITE))
        model.add(lambda bm, s=side: lb.ellipsoid(bm, (s * 0.065, -0.158, body_z + 0.065), (0.025, 0.01, 0.025), 12, 8),
                  lambda co: lb.prop_attr(PUPIL))
    model.to_object(name)
    lb.export_prop(out_path)
