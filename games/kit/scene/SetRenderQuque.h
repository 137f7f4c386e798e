// SetRenderQuque: puts its renderer's own material into a draw queue when it starts: RenderQueue
// plus Offset, or, with RenderQueue 0, the standard base below the material's queue (4000, 3000,
// 2450, 2000, 1000 or 0) plus Offset. Scenes use it to draw a model after (or before) its kind.
#pragma once

#include "games/kit/scene/Export.h"

#include "engine/core/Component.h"

namespace GamesKit::Zuduze {

class GAMES_KIT_SCENE_API SetRenderQuque : public engine::Component {
public:
    int RenderQueue = 0; // 0: derive the base from the material
    int Offset = 0;

    // The standard base a queue falls in.
    static int BaseQueue(int queue);
    void Start() override;
};

} // namespace GamesKit::Zuduze
