// Reading authored curves: an animation curve's length and end values, a particle value curve's
// current value by its mode, and whether a material draws in the opaque queues.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/MinMaxCurve.h"

namespace engine {
class Material;
}

namespace Gruvio {

struct GAMES_PLANT_LAB_API AnimationCurveExtensions {
    // The last key's time, the last and the first key's value; 0 for a curve without keys.
    static float Duration(const engine::AnimationCurve& curve) {
        return curve.keys().empty() ? 0.0f : curve.keys().back().time;
    }
    static float EndValue(const engine::AnimationCurve& curve) {
        return curve.keys().empty() ? 0.0f : curve.keys().back().value;
    }
    static float StartValue(const engine::AnimationCurve& curve) {
        return curve.keys().empty() ? 0.0f : curve.keys().front().value;
    }
};

struct GAMES_PLANT_LAB_API MinMaxCurveExtensions {
    // Constant: the constant; curve: the curve at (game time modulo 1); two curves: a draw between
    // the two at that time (the lower curve read first); two constants: a draw between them. The
    // curve multiplier is not applied.
    static float GetValue(const engine::MinMaxCurve& curve);
};

struct GAMES_PLANT_LAB_API MaterialExtensions {
    // Its render queue is below 3000 (the transparent queues).
    static bool IsOpaque(const engine::Material& material);
};

} // namespace Gruvio
