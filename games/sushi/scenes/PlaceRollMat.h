// The roll mat's station furniture: the mat's stack of layers (a RollingArea over the mat, its root
// on the mat's top), the sheet dispenser on the counter at the screen's left of the mat (four kinds
// of sheet: nori, leaf, bread, tofu), the rice button on the counter at its right with the rice hose
// hanging above the mat and the rice splash, the roll mat's sounds and the hand roll's shape, all tied
// to the roll tool.
// The dispenser's sheets move by their animator (the built SheetDispenserController; without it
// they still send sheets only by its events, so nothing is sent).
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class AnimatorController;
class Mesh;
} // namespace engine

namespace Maroki {

class AnimationCurveHub;
class AudioHubRestaurant;
class FoodManager;
class RollingArea;
class StationManager;
class ToolManager;

// A built model's mesh by its name (none when the content does not hold it: a plain box stands in).
using RollMatModels = std::function<engine::Ref<engine::Mesh>(const std::string& name)>;

// The area placed (none when the restaurant has no roll mat or no roll tool).
GAMES_SUSHI_API RollingArea* PlaceRollMat(StationManager& stations, ToolManager& tools, FoodManager* foods,
                                          const AnimationCurveHub* curves, const AudioHubRestaurant* sounds,
                                          const engine::Ref<engine::AnimatorController>& sheetAnimator,
                                          const RollMatModels& models = {});

} // namespace Maroki
