// The plating table's guides: the selection ring its pool is copied from (PlatingStation's
// selectionGuiTemplate, a ring that scrolls its texture) and the rotation guide standing at the
// station (its back ring, the disc under a turning finger with the line to the food, and the
// round rotation button with its arrow), with their curves and their two sounds; the plate's
// three cell notes the plating tool plays as a held food crosses empty cells; and the held food's
// landing guides, the line down from it and the dot where it would land.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Ref.h"

namespace Maroki {

class PlatingStation;
class PlatingTool;
class RotationGUI;

// Sets the station's selection ring template (filling its pool when the station has already
// started) and places the rotation guide; returns the guide. The plating tool (when given) is
// handed the guide, the plate's cell notes and the landing guides.
GAMES_SUSHI_API engine::Ref<RotationGUI> PlacePlatingGuides(PlatingStation& station, PlatingTool* tool);

} // namespace Maroki
