// Rect transforms: anchors, pivot, offsets, edge insets, corners, and how children follow a
// parent that is resized or replaced.
#include "UITestSupport.h"

#include "engine/ui/Image.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Exercises layout arithmetic by setting properties on small hierarchies and reading back rects,
// offsets and world corners, without running a frame. MakeCanvas sizes its root at once, so
// whatever MakeRect places below it has a known position straight away. Two coordinate systems
// meet here: rect() is measured from the object's own pivot, while world corners come out in
// screen pixels, because the overlay canvas has its lower-left corner at (0, 0). The last tests
// clone objects and check that layout and component references survive.
class RectTransformTest : public engine::testing::UIFixture {};

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

TEST_F(RectTransformTest, RectFollowsPivotAndSizeDelta) {
    auto go = GameObject::Create("r");
    auto rt = go->AddComponent<RectTransform>();
    // A new rect transform is 100 x 100 with its pivot in the middle, hence the corner at (-50,
    // -50).
    ExpectRect(rt->rect(), -50, -50, 100, 100);
    rt->SetPivot(Vector2(0, 1));
    rt->SetSizeDelta(Vector2(40, 20));
    // The corner is minus pivot times size: x = -0 * 40 = 0 and y = -1 * 20 = -20.
    ExpectRect(rt->rect(), 0, -20, 40, 20);
}

TEST_F(RectTransformTest, StretchedChildFollowsParentResize) {
    auto canvas = MakeCanvas();
    auto parent = MakeRect("parent", canvas, Vector2(100, 100), Vector2(400, 300));
    auto child = GameObject::Create("child");
    auto crt = child->AddComponent<RectTransform>();
    crt->SetParent(parent->transform(), false);
    // With the anchors on opposite corners of the parent, sizeDelta is added to the parent's size,
    // so zero means an exact fit. The offsets then pull each edge in by 10, leaving 400 - 20 = 380
    // by 300 - 20 = 280 around a centre pivot.
    crt->SetAnchors(Vector2(0), Vector2(1));
    crt->SetSizeDelta(Vector2(0));
    crt->SetOffsetMin(Vector2(10, 10));
    crt->SetOffsetMax(Vector2(-10, -10));
    ExpectRect(crt->rect(), -190, -140, 380, 280);

    // A corner-anchored sibling keeps its size and its distance from the upper-right corner.
    auto badge = GameObject::Create("badge");
    auto brt = badge->AddComponent<RectTransform>();
    brt->SetParent(parent->transform(), false);
    brt->SetAnchors(Vector2(1), Vector2(1));
    brt->SetPivot(Vector2(1));
    brt->SetSizeDelta(Vector2(50, 50));
    // Anchors and pivot are both upper-right corners, so this is directly the gap between the two.
    brt->SetAnchoredPosition(Vector2(-20, -20));

    RT(parent)->SetSizeDelta(Vector2(600, 500));
    ExpectRect(crt->rect(), -290, -240, 580, 480);
    EXPECT_EQ(crt->offsetMin(), Vector2(10, 10));
    EXPECT_EQ(crt->offsetMax(), Vector2(-10, -10));
    ExpectRect(brt->rect(), -50, -50, 50, 50);
    EXPECT_EQ(brt->anchoredPosition(), Vector2(-20, -20));
    // The parent grew from its lower-left pivot at (100, 100): its upper right is now (700, 600).
    auto corners = brt->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right: 700 - 20 = 680 and 600 - 20 = 580.
    EXPECT_NEAR(corners[2].x, 680, 1e-3f);
    EXPECT_NEAR(corners[2].y, 580, 1e-3f);
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeOnly) {
    auto canvas = MakeCanvas();
    auto go = MakeRect("r", canvas, Vector2(100, 100), Vector2(200, 100));
    auto rt = RT(go);
    rt->SetPivot(Vector2(0.5f));
    // With a centre pivot the position names the centre: (200, 150) and a half size of (100, 50)
    // keep the rectangle at (100, 100) to (300, 200).
    rt->SetAnchoredPosition(Vector2(200, 150));
    rt->SetOffsetMin(Vector2(50, 50)); // lower-left corner from (100, 100) to (50, 50)
    EXPECT_EQ(rt->sizeDelta(), Vector2(250, 150));
    EXPECT_EQ(rt->offsetMax(), Vector2(300, 200));
    // The right edge goes from 300 to 310, so the width grows by 10 and the centre must shift by 5
    // for offsetMin to stay put.
    rt->SetOffsetMax(Vector2(310, 200));
    EXPECT_EQ(rt->sizeDelta(), Vector2(260, 150));
    EXPECT_EQ(rt->offsetMin(), Vector2(50, 50));
}

TEST_F(RectTransformTest, InsetFromParentEdges) {
    auto canvas = MakeCanvas();
    auto parent = MakeRect("parent", canvas, Vector2(0), Vector2(400, 300));
    auto go = GameObject::Create("r");
    auto rt = go->AddComponent<RectTransform>();
    rt->SetParent(parent->transform(), false);
    // Each call settles one axis only, so it takes both to place the object. The parent starts at
    // the screen's origin, which makes world corners equal to distances inside it.
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 30, 100);
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 40);
    auto c = rt->GetWorldCorners();
    EXPECT_NEAR(c[0].x, 270, 1e-3f); // 400 - 30 - 100
    EXPECT_NEAR(c[2].x, 370, 1e-3f);
    EXPECT_NEAR(c[2].y, 290, 1e-3f); // 300 - 10
    EXPECT_NEAR(c[0].y, 250, 1e-3f);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    EXPECT_NEAR(rt->rect().width, 150, 1e-3f);
}

TEST_F(RectTransformTest, OverlayCanvasRootCoversScreenAtItsScale) {
    auto canvas = MakeCanvas();
    canvas->GetComponent<Canvas>()->SetScaleFactor(2.0f);
    Canvas::ForceUpdateCanvases();
    auto rt = RT(canvas);
    // The root measures in canvas units: 1136 / 2 = 568 and 640 / 2 = 320, around a centre pivot.
    // The world corners have the scale multiplied back in.
    ExpectRect(rt->rect(), -284, -160, 568, 320);
    auto c = rt->GetWorldCorners();
    EXPECT_NEAR(c[0].x, 0, 1e-3f);
    EXPECT_NEAR(c[2].x, 1136, 1e-3f);
    EXPECT_NEAR(c[2].y, 640, 1e-3f);
}

TEST_F(RectTransformTest, MovingThroughThePlainTransformMovesTheAnchoredPosition) {
    auto canvas = MakeCanvas();
    auto go = MakeRect("r", canvas, Vector2(10, 20));
    auto rt = RT(go);
    // Local position counts from the canvas's centre pivot, anchored position from its lower-left
    // corner: (-558, -300) against (10, 20). A shift of (5, 7) is the same in both.
    Vector3 lp = rt->localPosition();
    rt->SetLocalPosition(lp + Vector3(5, 7, 0));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(15, 27));
}

TEST_F(RectTransformTest, CopiesKeepRectTransformAndLayoutUnderANewParent) {
    auto canvas = MakeCanvas();
    auto a = MakeRect("a", canvas, Vector2(0), Vector2(300, 300));
    auto b = MakeRect("b", canvas, Vector2(500, 0), Vector2(200, 200));
    auto item = GameObject::Create("item");
    auto irt = item->AddComponent<RectTransform>();
    irt->SetParent(a->transform(), false);
    irt->SetAnchors(Vector2(1), Vector2(1));
    irt->SetAnchoredPosition(Vector2(-30, -40));
    irt->SetSizeDelta(Vector2(20, 10));
    item->AddComponent<Image>();

    // The copy keeps its values relative to the new parent, not its place on screen: the centre
    // goes from (270, 260) in a to (670, 160) in b.
    auto copy = Object::Instantiate(item, b->transform());
    auto crt = copy->transform().As<RectTransform>();
    ASSERT_TRUE(crt);
    EXPECT_EQ(crt->anchorMin(), Vector2(1));
    EXPECT_EQ(crt->anchoredPosition(), Vector2(-30, -40));
    EXPECT_EQ(crt->sizeDelta(), Vector2(20, 10));
    auto c = crt->GetWorldCorners();
    EXPECT_NEAR(c[0].x + 10, 700 - 30, 1e-3f); // centre pivot 30 left of b's right edge
    EXPECT_NEAR(c[0].y + 5, 200 - 40, 1e-3f);
}

} // namespace

namespace {

class Holder : public Component {
public:
    Ref<RectTransform> target;
    // Swaps the reference for its counterpart in the clone; without this a copy would go on
    // pointing into the hierarchy it was made from.
    void OnAfterInstantiate(const CloneMap& map) override { map.Remap(target); }
};

TEST_F(RectTransformTest, CopiesOfCopiesStayRectTransformsAndReferencesFollow) {
    auto canvas = MakeCanvas();
    auto root = MakeRect("root", canvas, Vector2(0), Vector2(100, 100));
    auto child = MakeRect("child", root, Vector2(5, 5), Vector2(10, 10));
    auto holder = root->AddComponent<Holder>();
    holder->target = RT(child);
    auto copy = Object::Instantiate(root, canvas->transform());
    auto copy2 = Object::Instantiate(copy, canvas->transform());
    for (auto& go : {copy, copy2}) {
        auto h = go->GetComponent<Holder>();
        ASSERT_TRUE(h->target);
        EXPECT_NE(h->target.get(), RT(child).get());
        // Also rules out copy2 pointing into copy, which the comparison with the original's child
        // would let through.
        EXPECT_EQ(h->target->gameObjectPtr()->transformPtr()->parentPtr(), go->transformPtr());
        EXPECT_EQ(h->target->anchoredPosition(), Vector2(5, 5));
    }
}

} // namespace
