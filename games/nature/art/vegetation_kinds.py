"""The nature sandbox's tree and undergrowth kinds as data, in the game's space (metres, y up):
what the Blender scripts in models/ build (vegetation_blender.py) and what make_vegetation.py
writes into the brush and undergrowth assets, so that a model and its asset cannot drift apart.
Round, warm, low-poly shapes with a lit top and a shaded underside; a soft shadow under each tree.

A change here is a change of every model script that reads it: raise SHAPES_VERSION, which each
script names in its text, so that the content build runs them again."""

SHAPES_VERSION = 3

# Colours (linear-ish sRGB triples).
BARK = (0.55, 0.36, 0.22)
BIRCH_BARK = (0.95, 0.93, 0.86)

# Each tree: crown radius (its collision circle), stem radius and length (how far a small tree
# sinks), the trunk (height, radius, colour), the crown's parts, the perches for birds (x, y, z,
# turn in degrees about y) and the brush's full-size range.
TREES = {
    'Pine': dict(
        id=0, radius=1.6, stem_radius=0.28, stem_length=1.4, trunk=(1.5, 0.22, BARK),
        crown=[('cone', 1.2, 1.6, 1.5, (0.22, 0.52, 0.30)), ('cone', 2.1, 1.25, 1.3, (0.26, 0.58, 0.33)),
               ('cone', 2.9, 0.85, 1.2, (0.32, 0.64, 0.36))],
        perches=[(0.0, 4.05, 0.0, 0), (1.1, 1.75, 0.0, 90), (-0.9, 2.55, 0.3, 250)],
        growth=(0.9, 1.1), population='Birds'),
    'Birch': dict(
        id=1, radius=1.4, stem_radius=0.2, stem_length=1.6, trunk=(2.0, 0.16, BIRCH_BARK),
        crown=[('ball', 2.6, 1.2, 1.5, (0.62, 0.80, 0.34)), ('ball', 3.3, 0.8, 0.9, (0.70, 0.86, 0.40))],
        perches=[(0.0, 4.05, 0.0, 0), (1.05, 2.6, 0.2, 80), (-0.6, 3.2, -0.7, 200)],
        growth=(0.85, 1.1), population='Birds'),
    'Spruce': dict(
        id=2, radius=1.3, stem_radius=0.24, stem_length=1.2, trunk=(1.2, 0.2, BARK),
        crown=[('cone', 1.0, 1.3, 1.6, (0.16, 0.42, 0.34)), ('cone', 1.9, 1.05, 1.5, (0.19, 0.47, 0.37)),
               ('cone', 2.8, 0.8, 1.4, (0.22, 0.52, 0.40)), ('cone', 3.6, 0.5, 1.1, (0.26, 0.57, 0.43))],
        perches=[(0.0, 4.7, 0.0, 0), (0.95, 1.6, 0.1, 60), (-0.7, 2.5, -0.3, 190)],
        growth=(0.9, 1.15), population='Birds'),
    'Alder': dict(
        id=3, radius=1.7, stem_radius=0.24, stem_length=1.5, trunk=(1.7, 0.2, BARK),
        crown=[('ball', 2.5, 1.45, 1.3, (0.40, 0.66, 0.30)), ('ball', 2.9, 1.0, 1.0, (0.47, 0.72, 0.34)),
               ('ball', 2.3, 0.9, 0.8, (0.36, 0.61, 0.28))],
        perches=[(0.0, 3.85, 0.0, 0), (1.35, 2.6, 0.3, 100), (-1.2, 2.4, -0.4, 260)],
        growth=(0.9, 1.1), population='Birds'),
    'Oak': dict(
        id=4, radius=2.2, stem_radius=0.36, stem_length=1.3, trunk=(1.5, 0.32, BARK),
        crown=[('ball', 2.5, 1.9, 1.2, (0.36, 0.60, 0.26)), ('ball', 3.0, 1.3, 1.0, (0.44, 0.68, 0.30)),
               ('ball', 2.3, 1.1, 0.9, (0.33, 0.56, 0.24))],
        perches=[(0.0, 4.0, 0.0, 0), (1.85, 2.6, 0.0, 90), (-1.6, 2.5, 0.6, 230), (0.3, 2.7, -1.75, 330)],
        growth=(0.95, 1.2), population='Birds'),
}

# The soft round shadow every tree stands on (radius 1: scaled by the tree's own size).
SHADOW = dict(radius=1.6, colour=(0.18, 0.20, 0.14))

# Undergrowth kinds: the model's parts ('ball', 'cone', 'disc', 'blade' with centre y, radius,
# height, colour) and the asset's fields.
UNDERGROWTH = {
    'Bush': dict(parts=[('ball', 0.35, 0.55, 0.7, (0.38, 0.64, 0.30)), ('ball', 0.5, 0.35, 0.6, (0.46, 0.72, 0.34))],
                 asset=dict(Radius=0.6, Solid=True, VisibleInOverView=True, TreeHugger=True, ScaleRange=[0.8, 1.2])),
    'Fern': dict(parts=[('blade', 0.0, 0.55, 0.5, (0.42, 0.70, 0.32))],
                 asset=dict(Radius=0.45, TreeHugger=True, RotateWithGround=True, ScaleRange=[0.8, 1.3])),
    'Stone': dict(parts=[('ball', 0.12, 0.45, 0.45, (0.70, 0.66, 0.60))],
                  asset=dict(Radius=0.45, Solid=True, VisibleInOverView=True, RotateWithGround=True,
                             ScaleRange=[0.6, 1.4])),
    'Flowers': dict(parts=[('blade', 0.0, 0.35, 0.35, (0.50, 0.74, 0.36)), ('ball', 0.35, 0.09, 0.12, (0.98, 0.62, 0.34)),
                           ('ball', 0.3, 0.08, 0.11, (0.98, 0.86, 0.42))],
                    asset=dict(Radius=0.35, DontAllowPlates=True, ScaleRange=[0.8, 1.2])),
    'WaterLily': dict(parts=[('disc', 0.02, 0.4, 0.02, (0.40, 0.70, 0.40)), ('ball', 0.08, 0.1, 0.1, (0.99, 0.78, 0.82))],
                      asset=dict(Radius=0.4, WaterFoilage=True, WaterDepth=[0.3, 3.0], ScaleRange=[0.8, 1.3])),
    'Moss': dict(parts=[('disc', 0.01, 1.2, 0.02, (0.50, 0.68, 0.34))],
                 asset=dict(Radius=1.2, TakesNoSpace=True, RotateWithGround=True, ScaleRange=[0.8, 1.5])),
}

# The undergrowth habitats: the least shares a habitat sphere must measure (the sphere's ground as
# water, flat land and mountain; crown shares of the tree kinds; 'TreePercent' counts birch, pine
# and spruce crowns together), the kinds it grows and the wild food (the food templates by name).
HABITATS = [
    dict(Name='Meadow', MidPercent=0.6, EmptyPercent=0.7, Objects=['Flowers', 'Fern', 'Stone'], Plates=['Moss'],
         RereObjects=[], PlateChance=0.2, RareObjectChance=0.0, MaxSubFoilagePerBioSphere=6,
         FoodMinSpawnDelay=25, Foods=['Food/RedBerry']),
    dict(Name='Forest', MidPercent=0.3, TreePercent=0.15, GeneralTreeDensity=[0, 100],
         Objects=['Bush', 'Fern', 'Fern'], Plates=['Moss'], RereObjects=['Flowers'], PlateChance=0.15,
         RareObjectChance=0.1, MaxSubFoilagePerBioSphere=8, FoodMinSpawnDelay=15, TreeHugeDistance=2,
         Foods=['Food/Mushroom', 'Food/BlueBerry']),
    dict(Name='OakGrove', MidPercent=0.3, OakPercent=0.1, Objects=['Bush', 'Fern'], Plates=[], RereObjects=[],
         MaxSubFoilagePerBioSphere=5, FoodMinSpawnDelay=20, TreeHugeDistance=1.5, Foods=['Food/Acorn']),
    dict(Name='Shore', WaterPercent=0.3, Objects=['WaterLily'], Plates=[], RereObjects=[],
         MaxSubFoilagePerBioSphere=4, FoodMinSpawnDelay=30, Foods=['Food/Fish']),
    dict(Name='Rocks', MountainPercent=0.4, Objects=['Stone'], Plates=[], RereObjects=[],
         MaxSubFoilagePerBioSphere=4, FoodMinSpawnDelay=0, Foods=[]),
]
