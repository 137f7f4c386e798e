"""The nature sandbox's five food kinds as data, in the game's space (metres, y up): what the
Blender scripts in models/ build (food_blender.py: the growing model and, where the kind has one,
the picked-up model shown once the food has been dragged out) and what make_food.py writes into
the food assets ("Food/<Kind>.json"), so that a model and its asset cannot drift apart.
Small, round and bright: food is what a child looks for in the grass.

Each part: (shape, (x, y, z) of its base or centre, radius, height, colour); shapes 'ball',
'cylinder', 'cone', 'blade' as vegetation_blender.py has them. The fish lies as the food rolls it:
its nose toward -y, its back toward +x, its flanks toward +z and -z.

A change here is a change of every model script that reads it: raise SHAPES_VERSION, which each
script names in its text, so that the content build runs them again."""

SHAPES_VERSION = 1

LEAF = (0.42, 0.68, 0.32)
STEM = (0.96, 0.92, 0.80)

_mushroom = [('cylinder', (0, 0.0, 0), 0.07, 0.2, STEM),
             ('ball', (0, 0.22, 0), 0.17, 0.14, (0.86, 0.30, 0.22)),
             ('ball', (0.08, 0.27, 0.05), 0.03, 0.03, (1.0, 0.96, 0.88)),
             ('ball', (-0.06, 0.28, -0.04), 0.025, 0.025, (1.0, 0.96, 0.88))]
_acorn = [('ball', (0, 0.1, 0), 0.08, 0.16, (0.74, 0.50, 0.24)),
          ('ball', (0, 0.17, 0), 0.085, 0.07, (0.52, 0.36, 0.20)),
          ('cylinder', (0, 0.2, 0), 0.012, 0.05, (0.44, 0.30, 0.18))]


def _berries(colour):
    return [('ball', (0.05, 0.07, 0.0), 0.05, 0.1, colour), ('ball', (-0.04, 0.07, 0.04), 0.05, 0.1, colour),
            ('ball', (-0.01, 0.07, -0.05), 0.05, 0.1, colour), ('ball', (0.0, 0.14, 0.0), 0.045, 0.09, colour)]


def _bush(colour):
    return [('blade', (0, 0.0, 0), 0.25, 0.22, LEAF)] + [
        ('ball', (x, y, z), 0.045, 0.09, colour) for x, y, z in ((0.12, 0.17, 0.02), (-0.1, 0.15, 0.08),
                                                                 (0.02, 0.2, -0.12), (-0.05, 0.12, -0.05))]


_fish = [('ball', (0, 0.0, 0), 0.1, 0.44, (0.98, 0.62, 0.30)),
         ('cone', (0, 0.2, 0), 0.09, 0.14, (0.96, 0.50, 0.24)),
         ('ball', (0.06, -0.13, 0.06), 0.02, 0.02, (0.16, 0.14, 0.18)),
         ('ball', (0.06, -0.13, -0.06), 0.02, 0.02, (0.16, 0.14, 0.18))]

# The models by name ("food_<kind>" growing, "food_<kind>_droped" picked) and each kind's asset
# fields (the FoodGameObject's, by their names).
FOODS = {
    'Mushroom': dict(grow=[('blade', (0, 0.0, 0), 0.16, 0.08, LEAF)] + _mushroom, droped=_mushroom,
                     asset=dict(Radius=0.3, DropedOnSide=True, TreeHugger=True, color=[0.9, 0.4, 0.3, 1])),
    'Acorn': dict(grow=[('blade', (0, 0.0, 0), 0.2, 0.1, LEAF)] + _acorn, droped=_acorn,
                  asset=dict(Radius=0.25, TreeHugger=True, color=[0.7, 0.5, 0.25, 1])),
    'BlueBerry': dict(grow=_bush((0.30, 0.38, 0.78)), droped=_berries((0.30, 0.38, 0.78)),
                      asset=dict(Radius=0.35, color=[0.35, 0.4, 0.85, 1])),
    'RedBerry': dict(grow=_bush((0.90, 0.22, 0.26)), droped=_berries((0.90, 0.22, 0.26)),
                     asset=dict(Radius=0.35, color=[0.95, 0.25, 0.3, 1])),
    'Fish': dict(grow=_fish, droped=None,
                 asset=dict(Radius=0.3, WaterFood=True, MinWaterDepth=0.6, speed=0.05, color=[0.95, 0.6, 0.3, 1])),
}
