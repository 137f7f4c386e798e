// The toolkit's rendering through the engine (EngineVectorRenderer and the vector shaders): fills
// read through the settings table, premultiplied and straight output, edge expansion, vector image
// assets, targets restored and released, and pixels read back bottom row first.
#include <gtest/gtest.h>

#include "EngineTestUtil.h"
#include "engine/render/RenderTexture.h"
#include "vector/AtlasBuilder.h"
#include "vector/EngineVectorRenderer.h"
#include "vector/VectorImageUtils.h"
#include "vector/VectorShaders.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;
using vectortest::Near;
using vectortest::Str;

namespace {

const VectorMaterial kVector{VectorShaders::kVectorShader, {}};

// Left half solid red; right half a horizontal gradient from green to blue; a radial disc below.
const char* kFills = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <defs>
    <linearGradient id="gb"><stop offset="0" stop-color="#00ff00"/><stop offset="1" stop-color="#0000ff"/></linearGradient>
    <radialGradient id="wr"><stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#ff0000"/></radialGradient>
  </defs>
  <rect x="0" y="0" width="20" height="20" fill="#ff0000"/>
  <rect x="20" y="0" width="20" height="20" fill="url(#gb)"/>
  <circle cx="20" cy="30" r="10" fill="url(#wr)"/>
</svg>)svg";

// The rectangle passed in is the whole document, not the bounds of the shapes, so empty margins
// are kept. At one pixel per unit, a picture rendered at the document's size has one texel per SVG
// pixel, and the probes can use SVG coordinates directly.
VectorSpritePtr DocumentSprite(const std::string& svg, float width, float height) {
    auto geoms = vectortest::TessellateSvg(svg);
    return BuildSprite(geoms, Rect(0, 0, width, height), 1.0f, Alignment::BottomLeft, {0, 0}, 64, true);
}

// Texel of an SVG point (y down) in a picture rendered bottom row first.
Color32 SvgPixel(const RawTexture& t, int x, int ySvg) { return t.At(x, t.Height - 1 - ySvg); }

class EngineVectorRendererTest : public vectortest::EngineRenderTest {};

} // namespace

TEST_F(EngineVectorRendererTest, SpritesDrawTheirSolidAndGradientFillsThroughTheSettingsTable) {
    auto sprite = DocumentSprite(kFills, 40, 40);
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->texture) << "gradients need the fill atlas";
    EngineVectorRenderer renderer;
    // One sample, no edge expansion and premultiplied output: the plainest path, so that the
    // colours below depend on the fills alone.
    auto pixels = RenderSpriteToTexture2D(renderer, *sprite, 40, 40, kVector, 1, false, false);
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->Width, 40);
    struct Probe {
        int x, y; // SVG pixels
        Color32 expected;
        int tolerance;
    };
    // Expected colours follow from texel centres. Column 30 lies at (30.5 - 20) / 20 = 0.525 of
    // the linear gradient, about (0, 121, 134), hence a tolerance around the even mix. At (20, 30)
    // the centre is 0.707 px from the middle of a disc of radius 10, so green and blue are 255 *
    // (1 - 0.0707) = 237.
    const Probe probes[] = {
        {5, 10, {255, 0, 0, 255}, 1},      // solid: the white block times the vertex colour
        {20, 10, {0, 255, 0, 255}, 12},    // the gradient's start
        {39, 10, {0, 0, 255, 255}, 12},    // its end
        {30, 10, {0, 128, 128, 255}, 12},  // halfway
        {20, 30, {255, 237, 237, 255}, 8}, // next to the radial gradient's centre (0.7 px off)
        {11, 30, {255, 40, 40, 255}, 40},  // near its rim
        {2, 38, {0, 0, 0, 0}, 0},          // outside every shape
    };
    for (const Probe& p : probes) {
        Color32 c = SvgPixel(*pixels, p.x, p.y);
        EXPECT_TRUE(Near(c, p.expected, p.tolerance)) << p.x << "," << p.y << ": " << Str(c);
    }
}

TEST_F(EngineVectorRendererTest, OutputIsPremultipliedUnlessTheKeywordSaysStraight) {
    // Opacity 0.5 becomes alpha 128. Premultiplied output scales the red by it as well (255 * 0.5,
    // about 128), while straight output keeps the red at 255.
    const std::string half = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="8" fill="#ff0000" fill-opacity="0.5"/></svg>)svg";
    auto sprite = DocumentSprite(half, 8, 8);
    ASSERT_TRUE(sprite);
    EngineVectorRenderer renderer;
    auto premultiplied = RenderSpriteToTexture2D(renderer, *sprite, 8, 8, kVector, 1, false, false);
    // Differs from the call above in the last argument alone, which selects straight alpha.
    auto straight = RenderSpriteToTexture2D(renderer, *sprite, 8, 8, kVector, 1, false, true);
    ASSERT_TRUE(premultiplied && straight);
    EXPECT_TRUE(Near(premultiplied->At(4, 4), {128, 0, 0, 128}, 1)) << Str(premultiplied->At(4, 4));
    EXPECT_TRUE(Near(straight->At(4, 4), {255, 0, 0, 128}, 1)) << Str(straight->At(4, 4));
}

TEST_F(EngineVectorRendererTest, ExpandedEdgesCarryTheColourIntoTransparentNeighbours) {
    // The square covers columns 4 to 11, so column 3 is the first transparent neighbour on its
    // left.
    const std::string square = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">
        <rect x="4" y="4" width="8" height="8" fill="#3366cc"/></svg>)svg";
    auto sprite = DocumentSprite(square, 16, 16);
    ASSERT_TRUE(sprite);
    EngineVectorRenderer renderer;
    auto plain = RenderSpriteToTexture2D(renderer, *sprite, 16, 16, kVector, 1, false, false);
    auto expanded = RenderSpriteToTexture2D(renderer, *sprite, 16, 16, kVector, 1, true, false);
    ASSERT_TRUE(plain && expanded);
    EXPECT_EQ(plain->At(3, 8), (Color32{0, 0, 0, 0}));
    // The neighbour takes the square's colour but keeps alpha 0: it stays invisible, yet bilinear
    // sampling across the edge no longer mixes in black.
    EXPECT_TRUE(Near(expanded->At(3, 8), {0x33, 0x66, 0xcc, 0}, 2)) << Str(expanded->At(3, 8));
    EXPECT_TRUE(Near(expanded->At(8, 8), {0x33, 0x66, 0xcc, 255}, 1)) << "the sprite itself is drawn on top";
    // The corner is four texels away from the square in both directions.
    EXPECT_EQ(expanded->At(0, 0), (Color32{0, 0, 0, 0})) << "only the ring next to the shape is filled";
    EXPECT_EQ(ExpandEdgesMaterial(renderer)->Shader, kExpandEdgesShader);
}

TEST_F(EngineVectorRendererTest, VectorImageAssetsRenderLikeTheirGeometry) {
    auto geoms = vectortest::TessellateSvg(kFills);
    InternalBridge::VectorImageAssetPtr asset;
    std::shared_ptr<const RawTexture> atlas;
    // The same drawing as in the sprite test goes through an asset and its atlas here, and the
    // probes repeat that test's expected colours and tolerances, so both paths are held to the
    // same picture.
    ASSERT_TRUE(VectorImageUtils::MakeVectorImageAsset(geoms, 64, asset, atlas));
    ASSERT_TRUE(asset && atlas);
    EngineVectorRenderer renderer;
    auto pixels = VectorImageUtils::RenderVectorImageToTexture2D(renderer, asset.get(), 40, 40, kVector, 1);
    ASSERT_TRUE(pixels);
    EXPECT_TRUE(Near(SvgPixel(*pixels, 5, 10), {255, 0, 0, 255}, 1)) << Str(SvgPixel(*pixels, 5, 10));
    EXPECT_TRUE(Near(SvgPixel(*pixels, 39, 10), {0, 0, 255, 255}, 12)) << Str(SvgPixel(*pixels, 39, 10));
    EXPECT_TRUE(Near(SvgPixel(*pixels, 20, 30), {255, 237, 237, 255}, 8)) << Str(SvgPixel(*pixels, 20, 30));
}

TEST_F(EngineVectorRendererTest, TheActiveTargetComesBackAndTemporariesAreReleased) {
    // A target set directly in the engine, not through the renderer, has to survive the rendering
    // below.
    auto own = engine::MakeRef<engine::RenderTexture>(8, 8, 0);
    engine::RenderTexture::SetActive(own);
    auto sprite = DocumentSprite(kFills, 40, 40);
    ASSERT_TRUE(sprite);
    EngineVectorRenderer renderer;
    // Four samples and edge expansion together ask for more than a single plain draw, which gives
    // the renderer more active targets to put back.
    ASSERT_TRUE(RenderSpriteToTexture2D(renderer, *sprite, 40, 40, kVector, 4, true, false));
    EXPECT_EQ(engine::RenderTexture::active().get(), own.get());
    EXPECT_EQ(renderer.Target(renderer.ActiveTarget()).get(), own.get()) << "a target set elsewhere gets an id";

    RenderTargetId a = renderer.GetTemporary({16, 16, 1, false});
    // This handle outlives the release, so the texture object stays around and the pointer
    // comparison with the second temporary really means the same object.
    auto texture = renderer.Target(a);
    ASSERT_TRUE(texture);
    renderer.ReleaseTemporary(a);
    EXPECT_FALSE(renderer.Target(a)) << "a released id is forgotten";
    RenderTargetId b = renderer.GetTemporary({16, 16, 1, false});
    // Ids are handed out anew even when the texture behind them is a reused one, so an old id
    // cannot reach the new owner's target.
    EXPECT_NE(a, b);
    EXPECT_EQ(renderer.Target(b).get(), texture.get()) << "the engine's pool hands the released texture out again";
    renderer.ReleaseTemporary(b);
}

TEST_F(EngineVectorRendererTest, PixelsComeBackBottomRowFirst) {
    EngineVectorRenderer renderer;
    RenderTargetId target = renderer.GetTemporary({4, 4, 1, false});
    renderer.SetActiveTarget(target);
    renderer.Clear(Color(0, 1, 0, 1));
    // Vertices are in 0..1 across the whole target. Height 0.5 of 4 rows covers rows 0 and 1 in
    // red and leaves rows 2 and 3 in the green of the clear.
    const std::vector<glm::vec2> bottomHalf{{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}};
    const std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3};
    const std::vector<Color> red(4, Color(1, 0, 0, 1));
    RenderFromArrays(renderer, bottomHalf, indices, {}, &red, nullptr, nullptr, kVector, false);
    // The pixels are read while the temporary is still active; after that it is deactivated and
    // then released, so no released target remains the active one.
    RawTexture pixels = renderer.ReadPixels(4, 4);
    renderer.SetActiveTarget(0);
    renderer.ReleaseTemporary(target);
    ASSERT_EQ(pixels.Height, 4);
    // Row 0 is red and row 3 is green; a picture read top row first would have them swapped.
    EXPECT_EQ(pixels.At(1, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(pixels.At(1, 3), (Color32{0, 255, 0, 255}));
}

TEST_F(EngineVectorRendererTest, MissingShadersAreReportedAndDrawNothing) {
    EngineVectorRenderer renderer;
    EXPECT_TRUE(renderer.HasShader(VectorShaders::kVectorShader));
    EXPECT_TRUE(renderer.HasShader(kExpandEdgesShader));
    EXPECT_TRUE(renderer.HasShader("Sprites/Default"));
    // Asking for an unknown shader is reported in the log, so printing is off until the draw with
    // that shader is done as well.
    engine::Debug::SetPrintEnabled(false);
    EXPECT_FALSE(renderer.HasShader("No/Such Shader"));
    RenderTargetId target = renderer.GetTemporary({4, 4, 1, false});
    renderer.SetActiveTarget(target);
    renderer.Clear(Color(0, 0, 0, 0));
    // Three corners make one triangle over the lower right half of the target.
    const std::vector<glm::vec2> quad{{0, 0}, {1, 0}, {1, 1}};
    const std::vector<std::uint32_t> indices{0, 1, 2};
    RenderFromArrays(renderer, quad, indices, {}, nullptr, nullptr, nullptr, VectorMaterial{"No/Such Shader", {}},
                     false);
    engine::Debug::SetPrintEnabled(true);
    // Texel (3, 0) has its centre at (0.875, 0.125), inside the triangle, so a draw with some
    // visible substitute colour would show up here instead of the cleared value.
    EXPECT_EQ(renderer.ReadPixels(4, 4).At(3, 0), (Color32{0, 0, 0, 0}));
    renderer.SetActiveTarget(0);
    renderer.ReleaseTemporary(target);
}
