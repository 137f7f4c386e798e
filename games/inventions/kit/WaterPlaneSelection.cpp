// WaterPlaneSelection: one water object on, the other off.
#include "games/inventions/kit/WaterPlaneSelection.h"

namespace Tinkra::Scripts::Utilities {

void WaterPlaneSelection::Start() {
    if (simpleWater) simpleWater->SetActive(simpleWaterDevice);
    if (reflectiveBumpWater) reflectiveBumpWater->SetActive(!simpleWaterDevice);
}

} // namespace Tinkra::Scripts::Utilities
