// The freezer's hose: FrezzRope, a segment that after each frame eases (Speed a second) towards
// where its last child says it should be, so that the hose trails the nozzle it carries; and
// FrezzRopeTop, the hose's top, which eases by a share of the way each frame and tilts across the
// direction the hose is pulled in. FrezzHoseLine draws the hose as one line through its pieces
// places, after they have moved.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API FrezzRope : public engine::Component {
public:
    engine::Ref<engine::Transform> trans, child;
    engine::Vector3 offset{0.0f};
    float Speed = 10.0f;
    engine::Vector3 p{0.0f};

    void Start() override;
    void LateUpdate() override;
};

class GAMES_ELEMENTS_LAB_API FrezzRopeTop : public engine::Component {
public:
    engine::Ref<engine::Transform> trans, Child;
    engine::Vector3 offset{0.0f};
    float Speed = 0.1f;
    engine::Vector3 p{0.0f};
    engine::Vector3 orgPos{0.0f};

    void Start() override;
    void LateUpdate() override;
};

class GAMES_ELEMENTS_LAB_API FrezzHoseLine : public engine::Component {
public:
    // From the top of the hose down to the nozzle.
    std::vector<engine::Ref<engine::Transform>> points;
    void LateUpdate() override;
};

GAMES_ELEMENTS_LAB_API void RegisterFrezzRope();

} // namespace Zintra
