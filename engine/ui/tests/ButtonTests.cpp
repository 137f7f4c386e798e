// Buttons: click listeners added and removed, colour tint states with their fade, and what
// stops a button (not interactable, a non-interactable group).
#include "UITestSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives one button with simulated taps, mouse moves and keys, then checks its click count,
// selection state and tint. SetUp places the button at (100, 100) with size 200 by 100, so the
// point (150, 150) used throughout lies inside it. Clicks are counted by a member function of the
// fixture's counter, and tint is read from the image on the same object. Checks on colour let
// frames pass first, because the tint fades over time.
class ButtonTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    Ref<Button> button;
    Ref<Image> image;
    struct Counter {
        int n = 0;
        void Hit() { ++n; }
    } counter;
    void SetUp() override {
        UIFixture::SetUp();
        EventSystem::current();
        canvas = MakeCanvas();
        auto go = MakeRect("button", canvas, Vector2(100, 100), Vector2(200, 100));
        image = go->AddComponent<Image>();
        button = go->AddComponent<Button>();
        Frames(1);
    }
};

TEST_F(ButtonTest, ListenersAreAddedOnceAndRemoved) {
    // Add, remove, add must leave a single registration. If the removal missed the object and
    // method pair, this listener could stay twice and the count below would be 3.
    button->onClick().AddListener(&counter, &Counter::Hit);
    button->onClick().RemoveListener(&counter, &Counter::Hit);
    button->onClick().AddListener(&counter, &Counter::Hit);
    int other = 0;
    // A lambda cannot be compared with another, so it is kept in a named listener that can be
    // handed to RemoveListener later.
    UIEvent<>::Listener lambda([&] { ++other; });
    button->onClick().AddListener(lambda);
    EXPECT_EQ(button->onClick().GetListenerCount(), 2);
    Tap(Vector2(150, 150));
    EXPECT_EQ(counter.n, 1);
    EXPECT_EQ(other, 1);
    button->onClick().RemoveListener(lambda);
    Tap(Vector2(150, 150));
    EXPECT_EQ(counter.n, 2);
    EXPECT_EQ(other, 1);
    button->onClick().RemoveAllListeners();
    Tap(Vector2(150, 150));
    EXPECT_EQ(counter.n, 2);
}

TEST_F(ButtonTest, TintFollowsTheStatesAndFades) {
    ColorBlock cb;
    cb.normalColor = Color(1, 1, 1, 1);
    cb.highlightedColor = Color(0.9f, 0.9f, 0.9f, 1);
    cb.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    cb.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
    // Ten frames must outlast this fade and three must fall inside it; a different duration has to
    // keep both true.
    cb.fadeDuration = 0.1f;
    button->SetColors(cb);
    Frames(10);
    // Exact equality: a finished fade has to land on its target, not merely near it.
    EXPECT_EQ(image->rendererColor(), cb.normalColor);

    MouseMove(Vector2(150, 150));
    Frames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    Frames(10);
    EXPECT_EQ(image->rendererColor(), cb.highlightedColor);

    MouseButton(true, Vector2(150, 150));
    Frames(3); // part of the 0.1 s fade
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    // Strictly between pressed (0.5) and highlighted (0.9), so both an instant change and a fade
    // that has not begun would fail.
    EXPECT_GT(image->rendererColor().r, 0.5f);
    EXPECT_LT(image->rendererColor().r, 0.9f);
    Frames(10);
    EXPECT_EQ(image->rendererColor(), cb.pressedColor);
    MouseButton(false, Vector2(150, 150));
    Frames(10);

    button->SetInteractable(false);
    Frames(10);
    EXPECT_EQ(image->rendererColor(), cb.disabledColor);
    // Added only now, because the press and release above would otherwise have been counted.
    button->onClick().AddListener(&counter, &Counter::Hit);
    Tap(Vector2(150, 150));
    EXPECT_EQ(counter.n, 0);
}

TEST_F(ButtonTest, GroupThatIsNotInteractableDisablesTheButtonsBelow) {
    auto group = canvas->AddComponent<CanvasGroup>();
    button->onClick().AddListener(&counter, &Counter::Hit);
    group->SetInteractable(false);
    // No frame runs after the group changes, so its effect has to reach the button at once.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    Tap(Vector2(150, 150));
    EXPECT_EQ(counter.n, 0);
    // Turning the group back on shows that the missing click was due to the group and not to the
    // listener.
    group->SetInteractable(true);
    Tap(Vector2(150, 150));
    EXPECT_EQ(counter.n, 1);
}

TEST_F(ButtonTest, ReturnSubmitsTheSelectedButton) {
    button->onClick().AddListener(&counter, &Counter::Hit);
    // The key press carries no position, so the button must be selected first to receive it.
    button->Select();
    Key(SDLK_RETURN);
    EXPECT_EQ(counter.n, 1);
}

} // namespace
