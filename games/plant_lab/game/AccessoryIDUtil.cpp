// An accessory's attachment point type through the live accessory hub.
#include "games/plant_lab/game/AccessoryIDUtil.h"

#include "games/plant_lab/game/GameManager.h"

namespace Gruvio::AccessoryIDUtil {

AttachmentPointType AccessoryIDToAttachmentPointType(AccessoryID id) {
    if (id == AccessoryID::None) return AttachmentPointType::None;
    auto manager = GameManager::Instance();
    if (!manager || !manager->accessoryHub) return AttachmentPointType::None;
    auto blueprint = manager->accessoryHub->IDToBlueprint(id);
    return blueprint ? blueprint->attachmentPointType : AttachmentPointType::None;
}

} // namespace Gruvio::AccessoryIDUtil
