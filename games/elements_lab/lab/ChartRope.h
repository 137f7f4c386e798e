// ChartRope: the rope between the chart and its handle. In each fixed step it holds the handle's
// body at most `length` from the rope's top (a stiff, damped pull along the rope once it is
// stretched, so the handle swings like a weight on a string) and never less than `minDrop` below
// it (a chart rolling down faster than the handle falls carries it along); each frame, after the handle moved,
// its object stands at the top, turned towards the handle and stretched to reach it (the rope's
// picture is one unit long, hanging down from its top).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ChartRope : public engine::Component {
public:
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> end;
    // The rope's length from the top to the handle's middle, its stiffness (force per unit
    // stretched) and damping (force per unit a second of stretching).
    float length = 1.0f;
    float stiffness = 8000.0f;
    float damping = 400.0f;
    float minDrop = 0.5f;

    void FixedUpdate() override;
    void LateUpdate() override;

private:
    engine::Vector3 m_LastTop{0.0f};
    bool m_HasLastTop = false;
};

} // namespace Zintra
