// EffectGroup: plays or stops, as one, every particle effect and animation on its object and on
// every object below it (inactive ones included, so they are ready when they show).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API EffectGroup : public engine::Component {
public:
    // Whether the group was last played (true) or stopped.
    bool Active = false;

    void Play();
    void Stop();
};

} // namespace Zintra
