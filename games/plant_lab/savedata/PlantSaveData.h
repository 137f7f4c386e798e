// The saved records of the plant lab: the scene record, one record per plant (base plants and
// cross-breeds alike) and one per pot. Records are shared: the lookups of the data manager hand out
// the live record, and whoever changes it changes what the next save writes.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/catalogue/CrossBreedData.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Gruvio {

struct SceneSaveData {
    // The id the next new plant record gets.
    std::int32_t nextId = 1;
    std::int32_t currentPlantId = 0;
    bool hasSeenTutorial = false;
    std::int32_t numberOfUnlockedPlants = 0;
    // Game time in whole seconds since 0001-01-01 UTC.
    std::int64_t wateringCanTimeReference = 0;
    bool operator==(const SceneSaveData&) const = default;
};

struct AccessoryInfo {
    // The most a plant wears of one accessory, and the most attachment points it has: a save
    // that claims a negative count or more than these is refused.
    static constexpr std::int32_t kMaxCount = 64;
    static constexpr std::int32_t kMaxAttachmentPoints = 64;

    AccessoryID accessoryId = AccessoryID::None;
    std::int32_t count = 0;
    bool operator==(const AccessoryInfo&) const = default;
};

struct GAMES_PLANT_LAB_API PlantSaveData {
    std::int32_t id = 0;
    PlantTypeID baseType = PlantTypeID::None;
    bool isUnlocked = false;
    bool isCrossBred = false;
    CrossBreedData crossBreedData;
    // Written by the plant character when it saves what it wears.
    std::vector<AccessoryInfo> accessoriesInfo;
    std::int32_t totalAttachmentPointsCount = 0;

    // Branch and Blob: a copy of the record's own list; Eye and Mouth: the one id; other types: none.
    std::optional<std::vector<AccessoryID>> GetAccessoriesOfType(AttachmentPointType type) const;
    // Branch and Blob replace the list; Eye and Mouth take the list's first id (an empty list
    // changes nothing); other types change nothing.
    void SetAccessoriesOfType(const std::vector<AccessoryID>& list, AttachmentPointType type);
    // The record's own list of a Branch or Blob type, to change in place; null for other types.
    std::vector<AccessoryID>* AccessoryListOfType(AttachmentPointType type);

    bool operator==(const PlantSaveData&) const = default;
};

struct GAMES_PLANT_LAB_API PotSaveData {
    std::int32_t potID = 0;
    // 0 for an empty pot.
    std::int32_t plantID = 0;
    std::int64_t lastUsedTimestamp = 0;
    std::int32_t growthProgress = 0;
    std::int64_t lastGrownTimestamp = 0;

    void SetGrowthProgress(std::int32_t n) { growthProgress = n; }
    // No growth, grown now.
    void ResetProgress();

    bool operator==(const PotSaveData&) const = default;
};

} // namespace Gruvio
