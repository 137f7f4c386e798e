// The pots' accessory tallies (see the header).
#include "games/plant_lab/plants/PlantDNA.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

// Keeps a list with one entry per accessory kind beside a running total, both raised together by
// AddAccessory. UpdateDNA refills a tally from a record, and AccessoriesForSegment compares two
// tallies, the plant's and the pot's, to size the next segment's share.
void PlantDNA::Clear() {
    accessoriesDNA.clear();
    accessoriesCount = 0.0f;
    attachmentPointsCount = 0.0f;
    _bypassedData = false;
}

void PlantDNA::UpdateDNA(const PlantSaveData& record) {
    Clear();
    if (!record.accessoriesInfo.empty()) {
        attachmentPointsCount =
            static_cast<float>(std::clamp(record.totalAttachmentPointsCount, 0, AccessoryInfo::kMaxAttachmentPoints));
        for (const auto& info : record.accessoriesInfo) {
            const int n = std::clamp(info.count, 0, AccessoryInfo::kMaxCount);
            for (int i = 0; i < n; ++i) AddAccessory(info.accessoryId);
        }
        return;
    }
    // With no worn list there is no real share to compute, so the flag makes GetAccessoryUsage
    // answer a fixed 0.5 whatever is added below.
    _bypassedData = true;
    attachmentPointsCount = 5.0f;
    AddAccessories(record.crossBreedData.branchAccessories);
    AddAccessories(record.crossBreedData.blobAccessories);
    if (record.crossBreedData.eyeID != AccessoryID::None) AddAccessory(record.crossBreedData.eyeID);
    if (record.crossBreedData.mouthID != AccessoryID::None) AddAccessory(record.crossBreedData.mouthID);
}

void PlantDNA::AddAccessory(AccessoryID id) {
    accessoriesCount += 1.0f;
    for (auto& entry : accessoriesDNA)
        if (entry.accessoryID == id) {
            ++entry.count;
            return;
        }
    accessoriesDNA.push_back({id, 1});
}

void PlantDNA::AddAccessories(const std::vector<AccessoryID>& ids) {
    for (auto id : ids) AddAccessory(id);
}

float PlantDNA::GetAccessoryUsage() const {
    if (_bypassedData) return 0.5f;
    if (!(attachmentPointsCount > 0.0f)) return 0.0f;
    return accessoriesCount / attachmentPointsCount;
}

int PlantDNA::CountOf(AccessoryID id) const {
    for (const auto& entry : accessoriesDNA)
        if (entry.accessoryID == id) return entry.count;
    return 0;
}

int AccessoriesForSegment(const PlantDNA& plant, const PlantDNA& pot, int n, int segmentPoints, float r1, float r2,
                          float middleProbability, int maxInMiddle) {
    // With usage 0.5, 9 pot points and 1 accessory grown, target is floor(4.5) = 4 and wanted is
    // 3.
    const float target = std::floor(plant.GetAccessoryUsage() * pot.attachmentPointsCount);
    const float wanted = std::floor(target - pot.accessoriesCount);
    if (!(wanted > 0.0f)) return 0;
    int k = 0;
    if (n < 2) {
        k = static_cast<int>(std::min(wanted, 1000.0f));
    } else {
        // The more is wanted, the wider the random range: wanted 5 gives e = 0.8, and r1 = 0.5
        // then takes floor(0.9 x 5) = 4. With wanted 1 the same r1 gives floor(0.98) = 0. The cap
        // of 1000 is applied before the cast to int.
        const float e = 1.0f - 0.2f * std::clamp(wanted / 5.0f, 0.0f, 1.0f);
        k = static_cast<int>(std::min(std::floor((e + (1.0f - e) * r1) * wanted), 1000.0f));
        k = r2 > middleProbability ? 0 : std::min(k, maxInMiddle);
    }
    return std::clamp(k, 0, std::max(0, segmentPoints));
}

} // namespace Gruvio
