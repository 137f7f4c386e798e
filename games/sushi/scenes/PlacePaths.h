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

// The routes in the serving station's space (x along the row, the view's right towards -x; z
// towards the view). The fridge spot is on the fridge's side of the counter.
struct RestaurantRouteLayout {
    engine::Vector3 outside{3.6f, -2.2f, -3.6f};      // behind the back wall, where walks start and end
    engine::Vector3 backDoor{2.2f, -2.2f, -2.6f};     // the back door's opening
    engine::Vector3 fridgeSpot{-2.4f, -2.2f, -1.9f};  // the wait after coming in
    engine::Vector3 servingSpot{0.0f, -2.2f, -1.35f}; // the seat behind the counter, at the belt
    engine::Vector3 toSeat{-1.2f, -2.2f, -1.7f};      // the walk to the seat passes here
    engine::Vector3 toDoor{1.0f, -2.2f, -1.9f};       // the walk out passes here
    float customerSpread = 0.25f;                     // each customer's lane this far from the next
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
