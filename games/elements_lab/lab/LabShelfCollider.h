// LabShelfCollider: a shelf of the lab that gets out of the creature's way. Its object carries a
// physics body (kinematic) and shape; while the creature is lower than the shelf's start height the
// shelf rises to 1 unit above it, and while the creature is higher it sinks to 1 unit below, each
// frame by a velocity of 30 x the height still to go. Without a creature in the scene it stays.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API LabShelfCollider : public engine::Component {
public:
    // How far the shelf moves from its start height either way, and how fast it closes the gap.
    static constexpr float kTravel = 1.0f;
    static constexpr float kSpeed = 30.0f;

    engine::Ref<engine::Transform> bct;
    engine::Ref<engine::Transform> trans;
    B2Handle body = nullptr;
    engine::Vector3 orgPos{0.0f}, upPos{0.0f}, downPos{0.0f};

    void Start() override;
    void Update() override;
};

} // namespace Zintra
