// SetRenderQueue: at start its renderer takes its own copy of its material and draws it in
// `renderQueue`, pushed in depth by `pushZ` when `setPushZ` (the shared kit setter with this game's
// rules: the queue as given, and the depth push).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API SetRenderQueue : public engine::Component {
public:
    int renderQueue = 100;
    bool setPushZ = false;
    float pushZ = 0.0f;

    void Start() override;
};

} // namespace Gruvio
