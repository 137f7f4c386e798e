// Photo capture: the file name, the preset sizes and logo placement, the camera roll's save into
// the album stand-in (refused names, the preference, plug-in failures, no copy left behind), a
// real capture with the logo stamped in the lower right corner, and the flash.
#include "framework/presentation/Photo/CameraRoll.h"
#include "framework/presentation/Photo/PhotoCamera.h"
#include "framework/presentation/Photo/PhotoFlash.h"
#include "framework/presentation/Photo/Presets/CameraRollPhotoPreset.h"
#include "framework/presentation/Photo/Presets/MaterialPreset.h"
#include "framework/presentation/Photo/Presets/MeshOverlayPreset.h"
#include "framework/presentation/Photo/Presets/MultiPreset.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "platform/PluginException.h"
#include "platform/SaveScreenshot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>

using namespace engine;
using namespace VumoPhoto;
using namespace VumoPhoto::Presets;
namespace fs = std::filesystem;

namespace {

// [Names and presets] ------------------------------------------------------------------------

TEST(PhotoNames, TheFileNameIsTheLocalTimeWithEveryPartPadded) {
    // Single digits are padded to two places and the milliseconds to three, so 8:05:03 and 7 ms
    // becomes 080503.007. With fixed widths the names also sort by time.
    EXPECT_EQ(CameraRoll::FilenameFor(2025, 1, 9, 8, 5, 3, 7), "2025-01-09-080503.007.png");
    EXPECT_EQ(CameraRoll::FilenameFor(2024, 3, 5, 14, 23, 7, 45), "2024-03-05-142307.045.png");

    // The clock is held at one instant, since otherwise the milliseconds in the name could not be
    // predicted. It is released at the end of the test, as no fixture stands behind this one to do
    // it.
    Clock::SetManual(true);
    std::tm utc{};
    // tm_year counts from 1900 and tm_mon from 0, so month 2 is March.
    utc.tm_year = 2024 - 1900, utc.tm_mon = 2, utc.tm_mday = 5, utc.tm_hour = 14, utc.tm_min = 23, utc.tm_sec = 7;
    // timegm reads the fields as UTC, and localtime_r then turns the instant into the zone of the
    // machine. The expected name is built from those local fields, so the test holds in whichever
    // zone it runs.
    auto instant = std::chrono::system_clock::from_time_t(timegm(&utc)) + std::chrono::milliseconds(45);
    Clock::SetUtcNow(instant);
    std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    EXPECT_EQ(CameraRoll::DefaultFilename(),
              CameraRoll::FilenameFor(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, local.tm_sec, 45));
    Clock::SetManual(false);
}

TEST(PhotoPresets, ResolutionsAreOneThousandTwentyFourOrFiveHundredTwelveSquare) {
    EXPECT_EQ(CameraRollPhotoPreset(PhotoPresetResolution::Low).PhotoWidth(), 512);
    EXPECT_EQ(CameraRollPhotoPreset(PhotoPresetResolution::High).PhotoHeight(), 1024);
    EXPECT_EQ(MaterialPreset(PhotoPresetResolution::Low).PhotoHeight(), 512);
    // Without a resolution argument the preset takes the high size.
    EXPECT_EQ(MeshOverlayPreset().PhotoWidth(), 1024);
}

TEST(PhotoPresets, TheLogoIsAThirdOfTheWidthWideInTheLowerRightCornerWithPadding) {
    CameraRollPhotoPreset preset;
    Bounds logo;
    // Extents are half sizes, so this logo is 2.56 units wide. Its target width is 0.29 of 1024,
    // which is 296.96 pixels, and the scale is therefore 116.
    logo.extents = {1.28f, 1.0f, 0};
    const float scale = preset.LogoScale * preset.LogoSizeToPhotoRatio(logo);
    EXPECT_NEAR(2 * logo.extents.x * scale, 296.96f, 1e-3f);
    // The position is the logo's centre with y counted from the bottom. Half the width (148.48)
    // and the padding of 5 % (51.2) are taken from 1024, giving x = 824.32. The half height of 116
    // plus the padding gives y = 167.2.
    Vector2 at = preset.GetLogoPosition(scale, logo);
    EXPECT_NEAR(at.x, 1024 - 148.48f - 51.2f, 1e-3f);
    EXPECT_NEAR(at.y, 1.0f * scale + 51.2f, 1e-3f);
    // Alignment 0 is the opposite corner, upper left: x = 199.68 and y = 856.8.
    preset.LogoAlignment = 0;
    at = preset.GetLogoPosition(scale, logo);
    EXPECT_NEAR(at.x, 148.48f + 51.2f, 1e-3f);
    EXPECT_NEAR(at.y, 1024 - scale - 51.2f, 1e-3f);
    // An alignment that matches no placement gives the origin.
    preset.LogoAlignment = 9;
    EXPECT_EQ(preset.GetLogoPosition(scale, logo), Vector2(0, 0));
}

// Notes its width at the moment it is asked to draw. The sizes start at 1, so a preset that was
// drawn first and sized afterwards would show 1 in drawnAtWidth.
struct SizeRecorder : IPhotoPreset {
    int width = 1, height = 1, drawnAtWidth = 0;
    void OnPostRender(const Ref<RenderTexture>&, const Ref<Transform>&) override { drawnAtWidth = width; }
    int PhotoHeight() const override { return height; }
    void SetPhotoHeight(int h) override { height = h; }
    int PhotoWidth() const override { return width; }
    void SetPhotoWidth(int w) override { width = w; }
};

TEST(PhotoPresets, AMultiPresetHandsItsSizeToEveryPresetBeforeItDraws) {
    MultiPreset multi(PhotoPresetResolution::Low);
    auto a = std::make_shared<SizeRecorder>();
    auto b = std::make_shared<SizeRecorder>();
    multi.Presets() = {a, b};
    // Null arguments are enough here because the recorders never look at them.
    multi.OnPostRender(nullptr, nullptr);
    EXPECT_EQ(a->drawnAtWidth, 512);
    EXPECT_EQ(b->height, 512);
}

TEST(PhotoPresets, CropToMeshSizesThePhotoToTheOverlay) {
    MeshOverlayPreset overlay;
    auto mesh = MakeRef<Mesh>();
    // The mesh spans 4 by 2 units. At half scale the cropped photo is half of 1024 wide, 512, and
    // the 2:1 shape makes it 256 high.
    mesh->SetVertices({{-2, -1, 0}, {2, 1, 0}, {2, -1, 0}});
    mesh->SetTriangles({0, 1, 2});
    overlay.Mesh = mesh;
    overlay.MeshScale = 0.5f;
    // Until CropToMesh is set, the mesh has no say in the size.
    EXPECT_EQ(overlay.PhotoWidth(), 1024);
    overlay.CropToMesh = true;
    EXPECT_EQ(overlay.PhotoWidth(), 512);
    EXPECT_EQ(overlay.PhotoHeight(), 256);
}

// [Camera roll] ------------------------------------------------------------------------------

class CameraRollTest : public engine::testing::EngineFixture {
protected:
    static Ref<Texture2D> Picture() {
        auto t = MakeRef<Texture2D>(4, 4, TextureFormat::RGBA32, false);
        // One colour throughout means that a single pixel read back is enough to check the
        // picture. PNG loses nothing, so the tests can compare it exactly.
        std::vector<Color32> px(16, Color32(200, 40, 90, 255));
        t->SetPixels32(px);
        return t;
    }
    static fs::path Album() { return Paths::picturesPath() / "Pipkin"; }
    static size_t PngsIn(const fs::path& folder) {
        size_t n = 0;
        // directory_iterator throws on a folder that does not exist, and the album may not have
        // been made yet. Such a folder counts as empty. Subfolders are not searched, which is why
        // a test may check both the pictures folder and the album inside it.
        if (!fs::exists(folder)) return 0;
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".png") ++n;
        return n;
    }
};

TEST_F(CameraRollTest, ASavedPhotoLandsInTheAlbumAndNoCopyStaysInTheAppFolder) {
    ASSERT_TRUE(CameraRoll::Save(Picture()));
    // This has to be an ASSERT: the next line dereferences the first directory entry, and an empty
    // folder has none.
    ASSERT_EQ(PngsIn(Album()), 1u);
    const fs::path saved = fs::directory_iterator(Album())->path();
    EXPECT_TRUE(std::regex_match(saved.filename().string(), std::regex(R"(\d{4}-\d{2}-\d{2}-\d{6}\.\d{3}\.png)")));
    std::ifstream in(saved, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D back(1, 1);
    // The texture starts at 1 by 1 and takes its size from the decoded file, so a width of 4 shows
    // that the file really was read.
    ASSERT_TRUE(back.LoadImage(bytes));
    EXPECT_EQ(back.width(), 4);
    EXPECT_EQ(back.GetPixels32()[5], Color32(200, 40, 90, 255));
    // Saving goes through a file in the data folder, and that file must be gone once the album has
    // the picture.
    EXPECT_EQ(PngsIn(Paths::persistentDataPath()), 0u);
}

TEST_F(CameraRollTest, NamesThatAreNotPlainFileNamesAreRefused) {
    // The names cover a step to the parent, a subfolder, an empty name, the parent folder itself
    // and a backslash. Each one must log its own error, hence the count of 5 below.
    for (const char* name : {"../escape.png", "a/b.png", "", "..", "back\\slash.png"}) {
        EXPECT_FALSE(CameraRoll::Save(Picture(), name)) << name;
    }
    EXPECT_EQ(CountLogs(LogType::Error, "not a plain file name"), 5);
    // The whole home folder is searched, because a name with a parent step could land outside both
    // the album and the data folder.
    for (auto& e : fs::recursive_directory_iterator(home())) EXPECT_NE(e.path().filename(), "escape.png") << e.path();
    EXPECT_EQ(PngsIn(Paths::picturesPath()), 0u);
    EXPECT_EQ(PngsIn(Album()), 0u);
    EXPECT_FALSE(fs::exists(Paths::persistentDataPath().parent_path() / "escape.png"));
}

TEST_F(CameraRollTest, NothingIsSavedWhileThePreferenceIsOff) {
    PlayerPrefs::SetInt(CameraRoll::SaveToCameraRollEnabledKey, 0);
    EXPECT_FALSE(CameraRoll::IsSaveToCameraRollEnabled());
    EXPECT_FALSE(CameraRoll::Save(Picture(), "off.png"));
    EXPECT_EQ(PngsIn(Album()), 0u);
    // Switching the preference off is the user's choice and not a failure, so Save returns false
    // without logging.
    EXPECT_TRUE(logs.empty());
}

TEST_F(CameraRollTest, APlugInFailureIsLoggedWithItsReasonAndKeepsTheOnlyCopy) {
    // Stands in for the platform plug-in and throws on each call, the way the plug-in reports a
    // failure.
    struct Failing : platform::savescreenshot::ISaveScreenshot {
        void SaveImage(const std::string&, const std::string&, const std::shared_ptr<platform::Activity>&) override {
            throw platform::PluginException("album is full");
        }
    };
    platform::savescreenshot::SaveScreenshot::SetImplementation(std::make_shared<Failing>());
    // Save has to catch the exception and turn it into false. The reason in the log is the
    // exception's own text.
    EXPECT_FALSE(CameraRoll::Save(Picture(), "full.png"));
    EXPECT_EQ(CountLogs(LogType::Error, "[CameraRoll] Failed to save full.png. Reason: album is full"), 1);
    // The album did not take it: the picture written to the data folder is the child's only copy.
    std::string kept = engine::testing::ReadFile(Paths::persistentDataPath() / "full.png");
    Texture2D back(1, 1);
    // Decoding the file proves that it is a complete picture and not merely a file with the right
    // name.
    ASSERT_TRUE(back.LoadImage(std::vector<uint8_t>(kept.begin(), kept.end())));
    EXPECT_EQ(back.GetPixels32()[5], Color32(200, 40, 90, 255));
    EXPECT_EQ(PngsIn(Album()), 0u);
}

// [Capture] ------------------------------------------------------------------------------------

class PhotoCaptureTest : public pipkin_test::RenderTest {
protected:
    // An orthographic camera over a mint backdrop; the photo camera's component on it.
    Ref<PhotoCamera> MakePhotoCamera() {
        auto go = GameObject::Create("Photo Camera");
        // With the camera moved, a logo placed in world coordinates without regard to the camera
        // would miss its corner in the tests below.
        go->transform()->SetPosition({3, 2, -10}); // away from the world origin
        auto camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        // The scene is empty, so a pixel that is not mint must have been drawn by the preset.
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color32(159, 220, 204, 255));
        return go->AddComponent<PhotoCamera>();
    }
    static Color32 At(const Ref<Texture2D>& t, int x, int y) {
        // Rows run from the bottom, so y = 0 is the lowest one. There is no range check; the
        // caller keeps x and y inside the picture.
        return t->GetPixels32()[static_cast<size_t>(y * t->width() + x)];
    }
};

TEST_F(PhotoCaptureTest, APhotoIsDeliveredAFrameLaterWithTheLogoInTheLowerRightCorner) {
    // Checked first because without the mesh the preset would draw no logo, and the pixel checks
    // further down would fail for a less obvious reason.
    ASSERT_TRUE(Resources::Load<Mesh>(CameraRollPhotoPreset::kLogoMesh)) << "the package holds no LogoMesh";
    auto photo = MakePhotoCamera();
    // The component switches its camera off, so the camera does not draw into the window with the
    // ordinary frames.
    EXPECT_FALSE(photo->Camera()->enabled());
    CameraRollPhotoPreset preset(PhotoPresetResolution::Low);
    Ref<Texture2D> picture;
    // The first callback draws on the render target before it is read back, the second receives
    // the finished texture. Both capture locals by reference, so those locals must live until the
    // frame below has run.
    photo->TakePhoto(
        512, 512, [&](const Ref<RenderTexture>& rt, const Ref<Transform>& cam) { preset.OnPostRender(rt, cam); },
        [&](const Ref<Texture2D>& p) { picture = p; });
    EXPECT_FALSE(picture);
    Frames(1);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 512);
    EXPECT_EQ(picture->height(), 512);
    // After delivery the photo camera lets go of its target.
    EXPECT_FALSE(photo->RenderTarget);
    const Color32 mint(159, 220, 204, 255);
    EXPECT_TRUE(Near(At(picture, 40, 470), mint)); // upper left: the scene
    // The logo's centre: 0.29 of the width wide, 5 % from the right and bottom edges.
    auto logo = Resources::Load<Mesh>(CameraRollPhotoPreset::kLogoMesh)->bounds();
    const float scale = preset.LogoScale * preset.LogoSizeToPhotoRatio(logo);
    Vector2 c = preset.GetLogoPosition(scale, logo);
    EXPECT_FALSE(Near(At(picture, static_cast<int>(c.x), static_cast<int>(c.y)), mint, 20));
    // The logo's right edge is at 512 - 25.6 = 486.4, so two pixels past it, at 488, the backdrop
    // must show again. The min keeps the index inside the picture if the logo ever reaches
    // further.
    const int right = static_cast<int>(c.x + logo.extents.x * scale) + 2;
    EXPECT_TRUE(Near(At(picture, std::min(right, 511), static_cast<int>(c.y)), mint));
    EXPECT_TRUE(CameraRoll::Save(picture, "capture.png"));
    EXPECT_TRUE(fs::exists(Paths::picturesPath() / "Pipkin" / "capture.png"));
}

TEST_F(PhotoCaptureTest, WithoutACompletionCallbackTheTargetStaysAndNoPictureComes) {
    auto photo = MakePhotoCamera();
    int postRenders = 0;
    photo->TakePhoto(
        64, 64, [&](const Ref<RenderTexture>&, const Ref<Transform>&) { ++postRenders; }, nullptr);
    Frames(1);
    EXPECT_EQ(postRenders, 1);
    // With nobody to hand a texture to, the drawing still happens, and the target is kept so that
    // it can be used directly.
    EXPECT_TRUE(photo->RenderTarget);
}

TEST_F(PhotoCaptureTest, AMissingLogoOrMaterialIsLoggedAndLeavesThePictureAlone) {
    MaterialPreset material(PhotoPresetResolution::Low);
    // The target is 64 wide and the preset 512, so this one call logs the size warning as well as
    // the error about the material.
    auto rt = RenderTexture::GetTemporary(64, 64);
    material.OnPostRender(rt, nullptr);
    EXPECT_EQ(CountLogs(LogType::Warning, "Render textures width or height does not match the preset."), 1);
    EXPECT_EQ(CountLogs(LogType::Error, "Material hasn't been set on the MaterialPreset!"), 1);
    MeshOverlayPreset overlay;
    // Matching the size to the target leaves the absent mesh and material as the one thing wrong.
    overlay.SetPhotoWidth(64);
    overlay.SetPhotoHeight(64);
    overlay.OnPostRender(rt, nullptr);
    EXPECT_EQ(CountLogs(LogType::Error, "Mesh or material hasn't been set."), 1);
    RenderTexture::ReleaseTemporary(rt);
}

TEST_F(PhotoCaptureTest, TheFlashCoversTheViewThenFadesOutAndDestroysItself) {
    auto go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::black());
    bool completed = false;
    auto flash = PhotoFlash::Create(camera, 1.0f, [&] { completed = true; });
    Frames(1);
    EXPECT_EQ(flash->State(), PhotoFlashState::White);
    Frames(1);
    // A pixel close to the upper right corner shows that the flash reaches the edges of the view
    // and not just its middle.
    EXPECT_TRUE(Near(PixelAt(kWidth - 2, kHeight - 2), Color32(255, 255, 255, 255)));
    Frames(6); // past 0.05 s: fading
    EXPECT_EQ(flash->State(), PhotoFlashState::Fade);
    Frames(40);
    EXPECT_TRUE(completed);
    // The reference turns false because the flash destroyed its own object. The black backdrop
    // must then be visible again.
    EXPECT_FALSE(flash);
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), Color32(0, 0, 0, 255)));
}

} // namespace
