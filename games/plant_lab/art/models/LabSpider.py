# "LabSpider": the spider toy with big googly eyes, a round plum body on eight bent legs, about 0.7
# across, its feet on z = 0 and its eyes to the front. Built by ../flower_shapes.py; run by the
# content build as
#   blender -b --factory-startup -P LabSpider.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import flower_shapes  # noqa: E402

if __name__ == "__main__":
    flower_shapes.build_spider("LabSpider", sys.argv[sys.argv.index("--") + 1])
