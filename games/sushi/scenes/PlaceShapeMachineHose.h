// The shape machine's rice hose: hanging from the machine's control panel at the screen's left of
// the machine, beside the lever, its chain of segments ending in the little rice-making character
// (a round body with two legs tucked in it, two arms, a mouth underneath and the rice ball growing
// in it). It spits the restaurant's rice, and takes the shape machine's hose curves.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Maroki {

class AnimationCurveHub;
class FoodManager;
class ShapeMachineHose;
class ShaperTool;
class ShapingStation;

// The hose placed and handed to the tool (its last touchable part); none without a station.
GAMES_SUSHI_API ShapeMachineHose* PlaceShapeMachineHose(ShapingStation& station, ShaperTool& tool, FoodManager* foods,
                                                        const AnimationCurveHub* curves,
                                                        const engine::Ref<engine::Transform>& panelGroup,
                                                        std::function<bool()> stationTransitioning);

} // namespace Maroki
