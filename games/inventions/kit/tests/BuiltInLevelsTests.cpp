// The built-in starting levels as the content build packs them: every one reads whole with the
// game's reader, and is the very text the game's writer gives for the same level, so the art's
// writer and the game's cannot drift apart; the gzip packing they are kept in, and packing that is
// damaged, cut short or too big.
#include "games/inventions/kit/LevelDocument.h"

#include "engine/testing/EngineFixture.h"
#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <zlib.h>

namespace {

using namespace Tinkra::Scripts::Map;

// Each test starts with the asset scope loaded and the game's bundle open, because the levels are
// read out of that bundle. The request is a member, so it stays held for the whole test body and
// is let go before the engine shuts down.
class BuiltInLevelsTests : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Tinkra");
        // The game's bundle, as the shell opens it when the game is entered.
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("tinkra");
        // The load is asynchronous, so frames are run until the request stops waiting. A fatal
        // failure in SetUp makes googletest skip the test body, so a bundle that doesn't open
        // fails here and not in the level checks.
        ASSERT_TRUE(FramesUntil([&] { return !bundle->keepWaiting(); }));
    }
    void TearDown() override {
        // Released before the base class tears the engine down, so the request doesn't outlive the
        // engine it was made in.
        bundle.reset();
        EngineFixture::TearDown();
    }
    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
};

// The records the document lists beside blockSave: one per block, in block order.
std::vector<BlockRecord> BlockRecordsOf(const std::vector<std::uint8_t>& blockSave) {
    std::vector<BlockRecord> blocks(VoxelChunksData::kBlockCount);
    // The height runs fastest in blockSave: eight bytes per column, then 60 columns to a row.
    // Index 4003 gives cell 500 and so the record {type, 63, 20, 3, 8}: 500 % 60 is 20, 4003 % 8
    // is 3 and 500 / 60 is 8. An empty block has 0 in place of 63. Indexing is unchecked, so
    // blockSave must hold at least kBlockCount bytes.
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
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(read.problems.empty()) << name << ": " << read.problems.front();
        const SaveData& level = read.data;
        EXPECT_EQ(level.voxelChunks.blockSave.size(), VoxelChunksData::kBlockCount) << name;
        EXPECT_EQ(level.selectedCharacter, "Ball") << name;
        // The machines stand apart on the field, each once, the ball first.
        ASSERT_FALSE(level.characterPositions.empty()) << name;
        EXPECT_EQ(level.characterPositions[0].first, "Ball") << name;
        for (const char* machine : {"PaintCharacter", "StompCharacter", "CraneCharacter"}) {
            const auto& places = level.characterPositions;
            EXPECT_EQ(std::count_if(places.begin(), places.end(), [&](const auto& p) { return p.first == machine; }), 1)
                << name << ": " << machine;
        }
        for (size_t i = 0; i < level.characterPositions.size(); ++i) {
            const auto& [who, place] = level.characterPositions[i];
            // The bounds are inclusive and not symmetric about zero: -29 to 30 is 60 whole
            // positions, the same 60 by which BlockRecordsOf splits its cells.
            EXPECT_TRUE(place.position.x >= -29 && place.position.x <= 30 && place.position.z >= -29 &&
                        place.position.z <= 30)
                << name << ": " << who;
            // With j below i each pair is compared once, and no machine is compared with itself.
            for (size_t j = 0; j < i; ++j) {
                const auto& [other, there] = level.characterPositions[j];
                EXPECT_NE(who, other) << name;
                EXPECT_GE(glm::length(place.position - there.position), 2.9f) << name << ": " << who << ", " << other;
            }
        }
        // Ground has no empty value, so 0 is refused here, while in blockSave below 0 marks an
        // empty block.
        for (std::uint8_t ground : level.voxelChunks.groundColors) EXPECT_TRUE(ground >= 1 && ground <= 41) << name;
        int blocks = 0;
        for (std::uint8_t type : level.voxelChunks.blockSave) {
            EXPECT_LE(type, 41) << name;
            blocks += type != 0;
        }
        if (std::string(name) == "emptyLevel") {
            EXPECT_EQ(blocks, 0) << "all the world left for building";
        }

        // The written document also carries the block records and the neighbour bytes. Both are
        // filled in on a copy before writing: the records are derived from blockSave and the
        // neighbours are all zero. A change to either layout makes the texts differ.
        SaveData again = level;
        again.voxelChunks.blocks = BlockRecordsOf(level.voxelChunks.blockSave);
        again.voxelChunks.neighbors.assign(VoxelChunksData::kNeighborBytes, 0);
        std::string packed;
        ASSERT_TRUE(LevelDocument::BuiltInText(name, packed)) << name;
        const std::string written = LevelDocument::Write(again);
        // Compared inside EXPECT_TRUE, so a mismatch prints the level's name and not two whole
        // documents.
        EXPECT_TRUE(written == packed) << name << ": the art's writer and the game's differ";
    }
}

// `text` packed as make_levels.py packs a level.
std::string Gzip(const std::string& text) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
    // wrapper. The value-initialised stream has null allocators, which selects zlib's defaults.
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // deflateBound gives the worst-case size for this stream's settings, so one deflate call with
    // Z_FINISH has room to end the stream. It must come after deflateInit2, which sets those
    // settings. The spare room is cut off by the resize to total_out.
    std::string out(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

TEST(BuiltInLevelPacking, PackedLevelsUnpackAndBadPackingIsRefused) {
    const std::string level = R"({"selectedColor": 3, "selectedCharacter": "Ball"})";
    const std::string packed = Gzip(level);
    std::string flipped = packed; // a byte of the check sum in the packing's trailer changed
    // A gzip trailer is a four-byte CRC followed by a four-byte length, so the sixth byte from the
    // end lies in the CRC. XOR with a non-zero value is sure to change it, while the compressed
    // data stays whole.
    flipped[flipped.size() - 6] = static_cast<char>(flipped[flipped.size() - 6] ^ 0x5A);
    const struct {
        const char* what;
        std::string bytes;
        bool ok;
        std::string text, error;
    } cases[] = {
        {"a plain document", level, true, level, ""},
        {"a packed one", packed, true, level, ""},
        {"cut short", packed.substr(0, packed.size() / 2), false, "", "cut short"},
        {"its check sum wrong", flipped, false, "", "damaged"},
        {"unpacking past the limit", Gzip(std::string(LevelDocument::kMaxBuiltInBytes + 1, ' ')), false, "",
         "more than 16 MB"},
    };
    // The oversized case unpacks to one byte more than the limit. A run of spaces packs very
    // small, so it is the unpacked size that has to be checked, not the packed one.
    for (const auto& c : cases) {
        // The text starts with content no case expects, so a case passes only if UnpackBuiltIn
        // sets it, on refusal as well as on success.
        std::string text = "left over", error;
        EXPECT_EQ(LevelDocument::UnpackBuiltIn(c.bytes, text, error), c.ok) << c.what;
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
}

// The built-in names stop at newLevel6, so newLevel7 is the first number with no file. The reader
// reports this through parsed and a single logged error, and doesn't throw.
TEST_F(BuiltInLevelsTests, AMissingLevelIsReportedAndGivesNothing) {
    const LevelReadResult read = LevelDocument::ReadBuiltIn("newLevel7");
    EXPECT_FALSE(read.parsed);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Couldn't find level file: newLevel7"), 1);
}

} // namespace
