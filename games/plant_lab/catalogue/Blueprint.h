// Blueprint: the base of every authored description of the plant lab (plants, accessories, voice
// mappings). A blueprint is a configuration object read from its hub's file; its name() is the
// asset name it was authored under ("FlowerLily_blueprint"), which plant templates are named after.
// Nothing at run time changes one.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/ScriptableObject.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API Blueprint : public engine::ScriptableObject {};

} // namespace Gruvio
