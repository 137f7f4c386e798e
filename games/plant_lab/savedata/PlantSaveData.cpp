// A plant record's accessories by attachment type, and a pot's growth.
#include "games/plant_lab/savedata/PlantSaveData.h"

#include "games/plant_lab/base/Timestamp.h"

namespace Gruvio {

// An empty optional means that the type has no accessories to speak of, which differs from an
// empty list. An Eye or Mouth gives one element even when its id is None, so a caller can't take a
// non-empty list as proof of an accessory.
std::optional<std::vector<AccessoryID>> PlantSaveData::GetAccessoriesOfType(AttachmentPointType type) const {
    switch (type) {
    case AttachmentPointType::Branch: return crossBreedData.branchAccessories;
    case AttachmentPointType::Blob: return crossBreedData.blobAccessories;
    case AttachmentPointType::Eye: return std::vector<AccessoryID>{crossBreedData.eyeID};
    case AttachmentPointType::Mouth: return std::vector<AccessoryID>{crossBreedData.mouthID};
    case AttachmentPointType::None: break;
    }
    return std::nullopt;
}

std::vector<AccessoryID>* PlantSaveData::AccessoryListOfType(AttachmentPointType type) {
    if (type == AttachmentPointType::Branch) return &crossBreedData.branchAccessories;
    if (type == AttachmentPointType::Blob) return &crossBreedData.blobAccessories;
    return nullptr;
}

void PlantSaveData::SetAccessoriesOfType(const std::vector<AccessoryID>& list, AttachmentPointType type) {
    // The null from AccessoryListOfType sends the single-id types on to the code below.
    if (auto* own = AccessoryListOfType(type)) {
        *own = list;
        return;
    }
    // front() on an empty vector is undefined, so this return must stay ahead of both calls.
    if (list.empty()) return;
    if (type == AttachmentPointType::Eye) crossBreedData.eyeID = list.front();
    else if (type == AttachmentPointType::Mouth) crossBreedData.mouthID = list.front();
}

void PotSaveData::ResetProgress() {
    growthProgress = 0;
    lastGrownTimestamp = Timestamp::Now();
}

} // namespace Gruvio
