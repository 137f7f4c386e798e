"""The nutrition station's props for the Blender scripts in models/ (each builds one model): the
three shakers (a round jar with a holed lid, one colour each), their crumbs, a rotting crumb, the
wooden shelf and the wide pot the plant stands in. Warm colours in the vertex colours, lit from above
like the other props; every foot stands on z = 0."""
import math

import lab_blender as lb

# Per food: the jar's body, its shade, its lid and the crumb's colour.
FOODS = {
    "Manure": ("#b87a4b", "#8a5532", "#6e4a2e", "#6b4226"),
    "Chemical": ("#7cc4e8", "#4f93bd", "#e8f4fa", "#9fe3f5"),
    "Fertilizer": ("#f7c85a", "#d79a32", "#7dbb4e", "#7dbb4e"),
}
LABEL = lb.hex_colour("#fff3dc")
WOOD = lb.hex_colour("#c98a55")
WOOD_SHADE = lb.hex_colour("#9a6136")
CLAY = lb.hex_colour("#e4794f")
CLAY_SHADE = lb.hex_colour("#b9573a")
SOIL = lb.hex_colour("#6b4226")
SOIL_LIGHT = lb.hex_colour("#85563a")
ROT = lb.hex_colour("#7d6a4c")
ROT_SHADE = lb.hex_colour("#5a4a35")

# The jar: about 0.6 across and 0.9 high, a rounded shoulder, a rim and a domed lid.
JAR = [(0.0, 0.0), (0.24, 0.0), (0.29, 0.04), (0.3, 0.12), (0.3, 0.6), (0.27, 0.68), (0.2, 0.72), (0.2, 0.75)]
LID = [(0.22, 0.74), (0.24, 0.76), (0.24, 0.84), (0.2, 0.88), (0.1, 0.9), (0.0, 0.9)]


def build_shaker(food, out_path):
    body, shade, lid, _ = (lb.hex_colour(c) for c in FOODS[food])
    name = "NutritionShaker" + food
    lb.start_scene()
    model = lb.Model((name,))
    model.add(lambda bm: lb.lathe(bm, JAR, 36), lambda co: lb.prop_attr(lb.mix(shade, body, lb.smooth(co.z / 0.5))))
    # A cream label round the jar's middle.
    model.add(lambda bm: lb.lathe(bm, [(0.305, 0.26), (0.306, 0.46)], 36),
              lambda co: lb.prop_attr(LABEL))
    model.add(lambda bm: lb.lathe(bm, LID, 36),
              lambda co: lb.prop_attr(lb.mix(lb.mix(lid, shade, 0.3), lid, lb.smooth((co.z - 0.74) / 0.12))))
    # The lid's holes: dark dots on its dome.
    for i in range(7):
        a = 2 * math.pi * i / 6
        r = 0.0 if i == 6 else 0.1
        model.add(lambda bm, a=a, r=r: lb.ellipsoid(bm, (r * math.cos(a), r * math.sin(a), 0.89), (0.02, 0.02, 0.012), 8, 6),
                  lambda co: lb.prop_attr(lb.hex_colour("#3b2a20")))
    model.to_object(name)
    lb.export_prop(out_path)


def build_crumb(food, out_path):
    """A crumb about 0.14 across, its middle at the origin."""
    colour = lb.hex_colour(FOODS[food][3])
    name = "NutritionCrumb" + food
    lb.start_scene()
    model = lb.Model((name,))
    radii = {"Manure": (0.075, 0.065, 0.06), "Chemical": (0.06, 0.06, 0.06), "Fertilizer": (0.07, 0.05, 0.05)}[food]
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0), radii, 12, 8),
              lambda co: lb.prop_attr(lb.mix(lb.mix(colour, lb.hex_colour("#000000"), 0.3), colour,
                                             lb.smooth((co.z + 0.06) / 0.12))))
    model.to_object(name)
    lb.export_prop(out_path)


def build_rot(out_path):
    """A squashed grey-brown smudge about 0.2 across, on z = 0."""
    name = "NutritionCrumbRot"
    lb.start_scene()
    model = lb.Model((name,))
    model.add(lambda bm: lb.ellipsoid(bm, (0, 0, 0.015), (0.1, 0.09, 0.02), 14, 6),
              lambda co: lb.prop_attr(lb.mix(ROT_SHADE, ROT, lb.smooth(co.z / 0.03))))
    model.to_object(name)
    lb.export_prop(out_path)


def build_shelf(out_path):
    """A wooden shelf about 6 wide: a plank whose top is at z = 2.75 on two round legs."""
    name = "NutritionShelf"
    lb.start_scene()
    model = lb.Model((name,))
    model.add(lambda bm: lb.rounded_box(bm, (6.0, 0.9, 0.16), (0, 0, 2.67), 0.05),
              lambda co: lb.prop_attr(lb.mix(WOOD_SHADE, WOOD, lb.smooth((co.z - 2.59) / 0.16))))
    for x in (-2.6, 2.6):
        model.add(lambda bm, x=x: lb.cylinder(bm, 0.09, 2.6, (x, 0.15, 1.3), 16),
                  lambda co: lb.prop_attr(lb.mix(WOOD_SHADE, WOOD, 0.5)))
    model.to_object(name)
    lb.export_prop(out_path)


def build_pot(out_path):
    """A wide clay planter about 7 across and 1 high, its soil at z = 1."""
    name = "NutritionPot"
    lb.start_scene()
    model = lb.Model((name,))
    profile = [(0.0, 0.0), (3.1, 0.0), (3.3, 0.1), (3.5, 0.85), (3.6, 0.92), (3.6, 1.02), (3.45, 1.02), (3.4, 0.99),
               (0.0, 0.99)]
    model.add(lambda bm: lb.lathe(bm, profile, 48, squash=(1.0, 0.3)),
              lambda co: lb.prop_attr(lb.mix(SOIL, SOIL_LIGHT, 0.5) if co.z > 0.98 and math.hypot(co.x, co.y / 0.3) < 3.42
                                      else lb.mix(CLAY_SHADE, CLAY, lb.smooth(co.z / 0.9))))
    model.to_object(name)
    lb.export_prop(out_path)
