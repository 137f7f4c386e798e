// The making of a completed roll's food: the roll mat's tool calls CreateRollFood once the shape has
// baked the roll. The sheets that were rolled become one new table food of the bottom sheet's kind,
// drawing the rolled sheet, lying where the roll lies, and remembered as a roll of the tool's
// current shape; the foods that were rolled in go, and the mat is cleared and reset for the next
// roll.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace Maroki {

class Food;
class RollingTool;
struct RollConfiguration;

// The new table food (none when the mat had no sheets or there is no food manager). A
// configuration, when given, describes what is inside the roll in place of the rolled foods.
GAMES_SUSHI_API engine::Ref<Food> CreateRollFood(RollingTool& tool, const RollConfiguration* rollConfiguration);

} // namespace Maroki
