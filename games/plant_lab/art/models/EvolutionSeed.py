# "EvolutionSeed": the glowing seed an evolving plant gives, a plump golden bean about 0.5 tall with a
# lighter seam around its middle where it bursts open; its centre is at the origin. Lit from above in
# its vertex colours.
# Run by the content build as
#   blender -b --factory-startup -P EvolutionSeed.py -- <out.glb>
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402

C = lb.hex_colour
SHELL, SHELL_SHADE, SEAM = C("#ffd45e"), C("#e59a2f"), C("#fff3c4")


def build(out_path):
    lb.start_scene()
    model = lb.Model(("EvolutionSeed",))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.0, 0.0), (0.2, 0.2, 0.25), 16, 10),
              lambda co: lb.prop_attr(lb.mix(SHELL_SHADE, SHELL, lb.smooth((co.z + 0.25) / 0.5))))
    model.add(lambda bm: lb.ellipsoid(bm, (0.0, 0.0, 0.0), (0.205, 0.205, 0.025), 16, 4),
              lambda co: lb.prop_attr(SEAM))
    model.to_object("EvolutionSeed")
    lb.export_prop(out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
