# "NutritionPot": the nutrition station's wide pot (see ../nutrition_shapes.py). Run by the content
# build as
#   blender -b --factory-startup -P NutritionPot.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import nutrition_shapes  # noqa: E402

if __name__ == "__main__":
    nutrition_shapes.build_pot(sys.argv[sys.argv.index("--") + 1])
