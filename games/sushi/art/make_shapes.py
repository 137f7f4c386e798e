#!/usr/bin/env python3
"""Writes the shape machine's shape catalogue, Data/ExtrusionShapes.json (see maroki_shapes.py):
make_shapes.py <generated content folder>"""
import sys

import maroki_shapes
from maroki_art import resource, write_json


def main(out):
    write_json(resource(out, 'Data', 'ExtrusionShapes.json'), maroki_shapes.catalogue())


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_shapes.py <generated content folder>')
    main(sys.argv[1])
