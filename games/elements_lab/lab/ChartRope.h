// ChartRope: the rope between the chart and its handle, redrawn each frame after the handle moved:
// its object stands at the rope's top, turned towards the handle and stretched to reach it (the
// rope's picture is one unit long, hanging down from its top).
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ChartRope : public engine::Component {
public:
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> end;

    void LateUpdate() override;
};

} // namespace Zintra
