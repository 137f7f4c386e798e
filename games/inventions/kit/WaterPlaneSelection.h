// WaterPlaneSelection: picks the island's water when it starts. Devices of the restricted family
// get the simple water; every other device (all of them in this build) the reflective, bumped one.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API WaterPlaneSelection : public engine::Component {
public:
    engine::Ref<engine::GameObject> reflectiveBumpWater;
    engine::Ref<engine::GameObject> reflectiveWater; // not consulted
    engine::Ref<engine::GameObject> simpleWater;
    std::vector<std::string> boardsToExclude{"PXA1088"}; // not consulted
    // Whether this device belongs to the restricted family; false in this build.
    bool simpleWaterDevice = false;

    void Start() override;
};

} // namespace Tinkra::Scripts::Utilities
