#!/usr/bin/env python3
"""The ghost house's content generators, run by the content build as every game's art is:
make_art.py <generated content folder>. Each script writes its part of the folder (laid out like
content/, read by the content build beside it): the rooms and the ghost's still and glow, the
sounds, the switchable objects and creatures, the victims' sounds and the small props. The build
runs this again when a script here or an input named in inputs.txt changes."""
import os
import subprocess
import sys

SCRIPTS = ['make_rooms.py', 'make_sounds.py', 'make_objects.py', 'make_victim_sounds.py', 'make_props.py']

if __name__ == '__main__':
    if len(sys.argv) != 2:
        sys.exit('usage: make_art.py <generated content folder>')
    here = os.path.dirname(os.path.abspath(__file__))
    for script in SCRIPTS:
        subprocess.run([sys.executable, os.path.join(here, script), sys.argv[1]], check=True)
