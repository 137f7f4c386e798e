// JiggleBone: a spring bone (leaves, petals); the plant steps it by hand each frame.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API JiggleBone : public engine::Component {
public:
    // Stepped by its owner (the plant) instead of by the engine.
    bool manualStepping = false;
    engine::Vector3 axisStiffness{0.0f};

    void SetManualStepping(bool manual) { manualStepping = manual; }
    void Step();
    // Starts the wake-up routine.
    void WakeUp();
};

} // namespace Gruvio
