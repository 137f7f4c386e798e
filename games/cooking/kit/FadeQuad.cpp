// The fade quad (see the header).
#include "games/cooking/kit/FadeQuad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Brasko {

void FadeQuad::Awake() {
    fadeMaterials.clear();
    for (const auto& quad : FadeTransforms) {
        if (!quad) continue;
        auto renderer = quad->gameObject()->GetComponent<engine::Renderer>();
        if (!renderer || !renderer->sharedMaterial()) continue;
        // The renderer's own copy, so that tinting one fade leaves shared materials alone.
        fadeMaterials.push_back(renderer->material());
    }
    black = {1, 1, 1, 1};
    clearBlack = {0, 0, 0, 0};
    clearWhite = {1, 1, 1, 0};
    if (StartBlack || StartWhite) SetColor({1, 1, 1, 1});
}

void FadeQuad::SetColor(const engine::Color& colour) {
    m_Colour = colour;
    for (const auto& material : fadeMaterials)
        if (material) material->SetColor(colour);
}

void FadeQuad::FadeToBlack() { StartCoroutine(Fade(clearBlack, black, FadedToBlack)); }
void FadeQuad::FadeToClear() { StartCoroutine(Fade(black, clearBlack, FadedToClear)); }
void FadeQuad::FadeToClearFromWhite() { StartCoroutine(Fade({1, 1, 1, 1}, clearWhite, FadedToClear)); }
void FadeQuad::FadeToWhite() { StartCoroutine(Fade(clearWhite, {1, 1, 1, 1}, FadedToWhite)); }

engine::Routine FadeQuad::Fade(engine::Color from, engine::Color to, FadeQuadDelegate event) {
    fadeing = true;
    ++m_Running;
    float t = 0.0f;
    for (;;) {
        if (t >= 1.0f) {
            fadeing = false;
            --m_Running;
            event.Invoke();
            co_return;
        }
        // A zero fade time ends at once (shown for one frame) rather than dividing by zero.
        t += LerpTime > 0.0f ? engine::Time::deltaTime() / LerpTime : 1.0f;
        const float k = std::clamp(t, 0.0f, 1.0f);
        SetColor(from * (1.0f - k) + to * k);
        co_await engine::NextFrame();
    }
}

} // namespace Brasko
