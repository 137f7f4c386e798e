// Interface panels drawn headless on Mesa: depth order, pivots, tint and alpha in one picture
// compared with a reference, draws per run of a material, and no rebuild while nothing changes.
#include "UIFixture.h"

#include "games/kit/sprite_ui/TweenPosition.h"
#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UITexture.h"

#include "engine/core/Engine.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdlib>
#include <limits>

namespace GamesKit::testing {
namespace {

using engine::Color32;

bool Near(Color32 a, Color32 b, int tol = 4) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
std::string Str(Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

const Color32 kRed(230, 60, 50), kYellow(250, 200, 40), kBlue(40, 110, 220);

class UIPanelTest : public UIFixture {};

TEST_F(UIPanelTest, APanelDrawsItsWidgetsInDepthOrderWithPivotsTintAndAlpha) {
    auto atlas = MakeAtlas("Atlas", {{"Red", kRed}, {"Yellow", kYellow}, {"Blue", kBlue}});
    auto panel = MakePanel();
    // Made in another order than their depths: the yellow card over the red one, the blue dot on top.
    auto dot = MakeSprite(panel, atlas, "Blue", {0, 0, 0}, {12, 12}, 5);
    auto back = MakeSprite(panel, atlas, "Red", {0, 0, 0}, {64, 40}, 0);
    auto card = MakeSprite(panel, atlas, "Yellow", {-4, 4, 0}, {20, 16}, 2);
    card->SetPivot(UIPivot::TopLeft); // spans x -4..16, y -12..4
    // A half-transparent blue tab hanging from the back's lower edge, tinted green.
    auto tab = MakeSprite(panel, atlas, "Blue", {-20, -16, 0}, {16, 8}, 1);
    tab->SetPivot(UIPivot::Top);
    tab->SetColor(engine::Color(0, 1, 0, 0.5f));
    // A texture widget at the right end, between the back and the card.
    auto texGo = engine::GameObject::Create("Thumb");
    texGo->transform()->SetParent(panel->transform(), false);
    texGo->transform()->SetLocalPosition({28, -14, 0});
    texGo->transform()->SetLocalScale({10, 10, 1});
    auto thumb = texGo->AddComponent<UITexture>();
    auto mat = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
    mat->SetMainTexture(atlas->spriteAtlas()->texture());
    thumb->SetMaterial(mat);
    thumb->SetUVRect(engine::Rect(1.0f / 3.0f, 0, 1.0f / 3.0f, 1)); // the yellow cell
    thumb->SetDepth(1);
    Frames(1);

    // Runs in depth order: the back (0) and the tab (1) from the atlas, the thumb (1, its own
    // material), the card and the dot (2, 5) from the atlas: three draws for five widgets.
    EXPECT_EQ(panel->drawCalls(), 3);
    auto img = ScreenImage();
    ASSERT_EQ(img.width, kWidth);
    // The screen's centre is (48, 32); a world unit is a pixel.
    struct Probe {
        const char* what;
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {"the back, left of the card", 48 - 20, 32 + 10, kRed},
        {"the card over the back (top-left pivot)", 48 + 10, 32 - 8, kYellow},
        {"just left of the card's left edge", 48 - 6, 32 - 8, kRed},
        {"the dot over the card", 48 + 2, 32 + 2, kBlue},
        {"the tab (blue tinted green, half alpha) over the background", 48 - 20, 32 - 22, Color32(13, 68, 13)},
        {"the tab over the back's lower edge", 48 - 20, 32 - 18, Color32(115, 85, 25)},
        {"the thumb", 48 + 28, 32 - 14, kYellow},
        {"the background outside", 2, 2, Color32(26, 26, 26)},
    };
    for (const auto& p : probes)
        EXPECT_TRUE(Near(PixelAt(img, p.x, p.y), p.expected)) << p.what << ": " << Str(PixelAt(img, p.x, p.y));
    EXPECT_TRUE(engine::testing::MatchesReference(img, Reference("ui_panel.png")));
}

TEST_F(UIPanelTest, AnIdlePanelBuildsNothingAndAChangeBuildsOnce) {
    auto atlas = MakeAtlas("Atlas", {{"Red", kRed}, {"Blue", kBlue}});
    auto panel = MakePanel();
    auto a = MakeSprite(panel, atlas, "Red", {0, 0, 0}, {10, 10});
    auto b = MakeSprite(panel, atlas, "Blue", {20, 0, 0}, {10, 10});
    Frames(1);
    ASSERT_EQ(panel->buildCount(), 1);
    EXPECT_EQ(panel->drawCalls(), 1) << "one atlas, one draw";
    struct Step {
        const char* what;
        std::function<void()> change;
        int builds; // after the change and three frames
    };
    const Step steps[] = {
        {"nothing changes", [] {}, 1},
        {"a widget moves",
         [&] {
             b->transform()->SetLocalPosition({22, 0, 0});
         },
         2},
        {"the panel itself moves: the mesh is in its space",
         [&] {
             panel->transform()->SetPosition({5, 0, 0});
         },
         2},
        {"a colour changes", [&] { a->SetColor(engine::Color(1, 1, 1, 0.5f)); }, 3},
        {"a widget is disabled", [&] { a->SetEnabled(false); }, 4},
        {"a sprite name changes", [&] { b->SetSpriteName("Red"); }, 5},
        {"the panel's alpha changes", [&] { panel->SetAlpha(0.5f); }, 6},
    };
    for (const auto& s : steps) {
        s.change();
        Frames(3);
        EXPECT_EQ(panel->buildCount(), s.builds) << s.what;
    }
    EXPECT_EQ(panel->widgets().size(), 1u);
}

TEST_F(UIPanelTest, AnIdleInterfaceLetsTheFrameLoopSleepAndOnlyAPlayingTweenKeepsItAwake) {
    auto atlas = MakeAtlas("Atlas", {{"Red", kRed}, {"Blue", kBlue}});
    auto panel = MakePanel();
    auto a = MakeSprite(panel, atlas, "Red", {-10, 0, 0}, {10, 10});
    camera->gameObject()->AddComponent<UICamera>();
    auto tween = a->gameObject()->AddComponent<TweenPosition>();
    tween->SetEnabled(false);
    tween->to = {20, 0, 0};
    tween->duration = 0.5f;
    Frames(3);
    EXPECT_EQ(engine::Engine::SecondsUntilWork(), std::numeric_limits<double>::infinity()) << "idle";
    tween->PlayForward();
    EXPECT_EQ(engine::Engine::SecondsUntilWork(), 0.0) << "a tween playing";
    Frames(40);
    EXPECT_FALSE(tween->enabled());
    const int builds = panel->buildCount();
    EXPECT_EQ(engine::Engine::SecondsUntilWork(), std::numeric_limits<double>::infinity()) << "the tween done";
    // A change made between frames (as input or a timer's work does) is drawn in the next frame.
    a->SetColor(engine::Color(0, 0, 1, 1));
    Frames(1);
    EXPECT_EQ(panel->buildCount(), builds + 1);
}

TEST_F(UIPanelTest, ACopyOfAPanelDrawsOnlyItsOwnWidgets) {
    auto atlas = MakeAtlas("Atlas", {{"Red", kRed}, {"Blue", kBlue}});
    auto panel = MakePanel("Template");
    MakeSprite(panel, atlas, "Red", {-30, 0, 0}, {10, 10});
    MakeSprite(panel, atlas, "Blue", {-10, 0, 0}, {10, 10});
    Frames(1);
    auto copy = engine::Object::Instantiate(panel->gameObject());
    copy->transform()->SetPosition({40, 0, 0});
    auto copyPanel = copy->GetComponent<UIPanel>();
    ASSERT_TRUE(copyPanel);
    engine::Object::DestroyImmediate(panel->gameObject());
    Frames(1);
    EXPECT_EQ(copyPanel->widgets().size(), 2u);
    for (UIWidget* w : copyPanel->widgets()) EXPECT_EQ(w->panel(), copyPanel.get());
    auto img = ScreenImage();
    EXPECT_TRUE(Near(PixelAt(img, 48 + 10, 32), kRed)) << Str(PixelAt(img, 58, 32));
    EXPECT_TRUE(Near(PixelAt(img, 48 + 30, 32), kBlue)) << Str(PixelAt(img, 78, 32));
    EXPECT_TRUE(Near(PixelAt(img, 48 - 30, 32), Color32(26, 26, 26))) << "the template's place is empty";
}

} // namespace
} // namespace GamesKit::testing
