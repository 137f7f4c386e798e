// The body-part shader on headless GL: the paint layer is read through the mesh's second UV set
// (here running the other way up from the first), a clear stamp layer lets it show, and an opaque
// stamp texel, read through the first set, covers it.
#include "games/character_maker/character/CharacterShaders.h"

#include "games/character_maker/character/SetupCharacterTextures.h"
#include "games/character_maker/character/tests/SyntheticPart.h"

#include "engine/render/GL.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"

#include <gtest/gtest.h>

namespace Dolbo {
namespace {

using BodyPartShader = testing::SyntheticPartFixture;

TEST_F(BodyPartShader, ShowsThePaintBySecondUVSetUnderTheStampLayer) {
    engine::RenderSettings::SetAmbientLight(engine::Color::white());
    testing::PartSpec spec;
    spec.paintHeight = 64;
    spec.secondVFlipped = true;
    auto part = MakePart(spec);
    auto material = part->GetComponent<engine::Renderer>()->material();
    // Paint: rows below the middle red, above it green (by the second set's v).
    auto paint = material->mainTexture().As<engine::Texture2D>();
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < spec.paintWidth; ++x)
            paint->SetPixel(x, y, y < 32 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
    paint->Apply(false);
    // Stamp layer: clear, but for an opaque blue lower half (by the first set's v).
    auto layer = engine::MakeRef<engine::RenderTexture>(64, 64, 0, engine::RenderTextureFormat::ARGB32);
    ASSERT_TRUE(SetupCharacterTextures::CreateRenderTexture(layer));
    material->SetTexture(SetupCharacterTextures::kStampLayerProperty, layer);

    auto pixel = [&](float heightFraction) {
        Frames(1);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        const engine::Vector2 at = Screen(FrontPoint(part, spec, heightFraction));
        return shot->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // The first set's top ring is the second set's bottom row: red above, green below.
    const engine::Color upper = pixel(0.75f), lower = pixel(0.25f);
    EXPECT_GT(upper.r, 0.8f);
    EXPECT_LT(upper.g, 0.2f);
    EXPECT_GT(lower.g, 0.8f);
    EXPECT_LT(lower.r, 0.2f);

    engine::RenderTexture::SetActive(layer);
    engine::GL::PushMatrix();
    engine::GL::LoadPixelMatrix(0, 64, 0, 64);
    auto fill = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    fill->SetColor(engine::Color(0, 0, 1, 1));
    ASSERT_TRUE(fill->SetPass(0));
    engine::GL::Begin(engine::GL::QUADS);
    engine::GL::Vertex3(0, 0, 0);
    engine::GL::Vertex3(64, 0, 0);
    engine::GL::Vertex3(64, 32, 0);
    engine::GL::Vertex3(0, 32, 0);
    engine::GL::End();
    engine::GL::PopMatrix();
    engine::RenderTexture::SetActive(nullptr);
    const engine::Color covered = pixel(0.25f), still = pixel(0.75f);
    EXPECT_GT(covered.b, 0.8f);
    EXPECT_LT(covered.g, 0.2f);
    EXPECT_GT(still.r, 0.8f) << "the stamp layer's clear half lets the paint show";
}

} // namespace
} // namespace Dolbo
