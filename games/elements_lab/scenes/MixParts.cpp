// The lab's live gauges, clock and lightning oscillator (placed by the lab's assembly).
#include "games/elements_lab/scenes/LabParts.h"

namespace Zintra {

void PlaceGauges(const LabPlaces&) {}

} // namespace Zintra
