// BundleCache: versions keyed by name and hash under the cache folder; a bad download (wrong
// CRC, cut short, not a bundle) is refused and never replaces a good version; names cannot
// reach outside the cache.
#include "engine/io/BundleCache.h"

#include "engine/io/BundleFile.h"
#include "engine/io/BundleWriter.h"
#include "engine/io/Crc32.h"
#include "engine/io/Paths.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using engine::BundleCache;
using engine::Crc32;
using engine::Hash128;
using engine::testing::ReadFile;
using engine::testing::ScopedEnv;
using engine::testing::TempDir;
using engine::testing::WriteFile;

namespace {

// Builds a real one-entry bundle in memory; another text gives another bundle and so another hash.
// The checks are EXPECT because gtest's ASSERT macros return without a value and do not compile in
// a function that returns a string.
std::string BundleWith(const std::string& text) {
    engine::BundleWriter writer;
    EXPECT_TRUE(writer.Add("Assets/Games/Brasko/info.txt", "text", text, engine::BundleEntry::kMainAsset).ok());
    std::string bytes;
    EXPECT_TRUE(writer.Build(bytes).ok());
    return bytes;
}

// The order of the members matters: m_Home must exist before m_Env reads its path, and as members
// are destroyed in reverse, the variable's guard goes before the folder does. Every test gets a
// fresh home and so starts with an empty cache.
class BundleCacheTest : public ::testing::Test {
protected:
    TempDir m_Home{"pipkin-cache"};
    ScopedEnv m_Env{"PIPKIN_HOME", m_Home.path().string()};
    TempDir m_Downloads{"pipkin-downloads"};

    // Puts the bytes in a folder apart from the cache's home, as a finished download would lie
    // there, and returns its path.
    fs::path Download(const std::string& name, const std::string& bytes) {
        fs::path path = m_Downloads / name;
        WriteFile(path, bytes);
        return path;
    }
};

} // namespace

TEST_F(BundleCacheTest, StoredVersionIsMovedInAndOpens) {
    const std::string bytes = BundleWith("v1");
    const Hash128 hash = Hash128::Compute(bytes);
    fs::path download = Download("brasko.part", bytes);
    // Hash and CRC are both taken over the complete bundle bytes, not over the text inside.
    ASSERT_TRUE(BundleCache::Store("brasko", hash, Crc32::Compute(bytes), download).ok());

    EXPECT_FALSE(fs::exists(download)) << "the download is moved, not copied";
    EXPECT_TRUE(BundleCache::IsVersionCached("brasko", hash));
    EXPECT_EQ(BundleCache::GetCachedVersions("brasko"), std::vector<Hash128>{hash});
    EXPECT_EQ(BundleCache::PathFor("brasko", hash),
              engine::Paths::temporaryCachePath() / "bundles" / "brasko" / (hash.ToString() + ".bundle"));
    std::unique_ptr<engine::BundleFile> file;
    ASSERT_TRUE(engine::BundleFile::Open(BundleCache::PathFor("brasko", hash), file).ok());
    EXPECT_EQ(ReadFile(BundleCache::PathFor("brasko", hash)), bytes);
}

TEST_F(BundleCacheTest, ABadDownloadIsRefusedAndKeepsTheGoodVersion) {
    const std::string good = BundleWith("good");
    const Hash128 hash = Hash128::Compute(good);
    const std::uint32_t crc = Crc32::Compute(good);
    ASSERT_TRUE(BundleCache::StoreBytes("brasko", hash, crc, good).ok());

    std::string flipped = good;
    // Flips a single bit in the middle. The size stays the same, so only a check of the content
    // can notice it.
    flipped[flipped.size() / 2] ^= 0x40;
    struct Case {
        const char* what;
        std::string bytes;
        std::uint32_t crc;
    };
    // A CRC of 0 stands for "none given", so those rows must be caught by the bundle's own checks.
    // "hello" comes with its correct CRC and gets past that comparison, which leaves the format
    // check to refuse it.
    const Case cases[] = {
        {"CRC mismatch", flipped, crc},
        {"cut short, no CRC given", good.substr(0, good.size() - 3), 0},
        {"not a bundle, matching CRC", "hello", Crc32::Compute("hello")},
        {"damaged, no CRC given", flipped, 0},
    };
    for (const Case& c : cases) {
        fs::path download = Download("brasko.part", c.bytes);
        // The bad bytes are offered under the good version's name and hash, so if they were
        // accepted they would land on the good file.
        engine::IoResult result = BundleCache::Store("brasko", hash, c.crc, download);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_NE(result.error().find("brasko"), std::string::npos) << result.error();
        EXPECT_EQ(ReadFile(download), c.bytes) << c.what << ": a refused download stays where it was";
        // The same bytes once more from memory, since both ways into the cache must refuse them.
        EXPECT_FALSE(BundleCache::StoreBytes("brasko", hash, c.crc, c.bytes).ok()) << c.what;
        EXPECT_EQ(ReadFile(BundleCache::PathFor("brasko", hash)), good) << c.what;
    }
    EXPECT_EQ(BundleCache::GetCachedVersions("brasko").size(), 1u);
    int entries = 0;
    // Counts everything in the folder, hidden names too, unlike GetCachedVersions above, which
    // answers with versions only.
    for (const auto& item : fs::directory_iterator(BundleCache::PathFor("brasko", hash).parent_path())) {
        (void)item;
        ++entries;
    }
    EXPECT_EQ(entries, 1) << "no temporary files are left behind";
}

TEST_F(BundleCacheTest, ClearingRemovesOnlyWhatIsAskedFor) {
    std::vector<Hash128> hashes;
    for (const char* v : {"a", "b", "c"}) {
        std::string bytes = BundleWith(v);
        hashes.push_back(Hash128::Compute(bytes));
        ASSERT_TRUE(BundleCache::StoreBytes("maroki", hashes.back(), 0, bytes).ok());
    }
    // Another name holds a version under the same hash as one of maroki's, which shows that
    // clearing goes by name and hash together.
    ASSERT_TRUE(BundleCache::StoreBytes("other", hashes[0], 0, BundleWith("a")).ok());

    // Keeps the hash it is given and drops the rest, here those of "a" and "c".
    EXPECT_TRUE(BundleCache::ClearOtherCachedVersions("maroki", hashes[1]));
    EXPECT_EQ(BundleCache::GetCachedVersions("maroki"), std::vector<Hash128>{hashes[1]});
    EXPECT_TRUE(BundleCache::IsVersionCached("other", hashes[0]));

    EXPECT_TRUE(BundleCache::ClearCachedVersion("maroki", hashes[1]));
    EXPECT_FALSE(BundleCache::IsVersionCached("maroki", hashes[1]));
    EXPECT_TRUE(BundleCache::ClearCachedVersion("maroki", hashes[1])) << "already gone counts as cleared";

    // Nothing is left under maroki by now, so a version is stored again to give the next call
    // something to remove.
    ASSERT_TRUE(BundleCache::StoreBytes("maroki", hashes[2], 0, BundleWith("c")).ok());
    EXPECT_TRUE(BundleCache::ClearAllCachedVersions("maroki"));
    EXPECT_TRUE(BundleCache::GetCachedVersions("maroki").empty());
    EXPECT_TRUE(BundleCache::IsVersionCached("other", hashes[0]));

    EXPECT_TRUE(BundleCache::ClearCache());
    EXPECT_FALSE(BundleCache::IsVersionCached("other", hashes[0]));
}

// The bundle itself is valid here, so the refusal can only come from the hash. An empty path is
// how PathFor says that there is no place for a version.
TEST_F(BundleCacheTest, TheZeroHashIsNeverCached) {
    const std::string bytes = BundleWith("x");
    EXPECT_FALSE(BundleCache::StoreBytes("brasko", Hash128(), 0, bytes).ok());
    EXPECT_FALSE(BundleCache::IsVersionCached("brasko", Hash128()));
    EXPECT_TRUE(BundleCache::PathFor("brasko", Hash128()).empty());
}

TEST_F(BundleCacheTest, NamesCannotReachOutsideTheCacheAndStayDistinct) {
    const std::string bytes = BundleWith("x");
    const Hash128 hash = Hash128::Compute(bytes);
    // weakly_canonical resolves links and ".." and accepts parts that do not exist. Root and paths
    // go through it alike, so a temporary folder behind a link does not upset the comparison and a
    // ".." left in a path cannot hide.
    const fs::path root = fs::weakly_canonical(BundleCache::Root());
    // Besides climbing and absolute names, the list has pairs that a careless encoding would
    // merge: "a/b" with "a_b" if slashes became underscores, and "a/b" with "a%2Fb" if the percent
    // sign were not escaped itself.
    const std::vector<std::string> names = {"../escape", "/etc/passwd", "a/b", "a_b", ".", "..", "..\\x", "a%2Fb"};
    std::vector<fs::path> paths;
    for (const std::string& name : names) {
        ASSERT_TRUE(BundleCache::StoreBytes(name, hash, 0, bytes).ok()) << name;
        fs::path path = fs::weakly_canonical(BundleCache::PathFor(name, hash));
        // A version lies at root/folder/hash.bundle, so two steps up must give exactly the root; a
        // name that made an extra level or climbed out would not.
        EXPECT_EQ(path.parent_path().parent_path(), root) << name << " -> " << path;
        EXPECT_TRUE(BundleCache::IsVersionCached(name, hash)) << name;
        paths.push_back(path);
    }
    // std::unique finds only neighbouring duplicates, so the paths are sorted first.
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(std::unique(paths.begin(), paths.end()), paths.end()) << "two names share a folder";
    EXPECT_FALSE(BundleCache::StoreBytes("", hash, 0, bytes).ok());
    // 300 characters are more than the 255 bytes that common Linux file systems allow for one
    // name.
    EXPECT_TRUE(BundleCache::PathFor(std::string(300, 'n'), hash).empty());
    EXPECT_FALSE(fs::exists(m_Home.path() / "escape"));
}
