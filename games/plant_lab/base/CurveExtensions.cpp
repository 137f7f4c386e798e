// Particle value curves and materials (CurveExtensions.h).
#include "games/plant_lab/base/CurveExtensions.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"

#include <cmath>

namespace Gruvio {

// Samples a particle curve by its mode, and tells opaque materials by render queue. The curve
// modes repeat every second of game time (2.25 s reads the curve at 0.25). The two-value modes
// draw anew on each call, so a caller needing one steady value must keep the result.
float MinMaxCurveExtensions::GetValue(const engine::MinMaxCurve& curve) {
    const float time = std::fmod(engine::Time::time(), 1.0f);
    switch (curve.mode) {
    case engine::ParticleSystemCurveMode::Constant: return curve.constant();
    case engine::ParticleSystemCurveMode::Curve: return curve.curveMax.Evaluate(time);
    case engine::ParticleSystemCurveMode::TwoCurves: {
        const float low = curve.curveMin.Evaluate(time);
        const float high = curve.curveMax.Evaluate(time);
        return engine::Random::Range(low, high);
    }
    case engine::ParticleSystemCurveMode::TwoConstants:
        return engine::Random::Range(curve.constantMin, curve.constantMax);
    }
    return 0.0f;
}

bool MaterialExtensions::IsOpaque(const engine::Material& material) { return material.renderQueue() < 3000; }

} // namespace Gruvio
