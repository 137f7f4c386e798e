# "DressingBottle": the tray's condiment for dressing, a cream bottle with a green cap (shapes in ../brasko_condiments.py).
# Run by the content build as
#   blender -b --factory-startup -P DressingBottle.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../brasko_condiments.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_condiments  # noqa: E402

if __name__ == "__main__":
    brasko_condiments.build("DressingBottle", "screw", "#f3e3b0", "#7cc46a", sys.argv[sys.argv.index("--") + 1])
