"""The nature sandbox's seven animals as data: what the Blender scripts in models/ build
(animal_blender.py: the rigs, bodies and clips) and what make_animals.py writes into the animal
templates (clip names, chew windows, sizes), so that a model and its template cannot drift apart.
Plain Python, no Blender.

Every model has one rig of named bones and one set of clips named "<kind>_<clip>"; the close-up
model and the overview model ("<kind>_lod") share both and differ only in their polygons.

Colours: every part of a body is painted in one colour role of its kind ("fur", "belly", ...).
Each vertex carries its role's colour (shaded from below to lit on top) and, in UV0, a point in
the role's cell of a 4 x 4 palette picture: the kind's look pictures (make_animal_textures.py:
"<Kind>Normal", "<Kind>Polar", "<Kind>Variant") paint each cell in the role's colour of that look,
shaded the same way down the cell, so a shader that draws the picture's colour in place of the
vertex colour shows the animal in that look.
"""

FPS = 24

# The bones of the two rigs (glTF node names), parents before children.
QUAD_BONES = ("Body", "Neck", "Head", "TopHead", "Mouth", "Nose", "ThinkBubble", "EarL", "EarR", "Tail",
              "LegFL", "LegFR", "LegBL", "LegBR", "PawFL", "PawFR", "PawBL", "PawBR")
BIRD_BONES = ("Body", "Head", "TopHead", "Mouth", "Nose", "ThinkBubble", "Tail", "WingL", "WingR", "LegL", "LegR")
PAWS = ("PawFL", "PawFR", "PawBL", "PawBR")
LEGS = ("LegFL", "LegFR", "LegBL", "LegBR")

# The clips (without the "<kind>_" prefix). Loops: the clips the blend plays on and on.
QUAD_CLIPS = ("idle", "walk", "run", "lookAround", "goToSleep", "sleep", "wakeUp", "swim", "idleSwim",
              "eatHappy", "eatVeryHappy", "eatSad")
BIRD_CLIPS = ("fly", "glide", "peck1", "peck2", "peck3", "idle", "lookAround", "goToSleep", "sleep", "wakeUp")
LOOPS = ("idle", "walk", "run", "sleep", "swim", "idleSwim", "fly")

# Lengths of the one-shot and resting clips, seconds (the cycles' lengths are per kind below).
LENGTH = dict(idle=3.0, lookAround=2.5, goToSleep=1.5, sleep=3.0, wakeUp=1.75, eatHappy=2.5, eatVeryHappy=3.0,
              eatSad=2.0, dive=1.25, idleSwim=2.0, glide=2.0, peck1=0.75, peck2=1.0, peck3=1.25)
# The chew windows (seconds into the eating clips) and the second at which disliked food is shaken.
CHEW = dict(eatHappy=(0.6, 1.9), eatVeryHappy=(0.6, 2.4))
EAT_SAD_REACTION = 0.9
# The sleep clip's breaths: in at the start of each breath, out halfway.
BREATHS = ((0.1, "BreathIn"), (1.6, "BreathOut"))
# The bird's pecks: when each beak reaches its lowest point, per peck clip.
PECKS = dict(peck1=[0.3], peck2=[0.3, 0.65], peck3=[0.3, 0.6, 0.9])
# The swim strokes' order of paws, one "WaterFootStep" each, evenly through the swim cycle.
SWIM_PAWS = ("FrontLeft", "BackRight", "FrontRight", "BackLeft")
SWIM_PAW_BONES = dict(FrontLeft="PawFL", FrontRight="PawFR", BackLeft="PawBL", BackRight="PawBR")
# The walk's footfalls (phase of the cycle at which each paw touches down) and the run's.
WALK_PHASE = dict(LegBL=0.0, LegFL=0.25, LegBR=0.5, LegFR=0.75)
RUN_PHASE = dict(LegFL=0.0, LegFR=0.08, LegBL=0.5, LegBR=0.58)

# The palette's cells: role -> (column, row) of the 4 x 4 grid (row 0 at the picture's top). Roles
# that meet on one part (fur and belly, fur and pink) sit side by side, so that no third cell's
# colour shows between them.
ROLES = ("fur", "belly", "accent", "spots", "pink", "paw", "cheek", "white", "dark", "horn", "beak", "wing")
CELL = {role: (i % 4, i // 4) for i, role in enumerate(ROLES)}


def hexrgb(h):
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


DARK = hexrgb("#3a2c40")      # eyes: the board's plum-black, never pure black
PINK = hexrgb("#f4a0a8")
WHITE = hexrgb("#fff8ee")
CHEEK = hexrgb("#f7a98f")

# The kinds. Shape values are metres in the model's own frame (front along -Y in Blender, up +Z,
# the feet at the origin); "scale" sizes the whole animal. Palettes give each role's colour in the
# normal, polar and variant look.
KINDS = {
    "Hare": dict(
        category="Hare", scale=0.55,
        body=dict(w=0.62, l=0.95, h=0.62, z=0.5, y=0.05), chest=None,
        legs=dict(fx=0.16, fy=-0.32, fz=0.32, fr=0.09, bx=0.24, by=0.26, bz=0.42, br=0.12, haunch=True),
        neck=dict(y=-0.3, z=0.66, r=0.18), head=dict(y=-0.52, z=0.9, r=0.3, snout=0.12, snout_r=0.13),
        ears=dict(kind="long", size=0.55), tail=dict(kind="puff", size=0.2), cheeks=True,
        walk=0.5, run=0.4, stride=28, run_stride=42, hop=0.14,
        palette=dict(
            normal=dict(fur="#c08552", belly="#fbe7cf", accent="#f4a0a8", paw="#fbe7cf", spots="#c08552"),
            polar=dict(fur="#f6f3ee", belly="#ffffff", accent="#f4b7bd", paw="#ffffff", spots="#f6f3ee"),
            variant=dict(fur="#8e8377", belly="#efe6da", accent="#f4a0a8", paw="#efe6da", spots="#8e8377"))),
    "Fox": dict(
        category="Fox", scale=0.75,
        body=dict(w=0.5, l=1.05, h=0.5, z=0.48, y=0.0), chest=None,
        legs=dict(fx=0.14, fy=-0.34, fz=0.36, fr=0.07, bx=0.15, by=0.34, bz=0.38, br=0.08, haunch=False),
        neck=dict(y=-0.42, z=0.62, r=0.15), head=dict(y=-0.62, z=0.82, r=0.27, snout=0.24, snout_r=0.11),
        ears=dict(kind="pointy", size=0.3), tail=dict(kind="bushy", size=0.6), cheeks=True, mask=True,
        walk=0.55, run=0.4, stride=26, run_stride=40, hop=0.07,
        palette=dict(
            normal=dict(fur="#f0923c", belly="#fff4e4", accent="#5a3b30", paw="#5a3b30", spots="#f0923c"),
            polar=dict(fur="#f4f1ec", belly="#ffffff", accent="#c9c4c8", paw="#dcd8d8", spots="#f4f1ec"),
            variant=dict(fur="#8f8a94", belly="#f2efea", accent="#3f3a44", paw="#3f3a44", spots="#8f8a94"))),
    "Wolf": dict(
        category="Wolf", scale=0.95,
        body=dict(w=0.58, l=1.1, h=0.58, z=0.6, y=0.0), chest=dict(w=0.62, l=0.55, h=0.62, y=-0.3, z=0.66),
        legs=dict(fx=0.16, fy=-0.36, fz=0.46, fr=0.085, bx=0.17, by=0.36, bz=0.48, br=0.095, haunch=False),
        neck=dict(y=-0.46, z=0.8, r=0.19), head=dict(y=-0.68, z=1.0, r=0.3, snout=0.24, snout_r=0.13),
        ears=dict(kind="pointy", size=0.3), tail=dict(kind="bushy", size=0.55), cheeks=True, mask=True,
        walk=0.65, run=0.45, stride=24, run_stride=38, hop=0.08,
        palette=dict(
            normal=dict(fur="#8d96a8", belly="#eef0f2", accent="#5c6274", paw="#eef0f2", spots="#8d96a8"),
            polar=dict(fur="#f2f3f5", belly="#ffffff", accent="#c8ccd6", paw="#ffffff", spots="#f2f3f5"),
            variant=dict(fur="#4d4a57", belly="#a9a5b0", accent="#312e39", paw="#a9a5b0", spots="#4d4a57"))),
    "Bear": dict(
        category="Bear", scale=1.15,
        body=dict(w=0.85, l=1.15, h=0.8, z=0.62, y=0.05), chest=dict(w=0.8, l=0.6, h=0.78, y=-0.3, z=0.68),
        legs=dict(fx=0.24, fy=-0.36, fz=0.42, fr=0.15, bx=0.26, by=0.38, bz=0.42, br=0.16, haunch=False),
        neck=dict(y=-0.5, z=0.78, r=0.25), head=dict(y=-0.7, z=0.95, r=0.36, snout=0.14, snout_r=0.16),
        ears=dict(kind="round", size=0.16), tail=dict(kind="stub", size=0.14), cheeks=True, muzzle=True,
        walk=0.8, run=0.55, stride=20, run_stride=32, hop=0.06,
        palette=dict(
            normal=dict(fur="#a0673f", belly="#e3b98a", accent="#7a4a2c", paw="#6a3f27", spots="#a0673f"),
            polar=dict(fur="#f7f4ec", belly="#fffdf6", accent="#e0d8c8", paw="#d8cfc0", spots="#f7f4ec"),
            variant=dict(fur="#4a3b3f", belly="#c9a47c", accent="#33282c", paw="#2e2427", spots="#4a3b3f"))),
    "Deer": dict(
        category="Deer", scale=1.05,
        body=dict(w=0.5, l=1.0, h=0.5, z=0.88, y=0.0), chest=None,
        legs=dict(fx=0.13, fy=-0.32, fz=0.78, fr=0.06, bx=0.14, by=0.32, bz=0.8, br=0.075, haunch=False),
        neck=dict(y=-0.4, z=1.12, r=0.14, long=True), head=dict(y=-0.56, z=1.42, r=0.24, snout=0.18, snout_r=0.11),
        ears=dict(kind="leaf", size=0.26), tail=dict(kind="short", size=0.14), cheeks=True, spots=True,
        antlers=True, reach=1.5, walk=0.7, run=0.45, stride=22, run_stride=38, hop=0.12,
        palette=dict(
            normal=dict(fur="#c98a4e", belly="#fbecd6", accent="#fbecd6", paw="#5e4436", spots="#c98a4e"),
            polar=dict(fur="#efe9e0", belly="#ffffff", accent="#ffffff", paw="#8d8080", spots="#efe9e0"),
            variant=dict(fur="#b9783e", belly="#fbecd6", accent="#fbecd6", paw="#5e4436", spots="#fff4e2"))),
    "Beaver": dict(
        category="Beaver", scale=0.6,
        body=dict(w=0.72, l=1.0, h=0.6, z=0.4, y=0.05), chest=None,
        legs=dict(fx=0.2, fy=-0.3, fz=0.24, fr=0.08, bx=0.24, by=0.28, bz=0.26, br=0.1, haunch=False),
        neck=dict(y=-0.34, z=0.5, r=0.2), head=dict(y=-0.54, z=0.64, r=0.29, snout=0.12, snout_r=0.15),
        ears=dict(kind="small", size=0.1), tail=dict(kind="paddle", size=0.5), cheeks=True, teeth=True,
        walk=0.55, run=0.45, stride=22, run_stride=30, hop=0.05,
        palette=dict(
            normal=dict(fur="#9a6440", belly="#c99468", accent="#5b4a52", paw="#5b3e2c", spots="#9a6440"),
            polar=dict(fur="#ece5da", belly="#fbf6ee", accent="#a7a2aa", paw="#c8bfb2", spots="#ece5da"),
            variant=dict(fur="#c6904f", belly="#e8c08d", accent="#6c5a62", paw="#7a5536", spots="#c6904f"))),
}

BIRD = dict(
    category="Bird", scale=0.32,
    palette=dict(
        normal=dict(fur="#e9834a", belly="#fff0d8", wing="#8f6a52", beak="#ffd060", accent="#8f6a52", paw="#e0a060"),
        polar=dict(fur="#f4f2ee", belly="#ffffff", wing="#9da2ad", beak="#ffd060", accent="#4a4650", paw="#e0a060"),
        variant=dict(fur="#58a6df", belly="#ffe27a", wing="#3f78b5", beak="#ffb347", accent="#2f4f7a", paw="#e0a060")),
    fly=0.375)

# What every kind's palette shares when it does not name the role.
COMMON = dict(dark="#3a2c40", pink="#f4a0a8", white="#fff8ee", horn="#b88a5e", cheek="#f7a98f", beak="#ffd060",
              wing="#8f6a52", spots="#c98a4e")


def palette(kind, look):
    """role -> (r, g, b) of a kind ("Bird" or a ground kind) in a look ("normal", "polar", "variant")."""
    own = (BIRD if kind == "Bird" else KINDS[kind])["palette"][look]
    return {role: hexrgb(own.get(role, COMMON.get(role, "#ff00ff"))) for role in ROLES}


def cell_uv(role, t):
    """The UV0 of a vertex of `role` at height t (0 bottom .. 1 top of its part) in the palette:
    the cell's middle column, down the cell's inner 70 % (v counts up from the picture's bottom)."""
    col, row = CELL[role]
    u = (col + 0.5) / 4.0
    v = 1.0 - (row + 0.85 - 0.7 * max(0.0, min(1.0, t))) / 4.0
    return (u, v)


def shade(colour, t):
    """Base, shade and light: a part's colour darker below, lighter on top (t 0 .. 1)."""
    f = 0.8 + 0.32 * max(0.0, min(1.0, t))
    return tuple(min(1.0, c * f) for c in colour)
