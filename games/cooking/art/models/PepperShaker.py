# "PepperShaker": the tray's condiment for pepper, a dark brown shaker with a silver cap (shapes in ../brasko_condiments.py).
# Run by the content build as
#   blender -b --factory-startup -P PepperShaker.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../brasko_condiments.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_condiments  # noqa: E402

if __name__ == "__main__":
    brasko_condiments.build("PepperShaker", "shaker", "#6b4a3a", "#c9cfd8", sys.argv[sys.argv.index("--") + 1])
