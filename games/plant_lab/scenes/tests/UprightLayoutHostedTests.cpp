// The game on the upright screen it turns the device to, entered from its tile as a child enters
// it: the title shows the whole logo (both potted flowers) and its play button; the lab's view shows
// the plant and the nearest pot at once, the chart's handle hanging within reach, and its back button
// sits in the top left corner at a finger's size, as much of the screen's width as it is of a wide
// screen's height.
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "games/plant_lab/scenes/LabCamera.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace Gruvio {
namespace {

class UprightLayoutHosted : public PlantHostedFixture {
protected:
    static bool InView(engine::Vector3 world) {
        const auto v = engine::Camera::main()->WorldToViewportPoint(world);
        return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
    }
};

TEST_F(UprightLayoutHosted, TheTitleAndTheLabFitTheTallScreen) {
    EnterTitle();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    ASSERT_GT(h, w) << "the game stands the screen upright";
    for (const char* name : {"FlowerLeft", "FlowerRight", "Sprout"}) {
        auto part = engine::GameObject::Find(name);
        ASSERT_TRUE(part) << name;
        EXPECT_TRUE(InView(part->transform()->position())) << name << " of the logo shows";
    }
    const auto play = PlayButtonOnScreen();
    EXPECT_TRUE(play.x > 0.0f && play.x < w && play.y > 0.0f && play.y < h) << play.x << ", " << play.y;

    TapScreen(play);
    ASSERT_TRUE(FramesUntil(&InLab, 60.0));
    Frames(30);
    ASSERT_TRUE(FramesUntil(&CoverIsAway, 5.0));
    auto lab = LabController::Current();
    ASSERT_TRUE(lab && lab->currentPlant);
    // The camera has come to rest following the plant on its spot.
    ASSERT_TRUE(FramesUntil([&] { return lab->labCameraController->IsFollowing(); }, 5.0));
    Frames(120);
    EXPECT_TRUE(InView(PlantMiddle())) << "the plant";
    auto pot = engine::GameObject::Find("Pot2");
    ASSERT_TRUE(pot);
    EXPECT_TRUE(InView(pot->transform()->position())) << "the nearest pot on the shelf";
    // The chart's handle, which a child pulls to choose another plant, on the screen.
    ASSERT_TRUE(lab->chartOpener && lab->chartOpener->handleRigidBody && lab->guiCamera);
    const auto handle = OnScreen(*lab->guiCamera, lab->chartOpener->handleRigidBody->transform()->position());
    EXPECT_TRUE(handle.x > 0.0f && handle.x < w && handle.y > 0.0f && handle.y < h)
        << "the chart's handle at " << handle.x << ", " << handle.y;

    // The back button: inside the top left corner, a finger's size (94 pixels of a wide window's 720).
    auto button = engine::GameObject::Find("BackButton");
    ASSERT_TRUE(button && lab->guiCamera);
    auto box = button->GetComponent<engine::Collider>();
    ASSERT_TRUE(box);
    const auto b = box->bounds();
    const auto low = lab->guiCamera->WorldToScreenPoint(b.min());
    const auto high = lab->guiCamera->WorldToScreenPoint(b.max());
    EXPECT_GT(low.x, 0.0f);
    EXPECT_LT(high.y, h);
    EXPECT_LT(high.x, w * 0.5f) << "on the left";
    EXPECT_GT(low.y, h * 0.75f) << "at the top";
    const float across = high.x - low.x;
    EXPECT_NEAR(across / w, 1.3f / 10.0f, 0.02f) << across << " pixels across";
}

} // namespace
} // namespace Gruvio
