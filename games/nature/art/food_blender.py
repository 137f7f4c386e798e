"""Builds a food model of food_kinds.py in Blender and exports it as binary glTF in vertex colours,
each part lit from above as the vegetation is (vegetation_blender.py's shading and export).
Positions in food_kinds.py are the game's (x, y up, z); Blender's are (-x, -z, y)."""
import os
import sys

import bmesh
import bpy

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import food_kinds as kinds  # noqa: E402
import vegetation_blender as vegetation  # noqa: E402


def _part(bm, shape, base, radius, height):
    from mathutils import Matrix
    x, y, z = base
    at = Matrix.Translation((-x, -z, y))
    if shape == 'cylinder':
        bmesh.ops.create_cone(bm, cap_ends=True, segments=10, radius1=radius, radius2=radius * 0.85, depth=height,
                              matrix=at @ Matrix.Translation((0, 0, height / 2)))
    elif shape == 'cone':
        # A tail fin along the body's axis (the game's y), widening away from the body and flat
        # between the flanks (the game's z, Blender's y).
        bmesh.ops.create_cone(bm, cap_ends=True, segments=8, radius1=0.0, radius2=radius, depth=height,
                              matrix=at @ Matrix.Translation((0, 0, height / 2)) @ Matrix.Diagonal((1.0, 0.35, 1.0, 1.0)))
    elif shape == 'blade':
        vegetation._part(bm, 'blade', y, radius, height, 8)
    else:  # a ball squashed or stretched to its height along the game's y
        bmesh.ops.create_icosphere(bm, subdivisions=2, radius=radius,
                                   matrix=at @ Matrix.Diagonal((1.0, 1.0, height / radius / 2, 1.0)))


def build_food(kind, droped=False):
    bpy.ops.wm.read_factory_settings(use_empty=True)
    food = kinds.FOODS[kind]
    vegetation._object(kind + ('Droped' if droped else ''), food['droped'] if droped else food['grow'], add_part=_part)
    vegetation._export()
