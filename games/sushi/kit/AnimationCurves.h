// The game's layer over the engine's keyed curves: composite curves of two or three axes (each axis
// with a flag that multiplies it by the caller's sign), Euler-angle rotations, axis curves read
// behind a shared time curve, and MutableValue, an authored number that is an int, a float, a curve
// or a random range. A curve without keys reads 0. Normalised evaluation maps t in [0, 1] (clamped)
// onto the duration cached at the first such call; the plain Duration() of the two- and
// three-axis curves always measures afresh.
#pragma once

#include "games/sushi/Export.h"

#include "games/kit/tween/CurveExtensions.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <random>
#include <string_view>

namespace Maroki {

using GamesKit::AnimationCurveExtensions;

class GAMES_SUSHI_API Vector2AnimationCurve {
public:
    engine::AnimationCurve x;
    bool alternateSignX = false;
    engine::AnimationCurve y;
    bool alternateSignY = false;

    engine::Vector2 Evaluate(float t, float sign = 1.0f) const;
    engine::Vector3 EvaluateXYX(float t, float sign = 1.0f) const;
    engine::Vector3 EvaluateXXY(float t, float sign = 1.0f) const;
    engine::Vector2 EvaluateNormalized(float t, float sign = 1.0f);
    float ComputeDuration() const;
    float Duration() const { return ComputeDuration(); }

private:
    float _duration = -1.0f;
};

class GAMES_SUSHI_API Vector3AnimationCurve {
public:
    engine::AnimationCurve x;
    bool alternateSignX = false;
    engine::AnimationCurve y;
    bool alternateSignY = false;
    engine::AnimationCurve z;
    bool alternateSignZ = false;

    engine::Vector3 Evaluate(float t, float sign = 1.0f) const;
    engine::Vector3 EvaluateNormalized(float t, float sign = 1.0f);
    float ComputeDuration() const;
    float Duration() const { return ComputeDuration(); }

protected:
    float _duration = -1.0f;
};

// Three Euler-angle curves in degrees; an axis without keys reads 0.
class GAMES_SUSHI_API QuaternionAnimationCurve : public Vector3AnimationCurve {
public:
    // An infinite t reads at twice the cached duration (of its sign); -1 before it is known.
    engine::Quaternion EvaluateRotation(float t, float sign = 1.0f) const;
    engine::Quaternion EvaluateRotationNormalized(float t, float sign = 1.0f);
    float GetDuration();
};

class GAMES_SUSHI_API NormalizedVector2AnimationCurve {
public:
    engine::AnimationCurve timeCurve, x, y;
    engine::Vector2 Evaluate(float t) const;
    engine::Vector3 EvaluateXYX(float t) const;
    float Duration();
    float ComputeDuration() { return Duration(); }

private:
    float _duration = -1.0f;
};

class GAMES_SUSHI_API NormalizedVector3AnimationCurve {
public:
    engine::AnimationCurve timeCurve, x, y, z;
    engine::Vector3 Evaluate(float t) const;
    float Duration();
    float ComputeDuration() { return Duration(); }

private:
    float _duration = -1.0f;
};

enum class MutableValueType { Int = 0, Float = 1, AnimationCurve = 2, RandomBetweenNumbers = 3 };

class GAMES_SUSHI_API MutableValue {
public:
    MutableValueType valueType = MutableValueType::Float;
    int intValue = 0;
    float floatValue = 0.0f;
    engine::AnimationCurve curveValue;
    engine::Vector2 randomMinMax{0.0f, 0.0f};

    // With a generator, lo + (hi - lo) * its next uniform number in [0, 1); without, the engine's
    // random float between the two (both included). The bounds need no order.
    float value(std::mt19937* random = nullptr, float t = 0.0f) const;
};

// Reading the composites from authored JSON: each axis is a stored curve (the engine's clip curve
// form), every member optional; a member that cannot be read stays empty and is logged.
GAMES_SUSHI_API void ReadCurve(const nlohmann::json& json, engine::AnimationCurve& out, std::string_view what);
GAMES_SUSHI_API void ReadCurve(const nlohmann::json& json, Vector2AnimationCurve& out, std::string_view what);
GAMES_SUSHI_API void ReadCurve(const nlohmann::json& json, Vector3AnimationCurve& out, std::string_view what);
GAMES_SUSHI_API void ReadCurve(const nlohmann::json& json, NormalizedVector2AnimationCurve& out, std::string_view what);
GAMES_SUSHI_API void ReadCurve(const nlohmann::json& json, NormalizedVector3AnimationCurve& out, std::string_view what);

} // namespace Maroki
