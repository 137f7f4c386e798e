// The photo in the hosted game, as a child takes one: in the zoom view the camera button shows the
// frame (its sound), a tap in the frame takes a photo (its sound) on "ScreenShotCamera": square, as
// high as the screen, with the logo for that height stamped in its bottom-right corner and the sky
// behind the island; the print slides up over the dimmed backdrop, a tap while it slides does
// nothing, a tap once it is in sends it away, a show while the hide finishes is ignored, and the
// frame is armed again after the hide. A new photo taken while the print shows leaves the print
// its own. Each island camera draws its own sky in place of the plain dome.
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/LogoStamp.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/camera/ScreenShotCameraController.h"
#include "games/nature/camera/SkyboxRender.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/PhotoPreview.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/scenes/SceneParts.h"
#include "games/nature/scenes/tests/NatureHostedFixture.h"
#include "games/nature/tools/CameraTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/world/CameraToolIndicator.h"
#include "games/nature/world/Moon.h"
#include "games/nature/world/PlainSky.h"
#include "games/nature/world/Terrain.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

namespace Cam = Runtime::Camera;
namespace Gui = Runtime::Gui;
namespace Nat = Runtime::Nature;

class NaturePhotoHosted : public NatureHostedFixture {
protected:
    engine::Vector2 OnScreen(const engine::Ref<engine::Transform>& t) {
        const auto p = Gui::GuiController::Instance()->GuiCamera->WorldToScreenPoint(t->position());
        return {p.x, p.y};
    }
    void Tap(int finger, engine::Vector2 at) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Began, at);
        Frames(3);
        engine::Input::InjectTouch(finger, engine::TouchPhase::Ended, at);
        Frames(2);
    }
    // Down from the home screen into the zoom view over the island's middle.
    void IntoZoomView() {
        ASSERT_NO_FATAL_FAILURE(EnterIsland());
        Frames(10 * 60);
        auto* world = Nat::NatureController::Instance();
        Cam::CameraController::Instance()->SwitchToZoomView(
            {world->Size * 0.5f, world->terrain().GetDepth(world->Size * 0.5f, world->Size * 0.5f),
             world->Size * 0.5f});
        Frames(4 * 60);
        ASSERT_EQ(world->ViewMode, NatureViewMode::ZoomView);
    }
    template <class Pred>
    bool StepUntil(Pred pred, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
};

TEST_F(NaturePhotoHosted, APhotoIsTakenStampedPreviewedAndSentAwayAndTheFrameIsArmedAgain) {
    engine::AudioTrace::Start();
    ASSERT_NO_FATAL_FAILURE(IntoZoomView());
    auto gui = Gui::GuiController::Instance();
    auto shots = Cam::ScreenShotCameraController::Instance();
    auto preview = Gui::PhotoPreview::Instance();
    ASSERT_TRUE(shots && preview) << "the photo camera and the preview are in Main";
    EXPECT_EQ(shots->gameObject()->name(), "ScreenShotCamera");
    ASSERT_TRUE(gui->cameraButton && gui->cameraButton->gameObject()->activeInHierarchy()) << "the camera button";

    Tap(1, OnScreen(gui->cameraButton->transform()));
    Frames(10);
    auto tools = Nat::ToolController::Instance();
    auto camera = tools->currentTool.As<Nat::CameraTool>();
    ASSERT_TRUE(camera) << "the camera button chose the camera tool";
    auto frame = CameraToolIndicator::Instance();
    ASSERT_TRUE(frame && frame->gameObject()->activeInHierarchy()) << "its frame shows";
    EXPECT_TRUE(pipkin_test::Heard("SelectCamera[0-9]*")) << pipkin_test::HeardClips();

    Tap(2, OnScreen(frame->MiddleIndicator));
    EXPECT_TRUE(camera->lockFlag) << "a tap in the frame takes a photo";
    ASSERT_TRUE(StepUntil([&] { return preview->direction == 1; }, 3 * 60)) << "the print comes";
    EXPECT_TRUE(pipkin_test::Heard("TakePhoto[0-9]*")) << pipkin_test::HeardClips();

    // The photo: square, the screen's height, the logo in its corner.
    auto photo = shots->LastScreenShot;
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->height(), engine::Screen::height());
    EXPECT_EQ(photo->width(), photo->height());
    EXPECT_EQ(preview->shownPhoto(), engine::Ref<engine::Texture>(photo)) << "the print shows the photo";
    auto logo = Scenes::GameArt<engine::Texture2D>(Cam::LogoPathFor(photo->height()));
    ASSERT_TRUE(logo && logo->isReadable());
    EXPECT_EQ(shots->logoWidth(), logo->width());
    const auto logoPixels = logo->GetPixels32();
    const auto photoPixels = photo->GetPixels32();
    int opaque = 0;
    for (int j = 0; j < logo->height(); j += 3)
        for (int i = 0; i < logo->width(); i += 3) {
            const auto l = logoPixels[static_cast<size_t>(j * logo->width() + i)];
            if (l.a != 255) continue;
            ++opaque;
            const auto p = photoPixels[static_cast<size_t>(j * photo->width() + photo->width() - logo->width() + i)];
            EXPECT_NEAR(p.r, l.r, 1) << i << "," << j;
            EXPECT_NEAR(p.g, l.g, 1) << i << "," << j;
            EXPECT_NEAR(p.b, l.b, 1) << i << "," << j;
        }
    EXPECT_GT(opaque, 10) << "the logo has a solid body";
    // The sky stands behind the island at the photo's top, not the camera's plain clear colour.
    const auto top = photoPixels[static_cast<size_t>((photo->height() - 2) * photo->width() + photo->width() / 2)];
    EXPECT_FALSE(top.r == 158 && top.g == 212 && top.b == 237) << "the sky is in the photo";

    // A tap while the print slides in does nothing; once in, a tap sends it away.
    ASSERT_LT(preview->previewTime, preview->PreviewDuration);
    const engine::Vector2 backdrop(engine::Screen::width() * 0.1f, engine::Screen::height() * 0.5f);
    Tap(3, backdrop);
    EXPECT_EQ(preview->direction, 1) << "still sliding in: the tap is ignored";
    ASSERT_TRUE(StepUntil([&] { return preview->previewTime >= preview->PreviewDuration; }, 3 * 60));
    EXPECT_NEAR(preview->backgroundAlpha(), preview->MaxBackgroundAlpha, 1e-4f) << "the backdrop dimmed";
    Tap(4, backdrop);
    EXPECT_EQ(preview->direction, -1) << "fully in: the tap sends it away";
    EXPECT_TRUE(camera->lockFlag) << "no photo until the hide has finished";
    Frames(30);
    gui->ShowPhotoPreview();
    EXPECT_EQ(preview->direction, -1) << "a show while the hide finishes is ignored";
    const int hideFrames = static_cast<int>((preview->PreviewDuration + 0.5f) * 60.0f);
    ASSERT_TRUE(StepUntil([&] { return !camera->lockFlag; }, hideFrames + 2)) << "armed again after the hide";
    EXPECT_TRUE(preview->finishedAnimation);
    EXPECT_FALSE(preview->Preview->gameObject()->activeSelf()) << "the print is gone";

    // A second photo through the frame; a third taken while it shows leaves the print its own.
    Tap(5, OnScreen(frame->MiddleIndicator));
    ASSERT_TRUE(StepUntil([&] { return preview->direction == 1; }, 3 * 60));
    auto shown = preview->shownPhoto();
    ASSERT_TRUE(shown);
    shots->TakeScreenShot(nullptr);
    Frames(3);
    EXPECT_NE(engine::Ref<engine::Texture>(shots->LastScreenShot), shown) << "a new photo";
    EXPECT_TRUE(shown) << "the print's photo is alive";
    EXPECT_EQ(preview->shownPhoto(), shown);
    EXPECT_EQ(shown->width(), engine::Screen::height());
}

TEST_F(NaturePhotoHosted, EachIslandCameraDrawsItsOwnSkyAndTheMoonRidesIt) {
    ASSERT_NO_FATAL_FAILURE(EnterIsland());
    Frames(10 * 60);
    auto overview = Cam::OverViewCameraController::Instance();
    auto shots = Cam::ScreenShotCameraController::Instance();
    ASSERT_TRUE(overview && shots);
    auto root = overview->transform()->root()->gameObject();
    EXPECT_FALSE(root->GetComponentInChildren<PlainSky>(true)) << "the plain dome is gone";
    for (engine::GameObject* go : {overview->gameObject().get(), shots->gameObject().get()})
        EXPECT_TRUE(go->GetComponent<Cam::SkyboxRender>()) << go->name();
    auto zoom = root->GetComponentInChildren<Cam::ZoomViewCameraController>(true);
    ASSERT_TRUE(zoom);
    EXPECT_TRUE(zoom->GetComponent<Cam::SkyboxRender>());
    auto sky = overview->GetComponent<Cam::SkyboxRender>();
    auto moon = Moon::Instance();
    ASSERT_TRUE(moon && moon->Holder);
    Frames(2);
    EXPECT_NEAR(glm::length(moon->Holder->position() - sky->lastCentre()), 0.0f, 1e-2f)
        << "the moon rides the overview's sky";
    EXPECT_NEAR(
        glm::length(sky->lastCentre() - overview->transform()->position() - engine::Vector3(0, sky->YOffset, 0)), 0.0f,
        1e-2f);
    auto skyCamera = root->GetComponentInChildren<Cam::SkyboxCameraController>(true);
    ASSERT_TRUE(skyCamera);
    EXPECT_NEAR(std::abs(glm::dot(skyCamera->transform()->rotation(), overview->transform()->rotation())), 1.0f, 1e-4f);
}

} // namespace
} // namespace Feldra
