// What a save may claim and what becomes of saves that do not read: the worn-accessory count and
// the attachment point count of a plant record read only from 0 to their caps (a payload beyond
// is refused whole and changes nothing), and every unreadable save file is kept aside, the newest
// as "<file>.unreadable" and the ones before it numbered by age, so a second one never replaces
// the first (the oldest beyond the kept count goes).
#include "games/plant_lab/savedata/ApplicationDataManager.h"

#include "games/plant_lab/kit/BinaryReader.h"
#include "games/plant_lab/kit/BinaryWriter.h"
#include "games/plant_lab/kit/DataManager.h"
#include "games/plant_lab/savedata/FilePaths.h"

#include "engine/io/AtomicFile.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Gruvio {
namespace {

namespace fs = std::filesystem;
using SaveLimits = engine::testing::EngineFixture;

std::vector<std::uint8_t> SaveLimitsPayload(const ApplicationDataManager& data) {
    BinaryWriter w;
    data.SaveAllData(w);
    return w.bytes();
}

TEST_F(SaveLimits, AccessoryAndAttachmentPointCountsReadOnlyUpToTheirCaps) {
    const struct {
        std::int32_t count, points;
        bool reads;
    } cases[] = {
        {0, 0, true},
        {AccessoryInfo::kMaxCount, AccessoryInfo::kMaxAttachmentPoints, true},
        {-1, 5, false},
        {AccessoryInfo::kMaxCount + 1, 5, false},
        {2, -1, false},
        {2, AccessoryInfo::kMaxAttachmentPoints + 1, false},
        {INT32_MAX, INT32_MIN, false},
    };
    for (const auto& c : cases) {
        ApplicationDataManager written(nullptr, false);
        written.SetDefaults();
        auto lily = written.GetDataForPlantId(written.GetCurrentPlantId());
        ASSERT_TRUE(lily);
        lily->accessoriesInfo = {{AccessoryID::Eye01, 2}, {AccessoryID::FlowerLilyBlob, c.count}};
        lily->totalAttachmentPointsCount = c.points;
        const auto payload = SaveLimitsPayload(written);

        ApplicationDataManager read(nullptr, false);
        read.SetDefaults();
        const auto before = SaveLimitsPayload(read);
        BinaryReader reader(payload);
        EXPECT_EQ(read.LoadAllData(reader), c.reads) << c.count << " worn, " << c.points << " points";
        if (c.reads) {
            auto back = read.GetDataForPlantId(read.GetCurrentPlantId());
            ASSERT_TRUE(back);
            EXPECT_EQ(back->accessoriesInfo.back().count, c.count);
            EXPECT_EQ(back->totalAttachmentPointsCount, c.points);
        } else {
            EXPECT_EQ(SaveLimitsPayload(read), before) << "a refused payload changes nothing";
        }
    }
}

TEST_F(SaveLimits, EveryUnreadableSaveIsKeptAsideTheNewestUnnumbered) {
    const fs::path file = FilePaths::ApplicationSaveData();
    const fs::path backup = DataManager::BackupPathFromPath(file);
    const int visits = DataManager::keptAsideCount + 1;
    for (int visit = 1; visit <= visits; ++visit) {
        // The save and its backup are both junk on every visit; the defaults are used each time.
        ASSERT_TRUE(engine::AtomicFile::Write(file, "junk " + std::to_string(visit)));
        ASSERT_TRUE(engine::AtomicFile::Write(backup, "old junk " + std::to_string(visit)));
        DataManager::Reset();
        ApplicationDataManager loaded(nullptr);
        EXPECT_EQ(loaded.loadedFrom(), DataManager::LoadSource::None) << visit;
        EXPECT_FALSE(fs::exists(file)) << visit;
        for (int age = 0; age < DataManager::keptAsideCount; ++age) {
            const int from = visit - age;
            std::string kept;
            const bool there =
                static_cast<bool>(engine::AtomicFile::Read(DataManager::AsidePathFromPath(file, age), kept));
            ASSERT_EQ(there, from >= 1) << "visit " << visit << ", age " << age;
            if (!there) continue;
            EXPECT_EQ(kept, "junk " + std::to_string(from)) << "visit " << visit << ", age " << age;
            std::string keptBackup;
            ASSERT_TRUE(engine::AtomicFile::Read(DataManager::AsidePathFromPath(backup, age), keptBackup));
            EXPECT_EQ(keptBackup, "old junk " + std::to_string(from));
        }
    }
    EXPECT_FALSE(fs::exists(DataManager::AsidePathFromPath(file, DataManager::keptAsideCount)))
        << "no more than the kept count";
    // A good save after them all still saves, and they stay as they are.
    ApplicationDataManager fresh(nullptr, false);
    fresh.SetDefaults();
    ASSERT_TRUE(fresh.SaveData());
    std::string newest;
    ASSERT_TRUE(engine::AtomicFile::Read(DataManager::AsidePathFromPath(file), newest));
    EXPECT_EQ(newest, "junk " + std::to_string(visits));
}

} // namespace
} // namespace Gruvio
