#!/usr/bin/env python3
"""Writes the kitchen's food: for each of the 24 kinds and each trash part (stalks, stones, bones,
leaves, husks) a blueprint content file Food/<Name>.asset (the food model's format: "$type"
"Brasko.FoodBlueprint", fields by their names, the kind by name), its display mesh
Food/<Name>.mesh, its hull mesh Food/<Name>_hull.mesh and its textures.

A food is a soft round shape in the x-y plane (the plane the 2-D physics works in), made from its
outline: the display mesh puffs the outline out towards the camera (-z) and away from it (+z), a
lens seen the same from both sides, with smooth normals; the hull mesh is a fan of counter-clockwise
triangles over a coarser copy of the outline, at z = 0 (its first and only triangle list is what
the physics reads). The foods' sizes are in world units; the board scales them to fit.

Textures are SVG, one picture per cooking state (raw, baked, fried, deep-fried) in three
resolutions: Food/Textures/<Name><state>.svg (128 pixels, the default), ..._medium.svg (256) and
..._high.svg (512). The blueprint names the default one without its extension, as the
resolution-picking texture names its pictures ("_medium" and "_high" beside it). The texture
coordinates map the food's bounds onto the picture's top three quarters; the bottom quarter is
the food's inside, the window the slicer gives to new cut faces (horizontal cut: its left half,
vertical cut: its right half).
make_food.py <generated content folder>"""
import math
import random
import sys

from brasko_art import manifest_part, mesh_bytes, resource, vertex_normals, write_if_changed, write_json

STATES = {'': 'raw', '_baked': 'baked', '_fried': 'fried', '_deepfried': 'deep-fried'}
RESOLUTIONS = {'': 128, '_medium': 256, '_high': 512}
OUTLINE_POINTS = 64
RINGS = 6
HULL_POINTS = 20
INSIDE_H = (0.02, 0.01, 0.46, 0.23)  # texture window (u, v, width, height) of a horizontal cut face
INSIDE_V = (0.52, 0.01, 0.46, 0.23)


# [SECTION] Outlines

def outline(rx, ry, n=2.0, taper=0.0, bumps=(), squash_top=0.0, tail=0.0, points=OUTLINE_POINTS):
    """A round outline, counter-clockwise from the right: a superellipse of exponent n with half
    sizes rx and ry, its width scaled by (1 + taper * y / ry) (a pear is wider below: taper < 0),
    its radius rippled by bumps [(count, amount, phase)], its top flattened by squash_top and, with
    a tail, a forked fin growing out towards +x (a fish's)."""
    pts = []
    for i in range(points):
        t = 2 * math.pi * i / points
        c, s = math.cos(t), math.sin(t)
        r = (abs(c) ** n + abs(s) ** n) ** (-1.0 / n)
        for count, amount, phase in bumps:
            r *= 1 + amount * math.cos(count * t + phase)
        if tail and c > 0:
            r *= 1 + tail * (c ** 6 * abs(s) ** 0.5 * 2.2 + c ** 30 * 0.3)
        x, y = r * c * rx, r * s * ry
        x *= max(0.15, 1 + taper * y / ry)
        if y > 0:
            y *= 1 - squash_top * (1 - abs(c))
        pts.append((x, y))
    return pts


def bounds(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def centred(pts):
    x0, y0, x1, y1 = bounds(pts)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return [(x - cx, y - cy) for x, y in pts], (cx, cy)


def area(pts):
    return sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts))) / 2


def inside(pts, x, y):
    hit = False
    for i in range(len(pts)):
        (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


# [SECTION] Meshes

def uv_of(box, x, y):
    x0, y0, x1, y1 = box
    return ((x - x0) / (x1 - x0), 0.25 + 0.75 * (y - y0) / (y1 - y0))


def display_mesh(name, pts, depth):
    """The lens: the rim ring at z = 0, RINGS rings in towards a middle vertex on each side."""
    box = bounds(pts)
    n = len(pts)
    positions, uvs = [], []

    def add(x, y, z):
        positions.append((x, y, z))
        uvs.append(uv_of(box, x, y))
        return len(positions) - 1

    rim = [add(x, y, 0.0) for x, y in pts]
    triangles = []
    for side in (-1, 1):  # -1: the front, towards the camera
        outer = rim
        for k in range(1, RINGS + 1):
            theta = math.pi / 2 * k / RINGS
            s, z = math.cos(theta), side * depth * math.sin(theta)
            if k == RINGS:
                middle = add(0.0, 0.0, z)
                inner = [middle] * n
            else:
                inner = [add(x * s, y * s, z) for x, y in pts]
            for i in range(n):
                j = (i + 1) % n
                a, b, c, d = outer[i], outer[j], inner[i], inner[j]
                quad = [(a, c, b), (b, c, d)] if side < 0 else [(a, b, c), (b, d, c)]
                for tri in quad:
                    if len(set(tri)) == 3:
                        triangles.append(tri)
            outer = inner
    normals = vertex_normals(positions, triangles)
    return mesh_bytes(name, positions, normals, uvs, triangles, [(255, 255, 255, 255)] * len(positions))


def hull_mesh(name, pts):
    """A fan of counter-clockwise triangles (positive area in x-y) over HULL_POINTS of the outline."""
    box = bounds(pts)
    step = len(pts) / HULL_POINTS
    ring = [pts[int(i * step)] for i in range(HULL_POINTS)]
    positions = [(0.0, 0.0, 0.0)] + [(x, y, 0.0) for x, y in ring]
    triangles = [(0, 1 + i, 1 + (i + 1) % HULL_POINTS) for i in range(HULL_POINTS)]
    for a, b, c in triangles:
        pa, pb, pc = positions[a], positions[b], positions[c]
        cross = (pb[0] - pa[0]) * (pc[1] - pa[1]) - (pb[1] - pa[1]) * (pc[0] - pa[0])
        assert cross > 1e-4, f'{name}: hull triangle too thin'
    normals = [(0.0, 0.0, -1.0)] * len(positions)
    uvs = [uv_of(box, x, y) for x, y, _ in positions]
    return mesh_bytes(name, positions, normals, uvs, triangles)


# [SECTION] Textures

def path_d(pts):
    return 'M' + ' L'.join(f'{x:.4f},{y:.4f}' for x, y in pts) + ' Z'


def features(kind, pts, rng):
    """The food's own markings, in its own coordinates (y up), as SVG elements."""
    x0, y0, x1, y1 = bounds(pts)
    w, h = x1 - x0, y1 - y0
    out = []
    light, dark, extra = kind['light'], kind['dark'], kind.get('extra', kind['dark'])

    def scatter(count, radius, colour, opacity=1.0, ry=None):
        placed = 0
        for _ in range(count * 20):
            if placed == count:
                break
            x, y = x0 + rng.random() * w, y0 + rng.random() * h
            if inside(pts, x, y) and inside(pts, x * 1.15, y * 1.15):
                out.append(f'<ellipse cx="{x:.3f}" cy="{y:.3f}" rx="{radius:.3f}" ry="{(ry or radius):.3f}" '
                           f'fill="{colour}" fill-opacity="{opacity}"/>')
                placed += 1

    for f in kind['features']:
        if f == 'spots':
            scatter(9, min(w, h) * 0.05, light, 0.7)
        elif f == 'seeds':
            scatter(22, min(w, h) * 0.025, extra, 1.0, min(w, h) * 0.04)
        elif f == 'ridges':
            for k in range(1, 8):
                y = y0 + h * k / 8
                out.append(f'<path d="M{x0:.3f},{y:.3f} q{w / 2:.3f},{-h * 0.03:.3f} {w:.3f},0" stroke="{dark}" '
                           f'stroke-width="{h * 0.012:.3f}" fill="none" stroke-opacity="0.5"/>')
        elif f == 'stripes':
            for k in range(-4, 5):
                x = k * w / 9
                out.append(f'<path d="M{x:.3f},{y0:.3f} Q{x * 1.5:.3f},0 {x:.3f},{y1:.3f}" stroke="{dark}" '
                           f'stroke-width="{w * 0.045:.3f}" fill="none"/>')
        elif f == 'lattice':
            for k in range(-6, 7):
                x = k * w / 6
                for sign in (1, -1):
                    out.append(f'<line x1="{x - sign * h:.3f}" y1="{y0:.3f}" x2="{x + sign * h:.3f}" y2="{y1:.3f}" '
                               f'stroke="{dark}" stroke-width="{w * 0.03:.3f}" stroke-opacity="0.6"/>')
            scatter(14, w * 0.035, light, 0.8)
        elif f == 'kernels':
            rows, cols = 9, 4
            for r in range(rows):
                for c in range(cols):
                    x = x0 + w * (c + 0.5 + (0.5 if r % 2 else 0)) / (cols + 0.5)
                    y = y0 + h * (r + 0.5) / rows
                    if inside(pts, x * 1.1, y * 1.05):
                        out.append(f'<ellipse cx="{x:.3f}" cy="{y:.3f}" rx="{w * 0.1:.3f}" ry="{h * 0.045:.3f}" '
                                   f'fill="{light}"/>')
        elif f == 'florets':
            for k in range(7):
                a = math.pi * (0.1 + 0.8 * k / 6)
                x, y = math.cos(a) * w * 0.33, y1 - h * 0.35 + math.sin(a) * h * 0.12
                out.append(f'<circle cx="{x:.3f}" cy="{y:.3f}" r="{w * 0.16:.3f}" fill="{light}" fill-opacity="0.6"/>')
            out.append(f'<rect x="{-w * 0.14:.3f}" y="{y0:.3f}" width="{w * 0.28:.3f}" height="{h * 0.45:.3f}" '
                       f'rx="{w * 0.1:.3f}" fill="{extra}"/>')
        elif f == 'cap':
            out.append(f'<rect x="{x0:.3f}" y="{y0 + h * 0.45:.3f}" width="{w:.3f}" height="{h:.3f}" fill="{extra}"/>')
            scatter(5, w * 0.06, light, 0.9)
        elif f == 'fat':
            out.append(f'<path d="{path_d(pts)}" stroke="{light}" stroke-width="{min(w, h) * 0.14:.3f}" '
                       f'fill="none"/>')
            out.append(f'<path d="M{x0 + w * 0.25:.3f},{y0 + h * 0.4:.3f} q{w * 0.2:.3f},{h * 0.25:.3f} '
                       f'{w * 0.45:.3f},0" stroke="{light}" stroke-width="{h * 0.05:.3f}" fill="none"/>')
        elif f == 'scales':
            for r in range(3):
                for c in range(5):
                    x, y = x0 + w * (0.3 + c * 0.11), y0 + h * (0.3 + r * 0.2)
                    out.append(f'<path d="M{x:.3f},{y:.3f} a{w * 0.05:.3f},{w * 0.05:.3f} 0 0 0 0,{h * 0.15:.3f}" '
                               f'stroke="{dark}" stroke-width="{w * 0.012:.3f}" fill="none" stroke-opacity="0.6"/>')
            out.append(f'<circle cx="{x0 + w * 0.2:.3f}" cy="{y0 + h * 0.6:.3f}" r="{h * 0.09:.3f}" fill="#fffaf0"/>')
            out.append(f'<circle cx="{x0 + w * 0.19:.3f}" cy="{y0 + h * 0.6:.3f}" r="{h * 0.05:.3f}" fill="#3a2a2a"/>')
        elif f == 'veins':
            out.append(f'<line x1="0" y1="{y0:.3f}" x2="0" y2="{y1 * 0.8:.3f}" stroke="{light}" '
                       f'stroke-width="{w * 0.04:.3f}"/>')
            for k in range(4):
                y = y0 + h * (0.25 + k * 0.17)
                for sign in (1, -1):
                    out.append(f'<line x1="0" y1="{y:.3f}" x2="{sign * w * 0.35:.3f}" y2="{y + h * 0.15:.3f}" '
                               f'stroke="{light}" stroke-width="{w * 0.02:.3f}"/>')
        elif f == 'strands':
            for k in range(9):
                x = x0 + w * (k + 0.5) / 9
                out.append(f'<path d="M{x:.3f},{y0:.3f} q{w * 0.05:.3f},{h / 2:.3f} 0,{h:.3f}" stroke="{dark}" '
                           f'stroke-width="{w * 0.012:.3f}" fill="none" stroke-opacity="0.5"/>')
        elif f == 'grains':
            scatter(30, w * 0.03, light, 1.0, w * 0.055)
        elif f == 'cleft':
            out.append(f'<path d="M0,{y1:.3f} Q{-w * 0.12:.3f},0 0,{y0 + h * 0.1:.3f}" stroke="{dark}" '
                       f'stroke-width="{w * 0.025:.3f}" fill="none" stroke-opacity="0.6"/>')
            out.append(f'<ellipse cx="{-w * 0.2:.3f}" cy="{h * 0.15:.3f}" rx="{w * 0.2:.3f}" ry="{h * 0.16:.3f}" '
                       f'fill="{light}" fill-opacity="0.5"/>')
        elif f == 'layers':
            for k in range(1, 4):
                out.append(f'<path d="M{x0 + w * 0.1 * k:.3f},{y0 + h * 0.1:.3f} Q0,{y1 + h * 0.2:.3f} '
                           f'{x1 - w * 0.1 * k:.3f},{y0 + h * 0.1:.3f}" stroke="{dark}" stroke-width="{w * 0.012:.3f}" '
                           f'fill="none" stroke-opacity="0.45"/>')
        elif f == 'segments':
            for k in range(1, 6):
                x = x0 + w * k / 6
                out.append(f'<path d="M{x:.3f},{y0:.3f} q{w * 0.04:.3f},{h / 2:.3f} 0,{h:.3f}" stroke="{light}" '
                           f'stroke-width="{w * 0.025:.3f}" fill="none"/>')
        elif f == 'crust':
            out.append(f'<path d="{path_d(pts)}" stroke="{extra}" stroke-width="{min(w, h) * 0.12:.3f}" '
                       f'fill="none"/>')
            scatter(12, w * 0.015, dark, 0.35)
        elif f == 'tentacles':
            for k in range(5):
                x = x0 + w * (0.15 + k * 0.175)
                out.append(f'<line x1="{x:.3f}" y1="{y0:.3f}" x2="{x:.3f}" y2="{y0 + h * 0.35:.3f}" stroke="{dark}" '
                           f'stroke-width="{w * 0.02:.3f}" stroke-opacity="0.5"/>')
            scatter(10, w * 0.04, light, 0.8)
        elif f == 'spikes':
            scatter(12, min(w, h) * 0.05, extra, 1.0)
            scatter(8, min(w, h) * 0.03, light, 0.9)
        elif f == 'bone':
            scatter(4, min(w, h) * 0.08, light, 0.8)
        elif f == 'shine':
            pass
    return out


def cooking_overlay(state, pts, rng):
    """What baking, frying and deep frying paint over the raw picture."""
    x0, y0, x1, y1 = bounds(pts)
    w, h = x1 - x0, y1 - y0
    d = path_d(pts)
    out = []
    if state == '_baked':
        out.append(f'<path d="{d}" fill="#c4742c" fill-opacity="0.42"/>')
        out.append(f'<path d="{d}" fill="url(#edge)" fill-opacity="0.55"/>')
        for _ in range(6):
            x, y = x0 + rng.random() * w, y0 + rng.random() * h
            if inside(pts, x, y):
                out.append(f'<ellipse cx="{x:.3f}" cy="{y:.3f}" rx="{w * 0.09:.3f}" ry="{h * 0.05:.3f}" '
                           f'fill="#ffe0a0" fill-opacity="0.35"/>')
    elif state == '_fried':
        out.append(f'<path d="{d}" fill="#8c4a1e" fill-opacity="0.45"/>')
        out.append(f'<path d="{d}" fill="url(#edge)" fill-opacity="0.8"/>')
        for _ in range(8):
            x, y = x0 + rng.random() * w, y0 + rng.random() * h
            if inside(pts, x, y):
                out.append(f'<ellipse cx="{x:.3f}" cy="{y:.3f}" rx="{w * 0.12:.3f}" ry="{h * 0.08:.3f}" '
                           f'fill="#5e2c10" fill-opacity="0.3"/>')
    elif state == '_deepfried':
        out.append(f'<path d="{d}" fill="#e8a23a" fill-opacity="0.78"/>')
        out.append(f'<path d="{d}" fill="url(#edge)" fill-opacity="0.45"/>')
        for _ in range(70):
            x, y = x0 + rng.random() * w, y0 + rng.random() * h
            if inside(pts, x, y):
                r = min(w, h) * (0.015 + 0.02 * rng.random())
                colour = '#ffd27a' if rng.random() < 0.6 else '#b86a1e'
                out.append(f'<circle cx="{x:.3f}" cy="{y:.3f}" r="{r:.3f}" fill="{colour}"/>')
    return out


INSIDE_TINT = {'': None, '_baked': '#c4742c', '_fried': '#8c4a1e', '_deepfried': '#e8a23a'}


def texture_svg(name, kind, pts, state, size):
    """One picture: the food fills the top 256 x 192 of the 256-square view box as its texture
    coordinates map it, the inside fills the bottom strip."""
    x0, y0, x1, y1 = bounds(pts)
    w, h = x1 - x0, y1 - y0
    a, d = 256 / w, -192 / h
    e, f = -x0 * a, 192 - y0 * d
    rng = random.Random(name)
    body = [f'<rect width="256" height="256" fill="{kind["dark"]}"/>',
            f'<g transform="matrix({a:.5f},0,0,{d:.5f},{e:.5f},{f:.5f})">',
            f'<clipPath id="food"><path d="{path_d(pts)}"/></clipPath>',
            f'<path d="{path_d(pts)}" fill="url(#body)"/>',
            '<g clip-path="url(#food)">'] + features(kind, pts, rng) + [
            f'<path d="{path_d(pts)}" fill="url(#light)"/>'] + cooking_overlay(state, pts, rng) + ['</g></g>']
    # The inside: the flesh with a few of its seeds or rings, tinted as the outside is cooked.
    flesh = kind['flesh']
    body.append(f'<rect x="0" y="192" width="256" height="64" fill="{flesh}"/>')
    inner = random.Random(name + 'inside')
    for _ in range(kind.get('inside_dots', 6)):
        body.append(f'<circle cx="{inner.random() * 256:.1f}" cy="{200 + inner.random() * 48:.1f}" '
                    f'r="{3 + inner.random() * 4:.1f}" fill="{kind.get("inside_dot", kind["light"])}" '
                    f'fill-opacity="0.7"/>')
    if INSIDE_TINT[state]:
        body.append(f'<rect x="0" y="192" width="256" height="64" fill="{INSIDE_TINT[state]}" fill-opacity="0.3"/>')
    defs = ('<defs>'
            f'<radialGradient id="body" cx="0.4" cy="0.6" r="0.75" gradientUnits="objectBoundingBox">'
            f'<stop offset="0" stop-color="{kind["light"]}"/><stop offset="0.45" stop-color="{kind["base"]}"/>'
            f'<stop offset="1" stop-color="{kind["dark"]}"/></radialGradient>'
            '<radialGradient id="light" cx="0.35" cy="0.7" r="0.35" gradientUnits="objectBoundingBox">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="edge" cx="0.5" cy="0.5" r="0.6" gradientUnits="objectBoundingBox">'
            '<stop offset="0.55" stop-color="#4a2410" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#4a2410" stop-opacity="1"/></radialGradient></defs>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 256 256">\n'
            f'<!-- {name}, {STATES[state]}: a warm, round picture of the food and its inside. -->\n'
            + defs + '\n' + '\n'.join(body) + '\n</svg>\n')


# [SECTION] The foods

def rgb(h):
    h = h.lstrip('#')
    return [round(int(h[i:i + 2], 16) / 255.0, 4) for i in (0, 2, 4)] + [1.0]


def food(type_, shape, base, light, dark, flesh, liquid, features=(), depth=0.35, squish=0.3, trash=(), **more):
    return dict(type=type_, shape=shape, base=base, light=light, dark=dark, flesh=flesh, liquid=liquid,
                features=list(features), depth=depth, squish=squish, trash=list(trash), **more)


# Trash parts: placed in their owner's space by their outline (offset from the owner's middle).
def trash(shape, base, light, dark, flesh, offset, inner=False, depth=0.12, features=(), **more):
    return dict(type='TRASH', shape=shape, base=base, light=light, dark=dark, flesh=flesh, liquid=flesh,
                features=list(features), depth=depth, squish=0.1, trash=[], offset=offset, inner=inner, **more)


LEAF_GREEN = ('#6cc04a', '#9de07a', '#3f8a2e')
TRASH = {
    'CarrotStalk': trash(outline(0.32, 0.38, bumps=((5, 0.18, 0.0),)), *LEAF_GREEN, '#b8ec96', (0.0, 1.75)),
    'FishBone': trash(outline(0.9, 0.12, n=4), '#f4eee0', '#ffffff', '#cfc4ae', '#f4eee0', (0.1, 0.0), inner=True,
                      features=('bone',)),
    'MeatBone': trash(outline(0.22, 0.5, n=3, bumps=((2, 0.15, 0.0),)), '#f6efe0', '#ffffff', '#d6c8ac', '#f6efe0',
                      (-0.45, 0.0), inner=True, features=('bone',)),
    'PearStalk': trash(outline(0.07, 0.3, n=3), '#8a5a32', '#b07a4a', '#5e3a1e', '#c8a27a', (0.05, 1.35)),
    'TomatoStalk': trash(outline(0.36, 0.16, bumps=((5, 0.35, math.pi / 2),)), *LEAF_GREEN, '#b8ec96', (0.0, 0.95)),
    'CornHusk': trash(outline(0.5, 0.6, taper=0.6), '#a8c85a', '#d0e890', '#6e9030', '#e0f0b0', (0.0, -1.7),
                      features=('veins',)),
    'PineappleCrown': trash(outline(0.55, 0.6, bumps=((7, 0.3, math.pi / 2),), taper=-0.5), *LEAF_GREEN, '#b8ec96',
                            (0.0, 1.75), features=('veins',)),
    'ChickenBone': trash(outline(0.5, 0.13, n=3, bumps=((2, 0.25, 0.0),)), '#f6efe0', '#ffffff', '#d6c8ac',
                         '#f6efe0', (0.85, 0.0), inner=True, features=('bone',)),
    'ShrimpTail': trash(outline(0.3, 0.3, bumps=((3, 0.25, 0.0),)), '#ff8a5c', '#ffb48e', '#d45a34', '#ffd0b8',
                        (1.15, 0.1)),
    'PeachStone': trash(outline(0.32, 0.42, bumps=((9, 0.05, 0.0),)), '#a0603a', '#c4865e', '#6e3a1e', '#c4865e',
                        (0.0, -0.05), inner=True, features=('ridges',)),
    'PeachLeaf': trash(outline(0.4, 0.16, n=1.6), *LEAF_GREEN, '#b8ec96', (0.35, 1.1), features=('veins',)),
    'OrangeLeaf': trash(outline(0.38, 0.15, n=1.6), *LEAF_GREEN, '#b8ec96', (0.3, 1.05), features=('veins',)),
    'StrawberryLeaves': trash(outline(0.58, 0.28, bumps=((6, 0.3, math.pi / 2),)), *LEAF_GREEN, '#b8ec96',
                              (0.0, 0.85)),
    'OnionTop': trash(outline(0.16, 0.3, taper=-0.8), '#c89a5a', '#e8c08a', '#8a6030', '#f0dcb0', (0.0, 1.1)),
}

FOODS = {
    'Bread': food('BREAD', outline(1.3, 1.15, n=3, squash_top=-0.15, bumps=((2, 0.04, 0.0),)), '#f0c27a', '#fae2b0',
                  '#c4823e', '#fbecc8', '#f3dfb0', ('crust',), squish=0.55, extra='#b86e2e'),
    'Broccoli': food('BROCCOLI', outline(1.1, 1.3, bumps=((7, 0.07, 0.0),), taper=0.35), '#5aa83e', '#8fd06a',
                     '#2f6e22', '#c8e8a0', '#8fd06a', ('florets',), squish=0.2, extra='#9ccc70'),
    'Carrot': food('CARROT', outline(0.42, 1.6, taper=0.75), '#ff8c2a', '#ffb25e', '#d8601a', '#ffb070', '#ff9a3c',
                   ('ridges',), squish=0.15, trash=('CarrotStalk',)),
    'Fish': food('FISH', outline(1.3, 0.7, bumps=((3, 0.04, math.pi),), tail=0.5), '#7cb4e0',
                 '#b8dcf6', '#4a7eb0', '#ffd8c8', '#f0f4f8', ('scales',), squish=0.6, trash=('FishBone',)),
    'Meat': food('MEAT', outline(1.3, 0.95, bumps=((3, 0.07, 0.4),)), '#d4504a', '#ec7c70', '#9e2e2e', '#e8847a',
                 '#c0403a', ('fat',), squish=0.65, trash=('MeatBone',), light2='#f8e0d0'),
    'MonsterFruit': food('MONSTER_FRUIT', outline(1.05, 1.05, bumps=((8, 0.08, 0.0),)), '#9a5ad0', '#c898f0',
                         '#6a2ea0', '#f0c8ff', '#b46ae8', ('spikes',), squish=0.45, extra='#ffd84a'),
    'Mushroom': food('MUSHROOM', outline(0.95, 0.9, taper=0.0, squash_top=-0.1, bumps=((2, 0.25, math.pi),)),
                     '#f4e4cc', '#fff6e8', '#c8aa86', '#fff4e4', '#e8d8c0', ('cap',), squish=0.35, extra='#c86a3e'),
    'Pear': food('PEAR', outline(0.9, 1.25, taper=-0.45), '#b8d44a', '#dcec8a', '#86a02a', '#f6f4c8', '#e6ecb0',
                 ('spots',), squish=0.4, trash=('PearStalk',)),
    'Potato': food('POTATO', outline(1.2, 0.85, bumps=((3, 0.06, 0.7), (5, 0.03, 0.2))), '#d8a860', '#ecc88a',
                   '#a87a3c', '#fff0c0', '#f4e6b8', ('spots',), squish=0.2),
    'Sallad': food('SALLAD', outline(1.2, 1.15, bumps=((11, 0.06, 0.0),)), '#7cd45a', '#b4f08e', '#4a9c34',
                   '#dcf8c0', '#b4f08e', ('veins',), squish=0.1),
    'Sausage': food('SAUSAGE', outline(1.55, 0.42, n=3.2), '#d8706a', '#f09c8a', '#a84a44', '#f0b8a8', '#e8a090',
                    ('spots',), squish=0.5),
    'Tomato': food('TOMATO', outline(1.0, 0.92, bumps=((4, 0.03, 0.0),)), '#f0483a', '#ff8a70', '#b82a24', '#ff9a80',
                   '#f05a44', ('spots',), squish=0.85, trash=('TomatoStalk',), inside_dot='#ffe8a0'),
    'Corn': food('CORN', outline(0.55, 1.55, n=2.6, taper=0.2), '#ffd23e', '#ffe88a', '#e0a420', '#fff0b0', '#ffe070',
                 ('kernels',), squish=0.1, trash=('CornHusk',)),
    'Pineapple': food('PINEAPPLE', outline(0.95, 1.3), '#f0b030', '#ffd870', '#b87a18', '#fff08a', '#ffe66a',
                      ('lattice',), squish=0.3, trash=('PineappleCrown',)),
    'Chicken': food('CHICKEN', outline(1.1, 0.85, taper=0.0, bumps=((1, 0.18, math.pi),)), '#f4c89a', '#ffe4c4',
                    '#c8946a', '#fff0e0', '#f8e0c4', ('spots',), squish=0.55, trash=('ChickenBone',)),
    'Shrimp': food('SHRIMP', outline(1.0, 0.55, bumps=((2, 0.1, 0.0),), taper=0.2), '#ff9a6c', '#ffc4a0', '#e0603a',
                   '#fff0e8', '#ffd8c4', ('segments',), squish=0.45, trash=('ShrimpTail',)),
    'Watermelon': food('WATERMELON', outline(1.8, 1.3), '#4aa83a', '#86d464', '#2a6e26', '#ff6a6a', '#ff5a64',
                       ('stripes',), depth=0.5, squish=0.7, inside_dot='#3a2a2a', inside_dots=10),
    'Peach': food('PEACH', outline(0.95, 0.92, bumps=((1, 0.04, math.pi / 2),)), '#ffa878', '#ffd0a8', '#e8705a',
                  '#ffd090', '#ffc080', ('cleft',), squish=0.6, trash=('PeachStone', 'PeachLeaf')),
    'Orange': food('ORANGE', outline(0.98, 0.98), '#ffa022', '#ffc868', '#e07a10', '#ffc050', '#ffa830', ('spots',),
                   squish=0.55, trash=('OrangeLeaf',)),
    'Strawberry': food('STRAWBERRY', outline(0.78, 0.9, taper=0.6, squash_top=-0.1), '#f04a5a', '#ff8a90',
                       '#b82a3a', '#ffb0b4', '#f05060', ('seeds',), squish=0.75, trash=('StrawberryLeaves',),
                       extra='#fff0a0'),
    'Onion': food('ONION', outline(0.95, 0.95, taper=-0.1), '#e8b870', '#f8dca8', '#b4803c', '#fff4e0', '#fbf2dc',
                  ('layers',), squish=0.25, trash=('OnionTop',), inside_dot='#f0e4c0'),
    'Rice': food('RICE', outline(1.05, 0.9, n=2.4, taper=0.25), '#fbf8ef', '#ffffff', '#dcd4c0', '#fffdf6',
                 '#f4f0e4', ('grains',), squish=0.3),
    'Spaghetti': food('SPAGHETTI', outline(0.45, 1.6, n=4), '#f6d88a', '#fff0b8', '#d4ae52', '#fff0c0', '#f8e4a8',
                      ('strands',), depth=0.2, squish=0.35),
    'Squid': food('SQUID', outline(0.75, 1.45, taper=-0.25, bumps=((6, 0.04, 0.0),)), '#f4b0c0', '#ffd8e0',
                  '#d07890', '#fff0f4', '#fbe4ea', ('tentacles',), squish=0.5),
}

# Colours of cut faces where the cooked inside differs from the raw one.
COMPLEX_SLICE = {'Meat', 'Chicken', 'Fish', 'Shrimp', 'Squid', 'Sausage', 'Potato', 'Bread'}
BOIL_COLORLESS = {'Rice', 'Spaghetti', 'Bread', 'Sallad'}


def blueprint(name, kind):
    colour = rgb(kind['liquid'])
    bp = {
        '$type': 'Brasko.FoodBlueprint', 'name': name, 'Type': kind['type'],
        'DisplayMesh': f'Food/{name}.mesh', 'HullMesh': f'Food/{name}_hull.mesh',
        'Texture': f'Food/Textures/{name}', 'BakedTexture': f'Food/Textures/{name}_baked',
        'FryedTexture': f'Food/Textures/{name}_fried', 'DeepFryedTexture': f'Food/Textures/{name}_deepfried',
        'BoiledColor': rgb(kind['light'])[:3] + [0.35],
        'RimThreshold': 1.2, 'RimStrength': -0.2,
        'Squishiness': kind['squish'], 'PhysicalSquishiness': round(kind['squish'] * 0.6, 3), 'Fartability': 0,
        'TrashObject': kind['type'] == 'TRASH', 'InnerTrash': kind.get('inner', False),
        'TrashOriginOffset': [kind['origin'][0], kind['origin'][1], 0.0] if 'origin' in kind else [0.0, 0.0, 0.0],
        'TrashBlueprints': [f'Food/{t}.asset' for t in kind['trash']],
        'BoilColorless': name in BOIL_COLORLESS, 'BoilColor': rgb(kind['liquid']),
        'SliceColor': rgb(kind['flesh']), 'UseComplexSlice': name in COMPLEX_SLICE,
        'SliceBoiledColor': rgb(kind['flesh']), 'SliceFryedColor': rgb('#e8b890'),
        'SliceBakedColor': rgb('#f0d0a0'), 'SliceDeepFryedColor': rgb('#fce0b0'),
        'LiquidColor': colour, 'UseComplexLiquid': False,
        'LiquidBoiledColor': colour, 'LiquidFryedColor': rgb('#c88a4a'), 'LiquidBakedColor': rgb('#d8a060'),
        'LiquidDeepFryedColor': rgb('#e0b060'),
        'HorizontalInsideOffset': list(INSIDE_H[:2]), 'HorizontalInsideOffsetSize': list(INSIDE_H[2:]),
        'VerticalInsideOffset': list(INSIDE_V[:2]), 'VerticalInsideOffsetSize': list(INSIDE_V[2:]),
    }
    return bp


def main(out):
    made = {'blueprints': [], 'meshes': [], 'textures': [], 'foods': {}, 'trash': []}
    kinds = dict(FOODS)
    # A trash part's offset is from its owner's outline as authored; the owner's meshes are centred
    # on their bounds, so the part's origin is taken from that centre.
    owner_centre = {t: centred(kind['shape'])[1] for kind in FOODS.values() for t in kind['trash']}
    for name, part in TRASH.items():
        pts, centre = centred([(x + part['offset'][0], y + part['offset'][1]) for x, y in part['shape']])
        ox, oy = owner_centre[name]
        kinds[name] = dict(part, shape=pts, origin=(round(centre[0] - ox, 4), round(centre[1] - oy, 4)))
        made['trash'].append(name)
    for name, kind in kinds.items():
        pts = kind['shape'] if 'origin' in kind else centred(kind['shape'])[0]
        pts = [(round(x, 5), round(y, 5)) for x, y in pts]
        assert area(pts) > 0, f'{name}: outline must run counter-clockwise'
        write_if_changed(resource(out, 'Food', name + '.mesh'), display_mesh(name, pts, kind['depth']))
        write_if_changed(resource(out, 'Food', name + '_hull.mesh'), hull_mesh(name + '_hull', pts))
        made['meshes'] += [f'Food/{name}.mesh', f'Food/{name}_hull.mesh']
        for state in STATES:
            for suffix, size in RESOLUTIONS.items():
                key = f'Food/Textures/{name}{state}{suffix}.svg'
                write_if_changed(resource(out, key), texture_svg(name, kind, pts, state, size))
                made['textures'].append(key)
        write_json(resource(out, 'Food', name + '.asset.json'), blueprint(name, kind))
        made['blueprints'].append(f'Food/{name}.asset')
        if kind['type'] != 'TRASH':
            made['foods'][kind['type']] = f'Food/{name}.asset'
    assert len(made['foods']) == 24, 'one blueprint per kind of food'
    manifest_part(out, 'food', made)


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_food.py <generated content folder>')
    main(sys.argv[1])
