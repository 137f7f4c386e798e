// PrePlacementCollider: holds the place of a food still flying onto the plate. A food landing on a
// stack whose top food has not arrived yet is placed against this copy of the lower food's
// collider standing where that food will rest (its final place, turn and size), not against the
// lower food in mid-air. The plating station keeps ten of them switched off; the plating tool
// lends them out in turn. One lent out switches itself off when its food is gone, or two seconds
// after it was set once its food has arrived.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshCollider;
} // namespace engine

namespace Maroki {

class PlatingFood;

class GAMES_SUSHI_API PrePlacementCollider : public engine::Component {
public:
    // How long it stays after it was set, once its food has arrived.
    static constexpr float kHoldTime = 2.0f;

    PrePlacementCollider() = default;
    PrePlacementCollider(const PrePlacementCollider& o) : engine::Component(o) {}

    // Its collider (its own object's mesh collider unless given).
    engine::Ref<engine::MeshCollider> placementCollider;
    // The food whose place it holds.
    engine::WeakRef<PlatingFood> platingFood;

    // Takes its collider; the station calls it as it fills its pool.
    void Init();
    void Disable();
    // Switched on as the food's collider, at `position` with the food's turn and size at rest.
    void SetPlacementCollider(PlatingFood& food, const engine::Vector3& position);
    bool IsInitialised() const { return _initialised; }

    void Update() override;

private:
    bool _initialised = false;
    float _timeSet = 0.0f;
};

} // namespace Maroki
