// MinMaxCurve and MinMaxGradient: a value a particle system draws for each particle, as a constant,
// a curve, a random value between two constants or between two curves (a float), or a colour, a
// gradient, a random blend between two colours or two gradients, or a random key of a gradient.
//
// `time` is where on the curves to read (0 to 1 over the system's cycle or the particle's life);
// `lerp` is the particle's own random draw in [0, 1] choosing between the two ends, kept per particle
// so that a particle reading a two-curve value over its life stays on one path between them.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
enum class ParticleSystemGradientMode { Color = 0, Gradient = 1, TwoColors = 2, TwoGradients = 3, RandomColor = 4 };

struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constantMin = 0, constantMax = 0; // Constant reads constantMax
    AnimationCurve curveMin, curveMax;      // Curve reads curveMax
    float curveMultiplier = 1;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max)
        : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
    MinMaxCurve(float multiplier, AnimationCurve curve)
        : mode(ParticleSystemCurveMode::Curve), curveMax(std::move(curve)), curveMultiplier(multiplier) {}
    MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
        : mode(ParticleSystemCurveMode::TwoCurves), curveMin(std::move(min)), curveMax(std::move(max)),
          curveMultiplier(multiplier) {}

    // The constant of a constant curve; writing it makes the curve constant.
    float constant() const { return constantMax; }
    void SetConstant(float v) {
        mode = ParticleSystemCurveMode::Constant;
        constantMin = constantMax = v;
    }

    // The value's scale, read and set without knowing its mode: a constant's value, the upper of
    // two constants (setting it scales both alike), or the curves' multiplier.
    float multiplier() const {
        return mode == ParticleSystemCurveMode::Constant || mode == ParticleSystemCurveMode::TwoConstants
                   ? constantMax
                   : curveMultiplier;
    }
    void SetMultiplier(float m) {
        switch (mode) {
        case ParticleSystemCurveMode::Constant: constantMin = constantMax = m; break;
        case ParticleSystemCurveMode::TwoConstants:
            constantMin = constantMax != 0 ? constantMin * (m / constantMax) : m;
            constantMax = m;
            break;
        default: curveMultiplier = m; break;
        }
    }

    float Evaluate(float time, float lerp) const {
        switch (mode) {
        case ParticleSystemCurveMode::Constant: return constantMax;
        case ParticleSystemCurveMode::Curve: return curveMax.Evaluate(time) * curveMultiplier;
        case ParticleSystemCurveMode::TwoCurves:
            return Mathf::LerpUnclamped(curveMin.Evaluate(time), curveMax.Evaluate(time), lerp) * curveMultiplier;
        case ParticleSystemCurveMode::TwoConstants: return Mathf::LerpUnclamped(constantMin, constantMax, lerp);
        }
        return constantMax;
    }
    float Evaluate(float time) const { return Evaluate(time, 1.0f); }
};

struct MinMaxGradient {
    ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
    Color colorMin = Color::white(), colorMax = Color::white(); // Color reads colorMax
    Gradient gradientMin, gradientMax;                          // Gradient and RandomColor read gradientMax

    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : colorMin(c), colorMax(c) {}
    MinMaxGradient(const Color& min, const Color& max)
        : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
    MinMaxGradient(Gradient g) : mode(ParticleSystemGradientMode::Gradient), gradientMax(std::move(g)) {}
    MinMaxGradient(Gradient min, Gradient max)
        : mode(ParticleSystemGradientMode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

    const Color& color() const { return colorMax; }
    void SetColor(const Color& c) {
        mode = ParticleSystemGradientMode::Color;
        colorMin = colorMax = c;
    }

    Color Evaluate(float time, float lerp) const {
        switch (mode) {
        case ParticleSystemGradientMode::Color: return colorMax;
        case ParticleSystemGradientMode::Gradient: return gradientMax.Evaluate(time);
        case ParticleSystemGradientMode::TwoColors: return Color::Lerp(colorMin, colorMax, lerp);
        case ParticleSystemGradientMode::TwoGradients:
            return Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
        case ParticleSystemGradientMode::RandomColor: return gradientMax.Evaluate(lerp);
        }
        return colorMax;
    }
    Color Evaluate(float time) const { return Evaluate(time, 1.0f); }
};

} // namespace engine
