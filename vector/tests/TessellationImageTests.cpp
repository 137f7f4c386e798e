// Tessellated art drawn through the engine looks like the SVG: the picture is read, tessellated,
// turned into a vertex-colour mesh, drawn headless by a camera and a MeshRenderer with the
// vertex-colour shader (and, second, as a sprite with a fill atlas drawn by the vector shader), and
// compared with rsvg-convert's rasterization of the same file, made at test time (SvgRenderCompare.h).
// Edges are anti-aliased differently by the two, so both pictures are blurred a little and a pixel
// counts as different only beyond a tolerance; few pixels may differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineTestUtil.h"
#include "SvgRenderCompare.h"
#include "TestUtil.h"
#include "vector/AtlasBuilder.h"
#include "vector/EngineVectorRenderer.h"
#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"
#include "vector/VectorShaders.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;
using engine::testing::Image;
using vectortest::kBackground;
using vectortest::kPixelsPerUnit;

namespace {

Image DrawAsMesh(const SvgDocument& doc) {
    Image out;
    std::string error;
    EXPECT_TRUE(vectortest::DrawAsMesh(doc, out, error)) << error;
    return out;
}

// Through a sprite with a fill atlas, drawn into a texture by the vector shader (premultiplied),
// then put over the background.
Image DrawAsSprite(const SvgDocument& doc) {
    const int width = static_cast<int>(doc.Width), height = static_cast<int>(doc.Height);
    GeometryList geoms = TessellateScene(*doc.Scene, vectortest::ContentBuildTessellation(), &doc.NodeOpacities);
    auto sprite =
        BuildSprite(geoms, Rect(0, 0, doc.Width, doc.Height), kPixelsPerUnit, Alignment::BottomLeft, {0, 0}, 256, true);
    EXPECT_TRUE(sprite);
    if (!sprite) return {};
    EXPECT_TRUE(sprite->texture) << "the art has gradients, so the sprite has a fill atlas";
    EngineVectorRenderer renderer;
    auto pixels = RenderSpriteToTexture2D(renderer, *sprite, width, height,
                                          VectorMaterial{VectorShaders::kVectorShader, {}}, 4, false, false);
    EXPECT_TRUE(pixels);
    if (!pixels) return {};
    std::vector<uint8_t> rgba;
    const float bg[3] = {kBackground.r, kBackground.g, kBackground.b};
    for (auto c : pixels->Rgba) {
        const float a = c.a / 255.0f;
        rgba.push_back(static_cast<uint8_t>(std::lround(c.r + bg[0] * 255.0f * (1.0f - a))));
        rgba.push_back(static_cast<uint8_t>(std::lround(c.g + bg[1] * 255.0f * (1.0f - a))));
        rgba.push_back(static_cast<uint8_t>(std::lround(c.b + bg[2] * 255.0f * (1.0f - a))));
        rgba.push_back(255);
    }
    return Image::FromBottomUp(width, height, rgba.data());
}

class TessellationImageTest : public vectortest::EngineRenderTest {};

} // namespace

TEST_F(TessellationImageTest, TessellatedArtMatchesTheReferenceRasterization) {
    const std::filesystem::path svg = vectortest::DataDir() / "meadow_friend.svg";
    SvgReadResult read = SvgReader::ReadFile(svg);
    ASSERT_TRUE(read.Ok()) << read.Error;
    const SvgDocument& doc = *read.Document;
    const int width = static_cast<int>(doc.Width), height = static_cast<int>(doc.Height);

    Image reference;
    std::string error;
    ASSERT_TRUE(vectortest::RsvgReference(svg, width, height, reference, error)) << error;

    struct Path {
        const char* name;
        Image (*draw)(const SvgDocument&);
    };
    const Path paths[] = {{"mesh", DrawAsMesh}, {"sprite", DrawAsSprite}};
    for (const Path& path : paths) {
        Image actual = path.draw(doc);
        ASSERT_EQ(actual.width, width) << path.name;
        ASSERT_EQ(actual.height, height) << path.name;
        vectortest::Difference d = vectortest::MeasureBlurred(actual, reference, 24);
        const std::string stem = std::string("meadow_friend.") + path.name;
        if (d.sharePixelsOff > 0.005 || d.meanDifference > 1.0) {
            engine::testing::SavePng(engine::testing::FailureDir() / (stem + ".png"), actual);
            engine::testing::SavePng(engine::testing::FailureDir() / "meadow_friend.rsvg.png", reference);
        }
        EXPECT_LT(d.sharePixelsOff, 0.005) << path.name << ": share of pixels off by more than 24 after a 3x3 blur";
        EXPECT_LT(d.meanDifference, 1.0) << path.name << ": mean channel difference";
        RecordProperty(stem + ".pixels_off_percent", std::to_string(d.sharePixelsOff * 100));
        RecordProperty(stem + ".mean_difference", std::to_string(d.meanDifference));
    }
}
