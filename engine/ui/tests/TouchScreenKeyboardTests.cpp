// The on-screen keyboard stand-in: supported only with the developer setting, the area it
// covers by orientation, and its panel, which covers (and takes the pointer from) the bottom
// of the screen while it shows.
#include "UITestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TouchScreenKeyboardTest : public engine::testing::UIFixture {};

TEST_F(TouchScreenKeyboardTest, WithoutTheDeveloperSettingNothingShows) {
    EXPECT_FALSE(TouchScreenKeyboard::isSupported());
    auto kb = TouchScreenKeyboard::Open("x", TouchScreenKeyboardType::EmailAddress);
    EXPECT_EQ(kb->type(), TouchScreenKeyboardType::EmailAddress);
    EXPECT_EQ(TouchScreenKeyboard::area().height, 0);
    EXPECT_FALSE(GameObject::Find("Developer Keyboard"));
}

TEST_F(TouchScreenKeyboardTest, PanelCoversTheBottomAndTakesThePointer) {
    EventSystem::current();
    auto canvas = MakeCanvas();
    auto go = MakeRect("button", canvas, Vector2(0), Vector2(1136, 640));
    go->AddComponent<Image>();
    int clicks = 0;
    go->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    TouchScreenKeyboard::SetSimulateOnDesktop(true);
    auto kb = TouchScreenKeyboard::Open("", TouchScreenKeyboardType::Default, true, false, false, false, "", 3);
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_EQ(TouchScreenKeyboard::area(), Rect(0, 0, 1136, 320)); // half of a landscape screen
    Frames(1);
    EXPECT_TRUE(GameObject::Find("Developer Keyboard"));
    Tap(Vector2(500, 100)); // on the keyboard
    EXPECT_EQ(clicks, 0);
    Tap(Vector2(500, 500)); // above it
    EXPECT_EQ(clicks, 1);
    kb->SetText("abcdef");
    EXPECT_EQ(kb->text(), "abc");
    kb->Done();
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    Frames(1);
    Tap(Vector2(500, 100));
    EXPECT_EQ(clicks, 2);
    Screen::SetSize(640, 1136);
    TouchScreenKeyboard::Open("");
    EXPECT_NEAR(TouchScreenKeyboard::area().height, std::round(1136 * 0.38f), 1e-3f);
}

} // namespace
