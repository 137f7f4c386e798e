// FryingPanFlame: the look of the flame's tongues under the pan: a round teardrop in two layers, a
// warm orange body round a yellow heart (flat colours, no outline), standing on its base (the mesh's
// origin) and reaching one unit up. Its shader hears of the fire: "_FireStrength" fades it in and
// out (nothing of it is drawn with no fire), "_DeformPos" (the pan's offset from the flame, x) bends
// its tip away from where the pan went, more with "_WobbleStrength"; "_FlameLength" and
// "_FlameWidth" are the pan's to stretch its tongues with.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Mesh;
} // namespace engine

namespace Maroki {

struct GAMES_SUSHI_API FryingPanFlame {
    static constexpr const char* kShaderName = "Maroki/Pan Flame";
    static constexpr engine::Color kBodyColour{0.96f, 0.45f, 0.2f, 1.0f};
    static constexpr engine::Color kHeartColour{1.0f, 0.84f, 0.33f, 1.0f};
    // How far (in its own units) the tip bends at most for a whole unit of the pan's offset.
    static constexpr float kTipBend = 0.35f;

    static void RegisterShader();
    // A new material of the shader (the pan takes its own copy of it).
    static engine::Ref<engine::Material> CreateMaterial();
    // The tongue's mesh, shared.
    static engine::Ref<engine::Mesh> TongueMesh();
};

} // namespace Maroki
