# "TrayOpenButton": a round interface button (look and icon in ../brasko_buttons.py).
# Run by the content build as
#   blender -b --factory-startup -P TrayOpenButton.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_buttons.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_buttons  # noqa: E402

if __name__ == "__main__":
    brasko_buttons.build("TrayOpenButton", sys.argv[sys.argv.index("--") + 1])
