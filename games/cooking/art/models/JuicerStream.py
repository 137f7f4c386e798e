# "JuicerStream": the stream from the juicer's spout down into the glass, a white tapered ribbon
# 3.2 long hanging from the model's origin (the juicer tints it with the juice). Bone: "Stream".
# Clips: "StreamStart" (0.12 s, the stream growing down from the spout), "StreamIdle" (0.5 s, a
# gentle wobble, played in a loop) and "StreamEnd" (0.2 s, the stream falling away below).
# Run by the content build as
#   blender -b --factory-startup -P JuicerStream.py -- <out.glb>
import os
import sys

REVISION = 1  # raise with a change of ../brasko_blender.py

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import brasko_blender as bb  # noqa: E402

WHITE = (1.0, 1.0, 1.0)
BONES = [("Stream", None, (0, 0, 0), (0, 0, -0.5))]


def start(t, length):
    s = max(0.05, bb.smooth(t / length))
    return {"Stream": [0, 0, 0, 0, 0, 0, 1, 1, s]}


def idle(t, length):
    w = 1 + 0.1 * bb.wave(t, length)
    return {"Stream": [0, 0, 0, 0, 0, 0, w, 1, 1]}


def end(t, length):
    u = bb.smooth(t / length)
    return {"Stream": [0, 0, -3.0 * u, 0, 0, 0, 1, 1, max(0.05, 1 - u)]}


def build(out_path):
    bb.start_scene()
    m = bb.Model(("JuicerStream",))
    points = [(0, 0, -3.2 * k / 8) for k in range(9)]
    widths = [(0.2 - 0.06 * k / 8, 0.05) for k in range(9)]
    m.add(lambda bm: bb.sweep(bm, points, widths, 10, across=(1.0, 0.0, 0.0)), bb.prop_attr(WHITE, {"Stream": 1.0}))
    bb.finish_rig("JuicerStream", m, BONES, {"StreamStart": (0.12, start), "StreamIdle": (0.5, idle),
                                             "StreamEnd": (0.2, end)}, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
