# The serving counter's furniture (built through maroki_props.build): the plate served on, the
# pile's tray, the wall clock and its three hands, the daruma with its two looks of eyes, and the
# rigged turntable (it tips the plate off), chopstick holder (it rattles) and serving chair (its
# three joints follow the customer's chair rig). Round, warm shapes shaded from foot to top.
import math

# Plain props and rigged models, as maroki_props lists its own.
PROP_MODELS = ["ServingPlate", "PlateStackTray", "WallClock", "ClockHandHour", "ClockHandMinute", "ClockHandSecond",
               "Daruma", "DarumaEyesOpen", "DarumaEyesWink", "PresentationPlatePorcelain", "PresentationPlateWood",
               "SpinningPlateTop", "PlateStand", "PlateHolderShadow"]
RIGGED = {
    "Turntable": {"joints": ["root", "top"], "clips": {"turntable_tilt_plate": (0.6, False)}},
    "ChopStickHolder": {"joints": ["holder", "sticks"], "clips": {"rattle": (0.45, False)}},
    "ServingChair": {"joints": ["chairBase_JNT", "chairSeat_JNT", "chairTop_CTR"], "clips": {"rest": (1.0, True)}},
}


def serving_plate(p):
    p.disc((0, 0, 0.03), 0.36, 0.06, "white", 40)
    p.disc((0, 0, 0.062), 0.27, 0.01, "cream", 40, bevel=False)
    p.disc((0, 0, 0.058), 0.35, 0.008, "blue", 40, bevel=False)


def presentation_plate_porcelain(p):
    # The plating table's round porcelain plate: a wide white face with a blue rim line.
    p.disc((0, 0, 0.025), 0.4, 0.05, "white", 48)
    p.disc((0, 0, 0.052), 0.3, 0.008, "cream", 48, bevel=False)
    p.disc((0, 0, 0.05), 0.385, 0.008, "blue", 48, bevel=False)


def presentation_plate_wood(p):
    # The wooden board: a rounded plank on two little feet.
    p.box((0.78, 0.56, 0.05), (0, 0, 0.045), "wood", bevel=0.02)
    p.box((0.7, 0.48, 0.006), (0, 0, 0.072), "tan", bevel=None)
    for x in (-0.28, 0.28):
        p.box((0.08, 0.5, 0.02), (x, 0, 0.01), "brown", bevel=0.006)


def spinning_plate_top(p):
    # The turntable's turning plate: a thin lighter ring the plate stands on.
    p.disc((0, 0, 0.01), 0.42, 0.02, "pink", 40)
    p.disc((0, 0, 0.021), 0.36, 0.004, "red", 40, bevel=False)


def plate_stand(p):
    # The low wooden stand the spare plates wait on.
    p.disc((0, 0, 0.015), 0.3, 0.03, "wood", 32)
    p.disc((0, 0, 0.032), 0.26, 0.004, "tan", 32, bevel=False)


def plate_holder_shadow(p):
    # The soft dark disc under the turntable.
    p.disc((0, 0, 0.002), 0.5, 0.004, "dark", 40, bevel=False)


def plate_stack_tray(p):
    p.disc((0, 0, 0.025), 0.46, 0.05, "wood", 40)
    p.disc((0, 0, 0.052), 0.4, 0.006, "tan", 40, bevel=False)


def wall_clock(p):
    p.disc((0, 0, 0), 0.36, 0.08, "orange", 40, axis="Y")
    p.disc((0, -0.045, 0), 0.3, 0.02, "cream", 40, axis="Y", bevel=False)
    for k in range(12):
        a = k * math.pi / 6
        size = 0.035 if k % 3 == 0 else 0.02
        p.disc((math.sin(a) * 0.25, -0.06, math.cos(a) * 0.25), size, 0.01, "dark", 12, axis="Y", bevel=False)
    p.disc((0, -0.07, 0), 0.03, 0.02, "red", 16, axis="Y", bevel=False)


def _hand(p, length, width, colour):
    p.bar((0, -0.03), (0, length), width, 0.012, colour, y=0.0)


def clock_hand_hour(p):
    _hand(p, 0.16, 0.035, "dark")


def clock_hand_minute(p):
    _hand(p, 0.24, 0.025, "dark")


def clock_hand_second(p):
    _hand(p, 0.26, 0.01, "red")


def daruma(p):
    p.ball((0, 0, 0.2), (0.2, 0.19, 0.21), "red", 28, 16)
    p.ball((0, -0.11, 0.27), (0.12, 0.09, 0.09), "cream", 24, 12)
    p.ball((0, -0.15, 0.13), (0.07, 0.04, 0.04), "yellow", 16, 8)


def _eye(p, x, open_eye):
    if open_eye:
        p.ball((x, -0.19, 0.28), (0.028, 0.012, 0.028), "dark", 12, 8)
    else:
        p.bar((x - 0.03, 0.28), (x + 0.03, 0.28), 0.012, 0.01, "dark", y=-0.195)


def daruma_eyes_open(p):
    _eye(p, -0.045, True)
    _eye(p, 0.045, True)


def daruma_eyes_wink(p):
    _eye(p, -0.045, True)
    _eye(p, 0.045, False)


BUILDERS = {
    "ServingPlate": serving_plate, "PlateStackTray": plate_stack_tray, "WallClock": wall_clock,
    "ClockHandHour": clock_hand_hour, "ClockHandMinute": clock_hand_minute, "ClockHandSecond": clock_hand_second,
    "Daruma": daruma, "DarumaEyesOpen": daruma_eyes_open, "DarumaEyesWink": daruma_eyes_wink,
    "PresentationPlatePorcelain": presentation_plate_porcelain, "PresentationPlateWood": presentation_plate_wood,
    "SpinningPlateTop": spinning_plate_top, "PlateStand": plate_stand, "PlateHolderShadow": plate_holder_shadow,
}


def _rig_turntable(mb, p, pop):
    # A round red table on a short foot; its top tilts forward to tip the plate off, then settles.
    p.disc((0, 0, 0.05), 0.16, 0.1, "grey", 24, weights={"root": 1.0})
    p.disc((0, 0, 0.13), 0.44, 0.06, "red", 40, weights={"top": 1.0})
    bones = [("root", None, (0, 0, 0), (0, 0, 0.1)), ("top", "root", (0, 0, 0.12), (0, 0, 0.2))]

    def tilt(t, L):
        k = math.sin(math.pi * min(1.0, t / L))
        return {"top": [0, 0, 0, -18 * k, 0, 0]}
    return bones, {"turntable_tilt_plate": tilt}


def _rig_chopstick_holder(mb, p, pop):
    # A little pot with two chopsticks; the sticks shiver and clack when it rattles.
    p.disc((0, 0, 0.09), 0.07, 0.18, "teal", 24, weights={"holder": 1.0})
    for x in (-0.02, 0.02):
        p.box((0.014, 0.014, 0.32), (x, 0, 0.26), "wood", bevel=0.006, weights={"sticks": 1.0})
    bones = [("holder", None, (0, 0, 0), (0, 0, 0.18)), ("sticks", "holder", (0, 0, 0.12), (0, 0, 0.4))]

    def rattle(t, L):
        k = 1 - min(1.0, t / L)
        return {"sticks": [0, 0, 0, 8 * k * math.sin(t * 60), 8 * k * math.cos(t * 45), 0]}
    return bones, {"rattle": rattle}


def _rig_serving_chair(mb, p, pop):
    # A round stool: a foot (chairBase_JNT), a cushion (chairSeat_JNT) and a low back (chairTop_CTR).
    p.disc((0, 0, 0.03), 0.22, 0.06, "brown", 28, weights={"chairBase_JNT": 1.0})
    p.disc((0, 0, 0.25), 0.05, 0.4, "brown", 16, weights={"chairBase_JNT": 1.0})
    p.disc((0, 0, 0.48), 0.24, 0.08, "pink", 32, weights={"chairSeat_JNT": 1.0})
    p.box((0.4, 0.06, 0.22), (0, 0.2, 0.66), "wood", bevel=0.03, weights={"chairTop_CTR": 1.0})
    bones = [("chairBase_JNT", None, (0, 0, 0), (0, 0, 0.2)),
             ("chairSeat_JNT", "chairBase_JNT", (0, 0, 0.45), (0, 0, 0.55)),
             ("chairTop_CTR", "chairSeat_JNT", (0, 0.2, 0.55), (0, 0.2, 0.75))]
    return bones, {"rest": lambda t, L: {}}


RIG_BUILDERS = {"Turntable": _rig_turntable, "ChopStickHolder": _rig_chopstick_holder,
                "ServingChair": _rig_serving_chair}
