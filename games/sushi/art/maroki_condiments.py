# The tray's condiment bottles: round, warm, chubby bottles that stand on their base at the origin
# (Blender's Z up, facing -Y), about 0.4 tall and 0.26 wide, each with its own cap and a round label
# of what is inside. Built like the other props (maroki_props.py); run inside Blender.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

# name: body colour, cap colour, label colour, spout (a shaker's holes or a sauce's nozzle)
CONDIMENTS = {
    "CondimentSalt": ("white", "#5BA6E0", "#CFE6F7", "shaker"),
    "CondimentPepper": ("#5A4A44", "#E8B87E", "#F5DDB8", "shaker"),
    "CondimentSoySauce": ("#7A3A1C", "red", "#FFF3DF", "nozzle"),
    "CondimentWasabi": ("#8CCC4D", "#3A9A5C", "#E6F5CF", "nozzle"),
    "CondimentKetchup": ("#E0392C", "white", "#FFE3D2", "nozzle"),
    "CondimentLemon": ("#FFD35A", "#7DC65A", "#FFF6C8", "nozzle"),
    "CondimentSprinkles": ("#F7A8B8", "#8E7CD8", "#FFE6F0", "shaker"),
}
CONDIMENT_MODELS = list(CONDIMENTS)


def bottle(p, body, cap, label, spout):
    # A round belly on a flat base, a short neck and a cap; a label disc on its front.
    p.disc((0, 0, 0.03), 0.1, 0.06, body, 32)
    p.ball((0, 0, 0.14), (0.13, 0.13, 0.13), body, 28, 16)
    p.disc((0, 0, 0.26), 0.075, 0.08, body, 24)
    p.disc((0, -0.118, 0.14), 0.07, 0.02, label, 28, axis="Y")
    if spout == "shaker":
        p.ball((0, 0, 0.32), (0.085, 0.085, 0.06), cap, 24, 12)
        for x, z in ((-0.03, 0.33), (0.0, 0.35), (0.03, 0.33)):
            p.ball((x, -0.06, z), (0.012, 0.012, 0.012), "dark", 8, 6)
    else:
        p.disc((0, 0, 0.31), 0.06, 0.05, cap, 24)
        p.ball((0, 0, 0.37), (0.025, 0.025, 0.05), cap, 14, 8)


def build(name, out_path):
    # maroki_props lists these models, so it is imported here, once both are loaded.
    import maroki_blender as mb
    import maroki_props
    mb.start_scene()
    model = mb.Model(("Default",))
    bottle(maroki_props._Painter(mb, model), *CONDIMENTS[name])
    model.to_object(name)
    mb.export_prop(out_path)
