# "HeatGasKnob": one of the elements lab's tool props (made by ../zintra_heat_props.py, which describes it).
# Run by the content build as
#   blender -b --factory-startup -P HeatGasKnob.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import zintra_heat_props  # noqa: E402

if __name__ == "__main__":
    zintra_heat_props.build("HeatGasKnob", sys.argv[sys.argv.index("--") + 1])
