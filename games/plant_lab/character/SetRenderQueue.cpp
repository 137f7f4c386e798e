// The plant lab's render order setter over the shared kit's.
#include "games/plant_lab/character/SetRenderQueue.h"

#include "games/kit/scene/SetRenderQuque.h"

#include "engine/render/Renderer.h"

namespace Gruvio {

void SetRenderQueue::Start() {
    auto renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    GamesKit::Zuduze::SetRenderQuquePolicy policy;
    policy.zeroQueueFromMaterial = false;
    policy.setPushZ = setPushZ;
    policy.pushZ = pushZ;
    GamesKit::Zuduze::SetRenderQuque::Apply(*renderer, renderQueue, 0, policy);
}

} // namespace Gruvio
