// The lab's toy box and its toys (placed by the lab's assembly).
#include "games/elements_lab/scenes/LabParts.h"

namespace Zintra {

void PlaceToys(const LabPlaces&) {}

} // namespace Zintra
