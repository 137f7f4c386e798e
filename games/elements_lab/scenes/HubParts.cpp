// The lab's tool buttons, first-start intro, room drag and shelf (placed by the lab's assembly).
#include "games/elements_lab/scenes/LabParts.h"

namespace Zintra {

void PlaceToolButtons(const LabPlaces&) {}

} // namespace Zintra
