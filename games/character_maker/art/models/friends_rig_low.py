# The low rig of the home menu's character preview and of the start menu's three characters: the
# character maker's character (friends_rig.py) at half its rings and segments, on the rig
# "friends_rig_low", carrying only what they play: its 13 idles and the three pointing intros.
# Routed by folder.txt into the built-in resources (Dolbo/Models/friends_rig_low), where the menu
# loads it without the game's bundle, and kept in the game's own models (Models/friends_rig_low.mesh)
# for the start menu. Run by the content build as
#   blender -b --factory-startup -P friends_rig_low.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import friends_rig  # noqa: E402

RIG_NAME = "friends_rig_low"
DETAIL = 0.5
CLIPS = ["CharacterIdle1Looking", "CharacterIdle2Scratch", "CharacterIdle4LegScratch", "CharacterIdle5Giggle",
         "CharacterIdle6WaveRHand", "CharacterIdle7Laugh1", "CharacterIdle9Sneeze1", "CharacterIdle10Singing1",
         "CharacterIdle11Dangle1", "CharacterIdle12Looking2", "CharacterIdle13Looking3", "CharacterIdle14Tiger",
         "CharacterIdle15Boxing", "Intro_Pointing1", "Intro_Pointing2", "Intro_Pointing3"]

if __name__ == "__main__":
    friends_rig.build(sys.argv[sys.argv.index("--") + 1], rig_name=RIG_NAME, clips=CLIPS, detail=DETAIL)
