# "FlowerLily": the lily plant character. A round bulb of a body with a face on its front, a lily
# flower of six petals on a short stem on top, two leaves for arms and two short legs, on the plant
# rig of ../lab_blender.py (bones "root_jnt_anim", "leg_l_jnt_phys" with "leg_l_knee_jnt_phys" and
# its foot, and so on) with the clips "Idle" and "Hello". The colour set paints the body
# (_Color1), the leaves and stem (_Color2), the flower and cheeks (_Color3) and the legs (_Color4).
# Run by the content build as
#   blender -b --factory-startup -P FlowerLily.py -- <out.glb>
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import lab_blender as lb  # noqa: E402
from mathutils import Matrix, Vector  # noqa: E402

NAME = "FlowerLily"
BODY = lb.Body(bottom=0.14, top=0.74, w=0.31, d=0.28, pear=0.1, fullness=0.8)
BONES = lb.plant_bones(body_bottom=0.16, spine=0.36, head=0.58, top=0.77, shoulder=(0.24, 0.0, 0.47),
                       elbow=(0.37, 0.035, 0.42), tip=(0.5, 0.07, 0.33), hip_x=0.12, hip_z=0.21, knee_z=0.1)
FLOWER_BASE = Vector((0, 0.0, 0.82))
FLOWER_TILT = Matrix.Rotation(math.radians(-38), 3, 'X')  # the cup turned a little towards the front


def flower_point(p):
    return FLOWER_BASE + FLOWER_TILT @ Vector(p)


def flower_local(co):
    return FLOWER_TILT.transposed() @ (co - FLOWER_BASE)


def add_flower(model):
    flower = {"flower_jnt_anim": 1.0}
    # Six petals in two rings of three, a pale throat fading to the petal's colour.
    for i in range(6):
        phi = math.radians(90 + 60 * i)
        inner = i % 2 == 1
        length = 0.86 if inner else 1.0
        d = Vector((math.cos(phi), math.sin(phi), 0))
        e = Vector((-math.sin(phi), math.cos(phi), 0))
        pts, ws = [], []
        n = 14
        for k in range(n + 1):
            t = k / n
            rho = 0.015 + 0.28 * length * t ** 1.15
            up = length * (0.25 * math.sin(math.pi * t / 2) ** 0.75 - 0.1 * t ** 3) + (0.015 if inner else 0.0)
            pts.append(flower_point(d * rho + Vector((0, 0, up))))
            p = math.sin(math.pi * t ** 0.8) if 0 < k < n else 0.0
            ws.append((0.1 * length * p ** 0.8, 0.015 * p ** 0.5 + (0.004 if 0 < k < n else 0.0)))

        def attr(co):
            q = flower_local(co)
            return lb.plant_attr(3, lighten=0.45 * (1 - lb.smooth(math.hypot(q.x, q.y) / 0.15)), weights=flower)

        model.add(lambda bm, pts=pts, ws=ws, e=e: lb.sweep(bm, pts, ws, 12, FLOWER_TILT @ e), attr)
    # The green cup under the petals and five stamens with pale tips.
    model.add(lambda bm: lb.ellipsoid(bm, flower_point((0, 0, 0.005)), (0.075, 0.075, 0.045), 18, 10),
              lb.plant_attr(2, weights=flower))
    for i in range(5):
        phi = math.radians(18 + 72 * i)
        d = Vector((math.cos(phi), math.sin(phi), 0))
        top = d * 0.06 + Vector((0, 0, 0.18))
        pts = [flower_point(p) for p in (Vector((0, 0, 0.0)), Vector((0, 0, 0.01)), d * 0.025 + Vector((0, 0, 0.1)),
                                         top, top + Vector((0, 0, 0.004)))]
        ws = [(0, 0), (0.008, 0.008), (0.007, 0.007), (0.006, 0.006), (0, 0)]
        model.add(lambda bm, pts=pts, ws=ws: lb.sweep(bm, pts, ws, 8), lb.plant_attr(2, lighten=0.45, weights=flower))
        model.add(lambda bm, c=flower_point(top + Vector((0, 0, 0.012))): lb.ellipsoid(bm, c, (0.02, 0.02, 0.027),
                                                                                       10, 6),
                  lb.plant_attr(3, lighten=0.85, weights=flower))


def build(out_path):
    lb.start_scene()
    model = lb.Model(("Plant", "Face"))
    model.add(lambda bm: BODY.add(bm), lb.body_weights(BODY, face=(0.45, 0.16, 0.8)))
    # The stem from the top of the body into the flower's cup.
    pts = [(0, 0, 0.68), (0, 0, 0.69), (0, 0.0, 0.75), (0, -0.004, 0.8), (0, -0.004, 0.83), (0, -0.004, 0.84)]
    ws = [(0, 0), (0.034, 0.034), (0.03, 0.03), (0.028, 0.028), (0.028, 0.028), (0, 0)]

    def stem(co):
        k = lb.smooth((co.z - 0.77) / 0.06 + 0.5)
        return lb.plant_attr(2, weights={"head_jnt_anim": 1 - k, "flower_jnt_anim": k})

    model.add(lambda bm: lb.sweep(bm, pts, ws, 12), stem)
    add_flower(model)
    lb.add_leaf_arms(model, (0.22, 0.0, 0.475), (0.37, 0.035, 0.42), (0.5, 0.07, 0.33), 0.085, 0.022)
    lb.add_legs(model, 0.12, 0.21, 0.1)
    lb.add_face(model, BODY, eye_z=0.5, eye_az=0.38, mouth_z=0.405, cheek_az=0.64)
    lb.finish_plant(NAME, model, BONES, out_path)


if __name__ == "__main__":
    build(sys.argv[sys.argv.index("--") + 1])
