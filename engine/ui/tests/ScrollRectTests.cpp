// Scroll views: dragging, elastic return, clamping, inertia and stopping, normalized position,
// and a scrollbar that follows.
#include "UITestSupport.h"

#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives a 400 x 300 view over 900-high content with injected touches and reads the result from
// the content's anchored position. Because the content hangs from the view's top edge, that y is
// the distance scrolled: 0 at the top, 900 - 300 = 600 at the bottom, negative when pulled below
// the top. Each test picks its movement type or inertia on top of the shared set-up, and frames
// must run for touches, springs and inertia to take effect.
class ScrollRectTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    void SetUp() override {
        UIFixture::SetUp();
        EventSystem::current();
        canvas = MakeCanvas();
        auto view = MakeRect("view", canvas, Vector2(0), Vector2(400, 300));
        // Gives the raycaster a graphic to hit, so that touches inside the view reach the scroll
        // rect.
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        auto c = MakeRect("content", view);
        content = RT(c);
        // Anchored along the view's top edge: the width follows the view with a sizeDelta of 0,
        // while the height is the 900 set below.
        content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        content->SetPivot(Vector2(0, 1));
        content->SetSizeDelta(Vector2(0, 900));
        content->SetAnchoredPosition(Vector2(0));
        scroll->SetContent(content);
        Frames(1);
    }
    // Takes steps + 2 frames, moving in equal parts: Drag(50, 250, 4) moves to 100, 150, 200 and
    // 250. The release repeats the last point, so it adds no movement. Raising y scrolls towards
    // the bottom.
    void Drag(float fromY, float toY, int steps) {
        TouchDown(Vector2(200, fromY));
        for (int i = 1; i <= steps; ++i) TouchMove(Vector2(200, fromY + (toY - fromY) * i / steps));
        TouchUp(Vector2(200, toY));
    }
};

TEST_F(ScrollRectTest, DraggingPastTheTopSpringsBack) {
    // With inertia off, only the spring can move the content after the release.
    scroll->SetInertia(false);
    Drag(150, 50, 5); // pulls the content down, past its top
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -100); // rubber band: less than the pointer moved
    Frames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedNeverLeavesTheContent) {
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    Drag(150, 50, 5);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
    Drag(50, 290, 8);
    // The drag begins at the first step past the threshold (80) and follows to 290.
    EXPECT_NEAR(content->anchoredPosition().y, 210, 1e-3f);
    // Steps are 67.5 long, so each drag begins at 87.5 and scrolls 202.5. From 210 that gives
    // 412.5, then 615, cut to 600; the third drag pushes against the limit.
    Drag(20, 290, 4);
    Drag(20, 290, 4);
    Drag(20, 290, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndSlowsDown) {
    // No limit or spring interferes, so the movement after the release is inertia alone.
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    Drag(50, 250, 4);
    float atRelease = content->anchoredPosition().y;
    Vector2 v = scroll->velocity();
    EXPECT_GT(v.y, 100);
    Frames(10);
    EXPECT_GT(content->anchoredPosition().y, atRelease);
    EXPECT_LT(scroll->velocity().y, v.y);
    scroll->StopMovement();
    float stopped = content->anchoredPosition().y;
    Frames(5);
    EXPECT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, NormalizedPositionAndScrollbar) {
    auto bar = DefaultControls::CreateScrollbar(DefaultControls::GetStandardResources());
    RT(bar)->SetParent(canvas->transform(), false);
    auto sb = bar->GetComponent<Scrollbar>();
    sb->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(sb);
    std::vector<Vector2> seen;
    scroll->onValueChanged().AddListener([&](Vector2 p) { seen.push_back(p); });
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 600 that can be scrolled. Normalized 1 is the top and 0 the bottom, which is why
    // the bar runs bottom to top.
    EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
    // The bar takes its value and size from the view during a frame; the other way round, setting
    // the bar moves the content at once.
    Frames(1);
    EXPECT_NEAR(sb->value(), 0.5f, 1e-4f);
    EXPECT_NEAR(sb->size(), 300.0f / 900, 1e-4f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().y, 0.5f, 1e-4f);
    sb->SetValue(1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, ContentSmallerThanTheViewDoesNotScroll) {
    content->SetSizeDelta(Vector2(0, 200));
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // Lets the scroll rect take in the new height, 200 in a view of 300, before the drag starts.
    Frames(1);
    Drag(50, 250, 4);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

} // namespace
