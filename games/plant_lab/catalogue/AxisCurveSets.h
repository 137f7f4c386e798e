// The per-axis curve sets of a plant's motion: three curves over time (Euler angles in degrees for
// a rotation set, offsets in world units for a translation set), each with a flag that flips its
// sign between the left and the right leg. The motion that evaluates them comes with the walking
// plant; here they are the data the curve blueprint holds and merges axis by axis.
#pragma once

#include "engine/core/AnimationCurve.h"

namespace Gruvio {

struct BodyRotationWhileMovingAnimationCurves {
    engine::AnimationCurve rotationX;
    bool alternateSignOnLegChangeRotationX = false;
    engine::AnimationCurve rotationY;
    bool alternateSignOnLegChangeRotationY = false;
    engine::AnimationCurve rotationZ;
    bool alternateSignOnLegChangeRotationZ = false;
    // The cached duration; -1 until computed.
    float _duration = -1.0f;

    engine::AnimationCurve& Curve(int axis) { return axis == 0 ? rotationX : axis == 1 ? rotationY : rotationZ; }
    const engine::AnimationCurve& Curve(int axis) const {
        return axis == 0 ? rotationX : axis == 1 ? rotationY : rotationZ;
    }
    bool& Flag(int axis) {
        return axis == 0   ? alternateSignOnLegChangeRotationX
               : axis == 1 ? alternateSignOnLegChangeRotationY
                           : alternateSignOnLegChangeRotationZ;
    }
    bool Flag(int axis) const {
        return axis == 0   ? alternateSignOnLegChangeRotationX
               : axis == 1 ? alternateSignOnLegChangeRotationY
                           : alternateSignOnLegChangeRotationZ;
    }
};

// The same layout for offsets (the flags keep the word Rotation).
struct TranslationXYZAnimationCurves {
    engine::AnimationCurve translationX;
    bool alternateSignOnLegChangeRotationX = false;
    engine::AnimationCurve translationY;
    bool alternateSignOnLegChangeRotationY = false;
    engine::AnimationCurve translationZ;
    bool alternateSignOnLegChangeRotationZ = false;
    float _duration = -1.0f;

    engine::AnimationCurve& Curve(int axis) {
        return axis == 0 ? translationX : axis == 1 ? translationY : translationZ;
    }
    const engine::AnimationCurve& Curve(int axis) const {
        return axis == 0 ? translationX : axis == 1 ? translationY : translationZ;
    }
    bool& Flag(int axis) {
        return axis == 0   ? alternateSignOnLegChangeRotationX
               : axis == 1 ? alternateSignOnLegChangeRotationY
                           : alternateSignOnLegChangeRotationZ;
    }
    bool Flag(int axis) const {
        return axis == 0   ? alternateSignOnLegChangeRotationX
               : axis == 1 ? alternateSignOnLegChangeRotationY
                           : alternateSignOnLegChangeRotationZ;
    }
};

} // namespace Gruvio
