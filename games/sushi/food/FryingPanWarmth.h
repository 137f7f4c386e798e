// FryingPanWarmth: the look of the pan's body on the fire. It draws the model's own vertex colours
// (times "_Color", as the kitchen's art does) and warms them where the flame reaches: about the
// fire's place "_FirePos" (the stove's point under the pan's centre, in the world, so a pan dragged
// off the fire cools where it left it), strongest at the pan's base and fading up its sides and
// out past its rim. "_FireStrength" sets how hot it glows (none with no fire); "_FireOffset", the
// slower heat the pan has soaked up, sets how far up the sides the warmth has crept.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
} // namespace engine

namespace Maroki {

struct GAMES_SUSHI_API FryingPanWarmth {
    static constexpr const char* kShaderName = "Maroki/Pan Warmth";
    // The colour the hottest part of the pan glows toward, and how far (0..1) it goes there.
    static constexpr engine::Color kGlowColour{1.0f, 0.42f, 0.12f, 1.0f};
    static constexpr float kGlowMix = 0.7f;
    // In world units from the fire's place: how far across the warmth reaches, how far below the
    // pan's centre its base lies (where the warmth starts), and how far up from there it climbs
    // with the pan soaked through.
    static constexpr float kReach = 1.6f;
    static constexpr float kBaseDepth = 0.55f;
    static constexpr float kClimb = 0.7f;

    static void RegisterShader();
    // A new material of the shader (the pan takes its own copy of it).
    static engine::Ref<engine::Material> CreateMaterial();
};

} // namespace Maroki
