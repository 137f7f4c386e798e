// The compressed file store on real files in a temporary data folder, and its block compression:
// bounds of every entry point, files and contents past the buffer refused unread, and writes that
// fail (in the content's writer or in compression) leaving the file and its backup as they were.
#include "games/plant_lab/kit/DataManager.h"

#include "games/plant_lab/kit/LZ4Plugin.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

namespace fs = std::filesystem;
using FileStore = engine::testing::EngineFixture;

std::string FileBytes(const fs::path& path) {
    std::string bytes;
    if (!engine::AtomicFile::Read(path, bytes)) return "<none>";
    return bytes;
}

// Writes count consecutive numbers of 4 bytes each: Numbers(2, 10) stores 2 to 11 in 40 bytes. The
// first number tells the saves apart. The values are captured by copy because the delegate runs
// after this function has returned.
DataManager::SaveDelegate Numbers(std::int32_t first, int count) {
    return [=](BinaryWriter& w) {
        for (int i = 0; i < count; ++i) w.WriteInt32(first + i);
    };
}

// The first number of a file's content, or -1 when it does not read.
std::int32_t FirstNumber(const fs::path& path) {
    // The reader may come from the backup when the file itself is gone, so the number tells which
    // save was read, not which file it came from.
    auto reader = DataManager::ReaderFromCompressedFile(path, false);
    return reader ? reader->ReadInt32() : -1;
}

// Covers the in-memory calls first, then the file calls built on the same compression.
TEST_F(FileStore, BlocksRoundTripAndEveryBoundIsChecked) {
    std::vector<std::uint8_t> input(5000);
    // The pattern repeats every 13 bytes, so it compresses well, and a misplaced byte still shows
    // in the comparison.
    for (std::size_t i = 0; i < input.size(); ++i) input[i] = static_cast<std::uint8_t>((i * 7) % 13);
    // Sized for the worst case, so compressing cannot fail for lack of room. Only the first n
    // bytes hold the block afterwards.
    std::vector<std::uint8_t> block(static_cast<std::size_t>(LZ4Plugin::CompressBound(5000)));
    const int n = LZ4Plugin::CompressBuffer(input, 5000, block, static_cast<int>(block.size()));
    ASSERT_GT(n, 0);
    std::vector<std::uint8_t> out(5000);
    EXPECT_EQ(LZ4Plugin::DecompressBuffer(block, n, out, 5000), 5000);
    EXPECT_EQ(out, input);

    // A copy of just the n bytes in use, so the good block stays intact for the other rows.
    std::vector<std::uint8_t> damaged(block.begin(), block.begin() + n);
    damaged[0] = 0xff;
    std::vector<std::uint8_t> small(100);
    const struct {
        const char* what;
        int result;
    } cases[] = {
        {"a capacity too small to decompress into", LZ4Plugin::DecompressBuffer(block, n, small, 100)},
        {"a capacity past the array", LZ4Plugin::DecompressBuffer(block, n, small, 5000)},
        {"a length past the array", LZ4Plugin::DecompressBuffer(block, n + 1000, out, 5000)},
        {"a negative length", LZ4Plugin::DecompressBuffer(block, -1, out, 5000)},
        {"a cut block", LZ4Plugin::DecompressBuffer(block, n / 2, out, 5000)},
        {"a damaged block", LZ4Plugin::DecompressBuffer(damaged, n, out, 5000)},
        {"a compress capacity too small", LZ4Plugin::CompressBuffer(input, 5000, small, 2)},
        {"a compress length past the array",
         LZ4Plugin::CompressBuffer(input, 6000, block, static_cast<int>(block.size()))},
    };
    // The calls already ran while the table was built; the loop only compares. Any result below 1
    // counts as a refusal, 0 as well as a negative code.
    for (const auto& c : cases) EXPECT_LT(c.result, 1) << c.what;

    // The file entry points: a block on disk, restored within the caller's length.
    const std::string path = (engine::Paths::persistentDataPath() / "numbers.lz4").string();
    // One hundred values of 8 bytes make 800 bytes, the length passed below, which counts bytes
    // and not elements. The shift by 33 puts every set bit in the upper half, so values cut to 32
    // bits would come back as 0.
    std::vector<std::int64_t> values(100);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int64_t>(i) << 33;
    EXPECT_GT(LZ4Plugin::WriteFile(path.c_str(), values, 800), 0);
    EXPECT_LT(LZ4Plugin::WriteFile(path.c_str(), values, 801), 0) << "past the array";
    std::vector<std::int64_t> back(100);
    // This follows the refused write of 801 bytes, so it also shows that the refusal left the
    // earlier file readable.
    EXPECT_EQ(LZ4Plugin::LoadFile(path.c_str(), back, 800), 800);
    EXPECT_EQ(back, values);
    EXPECT_LT(LZ4Plugin::LoadFile(path.c_str(), back, 400), 0) << "more than the length allows";
}

TEST_F(FileStore, TheFirstSaveMakesTheFolderAndTheSecondKeepsTheFirstAsBackup) {
    const fs::path file = engine::Paths::persistentDataPath() / "application" / "application.data";
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(1, 10)));
    EXPECT_EQ(FirstNumber(file), 1);
    EXPECT_FALSE(fs::exists(DataManager::BackupPathFromPath(file)));
    // Taken before the second save, which turns this file into the backup. Comparing bytes then
    // shows the backup is the old file unchanged.
    const std::string first = FileBytes(file);
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(2, 10)));
    EXPECT_EQ(FirstNumber(file), 2) << "the new file is read, not a stream of the old one";
    EXPECT_EQ(FileBytes(DataManager::BackupPathFromPath(file)), first);

    // The file gone: the backup's content; neither there: none, without a word.
    fs::remove(file);
    EXPECT_EQ(FirstNumber(file), 1);
    fs::remove(DataManager::BackupPathFromPath(file));
    // Counted just before the read, so the comparison after it sees only what that read logs.
    const int warnings = CountLogs(engine::LogType::Warning, "");
    EXPECT_FALSE(DataManager::ReaderFromCompressedFile(file, false));
    EXPECT_EQ(CountLogs(engine::LogType::Warning, ""), warnings);
}

// Two good saves first, so that file and backup both exist and differ: the file starts with 2, the
// backup with 1. A failed save that had already replaced the backup would be noticed.
TEST_F(FileStore, AWriteThatFailsLeavesTheFileAndItsBackupAsTheyWere) {
    const fs::path file = engine::Paths::persistentDataPath() / "application" / "application.data";
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(1, 4)));
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(2, 4)));
    const std::string main = FileBytes(file), backup = FileBytes(DataManager::BackupPathFromPath(file));
    const struct {
        const char* what;
        DataManager::SaveDelegate save;
        const char* log;
    } cases[] = {
        {"a writer that throws",
         [](BinaryWriter& w) {
             // One number is written before the throw, so there is partial content that must not
             // reach the disk.
             w.WriteInt32(9);
             throw std::runtime_error("no more plants");
         },
         "nothing saved"},
        {"a content longer than the buffer", Numbers(0, DataManager::bufferSize / 4 + 1), "Failed to compress buffer"},
    };
    // The second row writes bufferSize / 4 + 1 numbers of 4 bytes, which runs just past the
    // buffer. Both rows compare with the same bytes, so damage done by the first would show in the
    // second as well.
    for (const auto& c : cases) {
        EXPECT_FALSE(DataManager::WriteFile(file, c.save)) << c.what;
        EXPECT_EQ(FileBytes(file), main) << c.what;
        EXPECT_EQ(FileBytes(DataManager::BackupPathFromPath(file)), backup) << c.what;
        EXPECT_EQ(CountLogs(engine::LogType::Warning, c.log), 1) << c.what;
    }
}

// Two different limits: the length of the file on disk, and the length its content would restore
// to.
TEST_F(FileStore, FilesAndContentsPastTheBufferAreRefusedUnread) {
    const fs::path file = engine::Paths::persistentDataPath() / "big.data";
    // A file longer than the buffer.
    ASSERT_TRUE(engine::AtomicFile::Write(file, std::string(DataManager::bufferSize + 1, 'x')));
    EXPECT_FALSE(DataManager::ReaderFromCompressedFile(file, true));
    // A small block of zeros that would restore to twice the buffer.
    std::vector<std::uint8_t> zeros(2u * DataManager::bufferSize),
        block(static_cast<std::size_t>(LZ4Plugin::CompressBound(2 * DataManager::bufferSize)));
    const int n =
        LZ4Plugin::CompressBuffer(zeros, static_cast<int>(zeros.size()), block, static_cast<int>(block.size()));
    ASSERT_GT(n, 0);
    // The block has to be smaller than the buffer; otherwise the file would be refused for its own
    // length and the restored length would go untested.
    ASSERT_LT(n, DataManager::bufferSize);
    ASSERT_TRUE(engine::AtomicFile::Write(file, std::string(reinterpret_cast<const char*>(block.data()), n)));
    DataManager::Reset();
    EXPECT_FALSE(DataManager::ReaderFromCompressedFile(file, true));
    // Both refusals log the same text, so the count covers the two reads together.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Failed to decompress file"), 2);
}

// Uses the sign of the first number as the caller's check, so a file can decompress properly and
// still be refused.
TEST_F(FileStore, AnOldFileThatDoesNotPassTheCheckIsKeptAsideAndTheBackupStays) {
    const fs::path file = engine::Paths::persistentDataPath() / "application" / "application.data";
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(1, 4)));
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(2, 4)));
    // The file reads (it decompresses) but its content is refused by the caller's check.
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(-7, 4)));
    // At this point the file starts with -7 and the backup with 2. The bytes are taken now because
    // the next save moves this file aside.
    const std::string refused = FileBytes(file);
    auto onlyPositive = [](BinaryReader& r) { return r.ReadInt32() > 0; };
    // The check is run on the file about to be replaced, not on the new content. As -7 fails it,
    // that file goes to the aside path and does not push the 2 out of the backup.
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(3, 4), onlyPositive));
    EXPECT_EQ(FirstNumber(file), 3);
    EXPECT_EQ(FirstNumber(DataManager::BackupPathFromPath(file)), 2) << "the last good save stays the backup";
    EXPECT_EQ(FileBytes(DataManager::AsidePathFromPath(file)), refused);
    // Loading with the check: a refused file falls back to the backup and is kept aside.
    ASSERT_TRUE(DataManager::WriteFile(file, Numbers(-1, 4)));
    // The save just before had no check, so it made the file starting with 3 the backup. The -1 is
    // refused here and the 3 passes, which gives Backup as the source.
    EXPECT_EQ(DataManager::ReadFileWithBackup(file, onlyPositive), DataManager::LoadSource::Backup);
    // The refused file has left its place, so a later save cannot turn it into the backup.
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
} // namespace Gruvio
