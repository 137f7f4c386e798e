// AccessoryIDUtil: which attachment point an accessory fits, from the game manager's accessory hub.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"

namespace Gruvio::AccessoryIDUtil {

// None for None, for an accessory the hub does not list and without a game manager or hub.
GAMES_PLANT_LAB_API AttachmentPointType AccessoryIDToAttachmentPointType(AccessoryID id);

} // namespace Gruvio::AccessoryIDUtil
