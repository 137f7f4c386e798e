// The built-in starting levels as the content build packs them: every one reads whole with the
// game's reader, and is the very text the game's writer gives for the same level, so the art's
// writer and the game's cannot drift apart.
#include "games/inventions/kit/LevelDocument.h"

#include "engine/testing/EngineFixture.h"
#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include <gtest/gtest.h>

namespace {

using namespace Tinkra::Scripts::Map;

class BuiltInLevelsTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
        // The game's bundle, as the shell opens it when the game is entered.
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
    }
    void TearDown() override {
        bundle.reset();
        EngineFixture::TearDown();
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

// The records the document lists beside blockSave: one per block, in block order.
std::vector<BlockRecord> BlockRecordsOf(const std::vector<std::uint8_t>& blockSave) {
    std::vector<BlockRecord> blocks(VoxelChunksData::kBlockCount);
    for (size_t i = 0; i < blocks.size(); ++i) {
        const int type = blockSave[i], cell = static_cast<int>(i / 8);
        blocks[i] = {type, type ? 63 : 0, cell % 60, static_cast<int>(i % 8), cell / 60};
    }
    return blocks;
}

TEST_F(BuiltInLevelsTests, EveryStartingLevelReadsWholeAndAsTheGameWouldWriteIt) {
    for (const char* name :
         {"newLevel0", "newLevel1", "newLevel2", "newLevel3", "newLevel4", "newLevel5", "newLevel6", "emptyLevel"}) {
        const LevelReadResult read = LevelDocument::ReadBuiltIn(name);
        ASSERT_TRUE(read.parsed) << name;
        EXPECT_TRUE(read.problems.empty()) << name << ": " << read.problems.front();
        const SaveData& level = read.data;
        EXPECT_EQ(level.voxelChunks.blockSave.size(), VoxelChunksData::kBlockCount) << name;
        EXPECT_EQ(level.selectedCharacter, "Ball") << name;
        ASSERT_EQ(level.characterPositions.size(), 1u) << name;
        EXPECT_EQ(level.characterPositions[0].first, "Ball") << name;
        for (std::uint8_t ground : level.voxelChunks.groundColors) EXPECT_TRUE(ground >= 1 && ground <= 41) << name;
        int blocks = 0;
        for (std::uint8_t type : level.voxelChunks.blockSave) {
            EXPECT_LE(type, 41) << name;
            blocks += type != 0;
        }
        if (std::string(name) == "emptyLevel") {
            EXPECT_EQ(blocks, 0) << "all the world left for building";
        }

        SaveData again = level;
        again.voxelChunks.blocks = BlockRecordsOf(level.voxelChunks.blockSave);
        again.voxelChunks.neighbors.assign(VoxelChunksData::kNeighborBytes, 0);
        std::string packed;
        ASSERT_TRUE(LevelDocument::BuiltInText(name, packed)) << name;
        const std::string written = LevelDocument::Write(again);
        EXPECT_TRUE(written == packed) << name << ": the art's writer and the game's differ";
    }
}

TEST_F(BuiltInLevelsTests, AMissingLevelIsReportedAndGivesNothing) {
    const LevelReadResult read = LevelDocument::ReadBuiltIn("newLevel7");
    EXPECT_FALSE(read.parsed);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Couldn't find level file: newLevel7"), 1);
}

} // namespace
