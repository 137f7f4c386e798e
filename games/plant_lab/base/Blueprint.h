// Blueprint: the empty base of the plant lab's authored configuration assets (the plant and
// accessory descriptions, the update manager's type list). Hubs that find blueprints by id are
// BlueprintHub.h.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/ScriptableObject.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API Blueprint : public engine::ScriptableObject {
public:
    Blueprint() = default;
    Blueprint(const Blueprint&) = default;
};

} // namespace Gruvio
