# "LabPotatoBall": the lab's ball, a lumpy potato about 0.5 across with a few eyes, its middle at the
# origin. Built by ../flower_shapes.py; run by the content build as
#   blender -b --factory-startup -P LabPotatoBall.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import flower_shapes  # noqa: E402

if __name__ == "__main__":
    flower_shapes.build_ball("LabPotatoBall", sys.argv[sys.argv.index("--") + 1])
