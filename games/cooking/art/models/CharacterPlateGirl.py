# "CharacterPlateGirl": the girl standing on the character select's plate, with the plate's clips
# InitTouch, ExitTouch and ConfirmTouch (look, bones and clips in ../brasko_characters.py).
# Run by the content build as
#   blender -b --factory-startup -P CharacterPlateGirl.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_characters.py or ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_characters  # noqa: E402

if __name__ == "__main__":
    brasko_characters.build("Girl", sys.argv[sys.argv.index("--") + 1])
