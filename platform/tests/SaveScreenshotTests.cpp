// The desktop album: a picture file is copied into the pictures folder under "Pipkin", replacing
// one of the same name; names that are not plain file names and missing files are refused.
#include "platform/PluginException.h"
#include "platform/SaveScreenshot.h"

#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace platform;
using namespace platform::savescreenshot;

namespace {

class SaveScreenshotTest : public engine::testing::EngineFixture {
protected:
    // Writes to the same path on each call, so a later picture replaces the earlier source. The
    // test that saves twice therefore changes the bytes while the album name stays the same.
    std::filesystem::path Picture(const std::string& bytes) {
        auto path = engine::Paths::persistentDataPath() / "picture.png";
        EXPECT_TRUE(engine::AtomicFile::Write(path, bytes));
        return path;
    }
};

TEST_F(SaveScreenshotTest, APictureIsCopiedIntoTheAlbumFolder) {
    auto plugin = SaveScreenshot::instance();
    plugin->SaveImage("one.png", Picture("first").string(), Activity::currentActivity());
    plugin->SaveImage("one.png", Picture("second").string(), Activity::currentActivity());
    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(engine::Paths::picturesPath() / "Pipkin" / "one.png", bytes));
    // "first" here would mean that the second save had kept the existing file.
    EXPECT_EQ(bytes, "second");
}

TEST_F(SaveScreenshotTest, ASaveRemovesTheTemporaryFilesOfCopiesKilledInEarlierRuns) {
    const auto album = engine::Paths::picturesPath() / "Pipkin";
    const auto stale = album / ".old.png.tmp-a1b2c3d4";
    const auto kept = album / "photo.png";
    // Both files are made an hour old, so age alone cannot explain why one goes and the other
    // stays; the difference left is the name.
    for (const auto& file : {stale, kept}) {
        ASSERT_TRUE(engine::AtomicFile::Write(file, "x"));
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    SaveScreenshot::instance()->SaveImage("new.png", Picture("new").string(), Activity::currentActivity());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(kept)) << "the user's pictures stay";
    EXPECT_TRUE(std::filesystem::exists(album / "new.png"));
}

TEST_F(SaveScreenshotTest, NamesThatCouldLeaveTheAlbumAndMissingFilesAreRefused) {
    auto plugin = SaveScreenshot::instance();
    const std::string source = Picture("x").string();
    // Covers climbing out, a subfolder, an empty name, the two dot names and a backslash as
    // separator.
    for (const char* name : {"../up.png", "a/b.png", "", ".", "..", "c\\d.png"}) {
        EXPECT_FALSE(SaveScreenshot::IsPlainFileName(name)) << name;
        // The source exists, so the exception has to come from the name.
        EXPECT_THROW(plugin->SaveImage(name, source, nullptr), PluginException) << name;
    }
    // Dots and hyphens within a name are fine; refusing any dot would reject this one.
    EXPECT_TRUE(SaveScreenshot::IsPlainFileName("2025-01-09-080503.007.png"));
    // Here the name is plain and the source is missing, the reverse of the loop above.
    EXPECT_THROW(plugin->SaveImage("gone.png", (engine::Paths::persistentDataPath() / "gone.png").string(), nullptr),
                 PluginException);
    // From the album folder "Pipkin", "../up.png" would land here, one level up.
    EXPECT_FALSE(std::filesystem::exists(engine::Paths::picturesPath() / "up.png"));
}

} // namespace
