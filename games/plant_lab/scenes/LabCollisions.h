// The lab's floors, shelves and walls for the plant (base/LabServices.h's CollisionManager): the
// plank floor (the main floor), two shelf units of three boards each and the room's walls.
//
// Shelves by index: 0 and 1 the left unit's top board (its left and right halves, the pots stand
// on them), 2 its lower board; 3, 4 and 5 the same on the right unit. 2 and 5 are the bottom ones.
// Every board keeps a walking plant out from under it.
// The walls (layer "Wall") and the ceiling (a floor layer) are triggers the manager measures the
// room's box on, from a centre point between the shelf units: nothing bumps into them.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/LabServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Gruvio {

namespace LabCollisionLayout {
// The room (world units): the floor's top y = 0, the front edge, the back wall and the ceiling.
inline constexpr float kRoomHalfWidth = 6.5f;
inline constexpr float kFrontZ = -2.5f, kBackZ = 3.2f, kCeiling = 5.8f;
// A shelf unit (LabShelf's model): boards across its width, the top one's face at 1.0.
inline constexpr float kShelfWidth = 3.4f, kShelfDepth = 0.75f;
inline constexpr float kTopBoardFace = 1.0f, kTopBoardThickness = 0.12f;
inline constexpr float kLowerBoardFace = 0.38f, kLowerBoardThickness = 0.08f;
inline constexpr float kLowerBoardWidth = 3.1f, kLowerBoardDepth = 0.63f;
inline constexpr float kRightShelfX = 4.4f;
} // namespace LabCollisionLayout

// The collision manager on its own object under root, with the floor's collider and the boards'
// colliders on the two shelf units' objects (the left one given, the right one made here); the
// ceiling at `ceiling` (a room taller than the lab's holds a taller station, such as the water
// tank's, whose floating plant rises with the water).
GAMES_PLANT_LAB_API engine::Ref<CollisionManager> BuildLabCollisions(const engine::Ref<engine::GameObject>& root,
                                                                     const engine::Ref<engine::GameObject>& leftShelf,
                                                                     const engine::Ref<engine::GameObject>& rightShelf,
                                                                     float ceiling = LabCollisionLayout::kCeiling);

} // namespace Gruvio
