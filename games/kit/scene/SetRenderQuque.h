// SetRenderQuque: puts its renderer's own material into a draw queue when it starts. The games
// differ in (SetRenderQuquePolicy):
// - how the queue is read: RenderQueue plus Offset, where RenderQueue 0 takes the standard base
//   below the material's queue (4000, 3000, 2450, 2000, 1000 or 0), or the queue as given;
// - whether the material's depth push ("_PushZ") is set too, and to what.
// Scenes use it to draw a model after (or before) its kind.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}

namespace GamesKit::Zuduze {

struct GAMES_KIT_SCENE_API SetRenderQuquePolicy {
    // A RenderQueue of 0 takes the base below the material's own queue; else 0 is queue 0.
    bool zeroQueueFromMaterial = true;
    bool setPushZ = false;
    float pushZ = 0.0f;
};

class GAMES_KIT_SCENE_API SetRenderQuque : public engine::Component {
public:
    int RenderQueue = 0; // 0: derive the base from the material (under the default policy)
    int Offset = 0;
    SetRenderQuquePolicy policy;

    // The standard base a queue falls in.
    static int BaseQueue(int queue);
    // The renderer's own material into the queue by the policy; false when there is no material.
    static bool Apply(engine::Renderer& renderer, int renderQueue, int offset, const SetRenderQuquePolicy& policy);
    void Start() override;
};

} // namespace GamesKit::Zuduze
