"""The face's clips beyond the eye's and mouth's own few: every state of the face animators (the
plant's clips and voice call them by name), keyed on the accessories' small rigs: the eye's lid
("eye_lid_jnt": down and shut, rx up to about 70) and pupil ("eye_pupil_jnt": x across, z up and
down), the mouth's jaw ("mouth_jaw_jnt": open with rx down to about -30) and root
("mouth_root_jnt": the whole mouth up, down, and turned). accessory_blender.py keys them into each
eye and mouth model; make_face_animators.py lays out the face animators over the same names.
Plain Python: no Blender here. A clip is (seconds, pose(t, length)), poses as in lab_blender.py."""
import math


def _smooth(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def _bump(t, start, end):
    if t <= start or t >= end:
        return 0.0
    return math.sin(math.pi * (t - start) / (end - start)) ** 2


def _wave(t, period, phase=0.0):
    return math.sin(2 * math.pi * (t / period + phase))


def _lid(close, drop=0.018):
    return [0, 0, -drop * close, 70 * close, 0, 0]


def _hold(pose):
    """A loop that holds a pose (eased in over its first tenth)."""
    def motion(t, length):
        return pose
    return motion


def _react(shape, fade=0.15):
    """A one-shot: shape(t, length) eased in and out."""
    def motion(t, length):
        k = min(_smooth(t / fade), _smooth((length - t) / fade))
        return {b: [v * k for v in values] for b, values in shape(t, length).items()}
    return motion


# [SECTION] Eyes

def _double_blink(t, length):
    return {"eye_lid_jnt": _lid(max(_bump(t, 0.0, 0.2), _bump(t, 0.25, 0.45)))}


def _long_blink(t, length):
    return {"eye_lid_jnt": _lid(min(1.0, 2.5 * _bump(t, 0.0, length)))}


def _look(x):
    """A glance aside: the pupil across (when the animator poses it) and the lid tilted that way."""
    def shape(t, length):
        return {"eye_pupil_jnt": [x * 0.012, 0, 0, 0, 0, 0], "eye_lid_jnt": [0, 0, -0.004, 12, 0, x * 10]}
    return shape


def _surprised(t, length):
    return {"eye_lid_jnt": [0, 0, 0.006, -12, 0, 0], "eye_pupil_jnt": [0, 0, 0.003, 0, 0, 0]}


EYE_CLIPS = {
    "EyeDoubleBlink": (0.5, _double_blink),
    "EyeLongBlink": (0.8, _long_blink),
    "EyeSadLoop": (1.0, _hold({"eye_lid_jnt": [0, 0, -0.006, 25, 0, -8], "eye_pupil_jnt": [0, 0, -0.004, 0, 0, 0]})),
    "EyeAngryLoop": (1.0, _hold({"eye_lid_jnt": [0, 0, -0.008, 32, 0, 10]})),
    "EyeSleepyLoop": (2.0, lambda t, length: {"eye_lid_jnt": _lid(0.6 + 0.15 * _wave(t, length))}),
    "EyeReactSad": (1.2, _react(lambda t, n: {"eye_lid_jnt": [0, 0, -0.006, 28, 0, -8],
                                              "eye_pupil_jnt": [0, 0, -0.004, 0, 0, 0]})),
    "EyeReactAngry": (1.0, _react(lambda t, n: {"eye_lid_jnt": [0, 0, -0.009, 35, 0, 10]})),
    "EyeReactSurprised": (0.9, _react(_surprised, 0.05)),
    "EyeLookRight": (1.0, _react(_look(-1), 0.1)),
    "EyeLookLeft": (1.0, _react(_look(1), 0.1)),
}


# [SECTION] Mouths

def _jaw(open_amount, up=0.0, turn=0.0):
    return {"mouth_jaw_jnt": [0, 0, -0.012 * open_amount, -25 * open_amount, 0, 0],
            "mouth_root_jnt": [0, 0, up, 0, 0, turn]}


def _talking(syllables, open_amount=1.0):
    """Say a name: the jaw opening once per syllable."""
    def motion(t, length):
        k = abs(math.sin(math.pi * syllables * t / length))
        return _jaw(open_amount * k)
    return motion


def _laugh(t, length):
    return _jaw(0.6 + 0.4 * abs(_wave(t, 0.2)), up=0.003)


def _yawn(t, length):
    return _jaw(1.3 * _bump(t, 0.0, length))


def _spit(t, length):
    return _jaw(1.2 * _bump(t, 0.2 * length, 0.6 * length) - 0.2 * _bump(t, 0.0, 0.2 * length))


MOUTH_CLIPS = {
    "MouthHappyLoop": (1.0, lambda t, length: _jaw(0.25, up=0.002 * _wave(t, length))),
    "MouthSadLoop": (1.0, _hold(_jaw(0.05, up=-0.004))),
    "MouthAngryLoop": (1.0, _hold(_jaw(0.1, up=-0.002, turn=4))),
    "MouthReactSurprised": (0.9, _react(lambda t, n: _jaw(1.1), 0.05)),
    "MouthReactShocked": (0.9, _react(lambda t, n: _jaw(1.3, up=0.002), 0.05)),
    "MouthReactSad": (1.2, _react(lambda t, n: _jaw(0.1, up=-0.005))),
    "MouthReactScared": (0.9, _react(lambda t, n: _jaw(0.7 + 0.2 * abs(_wave(t, 0.1)), up=-0.002), 0.05)),
    "MouthReactDisgust": (1.0, _react(lambda t, n: _jaw(0.3, up=-0.003, turn=8))),
    "MouthReactDislike": (1.0, _react(lambda t, n: _jaw(0.15, up=-0.004, turn=-6))),
    "MouthReactTasty": (1.0, _react(lambda t, n: _jaw(0.4 * abs(_wave(t, 0.5)), up=0.002))),
    "MouthReactPuke": (1.2, _react(lambda t, n: _jaw(1.2, up=-0.003))),
    "MouthReactNiceAaa": (1.0, _react(lambda t, n: _jaw(0.9, up=0.002))),
    "MouthReactNiceOoo": (1.0, _react(lambda t, n: _jaw(0.6))),
    "MouthReactNiceMmm": (1.0, _react(lambda t, n: _jaw(0.05, up=0.003))),
    "MouthReactLaughter": (1.2, _react(_laugh)),
    "MouthReactWow": (1.0, _react(lambda t, n: _jaw(0.8, up=0.003), 0.08)),
    "MouthReactYawn": (1.6, _yawn),
    "MouthSpit": (0.6, _spit),
    "MouthReactSmallSmile": (0.8, _react(lambda t, n: _jaw(0.15, up=0.002))),
    "MouthReactBigSmile": (0.8, _react(lambda t, n: _jaw(0.45, up=0.003))),
}
# A plant says its name in two to four syllables.
for _k, _syllables in enumerate((2, 3, 3, 2, 4, 3), start=1):
    MOUTH_CLIPS["MouthSayName%02d" % _k] = (1.1, _talking(_syllables))


def extra_eye_clips():
    return dict(EYE_CLIPS)


def extra_mouth_clips():
    return dict(MOUTH_CLIPS)
