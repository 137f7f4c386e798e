// The zoom view's camera button from its real template and the game's pictures: each click swaps
// its face between the camera and the way out of the photo tool, with that face's colours, and
// asks for the tool (its state DOWN).
#include "games/nature/gui/GuiTemplates.h"
#include "games/nature/gui/SpecialButtons.h"

#include "games/nature/world/tests/FeldraBundleFixture.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Feldra::Runtime::Gui {
namespace {

class CameraButtonFaces : public Feldra::testing::FeldraBundleFixture {};

TEST_F(CameraButtonFaces, EachClickSwapsTheFaceAndItsColours) {
    auto root = BuildCameraButton();
    auto button = root->GetComponentInChildren<CameraButton>(true);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->cameraSprite && button->exitSprite) << "both faces among the game's pictures";
    ASSERT_TRUE(button->iconImage);
    EXPECT_EQ(button->iconImage->sprite(), button->cameraSprite) << "it starts on the camera";
    button->cameraSpriteColor = engine::Color(1, 1, 1, 1);
    button->exitSpriteColor = engine::Color(1, 0.8f, 0.8f, 1);
    const struct {
        bool cameraOn;
        engine::Color colour;
    } clicks[] = {{false, {1, 0.8f, 0.8f, 1}}, {true, {1, 1, 1, 1}}, {false, {1, 0.8f, 0.8f, 1}}};
    for (const auto& c : clicks) {
        button->TriggerOnClick();
        EXPECT_EQ(button->state, ButtonState::DOWN);
        EXPECT_EQ(button->isCameraSpriteOn, c.cameraOn);
        EXPECT_EQ(button->iconImage->sprite(), c.cameraOn ? button->cameraSprite : button->exitSprite);
        EXPECT_EQ(button->iconImage->color(), c.colour);
    }
}

} // namespace
} // namespace Feldra::Runtime::Gui
