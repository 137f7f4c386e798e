// SetRenderQuque body.
#include "games/kit/scene/SetRenderQuque.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace GamesKit::Zuduze {

// Rounds a queue down to the start of its band, testing from the highest: 3100 gives 3000, 2999
// gives 2450, 1500 gives 1000 and 999 gives 0.
int SetRenderQuque::BaseQueue(int q) {
    if (q > 3999) return 4000;
    if (q > 2999) return 3000;
    if (q > 2449) return 2450;
    if (q > 1999) return 2000;
    if (q < 1000) return 0;
    return 1000;
}

bool SetRenderQuque::Apply(engine::Renderer& renderer, int renderQueue, int offset, const SetRenderQuquePolicy& p) {
    auto material = renderer.material(); // its own instance
    if (!material) return false;
    // A queue of 0 means "keep the material's band" only when the policy says so; otherwise it is
    // a plain 0. Rounding down first keeps repeated calls from adding up: offset 10 on 2000 gives
    // 2010, and 2010 again the next time.
    const int base = renderQueue == 0 && p.zeroQueueFromMaterial ? BaseQueue(material->renderQueue()) : renderQueue;
    material->SetRenderQueue(base + offset);
    if (p.setPushZ) material->SetFloat("_PushZ", p.pushZ);
    return true;
}

void SetRenderQuque::Start() {
    auto renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    Apply(*renderer, RenderQueue, Offset, policy);
}

} // namespace GamesKit::Zuduze
