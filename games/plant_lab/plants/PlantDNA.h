// PlantDNA: the accessory make-up of a plant as its pot tallies it, kept twice by each pot: what the
// walking plant wears (from its record) and what the pot has grown so far, so that a potted column
// wears the same kinds of branches, blobs, eyes and mouths in the same share as the plant.
// A record's counts are taken at most AccessoryInfo::kMaxCount each and its attachment points at
// most kMaxAttachmentPoints, so a bad record never makes a pot place without end; a tally with no
// attachment points uses none of them (usage 0), never a division by zero.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/savedata/PlantSaveData.h"

#include <vector>

namespace Gruvio {

struct GAMES_PLANT_LAB_API AccessoryDNA {
    AccessoryID accessoryID = AccessoryID::None;
    int count = 0;
    bool operator==(const AccessoryDNA&) const = default;
};

class GAMES_PLANT_LAB_API PlantDNA {
public:
    std::vector<AccessoryDNA> accessoriesDNA;
    float accessoriesCount = 0.0f;
    float attachmentPointsCount = 0.0f;

    void Clear();
    // The plant's make-up: its worn accessories and points, or, for a record that lists none, its
    // cross-breed's branches, blobs, eye and mouth over five points (bypassed).
    void UpdateDNA(const PlantSaveData& record);
    void AddAccessory(AccessoryID id);
    void AddAccessories(const std::vector<AccessoryID>& ids);
    // The share of the points worn: 0.5 when bypassed, 0 without points.
    float GetAccessoryUsage() const;
    int CountOf(AccessoryID id) const;
    bool bypassed() const { return _bypassedData; }

private:
    bool _bypassedData = false;
};

// How many accessories a new segment wears: target = floor(usage x the pot's points, this segment's
// included), wanted = floor(target - the pot's accessories); a bottom or top segment (n < 2) takes
// them all; a middle one a random share (r1), none when r2 is above the middle probability, at most
// maxInMiddle; never more than the segment's points and never below 0.
GAMES_PLANT_LAB_API int AccessoriesForSegment(const PlantDNA& plant, const PlantDNA& pot, int n, int segmentPoints,
                                              float r1, float r2, float middleProbability, int maxInMiddle);

} // namespace Gruvio
