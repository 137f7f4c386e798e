// The pots' accessory tallies: a record's worn accessories and points make the plant's make-up,
// capped however large the record claims; a record that lists none is bypassed to its cross-breed's
// accessories over five points; usage is 0 without points, never a division by zero; a new segment
// wears what the column lacks of the plant's share, a bottom or top all of it, a middle a share.
#include "games/plant_lab/plants/PlantDNA.h"

#include <gtest/gtest.h>

#include <limits>

namespace Gruvio {
namespace {

PlantSaveData Wearing(std::vector<AccessoryInfo> infos, int points) {
    PlantSaveData record;
    record.accessoriesInfo = std::move(infos);
    record.totalAttachmentPointsCount = points;
    return record;
}

TEST(PlantDNA, TheRecordsMakeUpCappedAndItsUsage) {
    const auto branch = static_cast<AccessoryID>(1), blob = static_cast<AccessoryID>(2);
    constexpr int kHuge = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        PlantSaveData record;
        float count, points, usage;
    };
    PlantSaveData crossBred;
    crossBred.crossBreedData.branchAccessories = {branch, branch};
    crossBred.crossBreedData.blobAccessories = {blob};
    const Case cases[] = {
        {"two branches and a blob over six points", Wearing({{branch, 2}, {blob, 1}}, 6), 3, 6, 0.5f},
        {"huge counts and points are capped", Wearing({{branch, kHuge}}, kHuge), AccessoryInfo::kMaxCount,
         AccessoryInfo::kMaxAttachmentPoints, 1.0f},
        {"negative counts wear nothing", Wearing({{branch, -5}}, -3), 0, 0, 0.0f},
        {"accessories without points: usage 0", Wearing({{branch, 3}}, 0), 3, 0, 0.0f},
        {"none listed: the cross-breed's, over five points", crossBred, 3, 5, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlantDNA dna;
        dna.UpdateDNA(c.record);
        EXPECT_EQ(dna.accessoriesCount, c.count);
        EXPECT_EQ(dna.attachmentPointsCount, c.points);
        EXPECT_FLOAT_EQ(dna.GetAccessoryUsage(), c.usage);
        int sum = 0;
        for (const auto& entry : dna.accessoriesDNA) sum += entry.count;
        EXPECT_EQ(static_cast<float>(sum), dna.accessoriesCount) << "the total is the entries' sum";
    }
}

TEST(PlantDNA, ANewSegmentWearsWhatTheColumnLacks) {
    PlantDNA plant;
    plant.UpdateDNA(Wearing({{static_cast<AccessoryID>(1), 4}, {static_cast<AccessoryID>(2), 2}}, 6)); // usage 1
    struct Case {
        const char* what;
        float potPoints, potCount;
        int n, segmentPoints;
        float r1, r2;
        int k;
    };
    const Case cases[] = {
        {"a bottom takes all it wants, up to its points", 2, 0, 0, 2, 0, 0, 2},
        {"a bottom with fewer points", 3, 0, 0, 1, 0, 0, 1},
        {"a middle takes a share (e = 0.92 for 2 wanted)", 4, 2, 2, 4, 0.0f, 0.5f, 1},
        {"a middle on an unlucky draw takes none", 4, 2, 2, 4, 1.0f, 0.95f, 0},
        {"a middle is held to five", 20, 0, 3, 30, 0.99f, 0.1f, 5},
        {"the column already wears its share", 4, 4, 3, 2, 0.5f, 0.1f, 0},
        {"a pot without points wears nothing", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlantDNA pot;
        pot.attachmentPointsCount = c.potPoints;
        for (int i = 0; i < static_cast<int>(c.potCount); ++i) pot.AddAccessory(static_cast<AccessoryID>(1));
        EXPECT_EQ(AccessoriesForSegment(plant, pot, c.n, c.segmentPoints, c.r1, c.r2, 0.9f, 5), c.k);
    }
}

} // namespace
} // namespace Gruvio
