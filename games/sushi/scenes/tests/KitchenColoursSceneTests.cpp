// The kitchen's models in the real restaurant show the colours they are painted in: the plating
// photo's shadow pass tints everything in its one soft brown only while it draws, so the white
// fridge is still white after a plating photo (and nothing is left tinted for the next game).
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class KitchenColoursTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 40;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
    }
    // The drawn colour at the middle of the fridge's body, seen from its station.
    engine::Color32 FridgeMiddle() {
        RestAt(StationType::Fridge);
        auto model = manager->GetStation(StationType::Fridge)->transform()->Find("Fridge");
        EXPECT_TRUE(model);
        if (!model) return {};
        auto renderer = model->gameObject()->GetComponent<engine::MeshRenderer>();
        EXPECT_TRUE(renderer) << "the built fridge model";
        if (!renderer) return {};
        // Its body below the middle, clear of the food drum standing in its upper half.
        const engine::Bounds b = renderer->bounds();
        const engine::Vector3 middle = b.center - engine::Vector3(0.0f, b.extents.y * 0.45f, 0.0f);
        auto camera = engine::Camera::main();
        const engine::Vector3 at = camera->WorldToScreenPoint(middle);
        engine::Display::RequestRedraw();
        Frames(1);
        auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
        EXPECT_TRUE(frame);
        if (!frame) return {};
        const float k = static_cast<float>(frame->width()) / static_cast<float>(engine::Screen::width());
        return PixelAt(static_cast<int>(at.x * k), static_cast<int>(at.y * k));
    }
};

TEST_F(KitchenColoursTest, TheWhiteFridgeIsStillWhiteAfterAPlatingPhoto) {
    ASSERT_NO_FATAL_FAILURE(OpenAt(StationType::PlatePresentation));
    auto photo = game->photoCaptureController.Lock();
    ASSERT_TRUE(photo);
    photo->savePicture = [](const engine::Ref<engine::Texture2D>&) {};
    photo->TakePhotoFromButton();
    ASSERT_TRUE(FramesUntil([&] { return photo->CanPutPhotoAway(); }, 5.0));
    EXPECT_TRUE(photo->DidCaptureDropShadow());
    photo->DismissPhoto();
    ASSERT_TRUE(FramesUntil([&] { return !photo->IsTakingPhoto(); }, 5.0));
    const engine::Color32 c = FridgeMiddle();
    // Painted white, a little shaded from its foot up: bright, and no brown cast.
    EXPECT_GT(c.r, 180) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    EXPECT_GT(c.g, 180);
    EXPECT_GT(c.b, 170);
    EXPECT_EQ(engine::ShaderGlobals::GetColor("_Color").a, 0.0f) << "no colour left for every material";
}

} // namespace
} // namespace Maroki
