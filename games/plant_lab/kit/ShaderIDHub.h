// ShaderIDHub: shader property ids shared by the potted plants and the depth push, taken once
// (the shared instance is made on first use and may be replaced).
#pragma once

#include "games/plant_lab/Export.h"

#include <memory>

namespace Gruvio {

class GAMES_PLANT_LAB_API ShaderIDHub {
public:
    struct PottedPlant {
        int horizontalSwayingID;
        int horizontalSwayingOffsetID;
        int horizontalSwayingSpeedID;
        int verticalSwayingID;
        int verticalSwayingOffsetID;
        int verticalSwayingSpeedID;
    };

    ShaderIDHub();

    int pushZ;
    PottedPlant pottedPlant;

    static ShaderIDHub& Instance();
    static void SetInstance(std::unique_ptr<ShaderIDHub> hub);
};

} // namespace Gruvio
