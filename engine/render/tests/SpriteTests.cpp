// Sprite: creation checks, geometry from rect, pivot and scale, and the sprite asset.
#include "engine/core/AssetImporters.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

// Fixture for single sprites, both made directly with Sprite::Create and imported from JSON. It
// draws nothing, so the plain engine fixture is enough.
class SpriteTest : public engine::testing::EngineFixture {
protected:
    // The default path is itself a texture path, which lets the JSON leave out "texture". Pass
    // another path to test an asset that has to name its texture.
    Ref<Object> Import(const std::string& json, std::string& error, const std::string& path = "Assets/Art/Hero.png") {
        AssetImportContext ctx;
        ctx.kind = "sprite";
        ctx.path = path;
        // Both known paths give the same 64x32 texture, and other paths give null, as for a
        // missing file.
        ctx.loadDependency = [this](std::string_view p, const Type&) -> Ref<Object> {
            if (p == "Assets/Art/Hero.png" || p == "Assets/Art/Sheet.png") return texture;
            return nullptr;
        };
        auto obj = AssetImporters::Import(std::vector<uint8_t>(json.begin(), json.end()), ctx);
        error = ctx.error;
        return obj;
    }
    Ref<Texture2D> texture = MakeRef<Texture2D>(64, 32);
};

} // namespace

TEST_F(SpriteTest, GeometryFollowsRectPivotAndPixelsPerUnit) {
    auto s = Sprite::Create(texture, Rect(16, 8, 32, 16), {0.25f, 0}, 16.0f);
    ASSERT_TRUE(s);
    // Create takes the pivot as a fraction of the rect, while pivot() answers in pixels: 0.25 * 32
    // = 8.
    EXPECT_EQ(s->pivot(), Vector2(8, 0));
    EXPECT_EQ(s->vertices()[0], Vector2(-0.5f, 0)); // lower left
    // Distances from the pivot over pixels per unit: (32 - 8) / 16 = 1.5 across and 16 / 16 = 1
    // up. The lower left is (0 - 8) / 16 = -0.5.
    EXPECT_EQ(s->vertices()[2], Vector2(1.5f, 1));  // upper right
    EXPECT_EQ(s->uv()[0], Vector2(0.25f, 0.25f));
    // The rect ends at 48 of 64 and 24 of 32, which is 0.75 on both axes.
    EXPECT_EQ(s->uv()[2], Vector2(0.75f, 0.75f));
    EXPECT_TRUE(ApproximatelyEqual(s->bounds().center, Vector3(0.5f, 0.5f, 0)));
    EXPECT_TRUE(ApproximatelyEqual(s->bounds().extents, Vector3(1, 0.5f, 0)));
}

TEST_F(SpriteTest, CreateRefusesWhatCannotBeDrawn) {
    EXPECT_FALSE(Sprite::Create(nullptr, Rect(0, 0, 1, 1), {0.5f, 0.5f}));
    // 40 + 32 = 72 runs past the width of 64.
    EXPECT_FALSE(Sprite::Create(texture, Rect(40, 0, 32, 32), {0.5f, 0.5f}));
    EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 0, 10), {0.5f, 0.5f}));
    EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 0.0f));
    // Ordered comparisons with NaN are false, so a check that only asks whether a value is too
    // small or too large lets it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Sprite::Create(texture, Rect(nan, 0, 8, 8), {0.5f, 0.5f}));
    EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 8, nan), {0.5f, 0.5f}));
    EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 8, 8), {nan, 0.5f}));
    EXPECT_FALSE(Sprite::Create(texture, Rect(0, 0, 8, 8), {0.5f, 0.5f}, std::numeric_limits<float>::infinity()));
    // One error for each of the eight refusals above, so a case added there raises this number.
    EXPECT_EQ(CountLogs(LogType::Error, "Sprite.Create"), 8);
}

TEST_F(SpriteTest, SpriteAssetsDefaultToTheirOwnTextureAndWholeRect) {
    std::string error;
    auto s = Import("{}", error).As<Sprite>();
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->texture(), texture);
    EXPECT_EQ(s->rect(), Rect(0, 0, 64, 32));
    // The default pivot is the centre, half of 64 by 32 in pixels.
    EXPECT_EQ(s->pivot(), Vector2(32, 16));
    EXPECT_EQ(s->pixelsPerUnit(), 100.0f);
    // The name is the file's, without folder or extension.
    EXPECT_EQ(s->name(), "Hero");

    auto t =
        Import(R"({"texture": "Assets/Art/Sheet.png", "rect": [0, 0, 16, 16], "pivot": [0, 1], "pixelsPerUnit": 32})",
               error, "Assets/Art/Icon.sprite")
            .As<Sprite>();
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->rect(), Rect(0, 0, 16, 16));
    // A pivot of 1 is the top edge, 16 pixels up in this rect.
    EXPECT_EQ(t->pivot(), Vector2(0, 16));
    EXPECT_EQ(t->pixelsPerUnit(), 32.0f);
}

TEST_F(SpriteTest, BadSpriteAssetsFailWithAReason) {
    // Rows without "texture" fall back to the one at the default path, so they get past the
    // texture lookup and fail on the field they are about. The rect row ends at 60 + 16 = 76 of
    // 64.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"texture": "Assets/Art/Missing.png"})", "texture Assets/Art/Missing.png not found"},
        {R"({"rect": [0, 0, 16]})", "\"rect\" must be"},
        {R"({"rect": [60, 0, 16, 16]})", "outside the texture"},
        {R"({"pivot": "centre"})", "\"pivot\" must be"},
        {R"({"pixelsPerUnit": -1})", "\"pixelsPerUnit\" must be a positive number"},
    };
    for (auto& [json, reason] : cases) {
        std::string error;
        EXPECT_FALSE(Import(json, error)) << json;
        EXPECT_NE(error.find(reason), std::string::npos) << json << " -> " << error;
    }
}
