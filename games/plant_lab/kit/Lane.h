// Lane: a closed loop of waypoints, the children of its object in order. Play hands a walker its
// current waypoint and moves on to the next once the walker is within a unit of it, counting only
// the ground plane (x and z), so a waypoint above or below still counts as reached.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API Lane : public engine::Component {
public:
    engine::Ref<engine::Transform> _target; // not read
    int _child = 0;

    // The waypoint `header` should walk to; null when the lane has no waypoints.
    engine::Ref<engine::Transform> Play(const engine::Transform& header);
};

} // namespace Gruvio
