// The restaurant's home button, hosted in the app as the shell opens the game: the shell's corner
// button in the top left corner, sized by the screen's shorter side, and the mouse pressing it
// (before it is let go) takes the player home.
#include "games/sushi/interface/GUIManager.h"
#include "games/sushi/scenes/ShellBridge.h"
#include "games/sushi/scenes/tests/SushiHostedFixture.h"

#include "hosting/project/ProjectNavigator.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/SdlEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Maroki {
namespace {

using HomeButtonHosted = sushi_testing::SushiHostedFixture;

TEST_F(HomeButtonHosted, ItSitsInTheTopLeftCornerAndThePressTakesThePlayerHome) {
    Enter();
    ASSERT_TRUE(Manager()->Select(StationType::Door, false));
    ASSERT_TRUE(FramesUntil([] { return engine::GameObject::Find("HomeButton") != nullptr; }, 15.0))
        << "the home button shows at the door";
    auto button = engine::GameObject::Find("HomeButton");
    Frames(2);
    auto rect = button->transform().As<engine::RectTransform>();
    auto canvas = button->GetComponentInParent<engine::Canvas>(true);
    ASSERT_TRUE(rect && canvas);
    // The shorter side's 14 % wide, 4 % in from the top and the left, in pixels.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const float side = std::min(w, h), size = side * ShellBridge::kHomeButtonSize / 100.0f;
    const float inset = side * ShellBridge::kHomeButtonPadding / 100.0f + size / 2.0f;
    EXPECT_NEAR(rect->anchorMin().x * w, inset, 0.5f);
    EXPECT_NEAR((1.0f - rect->anchorMin().y) * h, inset, 0.5f);
    EXPECT_NEAR(rect->sizeDelta().x * canvas->scaleFactor(), size, 0.5f);

    // The mouse button down on it starts the way home before it is let go.
    const int left = ShellBridge::timesLeft;
    ASSERT_FALSE(Manager()->IsExitingRestaurant());
    engine::Input::ProcessEvent(engine::testing::MouseDown(static_cast<int>(inset), static_cast<int>(inset)));
    Frames(2);
    EXPECT_TRUE(Game::Instance() && Manager()->IsExitingRestaurant()) << "on the press, not the release";
    engine::Input::ProcessEvent(engine::testing::MouseUp(static_cast<int>(inset), static_cast<int>(inset)));
    ASSERT_TRUE(WaitFor(State::Project)) << "home";
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
}

} // namespace
} // namespace Maroki
