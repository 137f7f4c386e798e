// RotationAnimator: turns its object about its own axes, `speed` degrees per second on each.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API RotationAnimator : public engine::Component {
public:
    engine::Vector3 speed{0.0f};
    void Update() override;
};

} // namespace Zintra
