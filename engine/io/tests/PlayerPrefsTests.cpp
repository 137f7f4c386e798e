// PlayerPrefs: typed values that persist only once saved, reads of another type giving the
// default, recovery from a damaged file, and a writer killed mid-flush that never leaves a
// half-written or mixed set of values.
#include "engine/io/PlayerPrefs.h"

#include "engine/io/IoLog.h"
#include "engine/io/Paths.h"
#include "engine/io/ProcessState.h"
#include "engine/testing/KillMidWrite.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <functional>
#include <map>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::testing::ScopedEnv;
using engine::testing::TempDir;

namespace {

// Gives each test a preferences file of its own. The members exist before SetUp and outlast
// TearDown, so both resets run while PIPKIN_HOME still points to the temporary folder and the real
// user's preferences are not touched.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ProcessState::ResetAll(); }
    void TearDown() override { engine::ProcessState::ResetAll(); }
    // Forget the in-memory table so the next read comes from the file.
    static void Reopen() { PlayerPrefs::ResetForTesting(); }

    // Must stay above m_Env, whose initializer reads this path.
    TempDir m_Home{"pipkin-prefs"};
    ScopedEnv m_Env{"PIPKIN_HOME", m_Home.path().string()};
};

} // namespace

// Takes each type through the file at its awkward values: both ends of the int range, a fraction
// that binary floats cannot hold exactly, and text with a zero byte inside.
TEST_F(PlayerPrefsTest, SavedValuesOfEachTypeComeBackFromTheFile) {
    PlayerPrefs::SetInt("VumoCore.AssetBundles.AssetBundleMap.UseAutoRemoteAdaptorType", 1);
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetFloat("volume", 0.1f);
    PlayerPrefs::SetString("locale", "{\"localeIdentifier\":\"zh-Hans\"}");
    // The explicit length of 5 keeps the bytes after the zero. Built from the literal alone, the
    // string would end at "a" and the test would prove nothing about embedded zeros.
    PlayerPrefs::SetString("bytes", std::string("a\0b\xc3\xa9", 5));
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(engine::Paths::persistentDataPath() / "prefs.sqlite"));
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("VumoCore.AssetBundles.AssetBundleMap.UseAutoRemoteAdaptorType"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    // Compared without a tolerance on purpose: the very same float has to come back, not one close
    // to it.
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("locale"), "{\"localeIdentifier\":\"zh-Hans\"}");
    EXPECT_EQ(PlayerPrefs::GetString("bytes"), std::string("a\0b\xc3\xa9", 5));
}

// A pending change is visible to reads at once, but dropping the table before a save loses it, and
// the unsaved mark goes with it.
TEST_F(PlayerPrefsTest, ChangesStayInMemoryUntilSaved) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("pending", 2);
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::GetInt("pending"), 2);
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("pending"));
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

// While saves are held, Save leaves its change pending, so "launches" and "installed" reach the
// file together in the one Flush.
TEST_F(PlayerPrefsTest, SavesWhileHeldWaitForTheNextFlush) {
    PlayerPrefs::HoldSaves(true);
    PlayerPrefs::SetInt("launches", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges());
    PlayerPrefs::SetInt("installed", 7);
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::Flush()); // the frame loop's flush writes them, held or not
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("launches"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("installed"), 7);

    // Let go, a save writes at once again.
    PlayerPrefs::HoldSaves(true);
    PlayerPrefs::HoldSaves(false);
    PlayerPrefs::SetInt("launches", 2);
    PlayerPrefs::Save();
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("launches"), 2);
}

// Values are not converted between types: the int 5 does not read as 5.0, nor the string "7" as 7.
// A mismatch looks the same to the caller as a missing key, and HasKey tells the two apart.
TEST_F(PlayerPrefsTest, ReadingWithAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("i", 5);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", "7");
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("f"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("s"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 42), 42);
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));

    // A key holds one value of one type. Writing text over the int replaces it, so after the
    // reload the int read falls back to -1.
    PlayerPrefs::SetString("i", "now text");
    PlayerPrefs::Save();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, DeletionsPersistAndDeleteAllStartsAfresh) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    PlayerPrefs::Save();
    // Deleted after a first save, so the row is already in the file and the second save has to
    // take it out there, not just from memory.
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);

    // The deletion and the new value go out in the same save. The clearing must take effect before
    // "after" is written, or the 9 would be lost too.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 9);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::Save();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 9);
}

// Here nothing can be salvaged, as the whole file is the letter z. The first read still gives its
// default, and the old bytes are kept beside the new file.
TEST_F(PlayerPrefsTest, ADamagedFileIsMovedAsideAndSavingWorksAgain) {
    const fs::path file = engine::Paths::persistentDataPath() / "prefs.sqlite";
    engine::testing::WriteFile(file, std::string(8192, 'z'));
    EXPECT_EQ(PlayerPrefs::GetInt("anything", 3), 3);
    PlayerPrefs::SetInt("fresh", 4);
    EXPECT_TRUE(PlayerPrefs::Flush());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 4);
    EXPECT_EQ(engine::testing::ReadFile(file.string() + ".corrupt"), std::string(8192, 'z'));
}

namespace {

// Several keys per flush, so a flush that was only partly applied would show up as values of two
// generations side by side.
constexpr int kKeys = 8;

// Shared by the writer and the checker, which must agree on the names.
std::string KeyName(int k) { return "PipkinTest.Key" + std::to_string(k); }

// Each flush writes every key for one generation; the value's length and letters depend on
// both, so a value from another generation or a torn write cannot pass for the right one.
std::string ValueFor(int generation, int k) {
    // For generation 1 and key 2 the prefix is "g1k2:" and the length 500 + (37 + 202) % 9000 =
    // 739. The letters step by 7 from 'd', since (0 + 1 + 2) % 26 is 3. The modulo keeps the
    // length from 500 to 9499 however many generations are written.
    std::string value = "g" + std::to_string(generation) + "k" + std::to_string(k) + ":";
    const int length = 500 + (generation * 37 + k * 101) % 9000;
    for (int i = 0; i < length; ++i) value += static_cast<char>('a' + (i * 7 + generation + k) % 26);
    return value;
}

// Runs in the process that is to be killed. It carries on from the stored generation, so numbers
// keep rising from one round to the next, and it leaves only by a failure exit or by being killed.
[[noreturn]] void WriteGenerationsForever(int readyFd) {
    int generation = PlayerPrefs::GetInt("PipkinTest.Generation", 0);
    // The flag turns true after the first pass, so the ready byte is sent once, and not before one
    // flush has succeeded. Whoever reads it knows that at least one new generation is stored.
    for (bool announced = false;; announced = true) {
        ++generation;
        for (int k = 0; k < kKeys; ++k) PlayerPrefs::SetString(KeyName(k), ValueFor(generation, k));
        PlayerPrefs::SetInt("PipkinTest.Generation", generation);
        PlayerPrefs::SetFloat("PipkinTest.GenerationF", static_cast<float>(generation));
        // The key comes and goes: generation 4 stores it as 4 and generation 5 deletes it. A flush
        // that lost its deletions would leave it behind in an odd generation.
        if (generation % 2 == 0) PlayerPrefs::SetInt("PipkinTest.Even", generation);
        else PlayerPrefs::DeleteKey("PipkinTest.Even");
        // Uses _exit so that exit handlers and static destructors do not run in this process. The
        // two codes tell a failed flush (3) from a failed announcement (4).
        if (!PlayerPrefs::Flush()) ::_exit(3);
        if (!announced && ::write(readyFd, "x", 1) != 1) ::_exit(4);
    }
}

// Checks that the stored values are exactly one generation's; returns that generation.
int ExpectOneWholeGeneration() {
    // The generation number is stored in the same flush as the values, so it says what all the
    // others must be. Zero means that no flush got through, and then none of the keys may exist.
    const int generation = PlayerPrefs::GetInt("PipkinTest.Generation", 0);
    for (int k = 0; k < kKeys; ++k) {
        if (generation == 0) {
            EXPECT_FALSE(PlayerPrefs::HasKey(KeyName(k)));
            continue;
        }
        // The marker default makes a missing key fail the comparison with a readable message.
        std::string value = PlayerPrefs::GetString(KeyName(k), "<missing>");
        EXPECT_EQ(value, ValueFor(generation, k)) << "key " << k << " does not belong to generation " << generation;
    }
    if (generation > 0) {
        // Exact comparison works because a float holds whole numbers up to 2^24 without rounding.
        EXPECT_EQ(PlayerPrefs::GetFloat("PipkinTest.GenerationF"), static_cast<float>(generation));
        EXPECT_EQ(PlayerPrefs::HasKey("PipkinTest.Even"), generation % 2 == 0);
        if (generation % 2 == 0) {
            EXPECT_EQ(PlayerPrefs::GetInt("PipkinTest.Even"), generation);
        }
    }
    return generation;
}

} // namespace

TEST_F(PlayerPrefsTest, AWriterKilledMidFlushLeavesEveryKeyWholeAndFromOneFlush) {
    // The fixed seed repeats the same random draws in each run, though the scheduling of the
    // processes still varies.
    std::mt19937 rng(20240611);
    int last = 0;
    for (int round = 0; round < 8; ++round) {
        PlayerPrefs::ResetForTesting(); // the child must open its own connection
        ASSERT_TRUE(
            engine::testing::KillWriterMidWrite([&](int readyFd) { WriteGenerationsForever(readyFd); }, rng, 25000));

        // Drops what this process has in memory, so the check reads what the killed writer left in
        // the file.
        PlayerPrefs::ResetForTesting();
        const int generation = ExpectOneWholeGeneration();
        // Strictly greater, because the writer announces itself after a flush. If the last round
        // ended at 12, the next writer starts by storing 13, so finding 12 again would mean that a
        // completed flush was lost.
        EXPECT_GT(generation, last) << "round " << round << " lost committed flushes";
        last = generation;
    }
    // A kill in the middle of a write is ordinary recovery for the store and must not be taken for
    // damage.
    EXPECT_FALSE(fs::exists(engine::Paths::persistentDataPath() / "prefs.sqlite.corrupt"));
}

// [Recovery] -------------------------------------------------------------------------------------

namespace {

// Many keys, so the table spans dozens of pages and one damaged page loses only some of them.
constexpr int kManyKeys = 600;
// Counting from 1000 gives all names the same width, from Many1000 to Many1599.
std::string ManyKey(int k) { return "PipkinTest.Many" + std::to_string(1000 + k); }
// For key 57 this is 157 times the letter 'f' followed by "57". With its name a row takes about
// 200 bytes, so 600 rows come to nearly 120 KB.
std::string ManyValue(int k) { return std::string(150 + k % 50, static_cast<char>('a' + k % 26)) + std::to_string(k); }

// Adds to the base fixture a record of the log lines and helpers that damage the stored file. A
// test has to Reopen before it changes the file, or an open store could write over the change.
class PlayerPrefsRecoveryTest : public PlayerPrefsTest {
protected:
    void SetUp() override {
        PlayerPrefsTest::SetUp();
        engine::SetIoLogSink([this](engine::IoLogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        engine::SetIoLogSink(nullptr);
        PlayerPrefsTest::TearDown();
    }
    static fs::path File() { return engine::Paths::persistentDataPath() / "prefs.sqlite"; }
    static void StoreManyKeys() {
        for (int k = 0; k < kManyKeys; ++k) PlayerPrefs::SetString(ManyKey(k), ManyValue(k));
        ASSERT_TRUE(PlayerPrefs::Flush());
        Reopen(); // closed cleanly: everything is in the main file
        // A log left over here would hold newer copies of pages and could hide the damage done to
        // the main file.
        ASSERT_FALSE(fs::exists(File().string() + "-wal"));
    }
    // Overwrites one page in the middle of the file with bytes no page can hold.
    static std::string DamageOnePage() {
        std::string bytes = engine::testing::ReadFile(File());
        const size_t page = 4096, pages = bytes.size() / page;
        // Makes sure that one page is a small part of the file; the tests that count the surviving
        // keys rely on it. It is an EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_GT(pages, 20u);
        // Whole pages only: with 31 pages, 31 / 2 * 4096 = 61440 is where page index 15 starts.
        // The replacement has the same length, so the pages after it stay in place.
        bytes.replace(pages / 2 * page, page, std::string(page, '\xff'));
        engine::testing::WriteFile(File(), bytes);
        return bytes;
    }
    // Number of the many keys present; each present one must hold exactly its value.
    static int RecoveredKeys() {
        int n = 0;
        for (int k = 0; k < kManyKeys; ++k) {
            // A missing key is not a failure here; the caller decides how many may be lost. A key
            // that is present with a wrong value is.
            if (!PlayerPrefs::HasKey(ManyKey(k))) continue;
            EXPECT_EQ(PlayerPrefs::GetString(ManyKey(k)), ManyValue(k)) << ManyKey(k);
            ++n;
        }
        return n;
    }
    int Logged(const std::string& part) const {
        int n = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds 1.
        for (auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

} // namespace

// Follows the first damage from discovery through salvage to a new file, then damages that one as
// well to see that the copies do not overwrite each other.
TEST_F(PlayerPrefsRecoveryTest, WhatStillReadsOfADamagedFileIsKeptAndEveryDamagedCopyStays) {
    StoreManyKeys();
    const std::string firstDamage = DamageOnePage();
    PlayerPrefs::SetInt("PipkinTest.AfterDamage", 5); // the first use finds the damage
    const int recovered = RecoveredKeys();
    EXPECT_LT(recovered, kManyKeys) << "a damaged page loses its rows";
    // The bound is 480 of 600 keys. At about 200 bytes a row, a page of 4096 bytes holds some 20
    // rows, so losing one page stays far above it.
    EXPECT_GT(recovered, kManyKeys * 8 / 10) << "only the damaged page's rows may be lost";
    EXPECT_EQ(engine::testing::ReadFile(File().string() + ".corrupt"), firstDamage) << "the copy is kept whole";
    // The number in the log must be the number that can really be read back, and the recovery must
    // be reported once.
    EXPECT_EQ(Logged("recovered " + std::to_string(recovered) + " values"), 1);
    ASSERT_TRUE(PlayerPrefs::Flush());
    Reopen();
    // The values salvaged into memory have to be written by the flush as well, not just the one
    // set after the damage.
    EXPECT_EQ(RecoveredKeys(), recovered) << "the salvaged values are in the new file";
    EXPECT_EQ(PlayerPrefs::GetInt("PipkinTest.AfterDamage"), 5);

    // A second damage gets a copy of its own; the first stays as it was.
    Reopen();
    engine::testing::WriteFile(File(), std::string(8192, 'z'));
    // This file has nothing left to salvage, so the value from the previous file must not come
    // back, neither from memory nor from the older copy.
    EXPECT_EQ(PlayerPrefs::GetInt("PipkinTest.AfterDamage", -1), -1);
    EXPECT_EQ(engine::testing::ReadFile(File().string() + ".corrupt.2"), std::string(8192, 'z'));
    EXPECT_EQ(engine::testing::ReadFile(File().string() + ".corrupt"), firstDamage);
    PlayerPrefs::SetInt("PipkinTest.Fresh", 1);
    EXPECT_TRUE(PlayerPrefs::Flush()) << "saving works again";
}

// Damage that a read of the rows passes over is found by the check at the first use, before any
// write goes into the broken file (where the values saved would be lost at a later start).
TEST_F(PlayerPrefsRecoveryTest, DamageThatStillReadsIsMovedAsideBeforeAnythingIsWritten) {
    // Each change breaks the bookkeeping of a page or of the file and leaves the row data as it
    // was. The first copies the page's first cell pointer over the second, so one row is reached
    // twice and another not at all.
    struct Case {
        const char* what;
        std::function<void(std::string& bytes, std::size_t leaf)> damage; // leaf: the table's page
    } cases[] = {
        {"two cells in one place", [](std::string& b, std::size_t leaf) { b.replace(leaf + 10, 2, b, leaf + 8, 2); }},
        {"a wrong count of loose bytes", [](std::string& b, std::size_t leaf) { b[leaf + 7] = 40; }},
        {"a free list longer than said",
         [](std::string& b, std::size_t) { b.replace(36, 4, std::string("\0\0\0\5", 4)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes the store before its folder is removed. Starting with no folder also frees the
        // ".corrupt" name, so each case can expect that name for its own copy.
        Reopen();
        std::error_code ec;
        fs::remove_all(engine::Paths::persistentDataPath(), ec);
        lines.clear();
        for (int k = 0; k < 4; ++k) PlayerPrefs::SetString(ManyKey(k), ManyValue(k));
        ASSERT_TRUE(PlayerPrefs::Flush());
        Reopen(); // closed cleanly: the table is one leaf page of the main file
        std::string bytes = engine::testing::ReadFile(File());
        // SQLite keeps its page size at offset 16, high byte first: 0x10 0x00 gives 16 << 8 | 0 =
        // 4096. The casts stop a byte above 127 from being widened as a negative number.
        const std::size_t page = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
        // Four rows of under 200 bytes fit one page, so the table's leaf starts exactly one page
        // into the file, and the damage functions can count their offsets from there.
        ASSERT_EQ(bytes.size(), 2 * page) << "the schema page and the table's one leaf";
        ASSERT_EQ(bytes[page], '\x0a') << "a leaf of a table without row ids";
        c.damage(bytes, page);
        engine::testing::WriteFile(File(), bytes);

        // This read is the first use, so it is what triggers the check and the move.
        EXPECT_EQ(PlayerPrefs::GetString(ManyKey(0)), ManyValue(0)) << "what reads is kept";
        EXPECT_EQ(engine::testing::ReadFile(File().string() + ".corrupt"), bytes) << "moved aside at the first use";
        // Noted before the flush, so that afterwards the new file can be held to exactly the rows
        // that survived.
        std::vector<int> kept; // a cell the damage hid is lost with it
        for (int k = 0; k < 4; ++k)
            if (PlayerPrefs::HasKey(ManyKey(k))) kept.push_back(k);
        EXPECT_EQ(Logged("kept it as " + File().string() + ".corrupt"), 1);
        PlayerPrefs::SetString("PipkinTest.Saved", "after the damage");
        ASSERT_TRUE(PlayerPrefs::Flush());
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetString("PipkinTest.Saved"), "after the damage");
        for (int k : kept) EXPECT_EQ(PlayerPrefs::GetString(ManyKey(k)), ManyValue(k)) << ManyKey(k);
        // At most one of the four rows may go, as with the doubled cell pointer, which hides a
        // single row.
        EXPECT_GE(kept.size(), 3u);
        EXPECT_FALSE(fs::exists(File().string() + ".corrupt.2")) << "the new file is whole";
    }
}

// Recent changes may be in the log alone. Opening the main file without it, or leaving it beside
// the new file, would lose them or mix two databases.
TEST_F(PlayerPrefsRecoveryTest, ADamagedFileMovesAsideWithItsWriteAheadLog) {
    StoreManyKeys();
    // The last change lives only in the log while the store is open: take the three files as a
    // crash would leave them, then damage a page of the main file the log does not hold.
    PlayerPrefs::SetString(ManyKey(0), "changed after the last checkpoint");
    ASSERT_TRUE(PlayerPrefs::Flush());
    std::map<std::string, std::string> crash;
    // Copied while the store is open, because a clean close moves the log into the main file and
    // deletes it.
    for (const char* side : {"", "-wal", "-shm"}) crash[side] = engine::testing::ReadFile(File().string() + side);
    ASSERT_FALSE(crash["-wal"].empty());
    // Must come before the files are put back: closing the store afterwards would write over the
    // restored state.
    Reopen();
    for (auto& [side, bytes] : crash) engine::testing::WriteFile(File().string() + side, bytes);
    const std::string damaged = DamageOnePage();

    EXPECT_EQ(PlayerPrefs::GetString(ManyKey(0)), "changed after the last checkpoint") << "read through the log";
    EXPECT_EQ(Logged("kept it as " + File().string() + ".corrupt and recovered"), 1);
    EXPECT_EQ(engine::testing::ReadFile(File().string() + ".corrupt"), damaged);
    EXPECT_EQ(engine::testing::ReadFile(File().string() + ".corrupt-wal"), crash["-wal"]) << "the log goes with it";
    // Checked for existence only, since SQLite may rewrite this index of the log whenever the
    // database is opened.
    EXPECT_TRUE(fs::exists(File().string() + ".corrupt-shm"));
}

// Not being able to write is no damage: stored values still read, changes last for the run, and
// the file is neither altered nor moved aside.
TEST_F(PlayerPrefsRecoveryTest, AFolderThatTakesNoWritesStillGivesTheStoredValues) {
    struct Case {
        const char* what;
        // A false result skips the case, and then allowWrites is not called.
        std::function<bool()> refuseWrites; // false: not possible for this user
        std::function<void()> allowWrites;
    };
    const fs::path folder = engine::Paths::persistentDataPath();
    const Case cases[] = {
        {"side files cannot be created",
         [&] {
             // Names the store needs beside its file are taken by folders: nothing can be created there.
             fs::create_directories(File().string() + "-wal");
             fs::create_directories(File().string() + "-shm");
             return true;
         },
         [&] {
             fs::remove_all(File().string() + "-wal");
             fs::remove_all(File().string() + "-shm");
         }},
        {"read-only folder",
         [&] {
             if (::geteuid() == 0) return false; // permissions do not bind the superuser
             // Read and execute let the files inside be opened, but no new name can be created in
             // the folder.
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
             return true;
         },
         [&] { fs::permissions(folder, fs::perms::owner_all); }},
        {"no room for the files to grow",
         [&] {
             // By default this signal ends the process when a file passes the limit. Ignored, it
             // lets the write fail with an error that the store can handle.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             // Only the soft limit drops to zero. The hard limit stays, so an ordinary user can
             // raise the soft one again afterwards.
             limit.rlim_cur = 0;
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [&] {
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = limit.rlim_max;
             ::setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetInt("PipkinTest.Stored", 11);
        PlayerPrefs::SetString("PipkinTest.Name", "Pip");
        ASSERT_TRUE(PlayerPrefs::Flush());
        Reopen();
        // Taken after a clean close, when the main file holds both values.
        const std::string before = engine::testing::ReadFile(File());
        if (!c.refuseWrites()) continue;
        lines.clear();
        EXPECT_EQ(PlayerPrefs::GetInt("PipkinTest.Stored"), 11);
        EXPECT_EQ(PlayerPrefs::GetString("PipkinTest.Name"), "Pip");
        PlayerPrefs::SetInt("PipkinTest.Stored", 12);
        EXPECT_EQ(PlayerPrefs::GetInt("PipkinTest.Stored"), 12) << "changes hold for the run";
        // Flushed twice so that the log count below can show that a repeated failure is not
        // reported again.
        EXPECT_FALSE(PlayerPrefs::Flush());
        EXPECT_FALSE(PlayerPrefs::Flush());
        // Counted now, because Reopen and the later reads could add lines of their own.
        const int opened = Logged("for writing"), failed = Logged("Could not save preferences");
        // The store is closed while writes are still refused, so the pending 12 cannot slip into
        // the file once they are allowed.
        Reopen();
        c.allowWrites();
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(failed, 1) << "a failing save is logged once";
        EXPECT_EQ(engine::testing::ReadFile(File()), before) << "the file is left alone";
        EXPECT_FALSE(fs::exists(File().string() + ".corrupt")) << "an unwritable file is not damaged";
        // The 12 existed in memory only, so the last saved value is back.
        EXPECT_EQ(PlayerPrefs::GetInt("PipkinTest.Stored"), 11);
        Reopen();
    }
}
