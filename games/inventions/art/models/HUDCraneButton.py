# The on-screen control "HUD/Controls/CraneButton" (HUDButton, a button): built by the
# shared control models in ../hud_blender.py from its row of ../hud_controls.json. Run by the
# content build as
#   blender -b --factory-startup -P HUDCraneButton.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import hud_blender  # noqa: E402

hud_blender.build("CraneButton")
