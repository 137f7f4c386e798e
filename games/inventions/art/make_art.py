#!/usr/bin/env python3
"""The inventions workshop's content generators, run by the content build as every game's art is:
make_art.py <generated content folder>. Each script in SCRIPTS writes its part of the folder (laid
out like content/, read by the content build beside it). The 3-D models are Blender scripts in
models/, which the content build runs itself (models/folder.txt names their package folder)."""
import os
import subprocess
import sys

# One line per generator, in the order they run; a generator may read what one before it wrote.
SCRIPTS = []

if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_art.py <generated content folder>')
    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(sys.argv[1], 'Assets'), exist_ok=True)
    for script in SCRIPTS:
        subprocess.run([sys.executable, os.path.join(here, script), sys.argv[1]], check=True)
