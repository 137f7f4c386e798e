// DeveloperMeters: the plant lab's gauges on the developer overlay. Placing them makes two needle
// objects (an FPSMeter and a MemoryMeter) under a scene object and draws each needle as a dial in
// a corner of the overlay, by the angle its meter gives its object; the live debug lines
// (DebugDraw) are drawn through the main camera beside them. Only developer mode places them, so
// a child never sees them.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Gruvio {

class FPSMeter;
class MemoryMeter;

class GAMES_PLANT_LAB_API DeveloperMeters : public engine::Component {
public:
    engine::Ref<FPSMeter> fpsMeter;
    engine::Ref<MemoryMeter> memoryMeter;
    // The dials' top left corner on the overlay, in pixels from the screen's top left.
    engine::Vector2 corner{12.0f, 12.0f};
    float radius = 22.0f;

    void OnEnable() override;
    void OnDisable() override;

    // The tip of a needle of length `radius` turned by `degrees` about the view axis from
    // straight up, in the overlay's pixels (y down) from its centre.
    static engine::Vector2 NeedleTip(float degrees, float radius);

private:
    void Draw() const;
    int m_Window = -1;
};

// In developer mode: the two meters and their dials under `root`; false (nothing placed) otherwise.
GAMES_PLANT_LAB_API bool PlaceDeveloperMeters(engine::GameObject& root);

} // namespace Gruvio
