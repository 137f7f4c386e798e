// The lab's pull-down chart and its handle (placed by the lab's assembly).
#include "games/elements_lab/scenes/LabParts.h"

namespace Zintra {

void PlacePulldownChart(const LabPlaces&) {}

} // namespace Zintra
