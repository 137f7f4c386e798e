"""The plant lab's breeding content, shared by make_breed.py (which writes the assets) and
make_hubs.py (which puts each plant's own part into its blueprint): the default curve set of every
plant character (68 curves: 32 curves, 8 rotation sets and 4 translation sets), each plant's joint
changes, the changes the plants share, each plant's limiter, and the chart poses.

The joints are the plant rig's bones (lab_blender.plant_bones): "body_jnt" at the bottom of the body
(scaling it scales the whole plant), "root_jnt_anim" the root of what the clips move, then
"spine_jnt_anim", "head_jnt_anim", "flower_jnt_anim" and the leaves "leaf_l|r_jnt_anim" with their
tips; the legs ("leg_*_jnt_phys") are never shaped. A bone's local y runs along the bone. The face
sits on the spine just before the body's skin on the root, and the eyes, mouth, blob and branch
hang from the head: the root, the spine and the head are only ever scaled together and never
turned apart, or the body would swallow the face or the worn eyes slide off it; a plant's "head"
that grows and bends is its flower."""

SHARED_CONSTRAINTS = 'Data/Breed/Plants_shared.asset'


def limiter_path(plant):
    return f'Data/Breed/{plant}_limiter.asset'


def curve(*keys, smooth=True):
    out = {'keys': [list(k) for k in keys]}
    if smooth:
        out['interpolation'] = 'smooth'
    return out


def axes(prefix, x=None, y=None, z=None, flags=()):
    """A rotation set (prefix "rotation") or a translation set ("translation"); missing axes have
    no keys; flags names the axes ("x", "y", "z") the caller's sign multiplies."""
    out = {}
    for axis, c in (('X', x), ('Y', y), ('Z', z)):
        out[prefix + axis] = c if c is not None else {'keys': []}
        out['alternateSignOnLegChangeRotation' + axis] = axis.lower() in flags
    return out


def rot(**kw):
    return axes('rotation', **kw)


def move(**kw):
    return axes('translation', **kw)


# Times are seconds unless the reader takes a fraction (0..1) or a speed ratio; offsets are world
# units (the lily stands about 0.85 tall) or fractions of the leg's length where the reader scales.
DEFAULT_CURVES = {
    # Motion: the free slow-down after a fling (a factor of the start velocity over time), the
    # slow-down near the walk target (over the distance left), a take-off's and a fall's speed-up.
    'decelerationCurve': curve((0, 1), (0.3, 0.4), (0.9, 0)),
    'velocityDampeningAtTargetPosition': curve((0, 0), (0.12, 0.45), (0.5, 1)),
    'flyingStartSpeedFactor': curve((0, 0), (0.3, 1)),
    'fallingStartSpeedFactor': curve((0, 0.3), (0.3, 1)),
    # Body: the hop when touched, its wobble (alternating side), the landing's squash and tilt.
    'onTouchStartVerticalOffset': curve((0, 0), (0.08, 0.05), (0.2, -0.015), (0.35, 0)),
    'onTouchStartRotationOffset': rot(x=curve((0, 0), (0.12, -5), (0.4, 0)),
                                      z=curve((0, 0), (0.1, 8), (0.25, -4), (0.4, 0)), flags='z'),
    'landingBodyRotation': rot(x=curve((0, 0), (0.08, 12), (0.35, -2), (0.5, 0)), flags='x'),
    'landingBodyTranslation': move(y=curve((0, 0), (0.07, -0.5), (0.25, 0.08), (0.45, 0)), flags='y'),
    # The lean over the sideways offset (-1..1 of its clamp), in degrees.
    'bodyOffsetToRotation': curve((-1, -12), (0, 0), (1, 12)),
    # The walk's bob over one stride (two steps, 1 s at full phase) and the idle breathing.
    'movingVerticalOffset': curve((0, 0), (0.25, 0.03), (0.5, 0), (0.75, 0.03), (1, 0)),
    'idleVerticalOffset': curve((0, 0), (1.2, 0.012), (2.4, 0)),
    'bodyMovingRotationOffset': rot(y=curve((0, 0), (0.5, 3), (1, 0)), z=curve((0, 0), (0.5, 4), (1, 0)),
                                    flags='yz'),
    # A jump's crouch: sprung out over 0.15 s; the crouch while held down (over the finger's drop).
    'jumpStartAnticipationOffset': curve((0, 0), (0.15, 1)),
    'jumpPrepareOffset': curve((0, 0), (0.5, -0.2), (2, -0.4)),
    # Take-off tilt (sign: the distance to the target across) and drop, the hovering loop (a 0..1
    # fraction of one second) and the swimming loop.
    'flyingBodyRotationStart': rot(z=curve((0, 0), (0.15, -4), (0.4, 0)), flags='z'),
    'flyingBodyTranslationStart': move(x=curve((0, 0), (0.15, 0.03), (0.3, 0)),
                                       y=curve((0, 0), (0.1, -0.3), (0.3, 0)), flags='x'),
    'flyingBodyRotationLoop': rot(x=curve((0, 0), (0.25, 4), (0.5, 0), (0.75, -4), (1, 0)),
                                  z=curve((0, 0), (0.5, 3), (1, 0))),
    'flyingBodyTranslationLoop': move(y=curve((0, 0), (0.5, 0.04), (1, 0))),
    'swimmingBodyRotationLoop': rot(z=curve((0, -5), (0.5, 5), (1, -5))),
    'swimmingBodyTranslationLoop': move(y=curve((0, 0), (0.5, 0.05), (1, 0))),
    # Legs: a step's raise (a fraction of the leg; its last key is the step's duration), its swing
    # forward and the hip's over the step's fraction, the knee's bend over the bend weight and its
    # (across, along) shares, the step's duration factor, the cool-down between steps, the
    # distance that starts one and the reach over the speed ratio, and the steps per tick.
    'footRaiseCurve': curve((0, 0), (0.11, 0.4), (0.26, 0)),
    'footForwardOffsetCurve': curve((0, 0), (0.7, 1.05), (1, 1)),
    'hipForwardOffsetCurve': curve((0, 0), (0.5, 0.15), (1, 0)),
    'kneeBendingBasedOnFootRaiseCurve': curve((0, 0.3), (0.5, 1), (1, 0.3)),
    'kneeBendingHorizontalAndVerticalOffset': curve((0, 1), (1, 0.3), smooth=False),
    'speedFootRaiseDurationModifierCurve': curve((0, 1.4), (1, 0.8), smooth=False),
    'footStepCooldownBasedOnSpeed': curve((0, 0.15), (1, 0.04)),
    'distanceToTriggerFootStep': curve((0, 0.6), (1, 0.3)),
    'speedToFootHorizontalDisplacement': curve((0, 0.25), (1, 1)),
    'speedToMaxFootstepStartPerFrame': curve((0, 1), (1, 1), smooth=False),
    # Jumps: the legs drawn up while rising and let down while falling, the foot's way to its jump
    # pose, each leg's share of the velocity.
    'jumpRaisingRaiseLeg': curve((0, 0), (0.3, 0.5), (1, 0.6)),
    'jumpFallingLowerLeg': curve((0, 1), (0.4, 0)),
    'jumpFootStartPosToJumpPos': curve((0, 0), (0.15, 1)),
    'dominantLegVelocityFactor': curve((0, 1), (1, 1), smooth=False),
    'nonDominantLegVelocityFactor': curve((0, 0.6), (1, 0.6), smooth=False),
    # Flight: the legs' swing over its fraction (mirrored per leg), its pace over the speed, and
    # the feet's way to their hanging pose (its last key's value divides it); swimming's paddle.
    'flyingRotation': rot(x=curve((0, -15), (0.5, 15), (1, -15)), z=curve((0, 5), (0.5, -5), (1, 5)), flags='x'),
    'flyingNormalizedSpeedToRotationDeltaFactor': curve((0, 0.5), (1, 1.5), (2, 2)),
    'flyingFootStartPosToFlyingPos': curve((0, 0), (0.3, 1)),
    'swimmingLegRotationCurve': rot(x=curve((0, -20), (0.5, 20), (1, -20)), flags='x'),
    # Moss: the arch along the body, its height over the speed ratio (kept low: below half the
    # moss's length), its pace, and the eyes' and joints' scale over the height.
    'contractedCurve': curve((0, 0), (0.5, 1), (1, 0)),
    'heightFromSpeedCurve': curve((0, 0.04), (1, 0.16)),
    'contractionSpeedFromSpeedCurve': curve((0, 1), (1, 4)),
    'contractionEyeScale': curve((0, 1), (0.3, 1.1)),
    'heightScaleCurve': curve((0, 1), (0.3, 0.9)),
}

# Per-plant curve overrides: only what differs. The alga bobs higher and springs more on landing.
CURVE_OVERRIDES = {
    'AlgaeWaterMelonSnow': {
        'movingVerticalOffset': curve((0, 0), (0.25, 0.045), (0.5, 0), (0.75, 0.045), (1, 0)),
        'landingBodyTranslation': move(y=curve((0, 0), (0.06, -0.6), (0.22, 0.12), (0.45, 0)), flags='y'),
    },
}


def joint(name, counter=False, **constraint):
    return {'jointName': name, 'counterModification': counter, 'constraint': constraint}


def shape(influence, *joints):
    return {'influence': influence, 'constraints': list(joints)}


# What every plant of the rig shares: crookedness bends the leaves, blobbiness swells the flower.
SHARED = {'attributeModificables': [
    shape('Crookedness', joint('^leaf_[lr]_tip_jnt$', rotationConstraints=[0, 0, 14], mirrorInfluence=True)),
    shape('Blobbiness', joint('^flower_jnt_anim$', minScaleModifier=0.8, maxScaleModifier=1.35)),
]}

# Each plant's own changes.
OWN = {
    'FlowerLily': {'attributeModificables': [
        shape('Size', joint('^body_jnt$', minScaleModifier=0.85, maxScaleModifier=1.2)),
        shape('BodySize', joint('^root_jnt_anim$', minScaleModifier=0.88, maxScaleModifier=1.18)),
        shape('HeadSize', joint('^flower_jnt_anim$', minScaleModifier=0.8, maxScaleModifier=1.3)),
        shape('Crookedness', joint('^flower_jnt_anim$', rotationConstraints=[5, 0, -12])),
        shape('Branchiness', joint('^leaf_[lr]_jnt_anim$', minScaleModifier=0.8, maxScaleModifier=1.4,
                                   maxScaleAxisAffectance=[1, 1.3, 1])),
    ]},
    'AlgaeWaterMelonSnow': {'attributeModificables': [
        shape('Size', joint('^body_jnt$', minScaleModifier=0.85, maxScaleModifier=1.25)),
        shape('BodySize', joint('^root_jnt_anim$', minScaleModifier=0.85, maxScaleModifier=1.22)),
        shape('HeadSize', joint('^flower_jnt_anim$', minScaleModifier=0.85, maxScaleModifier=1.25)),
        shape('Crookedness', joint('^flower_jnt_anim$', rotationConstraints=[0, 10, 10])),
        shape('Branchiness', joint('^leaf_[lr]_jnt_anim$', minScaleModifier=0.75, maxScaleModifier=1.3,
                                   offsetConstraints=[0, 0.02, 0], offsetSignBasedOnInfluenceSign=True)),
    ]},
}


def limits(name, offset=None, rotation=None, scale=None, above='', below=''):
    out = {'jointName': name, 'atLeastAsHighAsJointName': above, 'atLeastAsLowAsJointName': below}
    if offset is not None:
        out['offsetLimits'] = offset
    if rotation is not None:
        out['rotationLimits'] = rotation
    if scale is not None:
        out['scaleLimits'] = scale
    return out


# The legs never move; the head (which carries the worn face) keeps its place; the flower keeps to a
# sensible size and tilt and stays above the head.
LIMITERS = {
    'FlowerLily': {
        'jointLimiters': [
            limits('^leg_', offset=[0, 0, 0], rotation=[0, 0, 0], scale=[1, 1]),
            limits('^head_jnt_anim$', offset=[0, 0, 0], rotation=[0, 0, 0], scale=[1, 1]),
            limits('^flower_jnt_anim$', rotation=[15, 360, 15], scale=[0.6, 1.6], above='^head_jnt_anim$'),
            limits('^(root|spine)_jnt_anim$', rotation=[0, 0, 0]),
        ],
        'excludedEyes': ['AlgaeEye01'], 'excludedMouths': [], 'excludedAccessories': [],
    },
    'AlgaeWaterMelonSnow': {
        'jointLimiters': [
            limits('^leg_', offset=[0, 0, 0], rotation=[0, 0, 0], scale=[1, 1]),
            limits('^(root|spine)_jnt_anim$', rotation=[0, 0, 0]),
            limits('^head_jnt_anim$', offset=[0, 0, 0], rotation=[0, 0, 0], scale=[1, 1]),
            limits('^flower_jnt_anim$', rotation=[15, 360, 15], scale=[0.6, 1.6], above='^head_jnt_anim$'),
        ],
        'excludedEyes': [], 'excludedMouths': ['Mouth01'], 'excludedAccessories': [],
    },
}


def blueprint_fields(plant):
    """What a plant's blueprint in the plant hub takes from here."""
    out = {'breedConstraints': OWN[plant], 'sharedBreedConstraints': SHARED_CONSTRAINTS,
           'breedConstraintLimiter': limiter_path(plant), 'audioHub': plant}
    if plant in CURVE_OVERRIDES:
        out['animationCurveBlueprint'] = dict(CURVE_OVERRIDES[plant], name=f'{plant}_curves')
    return out
