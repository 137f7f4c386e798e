// The saved character's forms apart from any scene: the face-part entries in the real preference
// store (order, count, damaged and hostile values), the listing, the bounded image reads, and a
// writer killed mid-save again and again leaving the last whole image.
#include "games/character_maker/editor/CharacterFiles.h"

#include "games/character_maker/kit/PrefsArrayEncoder.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/KillMidWrite.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

namespace Dolbo {
namespace {

namespace fs = std::filesystem;
using CharacterFiles::FacePartEntry;
using CharacterFilesTests = engine::testing::EngineFixture;

// Exercises CharacterFiles against the fixture's preference store and real image files, with small
// pictures built in memory as input. The preference tests compare both the raw keys and the
// entries read back, so a change of the stored form shows even if writer and reader change
// together. In the last test a child process saves numbered images until it is killed, and the
// parent reads the number out of the pixels to tell a whole save from a torn or lost one.
engine::Ref<engine::Texture2D> Filled(int w, int h, engine::Color32 c) {
    auto t = engine::MakeRef<engine::Texture2D>(w, h, engine::TextureFormat::RGBA32, false);
    // The cast comes before the multiplication, so the pixel count is computed as size_t and not
    // as int.
    t->SetPixels32(std::vector<engine::Color32>(static_cast<std::size_t>(w) * h, c));
    return t;
}

std::vector<std::uint8_t> PngOf(const engine::Texture2D& t) { return t.EncodeToPNG(); }

TEST_F(CharacterFilesTests, FacePartsComeBackInDrawingOrderAndStaleEntriesAreNotRead) {
    const std::vector<FacePartEntry> three = {{"Eye_7", {0, 0.4f, -0.1f}, false},
                                              {"Mouth_2", {0.01f, 0.35f, -0.12f}, true},
                                              {"Nose_11", {0, 0.38f, -0.13f}, false}};
    CharacterFiles::WriteFacePartPrefs(three);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dolbo_num_faceparts"), 3);
    // Compared as literal text: a round trip alone would still pass if the encoding changed on
    // both sides, while characters already saved would no longer read.
    EXPECT_EQ(engine::PlayerPrefs::GetString("dolbo_facepart0_pos"), "AAAAAADNzMw+zczMvQ==");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dolbo_facepart1_flipX"), 1);
    EXPECT_EQ(CharacterFiles::ReadFacePartPrefs(), three);

    // One removed and the head left again: the keys of entry 2 stay, unread.
    CharacterFiles::WriteFacePartPrefs({three[0], three[2]});
    // The count alone decides how many entries are read, which is why the leftover keys checked
    // next do no harm.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("dolbo_num_faceparts"), 2);
    EXPECT_EQ(engine::PlayerPrefs::GetString("dolbo_facepart2_name"), "Nose_11");
    EXPECT_EQ(CharacterFiles::ReadFacePartPrefs(), (std::vector<FacePartEntry>{three[0], three[2]}));
}

TEST_F(CharacterFilesTests, StoredEntriesAreCheckedBeforeUse) {
    struct Case {
        const char* what;
        int count;
        std::string name, pos;
        int flag;
        std::size_t read;
        FacePartEntry first;
    };
    const std::string good = PrefsArrayEncoder::EncodeVector3({0, 0.4f, -0.1f});
    // The rows show that damage is treated by field: a bad name drops the entry, an unreadable
    // position becomes zero, and a flag other than 1 means not flipped.
    const Case cases[] = {
        {"a whole entry", 1, "Eye_1", good, 1, 1, {"Eye_1", {0, 0.4f, -0.1f}, true}},
        {"a flag of 2", 1, "Eye_1", good, 2, 1, {"Eye_1", {0, 0.4f, -0.1f}, false}},
        {"bad Base64", 1, "Eye_1", "%%%%", 0, 1, {"Eye_1", {0, 0, 0}, false}},
        {"a path for a name", 1, "../../etc/passwd", good, 0, 0, {}},
        {"an empty name", 1, "", good, 0, 0, {}},
        {"a name with a space", 1, "Eye 1", good, 0, 0, {}},
        {"a negative count", -5, "Eye_1", good, 0, 0, {}},
        {"a huge count", 1 << 30, "Eye_1", good, 0, 12, {"Eye_1", {0, 0.4f, -0.1f}, false}},
    };
    for (const Case& c : cases) {
        // Rows share one store, so keys left from the row before would blur the result.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("dolbo_num_faceparts", c.count);
        // Twenty entries are stored, more than the twelve that the huge count may yield, so that
        // row shows the reader's own cap and not a lack of keys.
        for (int i = 0; i < 20; ++i) {
            engine::PlayerPrefs::SetString(CharacterFiles::FacePartNameKey(i), c.name);
            engine::PlayerPrefs::SetString(CharacterFiles::FacePartPosKey(i), c.pos);
            engine::PlayerPrefs::SetInt(CharacterFiles::FacePartFlipKey(i), c.flag);
        }
        logs.clear();
        const auto entries = CharacterFiles::ReadFacePartPrefs();
        ASSERT_EQ(entries.size(), c.read) << c.what;
        if (!entries.empty()) {
            EXPECT_EQ(entries[0], c.first) << c.what;
        }
        // Each refused name must leave one warning. The negative count is left out, because no
        // entry is looked at there.
        if (c.read == 0 && c.count > 0) {
            EXPECT_EQ(CountLogs(engine::LogType::Warning, "names no template"), c.count) << c.what;
        }
    }
    engine::PlayerPrefs::DeleteAll();
    EXPECT_TRUE(CharacterFiles::ReadFacePartPrefs().empty());
}

TEST_F(CharacterFilesTests, TheListingRebuildsTheCharacterAsAStartCharacterRow) {
    const std::string text = CharacterFiles::ListingText({{"Eye_7", {0, 0.4f, -0.1f}, true}});
    // The position is expected with nine significant digits, enough to give back the same float:
    // 0.4f is written as 0.400000006f.
    for (const char* line : {"character.numParts = 1;\n", "character.partNames[0] = \"Eye_7\";\n",
                             "character.partPos = new Vector3[1];\n", "character.partPos[0] = new Vector3(",
                             "character.partFlipX[0] = true;\n", "characters.Add(character);\n", "0.400000006f"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The start characters' row has no other name for the positions.
    EXPECT_EQ(text.find("partPositions"), std::string::npos);
    // The searched line is 27 characters long with its newline, so its last occurrence must be the
    // very end of the text.
    EXPECT_EQ(text.rfind("characters.Add(character);\n"), text.size() - 27);
}

TEST_F(CharacterFilesTests, OnlyWholePngsWithinTheBoundsDecode) {
    const auto good = PngOf(*Filled(8, 4, {10, 20, 30, 255}));
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto huge = good; // a header claiming 5000 x 5000
    // In a PNG the width and height are big-endian numbers at bytes 16 and 20, after the signature
    // and the header chunk's length and type. 0x13 and 0x88 give 19 * 256 + 136 = 5000.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x13, huge[19] = 0x88;
    huge[20] = 0, huge[21] = 0, huge[22] = 0x13, huge[23] = 0x88;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool decodes;
    };
    const Case cases[] = {{"a whole PNG", good, true},
                          {"half a PNG", truncated, false},
                          {"5000 x 5000", huge, false},
                          {"text", {'h', 'e', 'l', 'l', 'o'}, false},
                          {"nothing", {}, false}};
    for (const Case& c : cases) {
        auto image = CharacterFiles::DecodeBounded(c.bytes, c.what);
        EXPECT_EQ(image != nullptr, c.decodes) << c.what;
        if (image) {
            EXPECT_EQ(image->width(), 8);
        }
    }
    int w = 0, h = 0;
    // The size is read from the header of the same bytes that DecodeBounded refused.
    EXPECT_TRUE(CharacterFiles::PngSize(huge, w, h));
    EXPECT_EQ(w, 5000);
}

TEST_F(CharacterFilesTests, AnImageIsScaledIntoTheLayersSize) {
    // Left half black, right half white, 2 x 1, scaled to 8 x 2: the ends keep their colours, the
    // middle blends.
    auto image = engine::MakeRef<engine::Texture2D>(2, 1, engine::TextureFormat::RGBA32, false);
    image->SetPixels32({{0, 0, 0, 255}, {255, 255, 255, 255}});
    auto scaled = CharacterFiles::ScaledTo(image, 8, 2);
    ASSERT_EQ(scaled->width(), 8);
    const auto px = scaled->GetPixels32();
    EXPECT_EQ(px[0].r, 0);
    EXPECT_EQ(px[7].r, 255);
    EXPECT_GT(px[4].r, 60);
    EXPECT_LT(px[3].r, 200);
    // Rows of 8 pixels follow one another, so this is the right end of the second row.
    EXPECT_EQ(px[8 + 7].r, 255);
    // With nothing to scale, the same image is expected back.
    EXPECT_EQ(CharacterFiles::ScaledTo(image, 2, 1), image);
}

// The child saves generation after generation of one image (every pixel holds the generation in
// red and green)
// until it is killed; it says when the first is written.
[[noreturn]] void SaveGenerationsForever(const fs::path& path, int from, int ready) {
    // Numbering goes on from the last generation the parent read, so numbers keep rising from
    // round to round.
    for (int generation = from + 1;; ++generation) {
        auto image = Filled(64, 64,
                            engine::Color32(static_cast<std::uint8_t>(generation & 255),
                                            static_cast<std::uint8_t>((generation >> 8) & 255), 7, 255));
        // _exit skips exit handlers and the flushing of buffers, which in a child process belong
        // to the test runner. The codes 3 and 4 tell a failed save from a failed signal.
        if (!CharacterFiles::WriteImage(path, *image)) ::_exit(3);
        // The signal follows the first finished save, so the parent can count on at least one new
        // generation before it kills.
        if (generation == from + 1) {
            const char c = 1;
            if (::write(ready, &c, 1) != 1) ::_exit(4);
        }
    }
}

TEST_F(CharacterFilesTests, AWriterKilledMidSaveLeavesTheLastWholeImage) {
    const fs::path path = CharacterFiles::Folder() / CharacterFiles::StampsFileName("Head");
    // A whole image is in place before the first round, so the child replaces an existing file
    // from the start.
    ASSERT_TRUE(CharacterFiles::WriteImage(path, *Filled(64, 64, {0, 7, 7, 255})));
    // The fixed seed repeats the same random sequence in each run, though process timing still
    // varies.
    std::mt19937 rng(1045);
    int last = 0;
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(engine::testing::KillWriterMidWrite(
            [&](int readyFd) { SaveGenerationsForever(path, last, readyFd); }, rng, 30000));
        auto image = CharacterFiles::ReadImage(path);
        ASSERT_NE(image, nullptr) << "round " << round << " left no whole image";
        const auto px = image->GetPixels32();
        // Undoes the child's packing: generation 300 is stored as red 44 and green 1, and 44 + 256
        // * 1 is 300. Two bytes hold numbers up to 65535.
        const int generation = px[0].r + 256 * px[0].g;
        // A file mixed from two saves would hold pixels of two generations, so each pixel must
        // agree with the first.
        for (const auto& p : px) ASSERT_EQ(p.r + 256 * p.g, generation) << "a torn image";
        EXPECT_GT(generation, last) << "round " << round << " lost a finished save";
        last = generation;
        std::error_code ec;
        // A killed writer can leave its temporary file behind; these are removed so they do not
        // pile up over the rounds. The error code keeps a failed removal from throwing.
        for (const auto& entry : fs::directory_iterator(path.parent_path()))
            if (engine::AtomicFile::IsTemporaryName(entry.path().filename().string())) fs::remove(entry.path(), ec);
    }
}

} // namespace
} // namespace Dolbo
