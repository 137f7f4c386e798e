#!/usr/bin/env python3
"""The cooking kitchen's content generators, run by the content build as every game's art is:
make_art.py <generated content folder>. Every make_<part>.py beside this one writes its part of the
folder (laid out like content/, read by the content build beside it), in the order of their names;
then manifest.py lists all they made (Manifests/Content.json). The 3-D models are Blender scripts in
models/, which the content build runs itself (models/folder.txt names their package folder)."""
import os
import subprocess
import sys


if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_art.py <generated content folder>')
    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(sys.argv[1], 'Assets'), exist_ok=True)
    scripts = sorted(f for f in os.listdir(here) if f.startswith('make_') and f.endswith('.py') and f != 'make_art.py')
    for script in scripts:
        subprocess.run([sys.executable, os.path.join(here, script), sys.argv[1]], check=True)
    subprocess.run([sys.executable, os.path.join(here, 'manifest.py'), sys.argv[1]], check=True)
