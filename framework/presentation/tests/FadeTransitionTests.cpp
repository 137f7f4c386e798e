// The fade, copied from the real built-in resources and drawn headless: its camera and veil, the
// half-cosine alpha, a fade of no duration, and what the screen shows.
#include "framework/presentation/Navigation/FadeTransition.h"

#include "RenderTestSupport.h"
#include "engine/render/Material.h"

#include <cmath>

using namespace engine;
using namespace VumoNavigation;

namespace {

// Drives real fade transitions frame by frame and checks them through three windows: the alpha of
// the veil's material, the settings of the fade's own camera, and pixels read back from a drawn
// frame. A test makes the transition first, then starts `Run()` on the fixture's `host`, which
// carries out the first step inside `StartCoroutine`, and then moves time on with `Frames`.
// `SceneCamera` supplies something for the veil to cover, and `Alpha` reads the veil without
// drawing.
class FadeTransitionTest : public pipkin_test::RenderTest {
protected:
    static float Alpha(const Ref<FadeTransition>& fade) {
        auto veil = fade->transform()->Find("Fade");
        // -1 lies outside the range of an alpha, so a missing veil fails the comparison instead of
        // passing as a transparent one.
        return veil ? veil->GetComponent<MeshRenderer>()->material()->color().a : -1.0f;
    }
    // A scene camera that draws everything but the transitions' layer.
    Ref<Camera> SceneCamera(Color background) {
        auto go = GameObject::Create("Scene Camera");
        go->transform()->SetPosition({0, 0, -10});
        auto camera = go->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        // Clears bit 1, the fade's `Layer`, and leaves the other bits set. The fade's camera has
        // the opposite mask, `1 << 1`, so the veil is drawn by that camera alone and not a second
        // time with the scene.
        camera->SetCullingMask(~(1 << 1));
        return camera;
    }
};

TEST_F(FadeTransitionTest, CreateCopiesTheAuthoredTemplate) {
    auto fade = FadeTransition::Create();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->gameObject()->name(), "FadeTransition(Clone)");
    EXPECT_EQ(fade->CameraDepth, 100);
    EXPECT_FLOAT_EQ(fade->Duration, 0.5f);
    EXPECT_EQ(fade->Layer, 1);
    ASSERT_TRUE(fade->Material);
    EXPECT_TRUE(pipkin_test::RenderTest::Near(Color32(fade->Material->color()), Color32(0xFF, 0xF4, 0xDF)));
}

TEST_F(FadeTransitionTest, TheVeilFadesAlongHalfACosineInFrontOfItsOwnCamera) {
    auto fade = MakeTransition<FadeTransition>(SceneTransition::Directions::Out, 0.5f);
    ASSERT_TRUE(fade);
    Frames(1); // started inside a frame of 1/60 s, as a navigation does
    auto run = host->StartCoroutine(fade->Run());
    EXPECT_TRUE(fade->gameObject()->activeSelf());

    auto cameraObject = fade->transform()->Find("Camera");
    ASSERT_TRUE(cameraObject);
    auto camera = cameraObject->GetComponent<Camera>();
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(camera->cullingMask(), 1 << 1);
    EXPECT_FLOAT_EQ(camera->depth(), 100.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane(), 1.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane(), 2.0f);
    EXPECT_TRUE(camera->orthographic());
    auto veil = fade->transform()->Find("Fade");
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->gameObject()->layer(), 1);
    EXPECT_TRUE(ApproximatelyEqual(veil->position(), camera->transform()->position() + Vector3{0, 0, 1}));
    EXPECT_FLOAT_EQ(veil->localScale().x, 2.0f) << "max(4/3, 2) x size 1";

    // Step k (from 1) has seen k frames of 1/60 s: alpha = (1 - cos(pi k / 30)) / 2.
    for (int k = 1; k <= 30; ++k) {
        // A fade of 0.5 s takes 30 steps of 1/60 s. Step 15 gives (1 - cos(pi/2)) / 2 = 0.5 and
        // step 30 gives 1.
        EXPECT_NEAR(Alpha(fade), (1.0f - std::cos(Mathf::PI * static_cast<float>(k) / 30.0f)) / 2.0f, 1e-4f) << k;
        // Holds at k = 30 too: the veil is already opaque there, but the coroutine ends one frame
        // later.
        EXPECT_FALSE(run.IsDone());
        Frames(1);
    }
    EXPECT_TRUE(run.IsDone());
    EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
}

TEST_F(FadeTransitionTest, AFadeOfNoDurationEndsAtTheNextFrame) {
    auto fade = MakeTransition<FadeTransition>(SceneTransition::Directions::In, 0.0f);
    ASSERT_TRUE(fade);
    auto run = host->StartCoroutine(fade->Run());
    // An inward fade ends transparent. With no duration that end value is written at once, yet
    // whoever waits for the run still waits one frame.
    EXPECT_FLOAT_EQ(Alpha(fade), 0.0f) << "the final alpha in the first step";
    EXPECT_FALSE(run.IsDone());
    Frames(1);
    EXPECT_TRUE(run.IsDone());
}

TEST_F(FadeTransitionTest, TheVeilCoversTheSceneAndUncoversIt) {
    SceneCamera(Color32(0x7C, 0xC4, 0x5E));
    auto fade = MakeTransition<FadeTransition>(SceneTransition::Directions::In, 0.25f);
    ASSERT_TRUE(fade);
    auto run = host->StartCoroutine(fade->Run());
    Frames(1);
    // Two of the 15 steps into the fade, alpha is (1 + cos(2 pi / 15)) / 2, about 0.957. Red then
    // falls from 255 by about 6 towards the scene's 124, which the tolerance of 12 admits.
    EXPECT_TRUE(Near(PixelAt(80, 60), Color32(0xFF, 0xF4, 0xDF), 12)) << "the veil starts nearly opaque";
    EXPECT_TRUE(Near(PixelAt(2, 2), Color32(0xFF, 0xF4, 0xDF), 12)) << "and covers the corners";
    // 0.25 s is 15 frames of 1/60 s, so 20 more carry the fade past its end.
    Frames(20);
    EXPECT_TRUE(run.IsDone());
    EXPECT_TRUE(Near(PixelAt(80, 60), Color32(0x7C, 0xC4, 0x5E))) << "the scene shows again";
}

} // namespace
