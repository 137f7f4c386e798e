// SetRenderQuque body.
#include "games/kit/scene/SetRenderQuque.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace GamesKit::Zuduze {

int SetRenderQuque::BaseQueue(int q) {
    if (q > 3999) return 4000;
    if (q > 2999) return 3000;
    if (q > 2449) return 2450;
    if (q > 1999) return 2000;
    if (q < 1000) return 0;
    return 1000;
}

void SetRenderQuque::Start() {
    auto renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    auto material = renderer->material(); // its own instance
    if (!material) return;
    const int base = RenderQueue == 0 ? BaseQueue(material->renderQueue()) : RenderQueue;
    material->SetRenderQueue(base + Offset);
}

} // namespace GamesKit::Zuduze
