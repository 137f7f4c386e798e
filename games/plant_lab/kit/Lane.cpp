// The lane's waypoint walk (see the header).
#include "games/plant_lab/kit/Lane.h"

#include "engine/core/Transform.h"

namespace Gruvio {

// A walker is led round the child waypoints, with _child keeping the place between calls. Each
// call advances one waypoint at most, so the one returned may already be within reach.
engine::Ref<engine::Transform> Lane::Play(const engine::Transform& header) {
    auto self = transform();
    const int n = self->childCount();
    if (n == 0) return nullptr;
    // Children may have gone since the last call, so a stale index starts the loop again.
    if (_child < 0 || _child >= n) _child = 0;
    const engine::Vector3 a = header.position();
    const engine::Vector3 w = self->GetChild(_child)->position();
    const engine::Vector2 flat{a.x - w.x, a.z - w.z};
    // The distance is compared squared: offsets of 0.6 and 0.7 give 0.85 and count as reached,
    // while exactly 1 does not. With four waypoints, index 3 is followed by 0.
    if (glm::dot(flat, flat) < 1.0f) _child = (_child + 1) % n;
    return self->GetChild(_child);
}

} // namespace Gruvio
