// The per-axis curve sets of a plant's motion: three curves over time (Euler angles in degrees for
// a rotation set, offsets in world units for a translation set), each with a flag that multiplies
// its axis by the caller's sign (the legs pass +1 and -1 to mirror a step, the body magnitudes too).
// A set is read at a time in seconds (Evaluate) or at a fraction of its duration (EvaluateNormalized,
// t clamped to [0, 1]); the duration is the latest last key of the three curves, 0 without keys.
// The walk reads these for every leg every frame, so the rotation set and the normalised reads
// cache the duration on first use (_duration, -1 until then); SetCurves leaves the cache as it is.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace Gruvio {

struct GAMES_PLANT_LAB_API BodyRotationWhileMovingAnimationCurves {
    engine::AnimationCurve rotationX;
    bool alternateSignOnLegChangeRotationX = false;
    engine::AnimationCurve rotationY;
    bool alternateSignOnLegChangeRotationY = false;
    engine::AnimationCurve rotationZ;
    bool alternateSignOnLegChangeRotationZ = false;
    // The cached duration; -1 until computed.
    float _duration = -1.0f;

    // The rotation of the three angles at t (z turned first, then x, then y); an axis without keys
    // reads 0, a flagged axis is multiplied by sign. An infinite t reads at twice the cached
    // duration on its side (before any caching, at -2 or 2 times -1).
    engine::Quaternion Evaluate(float t, float sign) const;
    // Evaluate at clamp(t, 0, 1) x the duration, cached first when not yet known.
    engine::Quaternion EvaluateNormalized(float t, float sign);
    float ComputeDuration() const;
    // The cached duration, computed first when not yet known.
    float GetDuration();
    void SetCurves(const engine::AnimationCurve& x, const engine::AnimationCurve& y, const engine::AnimationCurve& z);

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
struct GAMES_PLANT_LAB_API TranslationXYZAnimationCurves {
    engine::AnimationCurve translationX;
    bool alternateSignOnLegChangeRotationX = false;
    engine::AnimationCurve translationY;
    bool alternateSignOnLegChangeRotationY = false;
    engine::AnimationCurve translationZ;
    bool alternateSignOnLegChangeRotationZ = false;
    float _duration = -1.0f;

    // The three offsets at t, a flagged axis multiplied by sign.
    engine::Vector3 Evaluate(float t, float sign) const;
    // Evaluate at clamp(t, 0, 1) x the duration, cached first when not yet known.
    engine::Vector3 EvaluateNormalized(float t, float sign);
    float ComputeDuration() const;
    // Worked out afresh on every call (the stations read it rarely).
    float Duration() const { return ComputeDuration(); }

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
