// Widgets made pixel-perfect by the toolkit's message to every widget: sizes from the art's
// pixels (times the atlas's pixel size), edges on whole pixels, and texture widgets sized from
// their texture.
#include "UIFixture.h"

#include "games/kit/sprite_ui/UITexture.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace GamesKit::testing {
namespace {

class UIWidgetTest : public UIFixture {};

// No frame is run in this test, so the new sizes and places must be in the transforms as soon as
// the message returns.
TEST_F(UIWidgetTest, MakePixelPerfectSizesEveryWidgetToItsArtAndPutsItsEdgesOnWholePixels) {
    // Sprites of 8 by 8 and ("Wide") 16 by 8 pixels.
    auto atlas = MakeAtlas("Atlas", {{"Cell", engine::Color32(255, 0, 0)}, {"Other", engine::Color32(0, 0, 255)}});
    auto doubled = MakeAtlas("Doubled", {{"Cell", engine::Color32(255, 0, 0)}, {"Other", engine::Color32(0, 0, 255)}});
    doubled->SetPixelSize(2.0f);
    auto panel = MakePanel();
    struct Case {
        const char* name;
        engine::Ref<UIAtlas> atlas;
        const char* sprite;
        UIPivot pivot;
        engine::Vector3 position;
        engine::Vector3 scale, placed;
    };
    // The edges, not the position, land on whole numbers. For the missing sprite, 5 wide and
    // centred at 1.2, the left edge at -1.3 goes to -1 and the centre to 1.5; its lower edge at
    // -2.5 goes up to -2, which puts the centre at 0.5.
    const Case cases[] = {
        {"centred, even size: whole position",
         atlas,
         "Wide",
         UIPivot::Center,
         {10.3f, 4.6f, 0.2f},
         {16, 8, 1},
         {10, 5, 0}},
        {"twice the pixel size", doubled, "Cell", UIPivot::Center, {-3.7f, 2.2f, 0}, {16, 16, 1}, {-4, 2, 0}},
        {"top-left pivot", atlas, "Cell", UIPivot::TopLeft, {7.5f, -7.4f, 0}, {8, 8, 1}, {8, -7, 0}},
        // Its odd size keeps its centre on half pixels.
        {"a missing sprite keeps its size",
         atlas,
         "Missing",
         UIPivot::Center,
         {1.2f, 0, 0},
         {5, 5, 1},
         {1.5f, 0.5f, 0}},
    };
    std::vector<engine::Ref<UISprite>> sprites;
    for (const auto& c : cases) {
        // 5 by 5 matches none of the art sizes, so a sprite left untouched can't pass for one that
        // was resized.
        auto s = MakeSprite(panel, c.atlas, c.sprite, c.position, {5, 5});
        s->SetPivot(c.pivot);
        sprites.push_back(s);
    }
    // A texture of 7 by 9 pixels, centred: odd sizes put the centre on a half pixel.
    auto tex = engine::MakeRef<engine::Texture2D>(7, 9, engine::TextureFormat::RGBA32, false);
    auto texGo = engine::GameObject::Create("Thumb");
    texGo->transform()->SetParent(panel->transform(), false);
    texGo->transform()->SetLocalPosition({3.2f, 3.9f, 0});
    auto thumb = texGo->AddComponent<UITexture>();
    // A copy of the default material, so that setting the texture doesn't change the one other
    // sprites share.
    auto mat = engine::MakeRef<engine::Material>(*engine::SpriteRenderer::defaultMaterial());
    mat->SetMainTexture(tex);
    thumb->SetMaterial(mat);

    // The message goes out by name through a static call, with no panel or widget passed, and must
    // reach sprites and texture widgets alike.
    UIWidget::SendToAll("MakePixelPerfect");

    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        auto t = sprites[i]->transform();
        // Exact comparison works because every expected value is a whole or a half, which a float
        // holds without rounding.
        EXPECT_EQ(t->localScale(), c.scale) << c.name;
        EXPECT_EQ(t->localPosition(), c.placed) << c.name;
    }
    EXPECT_EQ(texGo->transform()->localScale(), engine::Vector3(7, 9, 1));
    // The left edge at 3.2 - 3.5 = -0.3 goes to 0 and the lower edge at 3.9 - 4.5 = -0.6 to -1, so
    // both centre coordinates come out at 3.5.
    EXPECT_EQ(texGo->transform()->localPosition(), engine::Vector3(3.5f, 3.5f, 0));
}

// Bounds are those of a unit quad before the transform's scale: max - min is (1, 1) in each row,
// and the pivot point itself lies at the origin.
TEST_F(UIWidgetTest, PivotsPlaceTheQuadAroundTheObject) {
    struct Case {
        UIPivot pivot;
        engine::Vector2 min, max;
    };
    const Case cases[] = {
        {UIPivot::TopLeft, {0, -1}, {1, 0}},
        {UIPivot::Top, {-0.5f, -1}, {0.5f, 0}},
        {UIPivot::TopRight, {-1, -1}, {0, 0}},
        {UIPivot::Left, {0, -0.5f}, {1, 0.5f}},
        {UIPivot::Center, {-0.5f, -0.5f}, {0.5f, 0.5f}},
        {UIPivot::Right, {-1, -0.5f}, {0, 0.5f}},
        {UIPivot::BottomLeft, {0, 0}, {1, 1}},
        {UIPivot::Bottom, {-0.5f, 0}, {0.5f, 1}},
        {UIPivot::BottomRight, {-1, 0}, {0, 1}},
    };
    // One widget, without a panel, serves all rows, so each SetPivot must fully replace the bounds
    // of the one before.
    auto s = engine::GameObject::Create("Widget")->AddComponent<UISprite>();
    for (const auto& c : cases) {
        s->SetPivot(c.pivot);
        EXPECT_EQ(s->localMin(), c.min) << ToString(c.pivot);
        EXPECT_EQ(s->localMax(), c.max) << ToString(c.pivot);
    }
}

} // namespace
} // namespace GamesKit::testing
