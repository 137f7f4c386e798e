// AtomicFile: round trips, failures as text, and a writer killed at random moments that never
// leaves a torn file behind.
#include "engine/io/AtomicFile.h"

#include "engine/testing/KillMidWrite.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::testing::ReadFile;
using engine::testing::TempDir;
using engine::testing::WriteFile;

// The folders "deep/er" do not exist yet, so the first write also has to create them.
TEST(AtomicFile, WriteThenReadGivesTheSameBytesAndLeavesNoTemporaryFile) {
    TempDir dir;
    const fs::path path = dir / "deep/er/save.bin";
    // The explicit length 5 keeps the zero byte; built from the literal alone, the string would
    // end after "a". With 0xff and a newline beside it, this would show any text conversion on the
    // way to disk or back.
    std::string bytes("a\0b\xff\n", 5);
    bytes += std::string(100000, 'x');
    ASSERT_TRUE(AtomicFile::Write(path, bytes).ok());
    std::string read;
    ASSERT_TRUE(AtomicFile::Read(path, read).ok());
    EXPECT_EQ(read, bytes);

    // 5 bytes replace 100005, so a write that reused the old file without cutting it would leave a
    // tail of x's.
    ASSERT_TRUE(AtomicFile::Write(path, "short").ok());
    ASSERT_TRUE(AtomicFile::Read(path, read).ok());
    EXPECT_EQ(read, "short");
    int files = 0;
    // A directory_iterator also lists names that start with a dot, so a hidden temporary file
    // would be counted too.
    for (const auto& item : fs::directory_iterator(path.parent_path())) {
        (void)item;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(AtomicFile, NewFilesGetTheUsualPermissions) {
    TempDir dir;
    // The umask belongs to the whole process. It is pinned here so that the expected mode does not
    // depend on who runs the test: 0666 without the bits of 022 is 0644.
    mode_t old = ::umask(022);
    ASSERT_TRUE(AtomicFile::Write(dir / "f", "x").ok());
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "f").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AtomicFile, SecretsAreTheOwnersAloneAlsoWhenTheyReplaceAReadableFile) {
    TempDir dir;
    mode_t old = ::umask(022);
    // The plain write leaves a file that others can read. The user-only write that follows must
    // therefore set its own mode rather than take over that of the file it replaces.
    ASSERT_TRUE(AtomicFile::Write(dir / "secrets" / "s", "old").ok());
    ASSERT_TRUE(AtomicFile::WriteUserOnly(dir / "secrets" / "s", "new").ok());
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat((dir / "secrets" / "s").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFile(dir / "secrets" / "s"), "new");
    // Appending an empty part gives a path that ends in a separator, so its filename() is empty
    // and there is nothing to name the file after.
    EXPECT_FALSE(AtomicFile::WriteUserOnly(dir / "secrets" / "", "x").ok()) << "a path without a name";
}

TEST(AtomicFile, FailuresAreTextsAndKeepTheOldFile) {
    TempDir dir;
    WriteFile(dir / "blocker", "i am a file");
    // The parent of the target is a regular file, so it can neither be made into a folder nor hold
    // a child.
    engine::IoResult write = AtomicFile::Write(dir / "blocker" / "child", "x");
    EXPECT_FALSE(write.ok());
    EXPECT_NE(write.error().find("blocker"), std::string::npos) << write.error();

    // Filled beforehand so that the check below proves a failed Read empties the output instead of
    // leaving old bytes that could pass for content.
    std::string bytes = "left over";
    engine::IoResult missing = AtomicFile::Read(dir / "missing.txt", bytes);
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("missing.txt"), std::string::npos);
    EXPECT_TRUE(bytes.empty());

    EXPECT_FALSE(AtomicFile::Read(dir.path(), bytes).ok()) << "a folder is not a file";
    EXPECT_FALSE(AtomicFile::Write(fs::path(), "x").ok());
    EXPECT_EQ(ReadFile(dir / "blocker"), "i am a file");
}

namespace {

// Content that shows whether it is whole: a length, a body and a checksum of the body.
std::string Framed(unsigned generation) {
    // The length runs from 2000 to 151999 and the letter changes with the generation, so
    // neighbouring generations differ in both. Generation 1 gives 2000 + 977 = 2977 times 'b',
    // framed as "2977:1:bbb...:end".
    std::string body(2000 + generation * 977 % 150000, static_cast<char>('a' + generation % 26));
    return std::to_string(body.size()) + ":" + std::to_string(generation) + ":" + body + ":end";
}

// Takes the generation from between the first two colons and rebuilds the full text from it. A
// missing end, a mix of two generations or a wrong length all make the comparison fail, while any
// complete generation passes, be it the old or the new one.
bool IsWhole(const std::string& text) {
    auto first = text.find(':');
    auto second = text.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) return false;
    unsigned generation = static_cast<unsigned>(std::stoul(text.substr(first + 1, second - first - 1)));
    return text == Framed(generation);
}

} // namespace

TEST(AtomicFile, AWriterKilledAtRandomMomentsLeavesOldOrNewBytesNeverATornFile) {
    TempDir dir;
    const fs::path path = dir / "save.txt";
    ASSERT_TRUE(AtomicFile::Write(path, Framed(0)).ok());
    // The fixed seed repeats the same random numbers on every run; where a kill lands in a write
    // still depends on scheduling.
    std::mt19937 rng(7);
    for (int round = 0; round < 6; ++round) {
        const auto writeForever = [&](int readyFd) {
            // The loop has no end of its own: the writer stops by being killed, or leaves with
            // code 3 when a write fails and 4 when the ready byte cannot be sent. _exit skips exit
            // handlers and the flushing of stdio buffers.
            for (unsigned generation = 1;; ++generation) {
                // Each round starts in its own number range, round 2 at generation 200001, so
                // content differs between rounds as well.
                if (!AtomicFile::Write(path, Framed(generation + round * 100000u))) ::_exit(3);
                // The ready byte goes out only after the first write of the round has completed.
                if (generation == 1 && ::write(readyFd, "x", 1) != 1) ::_exit(4);
            }
        };
        ASSERT_TRUE(engine::testing::KillWriterMidWrite(writeForever, rng, 20000));
        std::string text;
        ASSERT_TRUE(AtomicFile::Read(path, text).ok());
        EXPECT_TRUE(IsWhole(text)) << "round " << round << ": torn file of " << text.size() << " bytes";
    }
}

TEST(AtomicFile, OnlyTemporaryFilesOlderThanTheProcessAreCleanedUp) {
    TempDir dir;
    // Two hours back is meant to lie before this process started, while files just written by the
    // test lie after it.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(2);
    struct Case {
        const char* path;
        bool old;
        bool removed;
    };
    // Each row that must survive breaks one condition for removal: age, length of the ending, its
    // letters, the leading dot, or a target name before ".tmp-".
    const Case cases[] = {
        {".prefs.json.tmp-a1b2c3d4", true, true},
        {"games/.save.dat.tmp-0000zzzz", true, true}, // in a sub-folder too
        {".prefs.json.tmp-a1b2c3d5", false, false},   // a write that may still be running
        {".prefs.json.tmp-a1b2c3", true, false},      // not our pattern: too short
        {".prefs.json.tmp-A1B2C3D4", true, false},    // not our letters
        {"prefs.json.tmp-a1b2c3d4", true, false},     // not hidden
        {"..tmp-a1b2c3d4", true, false},              // no target name
        {"prefs.json", true, false},
        {".hidden", true, false},
    };
    for (const Case& c : cases) {
        WriteFile(dir / c.path, "x");
        if (c.old) fs::last_write_time(dir / c.path, past);
    }
    fs::create_directories(dir / ".folder.tmp-a1b2c3d4"); // a folder of that name is not ours
    // Dated back like the old files, so that only being a folder can be what spares it.
    fs::last_write_time(dir / ".folder.tmp-a1b2c3d4", past);

    // Two is the number of rows marked as removed, one of them in a sub-folder.
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir.path()), 2);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.path), !c.removed) << c.path;
    EXPECT_TRUE(fs::is_directory(dir / ".folder.tmp-a1b2c3d4"));
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir / "missing"), 0) << "a missing folder is no error";
}

TEST(AtomicFile, TemporaryNamesAreTheOnesItMakes) {
    TempDir dir;
    fs::path temp;
    // The descriptor comes back open and is the caller's to close; the chosen path arrives in
    // temp. Checking that name with IsTemporaryName ties the maker to the recogniser: if one
    // pattern changed alone, stale files would no longer be cleaned up.
    int fd = AtomicFile::CreateTemporaryBeside(dir / "save.json", temp, nullptr);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_TRUE(AtomicFile::IsTemporaryName(temp.filename().string())) << temp;
}
