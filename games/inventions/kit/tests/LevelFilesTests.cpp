// The saved levels' file pairs on a real folder: names and ids, a save that keeps the level's id
// and replaces its old pair, a failed save that leaves the old pair, listing by file name, deleting
// only level documents, thumbnails through the PNG codec, and a writer killed mid-save.
#include "games/inventions/kit/LevelDocument.h"
#include "games/inventions/kit/LevelFiles.h"

#include "engine/io/AtomicFile.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/KillMidWrite.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace Tinkra::Scripts::Map;
using engine::LogType;
namespace fs = std::filesystem;

// These tests work on real files below the fixture's home folder. A level is a pair, a JSON
// document and a thumbnail whose name is the document's with ".png" added, and the tests follow it
// through naming, saving over an older pair, listing, loading and deleting. The helpers mark each
// save with a character name in the document and a shade in the picture, so a test can tell which
// save a file came from. The last test does the same with a writer process that is killed while it
// saves.
class LevelFilesTests : public engine::testing::EngineFixture {
protected:
    // Asked anew on each call, because one test moves the home folder while it runs.
    fs::path folder() const { return LevelFiles::Folder(); }
    // Writes raw bytes past the save code, so a test can place files that a save would never
    // produce. Missing parent folders are made first.
    void Touch(const fs::path& path, const std::string& bytes = "x") {
        fs::create_directories(path.parent_path());
        engine::testing::WriteFile(path, bytes);
    }
    // Everything directly in the folder, hidden files and folders included, so a stray leftover
    // shows up in a comparison. A directory is walked in no fixed order, hence the sort.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// 3 Feb 2024, 9:05:07 universal time.
constexpr std::time_t kLevelSaveTime = 1706951107;

// A clock on 3 Feb 2024 built without asking the time zone, so names come out the same on every
// machine.
LevelClock LevelClockAt(int hour, int minute, int second) {
    LevelClock clock;
    clock.year = 2024;
    clock.month = 2;
    clock.day = 3;
    clock.hour = hour;
    clock.minute = minute;
    clock.second = second;
    // Keeps the seconds in step with the fields: 10:00:00 gives 3600 - 300 - 7 = 3293 seconds
    // more, 1706954400. A test that changes a field afterwards leaves this value as it was.
    clock.localSeconds = kLevelSaveTime + (hour - 9) * 3600 + (minute - 5) * 60 + (second - 7);
    return clock;
}

// The PNG bytes of a 512 by 512 picture in light grey, with its first row in the given shade. The
// tests read pixel 0 back, which gives the shade only if the rows keep their order; a flipped
// picture would give 200.
std::string LevelThumbnail(std::uint8_t shade) {
    std::vector<std::uint8_t> rgb(512 * 512 * 3, 200);
    std::fill(rgb.begin(), rgb.begin() + 512 * 3, shade); // the bottom row
    return LevelFiles::EncodeThumbnail(rgb);
}

// A document that reads back without problems, since its arrays have the sizes the reader wants.
// The character name marks the save. The many block entries make the text long, which gives a kill
// more of a write to land in.
std::string LevelDocumentText(const std::string& character) {
    SaveData data;
    data.voxelChunks.groundColors.assign(VoxelChunksData::kGroundBytes, 3);
    data.voxelChunks.shadows.assign(VoxelChunksData::kGroundBytes, 0);
    data.voxelChunks.blockSave.assign(VoxelChunksData::kBlockCount, 1);
    data.voxelChunks.blocks.resize(VoxelChunksData::kBlockCount);
    data.selectedCharacter = character;
    return LevelDocument::Write(data);
}

// In a TZ value the sign counts westwards: "XST-9" is nine hours ahead, so 9 becomes 18, and
// "YST5" is five hours behind, so 9 becomes 4. The id stays the same in all three.
TEST_F(LevelFilesTests, ClockTimesAreLocalWallTimeWithoutLeadingZeros) {
    struct Case {
        const char* tz;
        int hour;
    };
    for (const Case c : {Case{"UTC0", 9}, Case{"XST-9", 18}, Case{"YST5", 4}}) {
        engine::testing::ScopedEnv zone("TZ", c.tz);
        tzset();
        const LevelClock clock = LevelClock::At(kLevelSaveTime);
        EXPECT_EQ(clock.hour, c.hour) << c.tz;
        EXPECT_EQ(LevelFiles::NewId(clock), "1706951107") << c.tz << ": the same offset now as in 1970";
    }
    // The last zone's variable is out of scope here, and the C library has to read TZ again or it
    // may go on using that zone.
    tzset();
    EXPECT_EQ(LevelFiles::FileName("1706951107", LevelClockAt(9, 5, 7)), "1706951107-2024-2-3-9-5-7VERSION3.json");
    EXPECT_EQ(LevelFiles::FileName("0000000042", LevelClockAt(23, 59, 0)), "0000000042-2024-2-3-23-59-0VERSION3.json");
    // The id comes from the seconds, not from the date fields. The zeros in front matter, because
    // a name that starts with fewer than ten digits is not recognised as carrying an id at the
    // next save.
    LevelClock early = LevelClockAt(9, 5, 7);
    early.localSeconds = 42;
    EXPECT_EQ(LevelFiles::NewId(early), "0000000042") << "ten digits always";
}

TEST_F(LevelFilesTests, ALevelKeepsItsIdOnlyWhenItsNameStartsWithTenDigits) {
    struct Case {
        const char* old;
        const char* id;
    };
    // The folder does not count: ten digits in the path before the file name give no id, and
    // neither do eight digits in the name itself.
    const Case cases[] = {
        {"/data/1600000000-2023-1-1-1-1-1VERSION3.json", "1600000000"},
        {"1600000000-2023-1-1-1-1-1VERSION3.json", "1600000000"},
        {"/data/16000000-2023-1-1-1-1-1VERSION3.json", ""},
        {"/data/level-one-VERSION3.json", ""},
        {"/1234567890/abcVERSION3.json", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelFiles::IdOf(c.old), c.id) << c.old;
        const fs::path next = LevelFiles::NextPath("/levels", c.old, LevelClockAt(9, 5, 7));
        // An empty id in the table stands for a new one, which this clock makes 1706951107. The
        // date in the name comes from the clock in both cases.
        EXPECT_EQ(next, fs::path("/levels") /
                            ((*c.id ? std::string(c.id) : std::string("1706951107")) + "-2024-2-3-9-5-7VERSION3.json"))
            << c.old << ": a name without an id takes a new one";
    }
}

TEST_F(LevelFilesTests, SavesKeepTheIdAndLeaveOnePairWithA512RgbThumbnail) {
    const fs::path first = LevelFiles::NextPath(folder(), "", LevelClockAt(9, 5, 7));
    ASSERT_EQ(first.filename(), "1706951107-2024-2-3-9-5-7VERSION3.json");
    const auto saved = LevelFiles::SavePair(first, "", LevelDocumentText("Ball"), LevelThumbnail(10));
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(Names(), (std::vector<std::string>{first.filename().string(), first.filename().string() + ".png"}));

    const std::string png = engine::testing::ReadFile(LevelFiles::ThumbnailPath(first));
    // The signature and the header chunk of a PNG take 8 + 25 = 33 bytes. The colour type is byte
    // 25, after the signature, the chunk's length and type, the width, the height and the bit
    // depth.
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(png[25], 2) << "colour type RGB";
    auto picture = LevelFiles::LoadThumbnail(first);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 512);
    EXPECT_EQ(picture->height(), 512);
    EXPECT_EQ(picture->GetPixels32()[0].r, 10);

    // The next day the level is opened and saved again, twice within one second.
    LevelClock later = LevelClockAt(9, 5, 7);
    // Only the day moves on, so the file name changes while the id is carried over from the first
    // name.
    later.day = 4;
    const fs::path second = LevelFiles::NextPath(folder(), first, later);
    EXPECT_EQ(second.filename(), "1706951107-2024-2-4-9-5-7VERSION3.json");
    ASSERT_TRUE(LevelFiles::SavePair(second, first, LevelDocumentText("Ball"), LevelThumbnail(20)).ok);
    // The old and the new path are the same here. A save that removed the old pair after writing
    // would delete what it had just written.
    ASSERT_TRUE(LevelFiles::SavePair(second, second, LevelDocumentText("Ball"), LevelThumbnail(30)).ok)
        << "same second, same path";
    EXPECT_EQ(Names(), (std::vector<std::string>{second.filename().string(), second.filename().string() + ".png"}));
    EXPECT_EQ(LevelFiles::LoadThumbnail(second)->GetPixels32()[0].r, 30);
}

// Each case fails at another step of the save: at the document, at the thumbnail, or for want of
// any thumbnail. After each one the old pair must be untouched and still be the only level listed.
TEST_F(LevelFilesTests, AFailedSaveLeavesTheOldPairAndSaysWhy) {
    const fs::path old = folder() / "1600000000-2023-1-1-1-1-1VERSION3.json";
    ASSERT_TRUE(LevelFiles::SavePair(old, "", LevelDocumentText("old"), LevelThumbnail(1)).ok);
    struct Case {
        const char* name;
        const char* blocker; // a folder standing where a new file must go
        bool emptyThumbnail;
    };
    const Case cases[] = {
        {"the document cannot be written", "1600000000-2024-2-3-9-5-7VERSION3.json", false},
        {"the thumbnail cannot be written", "1600000000-2024-2-3-9-5-7VERSION3.json.png", false},
        {"there is no thumbnail", nullptr, true},
    };
    for (const Case& c : cases) {
        logs.clear();
        // The id comes from the old name and the rest from the clock, which gives exactly the
        // names used as blockers above. If either side changes, the blockers no longer stand in
        // the way.
        const fs::path path = LevelFiles::NextPath(folder(), old, LevelClockAt(9, 5, 7));
        // A file cannot be renamed over a folder, and the folder inside keeps a plain remove from
        // clearing the blocker away.
        if (c.blocker) fs::create_directories(folder() / c.blocker / "inside");
        const auto saved =
            LevelFiles::SavePair(path, old, LevelDocumentText("new"), c.emptyThumbnail ? "" : LevelThumbnail(2));
        EXPECT_FALSE(saved.ok) << c.name;
        EXPECT_FALSE(saved.error.empty()) << c.name;
        EXPECT_EQ(engine::testing::ReadFile(old), LevelDocumentText("old")) << c.name;
        EXPECT_EQ(LevelFiles::LoadThumbnail(old)->GetPixels32()[0].r, 1) << c.name;
        // The blocker for the document bears a level's name, but as a folder it must not be
        // listed.
        EXPECT_EQ(LevelFiles::ListNewestFirst(folder()), std::vector<fs::path>{old}) << c.name;
        EXPECT_EQ(
            CountLogs(LogType::Error, "Level save failed, the level's last save stays: " + path.filename().string()), 1)
            << c.name;
        // The message names the file alone; the path to it stays out of every error.
        EXPECT_EQ(CountLogs(LogType::Error, folder().string()), 0) << c.name << ": no folder in the log";
        // The blocker has to go before the next two checks, which would otherwise find it in place
        // of a leftover, and before the next case, which must fail for its own reason.
        if (c.blocker) fs::remove_all(folder() / c.blocker);
        EXPECT_FALSE(fs::exists(path)) << c.name;
        EXPECT_FALSE(fs::exists(LevelFiles::ThumbnailPath(path))) << c.name << ": nothing new is left behind";
    }
    // A thumbnail the caller writes itself must be there and be a picture.
    const std::vector<std::function<bool(const fs::path&)>> badWriters = {
        [](const fs::path&) { return false; },
        [](const fs::path& thumbnail) { return engine::AtomicFile::Write(thumbnail, "not a picture").ok(); },
    };
    const fs::path next = LevelFiles::NextPath(folder(), old, LevelClockAt(9, 6, 0));
    for (const auto& write : badWriters) {
        EXPECT_FALSE(LevelFiles::SavePair(next, old, LevelDocumentText("new"), write).ok);
        EXPECT_EQ(LevelFiles::ListNewestFirst(folder()), std::vector<fs::path>{old});
        EXPECT_FALSE(fs::exists(LevelFiles::ThumbnailPath(next)));
    }
    EXPECT_TRUE(LevelFiles::SavePair(next, old, LevelDocumentText("new"), [](const fs::path& thumbnail) {
                    return engine::AtomicFile::Write(thumbnail, LevelThumbnail(3)).ok();
                }).ok);
    EXPECT_EQ(LevelFiles::ListNewestFirst(folder()), std::vector<fs::path>{next});
}

TEST_F(LevelFilesTests, OnlyLevelDocumentsDirectlyInTheFolderAreListedNewestFirst) {
    // The folder's own name would pass a test of the whole path.
    const fs::path odd = home() / "png.json VERSION3";
    // From here on folder() lies below the oddly named home, and goes back when this leaves scope.
    engine::testing::ScopedEnv moved("PIPKIN_HOME", odd.string());
    struct Case {
        const char* name;
        bool listed;
    };
    // A level's name needs something before "VERSION3.json", and a temporary or a thumbnail does
    // not pass although it contains the whole name. The files are made in the order 1600000000,
    // 1700000000, 1650000000, so sorting by time of writing would not give the expected list.
    const Case cases[] = {
        {"1600000000-2023-1-1-1-1-1VERSION3.json", true},
        {"1700000000-2024-1-1-1-1-1VERSION3.json", true},
        {"1650000000-2023-6-1-1-1-1VERSION3.json", true},
        {"1700000000-2024-1-1-1-1-1VERSION3.json.png", false},
        {"1700000001-2024-1-1-1-1-1VERSION2.json", false},
        {".1700000002-2024-1-1-1-1-1VERSION3.json.tmp-a1b2c3d4", false},
        {"VERSION3.json", false},
        {"notes.json", false},
        {"sub/1700000003-2024-1-1-1-1-1VERSION3.json", false},
    };
    for (const Case& c : cases) {
        Touch(folder() / c.name);
        EXPECT_EQ(LevelFiles::IsLevelDocument(folder() / c.name), c.listed || std::string(c.name).starts_with("sub/"))
            << c.name << ": by its name alone";
    }
    // Its id is the highest of all, so it would head the list if folders were not left out.
    fs::create_directories(folder() / "1800000000-2025-1-1-1-1-1VERSION3.json"); // a folder, not a file
    EXPECT_EQ(LevelFiles::ListNewestFirst(folder()),
              (std::vector<fs::path>{folder() / "1700000000-2024-1-1-1-1-1VERSION3.json",
                                     folder() / "1650000000-2023-6-1-1-1-1VERSION3.json",
                                     folder() / "1600000000-2023-1-1-1-1-1VERSION3.json"}));
    EXPECT_TRUE(LevelFiles::ListNewestFirst(home() / "missing").empty());
}

TEST_F(LevelFilesTests, WhatInterruptedSavesLeftIsRemovedAndNothingElse) {
    struct Case {
        const char* name;
        bool stays;
    };
    // A thumbnail is kept or removed by whether its document stands beside it, and only if it has
    // a level's name: notes.json.png has no document either, but stays.
    const Case cases[] = {
        {"1600000000-2023-1-1-1-1-1VERSION3.json", true},
        {"1600000000-2023-1-1-1-1-1VERSION3.json.png", true},
        {"1700000000-2024-1-1-1-1-1VERSION3.json.png", false}, // its document never came
        {".1700000000-2024-1-1-1-1-1VERSION3.json.tmp-a1b2c3d4", false},
        {".1700000000-2024-1-1-1-1-1VERSION3.json.png.tmp-a1b2c3d4", false},
        {".prefs.sqlite.tmp-a1b2c3d4", true}, // not a level's: its owner tidies it
        {"photo.png", true},
        {"notes.json.png", true},
    };
    for (const Case& c : cases) Touch(folder() / c.name);
    // Three files go: the lone thumbnail and the two temporaries of a level. They were made a
    // moment ago, so age spares nothing, and a cleanup during a running save could take that
    // save's files as well.
    EXPECT_EQ(LevelFiles::RemoveLeftovers(folder()), 3);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder() / c.name), c.stays) << c.name;
    EXPECT_EQ(LevelFiles::RemoveLeftovers(home() / "missing"), 0);
}

TEST_F(LevelFilesTests, DeletingTakesTheDocumentAndItsThumbnailAndNothingElse) {
    const fs::path level = folder() / "1600000000-2023-1-1-1-1-1VERSION3.json";
    const fs::path outside = home() / "1600000000-2023-1-1-1-1-1VERSION3.json";
    struct Case {
        const char* name;
        fs::path path;
        LevelFiles::DeleteResult result;
    };
    // The order matters: the second case expects the level to be gone because the first deleted
    // it. The path through ".." begins with the folder's own path, so comparing the beginnings of
    // paths would let it through.
    const Case cases[] = {
        {"a level", level, LevelFiles::DeleteResult::Deleted},
        {"the same level again", level, LevelFiles::DeleteResult::DidntExist},
        {"a level outside the folder", outside, LevelFiles::DeleteResult::Refused},
        {"a level reached through ..", folder() / "sub" / ".." / ".." / outside.filename(),
         LevelFiles::DeleteResult::Refused},
        {"a thumbnail", folder() / "keep.json.png", LevelFiles::DeleteResult::Refused},
        {"another file", folder() / "prefs.sqlite", LevelFiles::DeleteResult::Refused},
    };
    Touch(level);
    Touch(LevelFiles::ThumbnailPath(level));
    Touch(outside);
    Touch(folder() / "keep.json.png");
    Touch(folder() / "prefs.sqlite");
    for (const Case& c : cases) EXPECT_EQ(LevelFiles::DeletePair(folder(), c.path), c.result) << c.name;
    // The refused files are all still there, and the level's thumbnail went along with its
    // document.
    EXPECT_EQ(Names(), (std::vector<std::string>{"keep.json.png", "prefs.sqlite"}));
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(LevelFilesTests, ADocumentIsReadWholeUnlessItIsFarLargerThanAnyLevel) {
    const fs::path level = folder() / "1600000000-2023-1-1-1-1-1VERSION3.json";
    // Starts with some text, so the check after the failed read shows that the string is emptied
    // and not merely left alone.
    std::string text = "left over";
    EXPECT_FALSE(LevelFiles::ReadDocument(level, text)) << "no file";
    EXPECT_TRUE(text.empty());
    Touch(level, LevelDocumentText("Ball"));
    ASSERT_TRUE(LevelFiles::ReadDocument(level, text));
    EXPECT_EQ(text, LevelDocumentText("Ball"));
    // One byte past 64 MiB. The string still holds the document from the read before, and the
    // refusal must empty it.
    fs::resize_file(level, (64u << 20) + 1); // sparse: no disk is filled
    EXPECT_FALSE(LevelFiles::ReadDocument(level, text));
    EXPECT_TRUE(text.empty());
}

TEST_F(LevelFilesTests, ThumbnailsThatAreNoPictureOrTooLargeLoadAsNothing) {
    std::string png = LevelThumbnail(5);
    std::string huge = png;
    // The width is stored in bytes 16 to 19 with the highest byte first, so 0x00001000 is 4096;
    // the picture was 512 wide.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x10, huge[19] = 0; // width 4096
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    const Case cases[] = {
        {"a thumbnail", png, true},
        {"nothing", "", false},
        {"text", "not a picture at all, not even close to one", false},
        {"cut short", png.substr(0, png.size() / 2), false},
        {"too wide", huge, false},
    };
    const fs::path level = folder() / "1600000000-2023-1-1-1-1-1VERSION3.json";
    for (const Case& c : cases) {
        // The same bytes go in directly and through a file, and both ways must give the same
        // answer.
        EXPECT_EQ(static_cast<bool>(LevelFiles::LoadThumbnailBytes(c.bytes)), c.loads) << c.name;
        Touch(LevelFiles::ThumbnailPath(level), c.bytes);
        EXPECT_EQ(static_cast<bool>(LevelFiles::LoadThumbnail(level)), c.loads) << c.name;
    }
    fs::remove(LevelFiles::ThumbnailPath(level));
    EXPECT_FALSE(LevelFiles::LoadThumbnail(level)) << "no thumbnail";
    // A picture needs 512 * 512 * 3 = 786432 bytes. With 100 the result is empty, and a save
    // refuses an empty thumbnail.
    EXPECT_TRUE(LevelFiles::EncodeThumbnail(std::vector<std::uint8_t>(100)).empty());
}

// The writer saves generation after generation of one level, each replacing the one before, and
// tells the test after its first save; each document names its generation and its thumbnail
// carries the same number.
[[noreturn]] void SaveLevelGenerationsForever(const fs::path& folder, int start, int ready) {
    // Takes up the level from what is on disk, so the folder must already hold at least one
    // document.
    fs::path old = LevelFiles::ListNewestFirst(folder).front();
    for (int generation = start + 1;; ++generation) {
        // Spreads the generation over the time of day so that each save gets a new name:
        // generation 75 is saved at 10:01:15. The hour stays between 10 and 19.
        LevelClock clock = LevelClockAt(10 + generation / 3600 % 10, generation / 60 % 60, generation % 60);
        const fs::path path = LevelFiles::NextPath(folder, old, clock);
        if (!LevelFiles::SavePair(path, old, LevelDocumentText("gen" + std::to_string(generation)),
                                  LevelThumbnail(static_cast<std::uint8_t>(generation % 251)))
                 .ok)
            ::_exit(3);
        old = path;
        // Sent once, after the first finished save, so the test can count on at least one
        // generation newer than the one it started from.
        if (generation == start + 1 && ::write(ready, "s", 1) != 1) ::_exit(4);
    }
}

// Every listed document is whole, with its whole thumbnail of the same generation; returns the
// newest generation.
int ExpectWholeLevelPairs(const fs::path& folder) {
    // There is one document as a rule, and two if the kill came after the new pair was complete
    // but before the old one was removed. None at all would mean the old pair went too early.
    const auto documents = LevelFiles::ListNewestFirst(folder);
    EXPECT_GE(documents.size(), 1u) << "a level vanished";
    EXPECT_LE(documents.size(), 2u);
    int newest = 0;
    for (const fs::path& document : documents) {
        std::string text;
        EXPECT_TRUE(LevelFiles::ReadDocument(document, text));
        const LevelReadResult read = LevelDocument::Read(text, "level");
        EXPECT_TRUE(read.parsed && read.problems.empty()) << document.filename();
        // Skips the three letters of "gen", so "gen300" gives 300.
        const int generation = std::atoi(read.data.selectedCharacter.c_str() + 3);
        auto picture = LevelFiles::LoadThumbnail(document);
        EXPECT_TRUE(picture) << document.filename() << ": a document without its thumbnail";
        if (picture) {
            // The shade is the generation modulo 251, which fits a byte: 300 gives 49. Another
            // value here means the picture belongs to another save than the document.
            EXPECT_EQ(picture->GetPixels32()[0].r, generation % 251) << document.filename();
        }
        EXPECT_EQ(LevelFiles::IdOf(document), "1706951107");
        newest = std::max(newest, generation);
    }
    return newest;
}

TEST_F(LevelFilesTests, AWriterKilledMidSaveLeavesTheOldOrTheNewPairWhole) {
    // The first save gives the level its id; the writers continue it.
    ASSERT_TRUE(LevelFiles::SavePair(LevelFiles::NextPath(folder(), "", LevelClockAt(9, 5, 7)), "",
                                     LevelDocumentText("gen0"), LevelThumbnail(0))
                    .ok);
    // The fixed seed repeats the same random numbers on each run, though where a kill lands still
    // depends on how fast the writer gets on.
    std::mt19937 rng(20240203);
    int last = 0;
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(engine::testing::KillWriterMidWrite(
            [&](int readyFd) { SaveLevelGenerationsForever(folder(), last, readyFd); }, rng, 40000));
        const int newest = ExpectWholeLevelPairs(folder());
        // The writer starts at last + 1 and reports once that save is done, so a smaller number
        // means a finished save has disappeared.
        EXPECT_GT(newest, last) << "round " << round << " lost a finished save";
        last = newest;
        // What a killed save leaves: at most an older pair it had not yet removed, and temporaries.
        std::error_code ec;
        // Only names the atomic writer gives to its temporaries are removed. The error code keeps
        // a failed removal from throwing.
        for (const auto& entry : fs::directory_iterator(folder()))
            if (engine::AtomicFile::IsTemporaryName(entry.path().filename().string())) fs::remove(entry.path(), ec);
        const auto documents = LevelFiles::ListNewestFirst(folder());
        // Index 0 is the newest and stays for the next writer to continue. The older ones have to
        // go, since a writer replaces only the newest pair and one left here would push the next
        // count past two.
        for (size_t i = 1; i < documents.size(); ++i) LevelFiles::DeletePair(folder(), documents[i]);
    }
}

} // namespace
