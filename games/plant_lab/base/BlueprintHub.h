// The plant lab's hubs of blueprints (the plant, accessory and pose hubs), on the shared kit's one
// core (games/kit/behaviour/BlueprintHub.h): a hub lists blueprints and finds the first of an id.
#pragma once

#include "games/plant_lab/base/Blueprint.h"

#include "games/kit/behaviour/BlueprintHub.h"

namespace Gruvio {

using GamesKit::BlueprintHub;
using GamesKit::IAutomaticBlueprint;
using GamesKit::IAutomaticBlueprintHub;

} // namespace Gruvio
