// The photo's pieces that need no island: the logo picked by the photo's height, the logo's blend
// by its alpha and its clipping to the photo, the photo camera's projection and its resolution
// within the largest texture, and the album's end: nothing saved for no picture, a PNG in the album
// only while saving is on, and a save killed mid-write never leaving half a picture.
#include "games/nature/camera/LogoStamp.h"
#include "games/nature/camera/ScreenShotCameraController.h"

#include "framework/presentation/Photo/CameraRoll.h"

#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace Feldra::Runtime::Camera {
namespace {

using engine::Color;

TEST(PhotoLogo, TheScreenHeightPicksTheLogoSize) {
    struct Case {
        int height;
        const char* size;
    } cases[] = {{767, "640"}, {768, "768"}, {1535, "768"}, {1536, "1536"}, {0, "640"}, {-5, "640"}};
    for (const Case& c : cases)
        EXPECT_EQ(LogoPathFor(c.height), std::string("Textures/Logo/naturelogo_") + c.size + ".png") << c.height;
}

TEST(PhotoLogo, TheLogoBlendsByItsAlphaIntoTheBottomRightCorner) {
    const Color photoColour(0.2f, 0.4f, 0.6f, 1.0f), logoColour(1.0f, 0.0f, 0.5f, 1.0f);
    struct Case {
        float alpha;
        Color expected;
    } cases[] = {{0.0f, photoColour}, {1.0f, logoColour}, {0.5f, Color(0.6f, 0.2f, 0.55f, 0.5f * 0.5f + 1.0f * 0.5f)}};
    for (const Case& c : cases) {
        std::vector<Color> photo(4 * 3, photoColour);
        Color l = logoColour;
        l.a = c.alpha;
        StampLogo(photo, 4, 3, std::vector<Color>(2 * 1, l), 2, 1);
        for (int x = 0; x < 4; ++x) {
            const Color got = photo[static_cast<size_t>(x)];
            const Color want = x >= 2 ? c.expected : photoColour;
            EXPECT_NEAR(got.r, want.r, 1e-5f) << c.alpha << " x " << x;
            EXPECT_NEAR(got.g, want.g, 1e-5f) << c.alpha << " x " << x;
            EXPECT_NEAR(got.b, want.b, 1e-5f) << c.alpha << " x " << x;
            EXPECT_NEAR(got.a, want.a, 1e-5f) << c.alpha << " x " << x;
        }
        for (size_t i = 4; i < photo.size(); ++i) EXPECT_EQ(photo[i], photoColour) << "rows above the logo stay";
    }
}

TEST(PhotoLogo, ALogoLargerThanThePhotoCoversOnlyThePhotoAndBadListsAreLeftAlone) {
    // Each logo pixel carries its own column in red, so what lands where shows the clip.
    const int lw = 5, lh = 4;
    std::vector<Color> logo;
    for (int j = 0; j < lh; ++j)
        for (int i = 0; i < lw; ++i) logo.emplace_back(static_cast<float>(i), static_cast<float>(j), 0.0f, 1.0f);
    std::vector<Color> photo(3 * 2, Color(9, 9, 9, 1));
    StampLogo(photo, 3, 2, logo, lw, lh);
    ASSERT_EQ(photo.size(), 6u);
    for (int j = 0; j < 2; ++j)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(photo[static_cast<size_t>(j * 3 + x)].r, static_cast<float>(x + 2)) << "the logo's right side";
            EXPECT_EQ(photo[static_cast<size_t>(j * 3 + x)].g, static_cast<float>(j));
        }
    // Lists shorter than their sizes say, zero and negative sizes, and a NaN colour.
    struct Bad {
        int w, h, lw, lh;
        size_t photoCount, logoCount;
    } bad[] = {{3, 2, 2, 2, 6, 1}, {3, 2, 2, 2, 2, 4}, {0, 2, 2, 2, 6, 4}, {3, 2, -1, 2, 6, 4}, {3, -2, 2, 2, 6, 4}};
    for (const Bad& b : bad) {
        std::vector<Color> p(b.photoCount, Color(1, 1, 1, 1));
        StampLogo(p, b.w, b.h, std::vector<Color>(b.logoCount, Color(0, 0, 0, 1)), b.lw, b.lh);
        EXPECT_EQ(p.size(), b.photoCount);
    }
    std::vector<Color> p(1, Color(1, 1, 1, 1));
    StampLogo(p, 1, 1, {Color(NAN, 0, 0, 1)}, 1, 1);
    EXPECT_EQ(p[0], Color(1, 1, 1, 1)) << "a NaN logo colour is taken as transparent";
}

TEST(PhotoProjection, SquareTighterAndShiftedDown) {
    const float fov = 60.0f, n = 0.3f, f = 1000.0f;
    const engine::Matrix4x4 m = ScreenShotCameraController::PhotoProjection(fov, n, f);
    const engine::Matrix4x4 expected = glm::translate(engine::Matrix4x4(1), engine::Vector3(0, -0.15f, 0)) *
                                       glm::perspective(glm::radians(0.65f * fov), 1.0f, n, f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(m[c][r], expected[c][r], 1e-5f) << c << r;
    EXPECT_NEAR(m[0][0], m[1][1], 1e-6f) << "aspect 1";
    EXPECT_NEAR(m[1][1], 1.0f / std::tan(glm::radians(0.65f * fov) / 2), 1e-4f) << "0.65 of the field of view";
    // A point straight ahead lands 0.15 below the middle.
    const engine::Vector4 clip = m * engine::Vector4(0, 0, -10, 1);
    EXPECT_NEAR(clip.y / clip.w, -0.15f, 1e-5f);
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-6f);
    // Bad camera values give a usable matrix, never NaN.
    const engine::Matrix4x4 bad = ScreenShotCameraController::PhotoProjection(NAN, -1.0f, 0.0f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(bad[c][r]));
}

TEST(PhotoResolution, TwiceTheHeightOnlyWithinTheLargestTexture) {
    struct Case {
        bool highres;
        int height, maxTexture, scale;
    } cases[] = {{false, 720, 16384, 1}, {true, 720, 16384, 2}, {true, 1536, 3072, 2},
                 {true, 1536, 3071, 1},  {true, 2048, 2048, 1}, {true, 0, 4096, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ScreenShotCameraController::PhotoScale(c.highres, c.height, c.maxTexture), c.scale)
            << c.highres << " " << c.height << " " << c.maxTexture;
}

class PhotoAlbum : public engine::testing::EngineFixture {
protected:
    static std::filesystem::path Album() { return engine::Paths::picturesPath() / "Pipkin"; }
    static std::set<std::string> Pictures(const std::filesystem::path& folder) {
        std::set<std::string> names;
        std::error_code ec;
        if (!std::filesystem::exists(folder, ec)) return names;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            if (e.path().extension() == ".png") names.insert(e.path().filename().string());
        return names;
    }
    static engine::Ref<engine::Texture2D> Photo() {
        auto t = engine::MakeRef<engine::Texture2D>(64, 64, engine::TextureFormat::RGB24, false);
        t->SetPixels(std::vector<Color>(64 * 64, Color(0.9f, 0.5f, 0.2f, 1.0f)));
        return t;
    }
};

TEST_F(PhotoAlbum, APhotoGoesToTheAlbumOnlyWhileSavingIsOnAndNoPictureSavesNothing) {
    const auto before = Pictures(Album());
    engine::PlayerPrefs::SetInt(VumoPhoto::CameraRoll::SaveToCameraRollEnabledKey, 0);
    Screenshot::SaveScreenshot(Photo());
    EXPECT_EQ(Pictures(Album()), before) << "saving off: the photo stays in the game";
    EXPECT_TRUE(Pictures(engine::Paths::persistentDataPath()).empty()) << "and no copy is left behind";
    Screenshot::SaveScreenshot(nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "ERROR! Screenshot texture is null!"), 1);
    engine::PlayerPrefs::SetInt(VumoPhoto::CameraRoll::SaveToCameraRollEnabledKey, 1);
    Screenshot::SaveScreenshot(Photo());
    const auto after = Pictures(Album());
    ASSERT_EQ(after.size(), before.size() + 1) << "saving on: one new picture in the album";
    EXPECT_TRUE(Pictures(engine::Paths::persistentDataPath()).empty()) << "the album keeps the only copy";
}

TEST_F(PhotoAlbum, ASaveKilledMidWriteLeavesNoHalfPictureInTheAlbum) {
    // A child process saves photos one after the other; it is killed once the album has one, at
    // whatever point of the next write it has reached.
    engine::PlayerPrefs::SetInt(VumoPhoto::CameraRoll::SaveToCameraRollEnabledKey, 1);
    const auto before = Pictures(Album());
    // The test clock may stand still, so every save may go under one name: once the album has the
    // first, each round kills its child a little later into its next write.
    for (int round = 0; round < 4; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto photo = Photo();
            for (;;) VumoPhoto::CameraRoll::Save(photo);
        }
        for (int polls = 0; Pictures(Album()).size() <= before.size() && polls < 20000; ++polls) usleep(100);
        usleep(static_cast<useconds_t>(round * 700));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    for (const auto& folder : {Album(), engine::Paths::persistentDataPath()})
        for (const std::string& name : Pictures(folder)) {
            if (before.count(name)) continue;
            engine::Texture2D read(2, 2);
            EXPECT_TRUE(read.LoadImageFromFile(folder / name)) << name << " is a whole picture";
            EXPECT_EQ(read.width(), 64) << name;
        }
    EXPECT_GT(Pictures(Album()).size(), before.size());
}

} // namespace
} // namespace Feldra::Runtime::Camera
