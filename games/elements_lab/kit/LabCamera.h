// LabCamera: the lab scene's camera rig in its first form, a single instance present only in
// scenes with a lab camera. It follows a target transform in x and y (keeping its own depth),
// closing FollowRate of the gap per second, eased exponentially so any frame rate ends in the same
// place; without a target, or once the target is destroyed, it stays put.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API LabCamera : public SingleBehaviour<LabCamera> {
public:
    LabCamera() = default;
    LabCamera(const LabCamera& o)
        : SingleBehaviour<LabCamera>(o), FollowRate(o.FollowRate), Offset(o.Offset), target(o.target) {}

    // How quickly the camera closes on its target (per second; 0 holds it still).
    float FollowRate = 4.0f;
    // Added to the target's position in x and y.
    engine::Vector2 Offset{0.0f};

    // Raised by SetTarget with a target that is not null.
    engine::Event<const engine::Ref<engine::Transform>&> OnLabCamNewTarget;

    void SetTarget(engine::Ref<engine::Transform> t);
    const engine::Ref<engine::Transform>& Target() const { return target; }

    void LateUpdate() override;
    // One follow step of `dt` seconds (LateUpdate takes the frame's time).
    void Follow(float dt);

private:
    engine::Ref<engine::Transform> target;
};

} // namespace Zintra
