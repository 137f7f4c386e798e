// The showcase pieces against the real content package and GL: Bouncing Pip loads its SVG frames
// and loops through them, and a tap on the photo button saves a PNG with the logo in its lower
// right corner to the pictures folder, flashing meanwhile.
#include "app/startup/Showcase.h"

#include "framework/presentation/MeshAnimation/Mesh/MeshAnimatorLayer.h"
#include "framework/presentation/Photo/Presets/CameraRollPhotoPreset.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "framework/presentation/tests/RenderTestSupport.h"
#include "framework/presentation/tests/SdlEvents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the animated character and the photo button in a rendered scene and checks them by their
// state, by pixels and by the saved file. SetUp builds a camera over a plain mint backdrop, so a
// pixel that differs from mint must have been drawn by a piece under test. Touches are given as
// world points, which Finger turns into SDL events for Input; a frame must run after an event
// before its effect is checked. The photo tests follow the button from press to release and count
// the photos saved.
class ShowcaseTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Input::Install();
        // The result is dropped: the call is there so that the dispatcher exists before the first
        // finger event.
        VumoTouch::TouchDispatcher::Instance();
        root = GameObject::Create("Scene");
        auto go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        // Ten units back, the z = 0 plane with the pieces falls between the clip planes at 0.1 and
        // 50. An orthographic size of 5 shows world heights from -5 to 5.
        go->transform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(50.0f);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kMint);
    }
    // A finger event at a world point of the z = 0 plane.
    SDL_Event Finger(Uint32 type, Vector2 world) const {
        Vector3 v = camera->WorldToViewportPoint({world.x, world.y, 0});
        // Viewport y grows upwards and finger y downwards, hence the flip: world y 3 is at (3 + 5)
        // / 10 = 0.8 of the view, so the event lands at 0.2 of the screen height. The fixed finger
        // id 1 makes down, motion and up one touch.
        return pipkin_test::Finger(type, 1, v.x * pipkin_test::kScreenW, (1.0f - v.y) * pipkin_test::kScreenH);
    }
    static constexpr Color32 kMint{159, 220, 204, 255};

    Ref<GameObject> root;
    Ref<Camera> camera;
};

TEST_F(ShowcaseTest, BouncingPipLoadsItsFramesAndLoops) {
    auto pip = PipkinApp::AddBouncingPip(root->transform(), {0, -4, 0});
    ASSERT_TRUE(pip) << "the package holds no " << PipkinApp::kBouncingPipAnimation;
    // Must hold before the loop below, which takes layer 1 as the body.
    ASSERT_EQ(pip->Layers().size(), 3u);
    EXPECT_TRUE(pip->IsLoop());
    EXPECT_TRUE(pip->IsPlaying());
    // Keyed by mesh address, so a frame shown again adds nothing and the size counts the distinct
    // body frames.
    std::set<const Mesh*> bodies;
    // Forty steps of 1/30 s play about 1.3 seconds, in which the four body frames have to come
    // round.
    for (int i = 0; i < 40; ++i) {
        for (auto& layer : pip->Layers()) {
            auto mesh = layer.As<VumoMesh::MeshAnimatorLayer>()->Filter()->sharedMesh();
            ASSERT_TRUE(mesh) << "frame " << pip->CurrentIndex();
            EXPECT_GT(mesh->vertexCount(), 0);
        }
        bodies.insert(pip->Layers()[1].As<VumoMesh::MeshAnimatorLayer>()->Filter()->sharedMesh().get());
        Frames(1, 1.0 / 30.0);
    }
    EXPECT_EQ(bodies.size(), 4u); // every frame of the body came round
    EXPECT_TRUE(pip->IsPlaying());
    // Drawn: Pip's orange body is above its paws.
    Frames(1);
    // The sampled point lies 0.9 units above the spot where Pip was placed, at y = -4.
    Vector3 body = camera->WorldToScreenPoint({0, -3.1f, 0});
    Color32 c = PixelAt(static_cast<int>(body.x), static_cast<int>(body.y));
    EXPECT_FALSE(Near(c, kMint, 20)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

TEST_F(ShowcaseTest, ATapOnThePhotoButtonSavesAPhotoWithTheLogoInTheLowerRightCorner) {
    auto button = PipkinApp::AddPhotoButton(root->transform(), camera, {-4.5f, 3.0f, 0}, 0.8f);
    ASSERT_TRUE(button);
    PipkinApp::AddBouncingPip(root->transform(), {-2, -4.5f, 0});
    Frames(1);
    Input::ProcessEvent(Finger(SDL_FINGERDOWN, {-4.5f, 3.0f}));
    Frames(1);
    // While the finger is down the face is drawn at 92 percent, which shows that the touch reached
    // the button before the release is sent.
    EXPECT_FLOAT_EQ(button->Face->localScale().x, 0.92f);
    Input::ProcessEvent(Finger(SDL_FINGERUP, {-4.5f, 3.0f}));
    Frames(1);
    EXPECT_TRUE(button->IsBusy());
    // The refused call must leave no trace either: the counter and the album below both have to
    // show a single photo.
    EXPECT_FALSE(button->TakePhoto()); // one at a time
    Frames(2);
    EXPECT_EQ(button->PhotosSaved(), 1);

    const fs::path album = Paths::picturesPath() / "Pipkin";
    std::vector<fs::path> photos;
    for (auto& e : fs::directory_iterator(album)) photos.push_back(e.path());
    // Guards photos[0] below, and catches a photo written twice.
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].extension(), ".png");
    const std::string file = engine::testing::ReadFile(photos[0]);
    std::vector<uint8_t> bytes(file.begin(), file.end());
    // The 1 x 1 size is a placeholder; LoadImage takes the real size from the PNG.
    Texture2D photo(1, 1);
    ASSERT_TRUE(photo.LoadImage(bytes));
    ASSERT_EQ(photo.width(), 1024);
    ASSERT_EQ(photo.height(), 1024);
    // Pixels are stored row by row, so (10, 2) is element 2 * 1024 + 10 = 2058. Row 0 is the
    // bottom of the picture.
    auto pixel = [&](int x, int y) { return photo.GetPixels32()[static_cast<size_t>(y * 1024 + x)]; };
    // The logo's middle is Pip's orange body; outside the logo the backdrop shows.
    VumoPhoto::Presets::CameraRollPhotoPreset preset;
    // The expected place is worked out with the preset's own functions, so the test follows a
    // change of logo size or margin.
    Bounds logo = Resources::Load<Mesh>(VumoPhoto::Presets::CameraRollPhotoPreset::kLogoMesh)->bounds();
    const float scale = preset.LogoScale * preset.LogoSizeToPhotoRatio(logo);
    Vector2 centre = preset.GetLogoPosition(scale, logo);
    EXPECT_GT(centre.x, 512);
    // With y counting upwards, a centre below 512 is in the lower half; together with x above 512
    // that is the lower right quarter.
    EXPECT_LT(centre.y, 512);
    Color32 middle = pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(middle.r, 200) << int(middle.r) << "," << int(middle.g) << "," << int(middle.b);
    EXPECT_LT(middle.b, 120);
    // Same column as the logo's centre but at row 700, above the middle of the picture, where the
    // backdrop must be untouched.
    EXPECT_TRUE(Near(pixel(static_cast<int>(centre.x), 700), kMint));
    // No copy stays in the app's own folder.
    for (auto& e : fs::directory_iterator(Paths::persistentDataPath())) EXPECT_NE(e.path().extension(), ".png");

    Frames(40); // the flash fades out
    EXPECT_FALSE(button->IsBusy());
    EXPECT_FALSE(GameObject::Find("PhotoFlash"));
}

TEST_F(ShowcaseTest, SlidingOffTheButtonBeforeLiftingTakesNoPhoto) {
    auto button = PipkinApp::AddPhotoButton(root->transform(), camera, {3, 2, 0}, 0.8f);
    Frames(1);
    Input::ProcessEvent(Finger(SDL_FINGERDOWN, {3, 2}));
    Frames(1);
    // Moves the same finger to the opposite side of the scene, well clear of the button, before it
    // lifts.
    Input::ProcessEvent(Finger(SDL_FINGERMOTION, {-3, -2}));
    Frames(1);
    Input::ProcessEvent(Finger(SDL_FINGERUP, {-3, -2}));
    // As many frames as the tap test gives a photo after the lift, so a wrongly started one would
    // have been counted by now.
    Frames(3);
    EXPECT_EQ(button->PhotosSaved(), 0);
    EXPECT_FALSE(button->IsBusy());
    // Back at full size, so the press does not stay visible after the finger has slid away.
    EXPECT_FLOAT_EQ(button->Face->localScale().x, 1.0f);
}

} // namespace
