"""The plant characters' clips and their animator, shared by the plant rigs (lab_blender.py keys the
clips into every plant model) and by make_animators.py (which writes each plant's animator
controller and the metadata of its states from the same table). Plain Python: no Blender here.

A clip is (seconds, motion, markers): motion(t, length) gives a pose {bone: [x, y, z, rx, ry, rz]}
(a move in metres and a turn in degrees about the model's axes: X its right, Y its front, Z up;
ry = +a lifts the left leaf, -a the right one; rz = +a turns the head to the plant's left), and
markers are (seconds, "EventName" or "EventName:argument") calls the game receives as the clip
passes them: the face's expressions ("EyeBlink", "MouthReactHappy" ...), the voice ("OnVoice:<n>",
n a voice of the plant's hub) and the seed ("SeedSpit", "SeedFart").

Only the bones named "_anim" move; the body bone and the legs belong to the plant's procedural
parts, and the animator's layer leaves them alone (LAYER_MASK). The leaf tips ("leaf_l_tip_jnt",
"leaf_r_tip_jnt") are no clip's either: they are spring bones, swinging behind their leaves as the
plant moves, and a key on them would hold them still."""
import math

# Voices a clip may call by number (the plant voice's order).
VOICE = {'uniqueCall': 0, 'anticipation': 1, 'annoyedGrunt': 2, 'disgusted': 3, 'dislike': 4, 'eating': 5,
         'feelNice': 6, 'feelReallyNice': 7, 'happyEvolution': 8, 'hurtGrunt': 9, 'jumpGrunt': 10, 'puke': 11,
         'singing': 12, 'surprised': 13, 'powerup': 14, 'tickledLaugh': 15, 'yummy': 16}

ANIM_BONES = ('root_jnt_anim', 'spine_jnt_anim', 'head_jnt_anim', 'flower_jnt_anim', 'leaf_l_jnt_anim',
              'leaf_r_jnt_anim')
# The bones the animator poses: the animated root and everything below it.
LAYER_MASK = ['body_jnt/root_jnt_anim']


def smooth(x):
    x = min(1.0, max(0.0, x))
    return x * x * (3 - 2 * x)


def env(t, length, fade=0.3):
    """1 in the middle of a clip, easing to 0 at both ends."""
    fade = min(fade, length / 2)
    return min(smooth(t / fade), smooth((length - t) / fade))


def wave(t, period, phase=0.0):
    return math.sin(2 * math.pi * (t / period + phase))


def bump(t, start, end):
    """0 outside [start, end], rising smoothly to 1 in its middle and back."""
    if t <= start or t >= end:
        return 0.0
    return math.sin(math.pi * (t - start) / (end - start)) ** 2


def pose(**bones):
    return {b: list(v) + [0.0] * (6 - len(v)) for b, v in bones.items()}


# [SECTION] Loops

def idle_pose(t, length):
    """Breathing (two breaths a loop) and a slow sway (one a loop): a loop that ends as it began."""
    b = wave(t, length / 2)
    s = wave(t, length)
    lag = wave(t, length, -0.12)
    flap = wave(t, length / 2, 0.08)
    return {
        "root_jnt_anim": [0, 0, 0.005 * b, 0, 2.5 * s, 0],
        "spine_jnt_anim": [0, 0, 0.002 * b, -1.5 * b, 0, 0],
        "head_jnt_anim": [0, 0, 0, 1.5 * b, -2.0 * lag, 0],
        "flower_jnt_anim": [0, 0, 0, 3.0 * wave(t, length / 2, -0.12), 6.0 * lag, 0],
        "leaf_l_jnt_anim": [0, 0, 0, 0, 5.0 * flap, 0],
        "leaf_r_jnt_anim": [0, 0, 0, 0, -5.0 * flap, 0],
    }


def chew_pose(t, length):
    """Eating: the head nods down and up four times a loop, the leaves hugging the body."""
    n = wave(t, length / 4)
    return pose(root_jnt_anim=[0, 0, 0.004 * n], head_jnt_anim=[0, 0, 0, 6.0 + 8.0 * n],
                flower_jnt_anim=[0, 0, 0, 3.0 * n], leaf_l_jnt_anim=[0, 0, 0, -10, -12],
                leaf_r_jnt_anim=[0, 0, 0, -10, 12])


def taste_pose(t, length):
    """Tasting: a slow thoughtful tilt from side to side, one leaf at the chin."""
    s = wave(t, length)
    return pose(head_jnt_anim=[0, 0, 0, 4, 7.0 * s, 5.0 * s], spine_jnt_anim=[0, 0, 0, 0, 3.0 * s],
                leaf_r_jnt_anim=[0, 0, 0, -25, -40],
                flower_jnt_anim=[0, 0, 0, 0, -6.0 * s])


def like_loop_pose(t, length):
    """At a station it likes: a happy bounce, both leaves up, twice a loop."""
    h = (1 - math.cos(2 * math.pi * t / (length / 2))) / 2
    w = wave(t, length / 2)
    return pose(root_jnt_anim=[0, 0, 0.018 * h, 0, 4.0 * w], head_jnt_anim=[0, 0, 0, -4, -3.0 * w],
                leaf_l_jnt_anim=[0, 0, 0, 0, 55 + 10 * w], leaf_r_jnt_anim=[0, 0, 0, 0, -55 + 10 * w],
                flower_jnt_anim=[0, 0, 0, 0, 8.0 * w])


def dislike_loop_pose(t, length):
    """At a station it dislikes: turned a little away, arms crossed, the head shaking slowly."""
    s = wave(t, length)
    return pose(root_jnt_anim=[0, 0, 0, 0, 0, 12], head_jnt_anim=[0, 0, 0, 6, 0, 10 * s],
                leaf_l_jnt_anim=[0, 0, 0, -30, -35], leaf_r_jnt_anim=[0, 0, 0, -30, 35],
                flower_jnt_anim=[0, 0, 0, 8, 0, 0])


# [SECTION] One-shots: each starts and ends at rest (a pose scaled by the clip's envelope)

def scaled(p, k):
    return {b: [v * k for v in values] for b, values in p.items()}


def one_shot(shape, fade=0.25):
    """A clip whose pose is shape(t, length) eased in and out at both ends."""
    def motion(t, length):
        return scaled(shape(t, length), env(t, length, fade))
    return motion


def hello_pose(t, length):
    """The right leaf raised high and waved three times, the body leaning away from it and hopping
    twice with joy; at rest at both ends."""
    e = env(t, length, 0.35)
    w = wave(t, length / 3.3)
    hop = (1 - math.cos(2 * math.pi * t / (length / 2))) / 2
    return {
        "root_jnt_anim": [0, 0, 0.022 * hop * e, 0, -6.0 * e, 0],
        "spine_jnt_anim": [0, 0, 0, 0, 0, 0],
        "head_jnt_anim": [0, 0, 0, 6.0 * e, -4.0 * e, 0],
        "flower_jnt_anim": [0, 0, 0, 6.0 * e, 9.0 * e * wave(t, length / 2), 0],
        "leaf_r_jnt_anim": [0, 0, 0, -15.0 * e, -85.0 * e, 0],
        "leaf_l_jnt_anim": [0, 0, 0, 0, (18.0 + 6.0 * w) * e, 0],
    }


def look_around(t, length):
    """The first idle breaker: a look to its left, then to its right."""
    k = bump(t, 0.1, 1.2) - bump(t, 1.1, 2.3)
    return pose(head_jnt_anim=[0, 0, 0, -3 * abs(k), 0, 22 * k], spine_jnt_anim=[0, 0, 0, 0, 0, 8 * k],
                flower_jnt_anim=[0, 0, 0, 0, -5 * k, 6 * k])


def stretch(t, length):
    """The second idle breaker: a long stretch, both leaves up, the body tall, then a shake."""
    k = bump(t, 0.1, 1.8)
    s = wave(t, 0.25) * bump(t, 1.6, 2.4)
    return pose(root_jnt_anim=[0, 0, 0.03 * k, -6 * k, 4 * s], spine_jnt_anim=[0, 0, 0.01 * k, -5 * k],
                head_jnt_anim=[0, 0, 0, -8 * k], leaf_l_jnt_anim=[0, 0, 0, 0, 75 * k + 10 * s],
                leaf_r_jnt_anim=[0, 0, 0, 0, -75 * k + 10 * s], flower_jnt_anim=[0, 0, 0, 0, 12 * s])


def little_dance(t, length):
    """The third idle breaker: a little dance from foot to foot, the leaves flapping in time."""
    w = wave(t, length / 4)
    h = abs(wave(t, length / 4))
    return pose(root_jnt_anim=[0, 0, 0.015 * h, 0, 9 * w], spine_jnt_anim=[0, 0, 0, 0, -4 * w],
                head_jnt_anim=[0, 0, 0, -3, -5 * w], flower_jnt_anim=[0, 0, 0, 0, 10 * w],
                leaf_l_jnt_anim=[0, 0, 0, 0, 35 + 20 * w], leaf_r_jnt_anim=[0, 0, 0, 0, -35 + 20 * w])


def jump_shape(leaves, spin=0.0):
    """A jump: a crouch, a stretch up with the leaves flung out, and a tuck on the way down."""
    def shape(t, length):
        crouch = bump(t, 0.0, 0.35 * length)
        up = bump(t, 0.25 * length, 0.75 * length)
        tuck = bump(t, 0.65 * length, length)
        return pose(root_jnt_anim=[0, 0, -0.03 * crouch + 0.03 * up, 8 * crouch - 6 * up, 0, spin * up],
                    spine_jnt_anim=[0, 0, 0, 4 * crouch - 4 * up], head_jnt_anim=[0, 0, 0, -6 * up + 5 * tuck],
                    leaf_l_jnt_anim=[0, 0, 0, 0, leaves * up - 15 * tuck],
                    leaf_r_jnt_anim=[0, 0, 0, 0, -leaves * up + 15 * tuck],
                    flower_jnt_anim=[0, 0, 0, -10 * up + 8 * tuck])
    return shape


def buildup(t, length):
    """Getting ready to jump: down low, trembling."""
    k = smooth(t / length)
    tremble = wave(t, 0.08) * k
    return pose(root_jnt_anim=[0, 0, -0.035 * k, 10 * k, 2 * tremble], spine_jnt_anim=[0, 0, 0, 5 * k],
                leaf_l_jnt_anim=[0, 0, 0, 0, -20 * k], leaf_r_jnt_anim=[0, 0, 0, 0, 20 * k])


def surprised(t, length):
    """A jolt back, the leaves thrown up, then settling."""
    k = bump(t, 0.0, 0.8 * length) ** 0.5
    return pose(root_jnt_anim=[0, -0.01 * k, 0.02 * k, -12 * k], head_jnt_anim=[0, 0, 0, -8 * k],
                leaf_l_jnt_anim=[0, 0, 0, 0, 70 * k], leaf_r_jnt_anim=[0, 0, 0, 0, -70 * k],
                flower_jnt_anim=[0, 0, 0, -15 * k])


def tap(t, length):
    """Tapped: a quick squash and a giggle of the flower."""
    k = bump(t, 0.0, 0.5 * length)
    g = wave(t, 0.15) * bump(t, 0.2 * length, length)
    return pose(root_jnt_anim=[0, 0, -0.015 * k, 5 * k, 3 * g], head_jnt_anim=[0, 0, 0, 4 * k, -3 * g],
                flower_jnt_anim=[0, 0, 0, 0, 10 * g])


def look_side(sign):
    def shape(t, length):
        k = bump(t, 0.0, length)
        return pose(head_jnt_anim=[0, 0, 0, -4 * k, 0, sign * 30 * k], spine_jnt_anim=[0, 0, 0, 0, 0, sign * 10 * k],
                    root_jnt_anim=[0, 0, 0, 0, sign * -3 * k], flower_jnt_anim=[0, 0, 0, 0, sign * -6 * k])
    return shape


def yummy(t, length):
    """Yummy: two happy hops, rubbing the belly with a leaf."""
    hop = (1 - math.cos(2 * math.pi * t / (length / 2))) / 2
    rub = wave(t, length / 3)
    return pose(root_jnt_anim=[0, 0, 0.02 * hop], head_jnt_anim=[0, 0, 0, -5, 4 * rub],
                leaf_l_jnt_anim=[0, 0, 0, -20, -30 + 8 * rub], leaf_r_jnt_anim=[0, 0, 0, 0, -40],
                flower_jnt_anim=[0, 0, 0, 0, 8 * rub])


def hate(t, length):
    """Hate: the head shaken hard, leaves pushing away."""
    s = wave(t, length / 4)
    return pose(root_jnt_anim=[0, -0.01, 0, -6], head_jnt_anim=[0, 0, 0, 0, 0, 18 * s],
                leaf_l_jnt_anim=[0, 0, 0, -40, 20], leaf_r_jnt_anim=[0, 0, 0, -40, -20],
                flower_jnt_anim=[0, 0, 0, 0, 0, -10 * s])


def puke(t, length):
    """Feeling sick: a lean forward and a heave."""
    heave = bump(t, 0.4 * length, 0.75 * length)
    return pose(root_jnt_anim=[0, 0.01, 0, 10 + 8 * heave], spine_jnt_anim=[0, 0, 0, 6 * heave],
                head_jnt_anim=[0, 0, 0, 10 + 10 * heave], leaf_l_jnt_anim=[0, 0, 0, -30, -25],
                leaf_r_jnt_anim=[0, 0, 0, -30, 25], flower_jnt_anim=[0, 0, 0, 12])


def evolution_buildup(t, length):
    """Gathering power: a shiver growing stronger, standing tall."""
    k = smooth(t / length)
    s = wave(t, 0.1) * k
    return pose(root_jnt_anim=[0, 0, 0.025 * k, -5 * k, 4 * s], head_jnt_anim=[0, 0, 0, -10 * k, -3 * s],
                leaf_l_jnt_anim=[0, 0, 0, 0, 40 * k + 8 * s], leaf_r_jnt_anim=[0, 0, 0, 0, -40 * k + 8 * s],
                flower_jnt_anim=[0, 0, 0, -10 * k, 10 * s])


def spit(t, length):
    """A big breath in, then the seed spat out forwards."""
    breath = bump(t, 0.0, 0.5 * length)
    out = bump(t, 0.4 * length, 0.8 * length)
    return pose(root_jnt_anim=[0, -0.01 * breath + 0.015 * out, 0.01 * breath, -8 * breath + 12 * out],
                head_jnt_anim=[0, 0, 0, -10 * breath + 12 * out], leaf_l_jnt_anim=[0, 0, 0, 0, 30 * breath],
                leaf_r_jnt_anim=[0, 0, 0, 0, -30 * breath])


def fart(t, length):
    """A squat, a wiggle of the bottom, and a surprised look back."""
    squat = bump(t, 0.0, 0.55 * length)
    wiggle = wave(t, 0.12) * bump(t, 0.4 * length, 0.8 * length)
    return pose(root_jnt_anim=[0, 0, -0.03 * squat, 8 * squat, 6 * wiggle], head_jnt_anim=[0, 0, 0, -6 * squat, 0, 20 * wiggle],
                leaf_l_jnt_anim=[0, 0, 0, 0, 20 * squat], leaf_r_jnt_anim=[0, 0, 0, 0, -20 * squat])


def rise(target):
    """A clip from rest to a loop's first pose, for a group's start."""
    def motion(t, length):
        return scaled(target(0.0, 1.5), smooth(t / length))
    return motion


def settle(source):
    """A clip from a loop's first pose back to rest, for a group's end."""
    def motion(t, length):
        return scaled(source(0.0, 1.5), 1 - smooth(t / length))
    return motion


V = VOICE
# name: (seconds, motion, markers)
CLIPS = {
    'Idle': (3.0, idle_pose, [(1.2, 'EyeBlink')]),
    'IdleLookAround': (2.5, one_shot(look_around), [(0.15, 'EyeLookLeft'), (1.0, 'OnVoice:%d' % V['feelNice']),
                                                    (1.15, 'EyeLookRight'), (2.2, 'EyeNeutralLoop')]),
    'IdleStretch': (2.5, one_shot(stretch), [(0.3, 'EyeSquint'), (0.3, 'MouthReactYawn'),
                                             (0.35, 'OnVoice:%d' % V['feelNice']), (1.9, 'EyeNeutralLoop'),
                                             (1.9, 'MouthNeutralLoop')]),
    'IdleDance': (2.0, one_shot(little_dance), [(0.1, 'EyeHappyLoop'), (0.1, 'MouthReactHappy'),
                                                (0.15, 'OnVoice:%d' % V['singing']), (1.8, 'EyeBlink')]),
    'Hello': (1.5, hello_pose, [(0.05, 'EyeReactHappy'), (0.05, 'MouthReactBigSmile'), (1.3, 'EyeBlink')]),
    'Jump': (0.6, one_shot(jump_shape(50), 0.1), [(0.02, 'EyeReactHappy'), (0.15, 'OnVoice:%d' % V['jumpGrunt'])]),
    'JumpB': (0.6, one_shot(jump_shape(80, 6), 0.1), [(0.02, 'EyeSquint'), (0.15, 'OnVoice:%d' % V['jumpGrunt'])]),
    'JumpC': (0.6, one_shot(jump_shape(30, -6), 0.1), [(0.02, 'EyeReactSurprised'),
                                                        (0.15, 'OnVoice:%d' % V['jumpGrunt'])]),
    'JumpBuildup': (0.5, buildup, [(0.02, 'EyeSquint')]),
    'ReactionSurprised': (1.0, one_shot(surprised, 0.1), [(0.02, 'EyeReactSurprised'),
                                                           (0.02, 'MouthReactSurprised'), (0.9, 'EyeNeutralLoop')]),
    'Tap': (0.6, one_shot(tap, 0.1), [(0.02, 'EyeBlink'), (0.05, 'MouthReactSmallSmile')]),
    'ReactionLookLeft': (1.2, look_side(1), [(0.05, 'EyeLookLeft'), (1.0, 'EyeNeutralLoop')]),
    'ReactionLookRight': (1.2, look_side(-1), [(0.05, 'EyeLookRight'), (1.0, 'EyeNeutralLoop')]),
    'ReactionYummy': (1.2, one_shot(yummy), [(0.05, 'EyeReactHappy'), (0.05, 'MouthReactYummy'),
                                             (0.1, 'OnVoice:%d' % V['yummy'])]),
    'ReactionHate': (1.2, one_shot(hate), [(0.05, 'EyeReactAngry'), (0.05, 'MouthReactDislike'),
                                           (0.1, 'OnVoice:%d' % V['dislike'])]),
    'ReactionPuke': (1.5, one_shot(puke), [(0.05, 'EyeReactionSad'), (0.5, 'MouthReactPuke'),
                                           (0.55, 'OnVoice:%d' % V['puke'])]),
    'EatLoop': (1.0, chew_pose, [(0.02, 'MouthReactTasty')]),
    'TasteLoop': (1.6, taste_pose, [(0.02, 'EyeSquintLoop'), (0.02, 'MouthReactNiceMmm')]),
    'StationLikeStart': (0.5, rise(like_loop_pose), [(0.02, 'EyeReactHappy'), (0.02, 'MouthHappyLoop'),
                                                     (0.1, 'OnVoice:%d' % V['feelReallyNice'])]),
    'StationLikeLoop': (1.5, like_loop_pose, []),
    'StationLikeEnd': (0.5, settle(like_loop_pose), [(0.4, 'EyeNeutralLoop'), (0.4, 'MouthNeutralLoop')]),
    'StationDislikeStart': (0.5, rise(dislike_loop_pose), [(0.02, 'EyeAngryLoop'), (0.02, 'MouthAngryLoop'),
                                                           (0.1, 'OnVoice:%d' % V['annoyedGrunt'])]),
    'StationDislikeLoop': (2.0, dislike_loop_pose, []),
    'StationDislikeEnd': (0.5, settle(dislike_loop_pose), [(0.4, 'EyeNeutralLoop'), (0.4, 'MouthNeutralLoop')]),
    'EvolutionBuildupStart': (1.5, evolution_buildup, [(0.02, 'EyeSquintLoop'),
                                                       (0.05, 'OnVoice:%d' % V['anticipation'])]),
    'EvolutionSpit': (1.2, one_shot(spit, 0.15), [(0.3, 'MouthReactWow'), (0.6, 'MouthSpit'), (0.62, 'SeedSpit'),
                                                  (0.9, 'EyeReactHappy')]),
    'EvolutionFart': (1.2, one_shot(fart, 0.15), [(0.5, 'EyeReactSurprised'), (0.62, 'SeedFart'),
                                                  (0.7, 'MouthReactLaughter'),
                                                  (0.75, 'OnVoice:%d' % V['tickledLaugh'])]),
}
LOOPING = {'Idle', 'EatLoop', 'TasteLoop', 'StationLikeLoop', 'StationDislikeLoop'}

# The animator: (state, clip, after): after is "loop" (the state repeats), None (a one-shot that
# ends by itself: the animator stops at its end, the weight drops with the pose back at rest, and
# the reactor is free for the plant's idle calls again) or the state it goes to at its end by itself:
# a group's start goes on to its loop, and the two build-ups, which end held rather than at rest, go
# on to the idle loop until the plant's idle fades them out. Every state but the idle loop also
# leaves for the idle loop on the trigger "interrupt".
IDLE_LOOP = 'IdleNeutralLoop'
STATES = [
    (IDLE_LOOP, 'Idle', 'loop'),
    ('TransitionToIdleLoop', 'Idle', IDLE_LOOP),
    ('Idle', 'IdleLookAround', None),
    ('IdleB', 'IdleStretch', None),
    ('IdleC', 'IdleDance', None),
    ('Hello', 'Hello', None),
    ('Jump', 'Jump', None),
    ('JumpB', 'JumpB', None),
    ('JumpC', 'JumpC', None),
    ('JumpBuildup', 'JumpBuildup', IDLE_LOOP),
    ('ReactionSurprised', 'ReactionSurprised', None),
    ('Tap', 'Tap', None),
    ('ReactionLookLeft', 'ReactionLookLeft', None),
    ('ReactionLookRight', 'ReactionLookRight', None),
    ('ReactionYummy', 'ReactionYummy', None),
    ('ReactionHate', 'ReactionHate', None),
    ('ReactionPuke', 'ReactionPuke', None),
    ('EatLoop', 'EatLoop', 'loop'),
    ('TasteLoop', 'TasteLoop', 'loop'),
    ('StationLikeStart', 'StationLikeStart', 'StationLikeLoop'),
    ('StationLikeLoop', 'StationLikeLoop', 'loop'),
    ('StationLikeEnd', 'StationLikeEnd', None),
    ('StationDislikeStart', 'StationDislikeStart', 'StationDislikeLoop'),
    ('StationDislikeLoop', 'StationDislikeLoop', 'loop'),
    ('StationDislikeEnd', 'StationDislikeEnd', None),
    ('EvolutionBuildupStart', 'EvolutionBuildupStart', IDLE_LOOP),
    ('EvolutionSpit', 'EvolutionSpit', None),
    ('EvolutionFart', 'EvolutionFart', None),
]
PARAMETERS = [('personality', 'Float'), ('FullBodyBlend', 'Float'), ('interrupt', 'Trigger')]
# Fades, in seconds: into the next state at a state's end, and out of a state on "interrupt".
END_FADE = 0.2
INTERRUPT_FADE = 0.15
