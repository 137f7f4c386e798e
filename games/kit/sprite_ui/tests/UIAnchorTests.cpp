// The anchor on the headless window's 96 by 64 view (one unit a pixel, the centre at the origin):
// each side's point, the relative and pixel offsets, a run-once anchor that lets go, and the
// aspect correction of its horizontal offset, which comes before the anchor's first placement.
#include "UIFixture.h"

#include "games/kit/sprite_ui/AnchorAddon.h"
#include "games/kit/sprite_ui/UIAnchor.h"

#include "engine/input/Screen.h"

namespace GamesKit::testing {
namespace {

using Side = UIAnchor::Side;

// The tests share one way of building an anchored object, and no placement is checked until a
// frame has run. The view is 96 by 64 units about the origin, so the sides lie at x -48 and 48 and
// at y -32 and 32.
class UIAnchorTest : public UIFixture {
protected:
    // The object starts at (5, 5, 3), away from each point the tests expect, so a matching x and y
    // shows that the anchor moved it and a z of 3 shows that it kept its depth. The fields are set
    // after the component is added but before the caller runs a frame.
    engine::Ref<UIAnchor> Anchor(Side side, engine::Vector2 relative = {0, 0}, engine::Vector2 pixels = {0, 0}) {
        auto go = engine::GameObject::Create("Anchored");
        go->transform()->SetPosition({5.0f, 5.0f, 3.0f});
        auto anchor = go->AddComponent<UIAnchor>();
        anchor->uiCamera = camera;
        anchor->side = side;
        anchor->relativeOffset = relative;
        anchor->pixelOffset = pixels;
        return anchor;
    }
};

TEST_F(UIAnchorTest, PutsItsObjectAtTheSidesPointMovedByItsOffsetsKeepingItsDepth) {
    struct Case {
        Side side;
        engine::Vector2 relative, pixels, at;
    };
    // A relative offset counts in fractions of the view and a pixel offset is added as it is. Left
    // with 0.25 gives -48 + 0.25 * 96 = -24; Top with -0.5 gives 32 - 0.5 * 64 = 0, and its 3
    // pixels go to x; Bottom with (0.5, 0.25) gives (48, -32 + 16).
    const Case cases[] = {
        {Side::Center, {0, 0}, {0, 0}, {0, 0}},           {Side::BottomLeft, {0, 0}, {0, 0}, {-48, -32}},
        {Side::TopRight, {0, 0}, {0, 0}, {48, 32}},       {Side::Left, {0.25f, 0}, {0, 0}, {-24, 0}},
        {Side::Top, {0, -0.5f}, {3, 0}, {3, 0}},          {Side::Right, {0, 0}, {-8, 4}, {40, 4}},
        {Side::Bottom, {0.5f, 0.25f}, {0, 0}, {48, -16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.side));
        auto anchor = Anchor(c.side, c.relative, c.pixels);
        Frames(1);
        const engine::Vector3 p = anchor->transform()->position();
        EXPECT_NEAR(p.x, c.at.x, 1e-3f);
        EXPECT_NEAR(p.y, c.at.y, 1e-3f);
        EXPECT_FLOAT_EQ(p.z, 3.0f) << "its depth is its own";
        engine::GameObject::Destroy(anchor->gameObject());
        Frames(1);
    }
}

TEST_F(UIAnchorTest, KeepsItsPlaceEachFrameUnlessItRunsOnlyOnce) {
    for (bool once : {false, true}) {
        SCOPED_TRACE(once ? "once" : "every frame");
        auto anchor = Anchor(Side::TopLeft);
        anchor->runOnlyOnce = once;
        Frames(1);
        // Moving the object by hand after the first placement tells the two modes apart: the
        // anchor that runs each frame pulls x back to -48, while the run-once anchor has disabled
        // itself and leaves it at 0.
        anchor->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        Frames(1);
        const engine::Vector3 p = anchor->transform()->position();
        EXPECT_FLOAT_EQ(p.x, once ? 0.0f : -48.0f);
        EXPECT_EQ(anchor->enabled(), !once);
        engine::GameObject::Destroy(anchor->gameObject());
        Frames(1);
    }
}

TEST_F(UIAnchorTest, TheAddonScalesTheHorizontalOffsetByTheScreensShapeBeforeTheFirstPlacement) {
    struct Case {
        float offset;
        int width, height;
        float corrected;
    };
    // The offset is multiplied by height / width: 0.2 * 1536 / 2048 = 0.15, and a square screen
    // changes nothing. A width of 0 gives the offset back unchanged, so there is no division by
    // zero.
    for (const Case& c : {Case{0.2f, 1080, 1920, 0.2f * 1920 / 1080}, Case{0.2f, 2048, 1536, 0.15f},
                          Case{-0.1f, 100, 100, -0.1f}, Case{0.3f, 0, 720, 0.3f}}) {
        SCOPED_TRACE(c.width);
        EXPECT_NEAR(AnchorAddon::CorrectedOffsetX(c.offset, c.width, c.height), c.corrected, 1e-5f);
    }
    // On the 96 by 64 window: 0.25 of the height is 0.25 * 64 / 96 of the width, 16 units.
    auto anchor = Anchor(Side::Left, {0.25f, 0.0f});
    // The addon joins after the anchor, yet its correction has to land first: an uncorrected
    // offset would put the object at -48 + 0.25 * 96 = -24 instead of -32. It also finds the
    // anchor by itself, as the test assigns nothing to it.
    auto addon = anchor->gameObject()->AddComponent<AnchorAddon>();
    Frames(1);
    EXPECT_EQ(addon->thisAnchor, anchor);
    EXPECT_NEAR(anchor->relativeOffset.x, 0.25f * kHeight / kWidth, 1e-5f);
    EXPECT_NEAR(anchor->transform()->position().x, -48.0f + 16.0f, 1e-3f);
    // Further frames would show a repeated correction: a second one would shrink the offset from
    // about 0.167 to 0.111.
    Frames(2);
    EXPECT_NEAR(anchor->relativeOffset.x, 0.25f * kHeight / kWidth, 1e-5f) << "corrected once";
}

} // namespace
} // namespace GamesKit::testing
