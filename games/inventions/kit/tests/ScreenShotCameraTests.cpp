// The thumbnail camera on a headless GL screen: the main camera's view written as a real 512 by
// 512 RGB PNG (read back through the decoder), the photo texture at 1024 by 1024, and the camera
// left disabled at the main camera's pose.
#include "games/inventions/kit/ScreenShotCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace Tinkra::Scripts::Utilities {
namespace {

// Sets two orthographic cameras against each other: one faces a red square on blue, the other
// stands far off and turned away, so a red centre in a picture shows that the first camera's view
// was used. SetUp opens the GL window, builds this scene and runs one frame so the components can
// start. The tests then take a picture, to a file or as a texture, and read its pixels back to
// compare colours. The active render texture is static state shared by all of this, so it is
// cleared around the tests and after the readback.
class ThumbnailCamera : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 160;
        settings.height = 90;
        settings.headless = true;
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to use cameras that were never created.
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        // The main camera 10 units before a red square that fills the middle of its view.
        auto main = engine::GameObject::Create("Main Camera");
        main->SetTag("MainCamera");
        main->transform()->SetPosition({0, 0, -10});
        mainCamera = Setup(main->AddComponent<engine::Camera>());
        auto quad = engine::GameObject::Create("Square");
        quad->transform()->SetLocalScale({2, 2, 1});
        quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(
            engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
        material->SetColor({1, 0, 0, 1});
        quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        // The thumbnail camera somewhere else, looking away.
        auto shot = engine::GameObject::Create("ScreenShotCamera");
        // Were the picture taken from this pose, the square would be out of view and the centre
        // would come out blue; the red centre therefore depends on the main camera's pose being
        // taken over.
        shot->transform()->SetPosition({50, 50, 50});
        shot->transform()->SetEulerAngles({0, 180, 0});
        shotCamera = Setup(shot->AddComponent<engine::Camera>());
        screenShot = shot->AddComponent<ScreenShotCamera>();
        // The component needs a frame to start; the first test expects the camera to be disabled
        // already when its body begins.
        Frames(1);
    }
    void TearDown() override {
        // Unbinds whatever a test left active, including after an assertion that returned early,
        // before the base fixture tears down.
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }
    // Both cameras get the same lens and background, leaving pose as the difference between them.
    // A size of 2 is half the view's height, so 4 units are visible and the 2-unit square fills
    // the middle half: rows 128 to 384 of a 512 picture.
    static engine::Ref<engine::Camera> Setup(engine::Ref<engine::Camera> camera) {
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(2.0f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0, 0, 1, 1});
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(100.0f);
        return camera;
    }
    // Each byte goes through uint8_t first, because a plain char may be signed and a byte of 0x80
    // or more would smear ones over the higher bits. Bytes 00 00 02 00 give 2 << 8 = 512. The
    // caller must make sure that at + 3 lies inside the string.
    static uint32_t BigEndian(const std::string& bytes, size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 24 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 16 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 8 |
               static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3]));
    }
    // Compares colour without alpha. The tolerance of 0.02 is about 5 steps of 255, which absorbs
    // rounding to 8 bits but still tells red from blue.
    static bool Near(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }

    engine::Ref<engine::Camera> mainCamera, shotCamera;
    engine::Ref<ScreenShotCamera> screenShot;
};

TEST_F(ThumbnailCamera, SavesTheMainCamerasViewAsA512SquareRgbPng) {
    EXPECT_FALSE(shotCamera->enabled()) << "disabled when it starts";
    const auto path = home() / "1234567890-2024-2-3-9-5-7VERSION3.json.png";
    ASSERT_TRUE(screenShot->SaveScreenShot(path).ok());

    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(path, bytes).ok());
    // A PNG opens with an 8-byte signature and the IHDR chunk: 4 bytes of length, 4 of type, 13 of
    // data and 4 of checksum, 33 in all. Having more than that makes the fixed offsets below
    // valid.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(BigEndian(bytes, 16), 512u);
    EXPECT_EQ(BigEndian(bytes, 20), 512u);
    EXPECT_EQ(static_cast<int>(bytes[24]), 8) << "8 bits a channel";
    EXPECT_EQ(static_cast<int>(bytes[25]), 2) << "RGB, no alpha";

    // The starting size is arbitrary; loading replaces it with the size of the decoded picture.
    engine::Texture2D decoded(2, 2);
    ASSERT_TRUE(decoded.LoadImageFromFile(path));
    ASSERT_EQ(decoded.width(), 512);
    EXPECT_TRUE(Near(decoded.GetPixel(256, 256), {1, 0, 0, 1})) << "the square in the middle";
    EXPECT_TRUE(Near(decoded.GetPixel(10, 10), {0, 0, 1, 1})) << "the background at the corner";

    EXPECT_FALSE(shotCamera->enabled());
    EXPECT_EQ(shotCamera->targetTexture(), nullptr);
    // Taking the picture moves the thumbnail camera and does not put it back at its old place.
    EXPECT_EQ(shotCamera->transform()->position(), mainCamera->transform()->position());
}

TEST_F(ThumbnailCamera, ReturnsThePhotoAsA1024SquareTextureTheCallerOwns) {
    auto photo = screenShot->ReturnScreenshot();
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 1024);
    EXPECT_EQ(photo->height(), 1024);
    EXPECT_EQ(photo->depth(), 32);
    engine::Texture2D read(1024, 1024, engine::TextureFormat::RGB24, false);
    // ReadPixels copies from the active render texture, so the photo has to be bound first; it is
    // unbound again before the pixels are checked.
    engine::RenderTexture::SetActive(photo);
    read.ReadPixels(engine::Rect(0, 0, 1024, 1024), 0, 0, false);
    engine::RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Near(read.GetPixel(512, 512), {1, 0, 0, 1}));
    EXPECT_FALSE(shotCamera->enabled());
}

TEST_F(ThumbnailCamera, AFailedWriteKeepsTheOldPictureAndSaysSo) {
    // Root ignores permission bits, so the write below would succeed and the test would fail for
    // the wrong reason.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const auto folder = home() / "levels";
    const auto path = folder / "old.png";
    ASSERT_TRUE(engine::AtomicFile::Write(path, "old picture").ok());
    // A folder the new picture cannot be written into.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto result = screenShot->SaveScreenShot(path);
    // Restored before any assertion can return early, so the folder never stays read-only for
    // later clean-up.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_FALSE(result.ok());
    std::string bytes;
    ASSERT_TRUE(engine::AtomicFile::Read(path, bytes).ok());
    EXPECT_EQ(bytes, "old picture");
}

} // namespace
} // namespace Tinkra::Scripts::Utilities
