# The shape machine's cross-sections: one outline per shape type (engine x-y, counter-clockwise,
# centred on the origin, about one unit across), the pieces that fill a roll holding one, two or
# three ingredients, and the flat cross-section model of each (a filled outline whose texture
# coordinates map its box onto the whole texture). Plain Python for the data (make_shapes.py); the
# model scripts in models/ call build() inside Blender.
import math

SHAPE_TYPES = ['Cross', 'Heart', 'Long', 'Round', 'Square', 'Triangle', 'HalfRing', 'Star', 'Default']


def _r(points):
    return [[round(x, 4), round(y, 4)] for x, y in points]


def circle(radius, count):
    return [(radius * math.cos(2 * math.pi * i / count), radius * math.sin(2 * math.pi * i / count))
            for i in range(count)]


def outline(shape_type):
    """The outline of a whole log of the type."""
    if shape_type in ('Round', 'Default'):
        return _r(circle(0.5, 24 if shape_type == 'Round' else 20))
    if shape_type == 'Square':
        # square with its corners cut a little, so that the sides keep a clean edge
        c = 0.06
        return _r([(0.5, -0.5 + c), (0.5, 0.5 - c), (0.5 - c, 0.5), (-0.5 + c, 0.5), (-0.5, 0.5 - c),
                   (-0.5, -0.5 + c), (-0.5 + c, -0.5), (0.5 - c, -0.5)])
    if shape_type == 'Triangle':
        return _r([(0.52, -0.45), (0.0, 0.45), (-0.52, -0.45)])
    if shape_type == 'Long':
        # a stadium: two half circles joined by straight sides, 1.2 long and 0.4 high
        r, h, pts = 0.2, 0.4, []
        for i in range(9):
            a = -math.pi / 2 + math.pi * i / 8
            pts.append((h + r * math.cos(a), r * math.sin(a)))
        for i in range(9):
            a = math.pi / 2 + math.pi * i / 8
            pts.append((-h + r * math.cos(a), r * math.sin(a)))
        return _r(pts)
    if shape_type == 'Cross':
        a, b = 0.5, 0.17
        return _r([(b, -a), (b, -b), (a, -b), (a, b), (b, b), (b, a), (-b, a), (-b, b), (-a, b), (-a, -b),
                   (-b, -b), (-b, -a)])
    if shape_type == 'Heart':
        pts = []
        for i in range(32):
            t = math.pi + 2 * math.pi * i / 32  # from the bottom tip round to the dip and back
            x = 16 * math.sin(t) ** 3
            y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
            pts.append((x / 32.0, (y + 2.5) / 32.0))
        return _r(pts[::-1])  # the curve runs clockwise
    if shape_type == 'HalfRing':
        outer, inner, pts = 0.5, 0.24, []
        for i in range(13):
            a = math.pi * i / 12
            pts.append((outer * math.cos(a), outer * math.sin(a) - 0.25))
        for i in range(13):
            a = math.pi - math.pi * i / 12
            pts.append((inner * math.cos(a), inner * math.sin(a) - 0.25))
        return _r(pts)
    if shape_type == 'Star':
        pts = []
        for i in range(10):
            a = math.pi / 2 + math.pi * i / 5
            r = 0.5 if i % 2 == 0 else 0.21
            pts.append((r * math.cos(a), r * math.sin(a)))
        return _r(pts)
    raise KeyError(shape_type)


def pieces(shape_type, count):
    """The outlines of the count pieces that fill a roll holding count ingredients: the outline
    made smaller and laid out side by side (two) or in a triangle (three), all inside the whole
    outline's box (their texture is mapped through that box)."""
    base = outline(shape_type)
    if count == 1:
        return [base]
    xs, ys = [p[0] for p in base], [p[1] for p in base]
    cx, cy, w, h = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, max(xs) - min(xs), max(ys) - min(ys)
    # scale and the pieces' centres, in parts of the box's width and height
    scale, places = (0.5, [(-0.25, 0.0), (0.25, 0.0)]) if count == 2 else \
        (0.45, [(-0.26, -0.2), (0.26, -0.2), (0.0, 0.25)])
    return [_r([((x - cx) * scale + cx + dx * w, (y - cy) * scale + cy + dy * h) for x, y in base])
            for dx, dy in places]


def model_name(shape_type):
    return 'ExtrusionShape' + shape_type


def full_model_name(shape_type):
    return 'ExtrusionFull' + shape_type


SHAPE_MODELS = [model_name(t) for t in SHAPE_TYPES] + [full_model_name(t) for t in SHAPE_TYPES]
FULL_DEPTH = 0.45  # how thick a whole-shape food is, front to back


def catalogue():
    """Data/ExtrusionShapes.json (tools/shaping/FoodExtrusionShapeInfo.h reads it)."""
    entries = []
    for t in SHAPE_TYPES:
        entries.append({
            'shapeType': t, 'extrusionMesh': model_name(t), 'fullMesh': full_model_name(t), 'extusionShapeVerts': outline(t),
            # one set per ingredient count; the one-piece set takes its texture box from the model
            'insideMakiMeshes': [{'meshes': [model_name(t)] if n == 1 else [], 'convertedVerts': pieces(t, n)}
                                 for n in (1, 2, 3)],
            'girthScale': 1.0, 'centerOffset': [0.0, 0.0, 0.0],
            'fullShapeInsideFillingMeshScaleFactor': [1.0, 1.0, 1.0],
            'fullShapeInsideContentMeshScaleFactor': [1.0, 1.0, 1.0],
            'cylinderGirthScale': 1.0, 'coneGirthScale': 1.0,
        })
    return {'blueprints': entries}


def build(shape_type, out_path, full=False):
    """The flat cross-section model, or with full the whole-shape food: the outline pressed
    FULL_DEPTH thick, facing the view."""
    import bmesh
    import maroki_blender as mb
    mb.start_scene()
    model = mb.Model(("Default",))
    pts = outline(shape_type)
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    lo_x, lo_y, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)

    def make(bm):
        # engine x-y is Blender's x-z; counter-clockwise there faces the front (-Y)
        ring = [bm.verts.new((x, 0.0, y)) for x, y in pts]
        face = bm.faces.new(ring)
        if full:
            for v in ring:
                v.co.y = -FULL_DEPTH / 2
            made = bmesh.ops.extrude_face_region(bm, geom=[face])
            moved = [g for g in made["geom"] if isinstance(g, bmesh.types.BMVert)]
            bmesh.ops.translate(bm, vec=(0.0, FULL_DEPTH, 0.0), verts=moved)
            bmesh.ops.recalc_face_normals(bm, faces=bm.faces[:])
            bmesh.ops.triangulate(bm, faces=bm.faces[:])
        else:
            bmesh.ops.triangulate(bm, faces=[face])

    def attr_of(co):
        return mb.attr((1.0, 1.0, 1.0), uv=((co.x - lo_x) / w, (co.z - lo_y) / h))
    model.add(make, attr_of, recalc=False)
    model.to_object(full_model_name(shape_type) if full else model_name(shape_type))
    mb.export_prop(out_path)
