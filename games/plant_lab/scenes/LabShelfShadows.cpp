// The shelves' shadows.
#include "games/plant_lab/scenes/LabShelfShadows.h"

#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

// Finds the plant's transform through the scene controller, then sets each shadow's alpha from it
// on the following frames. Start must fetch the property id before Update writes to the materials.
void LabShelfShadowManager::Start() { _AlphaID = engine::Shader::PropertyToID("_Alpha"); }

// The two fades multiply. With the default ranges, a plant 1.5 behind and level gives 0.5; 2 below
// as well, it gives 0.25.
float LabShelfShadowManager::AlphaFor(const engine::Vector3& r, const engine::Vector3& plant) const {
    // A value that is not finite counts as fully faded, so the shadow hides.
    auto clamp01 = [](float x) { return std::isfinite(x) ? std::clamp(x, 0.0f, 1.0f) : 1.0f; };
    const float zFade = std::max(1e-4f, alphaZFade);
    // A start past the end fades at once (a band of zero width).
    const float band = std::max(1e-4f, alphaYEnd - alphaYStart);
    return (1.0f - clamp01((plant.z - r.z) / zFade)) * (1.0f - clamp01((r.y - plant.y - alphaYStart) / band));
}

void LabShelfShadowManager::Update() {
    auto plant = _plant.Lock();
    if (!plant) {
        auto scene = SceneController::Current();
        if (scene && scene->currentPlant) _plant = scene->currentPlant->transform();
        return;
    }
    const engine::Vector3 at = plant->position();
    for (const auto& r : shadowRenderers) {
        if (!r) continue;
        const float a = AlphaFor(r->transform()->position(), at);
        // The renderer is switched back on here too, once the plant returns.
        r->SetEnabled(a > 0.0f);
        if (auto material = r->sharedMaterial()) material->SetFloat(_AlphaID, std::clamp(a, 0.0f, 1.0f));
    }
}

void LabShelfShadowManager::OnDestroy() { shadowRenderers.clear(); }

} // namespace Gruvio
