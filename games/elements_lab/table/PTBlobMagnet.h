// PTBlobMagnet: holds the creature in place beside the table, pulling it towards the magnet's
// point with ten times the distance; a creature more than ten units away is let go.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Zintra {

class BlobController;

class GAMES_ELEMENTS_LAB_API PTBlobMagnet : public engine::Component {
public:
    static constexpr float kPull = 10.0f;
    static constexpr float kMaxForce = 100.0f;

    engine::WeakRef<BlobController> bc;
    engine::Ref<engine::Transform> trans;
    engine::Vector3 orgPos{0.0f};

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The force on a creature at `creature` (zero when it is let go).
    engine::Vector2 ForceAt(engine::Vector3 creature) const;
};

} // namespace Zintra
