// Clipped, draggable panels on the headless window: a strip of cells wider than its window,
// dragged by scripted finger positions through the interface camera, carried on by momentum and
// sprung back inside its window; the window cuts what it draws.
#include "UIFixture.h"

#include "games/kit/sprite_ui/UIDraggablePanel.h"

namespace GamesKit::testing {
namespace {

using engine::Color32;
using engine::Vector2;

const Color32 kCellRed(230, 60, 50), kCellBlue(40, 110, 220);

class UIDraggablePanelTest : public UIFixture {
protected:
    // A window 40 by 20 at the screen's centre over ten 20-wide cells, red and blue in turn, from
    // x -100 to 100; the panel drags sideways only.
    void SetUp() override {
        UIFixture::SetUp();
        atlas = MakeAtlas("Atlas", {{"Red", kCellRed}, {"Blue", kCellBlue}});
        panel = MakePanel("Strip");
        panel->SetClipping(UIClipping::HardClip);
        panel->SetClipRange({0, 0, 40, 20});
        for (int i = 0; i < 10; ++i)
            MakeSprite(panel, atlas, i % 2 == 0 ? "Red" : "Blue", {-90.0f + 20.0f * i, 0, 0}, {20, 20});
        drag = panel->gameObject()->AddComponent<UIDraggablePanel>();
        Frames(1);
    }
    // A finger from the screen's centre moved by the given steps in pixels, one a frame.
    void Finger(const std::vector<Vector2>& steps, bool lift = true) {
        Vector2 at(kWidth / 2.0f, kHeight / 2.0f);
        drag->Press(true, camera.get(), at);
        for (const Vector2& s : steps) {
            at += s;
            drag->Drag(camera.get(), at);
            Frames(1);
        }
        if (lift) drag->Press(false, camera.get(), at);
    }
    float X() const { return panel->transform()->position().x; }

    engine::Ref<UIAtlas> atlas;
    engine::Ref<UIPanel> panel;
    engine::Ref<UIDraggablePanel> drag;
};

TEST_F(UIDraggablePanelTest, TheContentFollowsTheFingerSidewaysAndMomentumCarriesItOn) {
    Finger({{-10, 3}, {-10, 0}, {-10, -3}}, false);
    EXPECT_FLOAT_EQ(X(), -30.0f) << "the finger's sideways move only";
    EXPECT_FLOAT_EQ(panel->transform()->position().y, 0.0f);
    EXPECT_FLOAT_EQ(panel->clipRange().x, 30.0f) << "the window stays where it was on the screen";
    // Each step of 10 adds 0.67 of 0.35 of it.
    EXPECT_NEAR(drag->currentMomentum.x, -3 * 0.67f * 0.35f * 10.0f, 1e-4f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), -30.0f) << "a held finger spends no momentum";
    drag->Press(false, camera.get(), {kWidth / 2.0f - 30, kHeight / 2.0f});
    Frames(10);
    const float coasting = X();
    EXPECT_LT(coasting, -30.0f);
    Frames(120);
    EXPECT_NEAR(X(), -30.0f - 3 * 0.67f * 0.35f * 10.0f, 0.01f) << "it travels its momentum and stops";
    EXPECT_LT(X(), coasting) << "still going after ten frames";
    EXPECT_FALSE(drag->springing()) << "still inside its window";
}

TEST_F(UIDraggablePanelTest, ContentDraggedPastItsEdgeSpringsBackInsideItsWindow) {
    struct Row {
        const char* name;
        float finger; // one step, pixels
        float rest;   // where the panel comes to rest: the content's edge on the window's
    };
    const Row rows[] = {
        {"past the right end", -150, -80},
        {"past the left end", 130, 80},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        drag->RestrictWithinBounds(true);
        panel->transform()->SetPosition({0, 0, 0});
        panel->SetClipRange({0, 0, 40, 20});
        Finger({{row.finger, 0}});
        EXPECT_FLOAT_EQ(X(), row.finger);
        Frames(2);
        EXPECT_TRUE(drag->springing());
        Frames(180);
        EXPECT_NEAR(X(), row.rest, 0.01f);
        EXPECT_FALSE(drag->springing());
        EXPECT_EQ(drag->CalculateConstrainOffset(), engine::Vector3(0));
    }
    // A strip that fits its window does not move at all when asked so.
    drag->disableDragIfFits = true;
    panel->SetClipRange({X() * -1, 0, 400, 20});
    drag->calculatedBounds = false;
    EXPECT_FALSE(drag->shouldMove());
    const float before = X();
    Finger({{-10, 0}});
    EXPECT_EQ(X(), before);
}

TEST_F(UIDraggablePanelTest, TheWindowCutsWhatThePanelDraws) {
    // The content moved 5 to the left under a window kept at x -20..20, y -5..5 on the screen:
    // red (-25..-5 now), blue (-5..15) and red again (15..35) show only inside it.
    panel->transform()->SetPosition({-5, 0, 0});
    panel->SetClipRange({5, 0, 40, 10});
    Frames(1);
    auto img = ScreenImage();
    const int cx = kWidth / 2, cy = kHeight / 2;
    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {"inside, a red cell", cx - 10, cy, kCellRed},
        {"inside, a blue cell", cx + 10, cy, kCellBlue},
        {"inside, the next red cell", cx + 18, cy + 3, kCellRed},
        {"left of the window", cx - 24, cy, Color32(25, 25, 25)},
        {"right of the window", cx + 24, cy, Color32(25, 25, 25)},
        {"above the window, on a cell", cx, cy + 7, Color32(25, 25, 25)},
    };
    for (const Probe& p : probes) {
        const Color32 got = PixelAt(img, p.x, p.y);
        EXPECT_TRUE(ColorNear(got, p.expected, 6))
            << p.what << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
    EXPECT_TRUE(panel->IsVisible({0, 0, 0}));
    EXPECT_FALSE(panel->IsVisible({30, 0, 0}));
}

} // namespace
} // namespace GamesKit::testing
