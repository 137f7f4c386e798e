# The kitchen's foods as the child sees them on the table and the tray: round, warm pieces facing
# the view (Blender's -Y), each fitting the round body the game gives it (radius in FOOD_RADII,
# centred on the origin). Built like the other props (maroki_props.py); run inside Blender.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import maroki_props  # noqa: E402

FOOD_RADII = {"FoodTuna": 0.36, "FoodSalmon": 0.36, "FoodCucumber": 0.3, "FoodAvocado": 0.34, "FoodShrimp": 0.3,
              "FoodTomato": 0.3}
FOOD_MODELS = list(FOOD_RADII)


def tuna(p, r):
    p.box((r * 1.75, r * 1.2, r * 1.35), (0, 0, 0), "#D9485A", bevel=r * 0.32)
    for z in (-0.35, 0.0, 0.35):
        p.bar((-r * 0.6, z * r - 0.06), (r * 0.6, z * r + 0.06), r * 0.08, 0.01, "#F08A92", -r * 0.61)


def salmon(p, r):
    p.box((r * 1.75, r * 1.2, r * 1.3), (0, 0, 0), "salmon", bevel=r * 0.32)
    for z in (-0.4, 0.0, 0.4):
        p.bar((-r * 0.62, z * r - 0.1), (r * 0.62, z * r + 0.1), r * 0.09, 0.01, "#FFE3D2", -r * 0.61)


def cucumber(p, r):
    p.disc((0, 0, 0), r, r * 1.1, "leaf", 32, axis="Y")
    p.disc((0, -r * 0.56, 0), r * 0.82, 0.02, "#CDEB9A", 32, axis="Y", bevel=False)
    for x, z in ((-0.3, 0.12), (0.3, 0.12), (0.0, -0.32), (-0.18, -0.12), (0.18, -0.12), (0.0, 0.34)):
        p.ball((x * r, -r * 0.58, z * r), (r * 0.07, r * 0.03, r * 0.1), "#F2F7D8", 10, 6)


def avocado(p, r):
    p.ball((0, 0, 0), (r * 0.86, r * 0.6, r), "#3F7A3A")
    p.ball((0, -r * 0.22, -r * 0.02), (r * 0.72, r * 0.42, r * 0.86), "#DCE68A")
    p.ball((0, -r * 0.5, -r * 0.16), (r * 0.36, r * 0.22, r * 0.38), "brown")


def shrimp(p, r):
    import math
    # A curled body of round segments along an arc, a fan of a tail at its end.
    for i in range(6):
        a = math.radians(200 - i * 40)
        size = r * (0.42 - i * 0.04)
        p.ball((math.cos(a) * r * 0.5, 0, math.sin(a) * r * 0.5), (size, r * 0.4, size), "#F7874E", 16, 10)
    p.ball((-r * 0.45, -r * 0.3, -r * 0.05), (r * 0.07, r * 0.05, r * 0.07), "dark", 10, 6)
    for dx in (-0.12, 0.12):
        p.ball((r * (0.05 + dx), 0, -r * 0.75), (r * 0.16, r * 0.12, r * 0.22), "#FFB07A", 12, 8)


def tomato(p, r):
    p.ball((0, 0, -r * 0.04), (r, r * 0.82, r * 0.9), "red")
    for i in range(5):
        import math
        a = math.radians(90 + i * 72)
        p.bar((0, r * 0.82), (math.cos(a) * r * 0.34, r * 0.82 + math.sin(a) * r * 0.18), r * 0.12, 0.02, "green",
              -r * 0.45)
    p.ball((0, -r * 0.6, r * 0.3), (r * 0.18, r * 0.1, r * 0.12), "#FF9D8A", 12, 8)


BUILDERS = {"FoodTuna": tuna, "FoodSalmon": salmon, "FoodCucumber": cucumber, "FoodAvocado": avocado,
            "FoodShrimp": shrimp, "FoodTomato": tomato}


def build(name, out_path):
    import maroki_blender as mb
    mb.start_scene()
    model = mb.Model(("Default",))
    BUILDERS[name](maroki_props._Painter(mb, model), FOOD_RADII[name])
    model.to_object(name)
    mb.export_prop(out_path)
