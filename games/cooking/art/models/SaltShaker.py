# "SaltShaker": the tray's condiment for salt, a white shaker with a silver cap (shapes in ../brasko_condiments.py).
# Run by the content build as
#   blender -b --factory-startup -P SaltShaker.py -- <out.glb>
import os
import sys

REVISION = 2  # raise with a change of ../brasko_condiments.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_condiments  # noqa: E402

if __name__ == "__main__":
    brasko_condiments.build("SaltShaker", "shaker", "#f4f1ea", "#c9cfd8", sys.argv[sys.argv.index("--") + 1])
