# "ToyBall": one of the elements lab's toys and decorations (made by ../zintra_toys.py, which describes it).
# Run by the content build as
#   blender -b --factory-startup -P ToyBall.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import zintra_toys  # noqa: E402

if __name__ == "__main__":
    zintra_toys.build("ToyBall", sys.argv[sys.argv.index("--") + 1])
