// Follow: keeps its object where it stood against Target when it started: each frame its position
// is the target's plus that offset and, with Rotation, its Euler angles the target's plus the
// angle offset. Without a target it stays.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API Follow : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;
    bool Rotation = false;

    void Start() override;
    void Update() override;

private:
    engine::Vector3 m_Offset{0.0f};
    engine::Vector3 m_AngleOffset{0.0f};
};

} // namespace Zintra
