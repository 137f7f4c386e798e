// ToyMagnetic: a magnetic toy. While the creature is magnetic, or charged and not a gas, the toy
// and the creature pull each other together, each frame and as hard from 7.9 units apart as from
// 0.1: the pull of 2.5 along the line between them is shared out by their masses (the lighter one
// moves more) and goes straight into their velocities, unscaled by the frame's time. At 8 units
// or more, or without a mass on either side, nothing pulls.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/kit/physics2d/NativeBox2DTypes.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API ToyMagnetic : public engine::Component {
public:
    static constexpr float kPull = 2.5f;
    static constexpr float kReach = 8.0f;

    engine::Ref<BlobController> bc;
    engine::Ref<engine::Transform> bct;
    B2Handle body = nullptr;
    engine::Ref<engine::Transform> trans;
    // (declared for the toy's fixtures; the pull works on the body alone)
    std::vector<B2Handle> fixtures;
    // The toy's mass when it started.
    float mass = 0.0f;

    // The pull on the toy, towards the creature at `creature` (zero beyond reach or on top).
    static engine::Vector2 Pull(engine::Vector2 toy, engine::Vector2 creature);
    // Whether the creature pulls now.
    bool Attracting() const;

    void Start() override;
    void Update() override;
};

} // namespace Zintra
