// The customers' routes put into the restaurant as it is built: in by the back door behind the
// serving counter, a wait just inside it (the fridge spot), along to the seat at the belt,
// and out through the door again and away. Every walk and spot exists once per customer, a little
// apart, so that one coming in never walks through one going out.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

class PathManager;

// The routes in the serving station's space (its x along the row, z towards the view).
struct RestaurantRouteLayout {
    // The back door's opening, in the serving station's space.
    engine::Vector3 backDoor{2.2f, -2.2f, -2.2f};
    // Where each of the three customers waits, sits and is gone to (x offsets among them).
    engine::Vector3 fridgeSpot{1.3f, -2.2f, -1.5f};
    engine::Vector3 servingSpot{0.0f, -2.2f, -1.0f};
    engine::Vector3 outsideSpot{3.4f, -2.2f, -4.6f};
    float customerSpread = 0.25f;
};

// Builds the path manager under the serving station; the spots follow nothing unless told
// (magicWallJoint is the wall's joint, kept for spots authored to move with it). Its check is
// run at once: a fault is logged with what is wrong.
GAMES_SUSHI_API engine::Ref<PathManager> PlaceCustomerPaths(const engine::Ref<engine::GameObject>& serving,
                                                            const engine::Ref<engine::Transform>& magicWallJoint,
                                                            const RestaurantRouteLayout& layout = {});

// A garland of round paper lanterns strung across the serving station's back wall: its string a
// thin band bent along a path, its lanterns clones spread over the path's inner stretch.
GAMES_SUSHI_API engine::Ref<engine::GameObject> PlaceLanternGarland(const engine::Ref<engine::GameObject>& serving);

} // namespace Maroki
