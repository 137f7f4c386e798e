# "Monster_rig": the monster as the kitchen's eater, behind the character view's table, with its bones,
# the mouth's colliders and the eater's 35 clips with their particle events (look, bones, clips and
# events in ../brasko_eaters.py). Routed to the Character folder (folder.txt): "Character/Monster_rig".
# Run by the content build as
#   blender -b --factory-startup -P Monster_rig.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_eaters.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_eaters  # noqa: E402

if __name__ == "__main__":
    brasko_eaters.build("Monster", sys.argv[sys.argv.index("--") + 1])
