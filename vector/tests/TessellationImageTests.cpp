// Tessellated art drawn through the engine looks like the SVG: the picture is read, tessellated,
// turned into a vertex-colour mesh, drawn headless by a camera and a MeshRenderer with the
// vertex-colour shader (and, second, as a sprite with a fill atlas drawn by the vector shader), and
// compared with rsvg-convert's rasterization of the same file, made at test time. Edges are anti-aliased differently by
// the two, so both pictures are blurred a little and a pixel counts as different only beyond a tolerance; few pixels
// may differ.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineTestUtil.h"
#include "TestUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "vector/AtlasBuilder.h"
#include "vector/EngineConversions.h"
#include "vector/EngineVectorRenderer.h"
#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"
#include "vector/VectorShaders.h"
#include "vector/VertexColorMesh.h"

using namespace VumoVectorGraphics;
using namespace VumoVectorGraphics::VectorUtils;
using engine::testing::Image;

namespace {

constexpr float kPixelsPerUnit = 100.0f;
const engine::Color kBackground(0.99f, 0.96f, 0.90f, 1.0f);

// The reference composited over the camera's background, as the engine's picture is.
Image OverBackground(const Image& img) {
    Image out = img;
    const float bg[3] = {kBackground.r, kBackground.g, kBackground.b};
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        const float a = out.rgba[i + 3] / 255.0f;
        for (int c = 0; c < 3; ++c)
            out.rgba[i + c] = static_cast<uint8_t>(std::lround(out.rgba[i + c] * a + bg[c] * 255.0f * (1.0f - a)));
        out.rgba[i + 3] = 255;
    }
    return out;
}

// A 3x3 box blur of the colour channels.
Image Blur(const Image& img) {
    Image out = img;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        int sx = x + dx, sy = y + dy;
                        if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
                        sum += img.At(sx, sy)[c];
                        ++n;
                    }
                out.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + c] = static_cast<uint8_t>(sum / n);
            }
    return out;
}

struct Difference {
    double sharePixelsOff = 0; // pixels with a channel off by more than the tolerance
    double meanDifference = 0; // over the colour channels of every pixel
};

Difference Measure(const Image& actual, const Image& expected, int tolerance) {
    Difference d;
    long off = 0;
    double sum = 0;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                int diff = std::abs(actual.At(x, y)[c] - expected.At(x, y)[c]);
                worst = std::max(worst, diff);
                sum += diff;
            }
            off += worst > tolerance;
        }
    const double pixels = static_cast<double>(actual.width) * actual.height;
    d.sharePixelsOff = off / pixels;
    d.meanDifference = sum / (pixels * 3);
    return d;
}

GeometryList Tessellate(const SvgDocument& doc) {
    TessellationOptions options;
    options.SetStepDistance(100.0f);
    options.SetMaxCordDeviation(0.5f);
    options.SetMaxTanAngleDeviation(0.1f);
    options.SetSamplingStepSize(0.01f);
    return TessellateScene(*doc.Scene, options, &doc.NodeOpacities);
}

// Through a vertex-colour mesh, a camera and a MeshRenderer; the picture read back from the camera.
Image DrawAsMesh(const SvgDocument& doc) {
    const int width = static_cast<int>(doc.Width), height = static_cast<int>(doc.Height);
    GeometryList geoms = Tessellate(doc);
    glm::vec2 pivot(0);
    const Rect frame(0, 0, doc.Width / kPixelsPerUnit, doc.Height / kPixelsPerUnit);
    auto vectorMesh = BuildVertexColorMesh(geoms, frame, kPixelsPerUnit, Alignment::BottomLeft, pivot, true);
    EXPECT_TRUE(vectorMesh);
    if (!vectorMesh) return {};
    auto mesh = EngineConversions::ToMesh(*vectorMesh);
    EXPECT_TRUE(mesh);

    auto art = engine::GameObject::Create("Art");
    art->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    art->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent")));

    auto target = engine::MakeRef<engine::RenderTexture>(width, height, 24);
    target->SetAntiAliasing(4);
    auto cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({frame.width / 2, frame.height / 2, -10});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(frame.height / 2);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kBackground);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(100.0f);
    camera->SetTargetTexture(target);
    camera->Render();

    engine::RenderTexture::SetActive(target);
    engine::Texture2D picture(width, height, engine::TextureFormat::RGBA32, false);
    picture.ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0, false);
    engine::RenderTexture::SetActive(nullptr);
    auto px = picture.GetPixels32();
    return Image::FromBottomUp(width, height, reinterpret_cast<const uint8_t*>(px.data()));
}

// Through a sprite with a fill atlas, drawn into a texture by the vector shader (premultiplied),
// then put over the background.
Image DrawAsSprite(const SvgDocument& doc) {
    const int width = static_cast<int>(doc.Width), height = static_cast<int>(doc.Height);
    GeometryList geoms = Tessellate(doc);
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
    ASSERT_TRUE(vectortest::RasterizeWithRsvg(svg, width, height, reference, error)) << error;
    ASSERT_EQ(reference.width, width);
    ASSERT_EQ(reference.height, height);
    reference = OverBackground(reference);

    struct Path {
        const char* name;
        Image (*draw)(const SvgDocument&);
    };
    const Path paths[] = {{"mesh", DrawAsMesh}, {"sprite", DrawAsSprite}};
    for (const Path& path : paths) {
        Image actual = path.draw(doc);
        ASSERT_EQ(actual.width, width) << path.name;
        ASSERT_EQ(actual.height, height) << path.name;
        Difference d = Measure(Blur(actual), Blur(reference), 24);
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
