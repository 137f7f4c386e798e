// The composite curves' bodies, MutableValue and the readers of authored composites.
#include "games/sushi/kit/AnimationCurves.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace Maroki {

namespace {
// Guards every curve read in the composites: a curve without keys gives 0 and never reaches
// Evaluate, so an axis may be left unauthored.
float Read(const engine::AnimationCurve& c, float t) { return c.keys().empty() ? 0.0f : c.Evaluate(t); }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Dur(const engine::AnimationCurve& c) { return AnimationCurveExtensions::Duration(c); }
} // namespace

// sign multiplies only the flagged axes. With alternateSignX set and sign -1, an x of 3 becomes -3
// while y is left alone. It is a plain factor, so a sign of 2 would double the axis.
engine::Vector2 Vector2AnimationCurve::Evaluate(float t, float sign) const {
    return {(alternateSignX ? sign : 1.0f) * Read(x, t), (alternateSignY ? sign : 1.0f) * Read(y, t)};
}
engine::Vector3 Vector2AnimationCurve::EvaluateXYX(float t, float sign) const {
    const auto v = Evaluate(t, sign);
    return {v.x, v.y, v.x};
}
engine::Vector3 Vector2AnimationCurve::EvaluateXXY(float t, float sign) const {
    const auto v = Evaluate(t, sign);
    return {v.x, v.x, v.y};
}
// The longer axis decides, so at the end of the composite the shorter one is read past its own
// last key.
float Vector2AnimationCurve::ComputeDuration() const { return std::max(Dur(x), Dur(y)); }
engine::Vector2 Vector2AnimationCurve::EvaluateNormalized(float t, float sign) {
    // -1 marks a duration not measured yet. Once stored it is kept, so keys should be complete
    // before the first normalised call.
    if (_duration == -1.0f) _duration = ComputeDuration();
    // With a duration of 0.8, t = 0.5 reads at 0.4 and t = 1.5 is held at 0.8.
    return Evaluate(Clamp01(t) * _duration, sign);
}

engine::Vector3 Vector3AnimationCurve::Evaluate(float t, float sign) const {
    return {(alternateSignX ? sign : 1.0f) * Read(x, t), (alternateSignY ? sign : 1.0f) * Read(y, t),
            (alternateSignZ ? sign : 1.0f) * Read(z, t)};
}
float Vector3AnimationCurve::ComputeDuration() const { return std::max({Dur(x), Dur(y), Dur(z)}); }
engine::Vector3 Vector3AnimationCurve::EvaluateNormalized(float t, float sign) {
    // Fills the same field as QuaternionAnimationCurve::GetDuration, so whichever runs first fixes
    // the value for both.
    if (_duration == -1.0f) _duration = ComputeDuration();
    return Evaluate(Clamp01(t) * _duration, sign);
}

engine::Quaternion QuaternionAnimationCurve::EvaluateRotation(float t, float sign) const {
    // The method is const and cannot measure the duration itself, so a normalised call or
    // GetDuration has to come first. With 0.5 cached, plus infinity reads at 1.0 and minus
    // infinity at -1.0.
    if (std::isinf(t)) t = t > 0.0f ? 2.0f * _duration : 2.0f * -_duration;
    // The sign is applied to the angles before the conversion; a flagged axis turns the other way
    // round.
    return engine::Quat::Euler(Evaluate(t, sign));
}
float QuaternionAnimationCurve::GetDuration() {
    if (_duration == -1.0f) _duration = ComputeDuration();
    return _duration;
}
engine::Quaternion QuaternionAnimationCurve::EvaluateRotationNormalized(float t, float sign) {
    return EvaluateRotation(Clamp01(t) * GetDuration(), sign);
}

engine::Vector2 NormalizedVector2AnimationCurve::Evaluate(float t) const {
    // The time curve turns t into the position at which both axes are read, so they stay in step.
    // If it gives 0.25 at t = 2, x and y are both read at 0.25; without keys it holds them at 0.
    const float tau = Read(timeCurve, t);
    return {Read(x, tau), Read(y, tau)};
}
engine::Vector3 NormalizedVector2AnimationCurve::EvaluateXYX(float t) const {
    const auto v = Evaluate(t);
    return {v.x, v.y, v.x};
}
float NormalizedVector2AnimationCurve::Duration() {
    // Only the time curve counts, because t runs along its keys; x and y are indexed by its
    // output.
    if (_duration == -1.0f) _duration = Dur(timeCurve);
    return _duration;
}

engine::Vector3 NormalizedVector3AnimationCurve::Evaluate(float t) const {
    const float tau = Read(timeCurve, t);
    return {Read(x, tau), Read(y, tau), Read(z, tau)};
}
float NormalizedVector3AnimationCurve::Duration() {
    if (_duration == -1.0f) _duration = Dur(timeCurve);
    return _duration;
}

float MutableValue::value(std::mt19937* random, float t) const {
    switch (valueType) {
    case MutableValueType::Int: return static_cast<float>(intValue);
    case MutableValueType::Float: return floatValue;
    case MutableValueType::AnimationCurve: return Read(curveValue, t);
    case MutableValueType::RandomBetweenNumbers: {
        const float lo = randomMinMax.x, hi = randomMinMax.y;
        if (random) {
            // The distribution is made anew for each draw, so the caller's generator holds all the
            // state and an equal seed repeats the sequence.
            const float r = static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(*random));
            // Works with the bounds in either order: lo 5, hi 2 and r 0.5 give 3.5.
            return lo + (hi - lo) * Clamp01(r);
        }
        return engine::Random::Range(std::min(lo, hi), std::max(lo, hi));
    }
    }
    // Reached only when valueType holds a number outside the four named kinds.
    return 0.0f;
}

// --- reading -------------------------------------------------------------------------------------

void ReadCurve(const nlohmann::json& json, engine::AnimationCurve& out, std::string_view what) {
    try {
        // Parsed into a local and moved out at the end, so a failure part way never leaves half a
        // curve in out.
        engine::AnimationCurve c = engine::AnimationClip::ParseCurve(json);
        for (const auto& k : c.keys()) {
            // One key that is not finite or lies beyond a million either way rejects the whole
            // curve, through the same handler as a parse error.
            if (!std::isfinite(k.time) || !std::isfinite(k.value) || std::fabs(k.time) > 1e6f ||
                std::fabs(k.value) > 1e6f)
                throw std::runtime_error("a key is not of everyday size");
        }
        out = std::move(c);
    } catch (const std::exception& e) {
        out = {};
        engine::Debug::LogWarning("curves " + std::string(what) + ": not a curve (" + e.what() + "), it stays empty");
    }
}

namespace {
void Member(const nlohmann::json& j, const char* key, engine::AnimationCurve& out, std::string_view what) {
    // A missing member is no error: out keeps what it held and nothing is logged. The key is
    // appended to the name, so a bad x of "tray" is reported as "tray.x".
    if (auto it = j.find(key); it != j.end()) ReadCurve(*it, out, std::string(what) + "." + key);
}
void Flag(const nlohmann::json& j, const char* key, bool& out, std::string_view what) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Only a JSON true or false is taken; 1 or "true" is logged and leaves the flag as it was.
    if (it->is_boolean()) out = it->get<bool>();
    else engine::Debug::LogWarning("curves " + std::string(what) + "." + key + ": not true or false, kept false");
}
bool Object(const nlohmann::json& j, std::string_view what) {
    if (j.is_object()) return true;
    engine::Debug::LogWarning("curves " + std::string(what) + ": not an object of axis curves, it stays empty");
    return false;
}
} // namespace

void ReadCurve(const nlohmann::json& j, Vector2AnimationCurve& out, std::string_view what) {
    // A false answer returns before any member is touched. After it the members are read
    // independently, so a bad x does not stop y from loading.
    if (!Object(j, what)) return;
    Member(j, "x", out.x, what);
    Member(j, "y", out.y, what);
    Flag(j, "alternateSignX", out.alternateSignX, what);
    Flag(j, "alternateSignY", out.alternateSignY, what);
}
void ReadCurve(const nlohmann::json& j, Vector3AnimationCurve& out, std::string_view what) {
    if (!Object(j, what)) return;
    Member(j, "x", out.x, what);
    Member(j, "y", out.y, what);
    Member(j, "z", out.z, what);
    Flag(j, "alternateSignX", out.alternateSignX, what);
    Flag(j, "alternateSignY", out.alternateSignY, what);
    Flag(j, "alternateSignZ", out.alternateSignZ, what);
}
void ReadCurve(const nlohmann::json& j, NormalizedVector2AnimationCurve& out, std::string_view what) {
    if (!Object(j, what)) return;
    Member(j, "timeCurve", out.timeCurve, what);
    Member(j, "x", out.x, what);
    Member(j, "y", out.y, what);
}
void ReadCurve(const nlohmann::json& j, NormalizedVector3AnimationCurve& out, std::string_view what) {
    if (!Object(j, what)) return;
    Member(j, "timeCurve", out.timeCurve, what);
    Member(j, "x", out.x, what);
    Member(j, "y", out.y, what);
    Member(j, "z", out.z, what);
}

} // namespace Maroki
