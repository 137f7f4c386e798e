// The lab's floor that dents, the shelves' shadows and the fly:
//   LabFloor         the plank floor's top, finely divided, drawn with the floor's mound material
//                    (LabFloorMaterial), and its GroundDeformer ("FloorDent"), which the lab's
//                    controller hands the floor drags to
//   ShelfShadows     soft shadows on the floor under both shelf units and on their lower boards
//                    (LabShelfShadow, each with its own LabShelfShadowMaterial), faded by a
//                    LabShelfShadowManager
//   FlySpots         the fly's resting spots (FlyPOI): a crumb on each shelf top and on the clock,
//                    the window sills, and two spots to circle in the air
//   LabFly           the fly (LabFly, its wings LabFlyWing, its googly eyes with lids LabFlyLid and
//                    pupils LabFlyPupil) and its sounds (labFlyBuzz, labFlyLoop, labFlyEaten,
//                    labFlyFlying)
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Gruvio {

class Fly;
class LabController;

// root is the lab's scene root; returns the fly.
GAMES_PLANT_LAB_API engine::Ref<Fly> PlaceLabFloorAndFly(const engine::Ref<engine::GameObject>& root,
                                                         const engine::Ref<LabController>& controller);

} // namespace Gruvio
