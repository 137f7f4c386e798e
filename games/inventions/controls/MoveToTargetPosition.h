// MoveToTargetPosition: the camera's target point following the selected character. After each
// frame's updates it closes the fraction 3 x smoothed frame time of the remaining distance, and
// counts as still within 0.5 of the target (or with no target at all).
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"

namespace Tinkra::Scripts::TouchControl {

class GAMES_INVENTIONS_API MoveToTargetPosition : public engine::Component {
public:
    static constexpr float kStillDistance = 0.5f;

    engine::Ref<engine::GameObject> target;
    bool isKindOfStill = true;

    void LateUpdate() override;
};

} // namespace Tinkra::Scripts::TouchControl
