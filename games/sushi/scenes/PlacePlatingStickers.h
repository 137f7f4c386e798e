// The plating table's stickers: three sticker boxes standing on the screen's right of the plate,
// each with its lid, its touch box and its designs (round, square-ish and many-cornered stickers in
// the box's own colours), and the sticker manager that owns them, wired to the plate's foods and
// grid, the station's selection rings, the rotation guide, the presentation sounds, the play
// statistics, the meal (its stickers list starts again when the plate is served) and the plating
// tool's touches.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace Maroki {

class FoodManager;
class Meal;
class PlateSwitching;
class PlatingFoodAccessoryManager;
class PlatingStation;
class PlatingTool;
class RotationGUI;
class SpinningPlate;

GAMES_SUSHI_API engine::Ref<PlatingFoodAccessoryManager> PlacePlatingStickers(
    PlatingStation& station, PlatingTool* tool, FoodManager* foods, PlateSwitching* plates, SpinningPlate* turntable,
    Meal* meal, const engine::Ref<RotationGUI>& rotationGui);

} // namespace Maroki
