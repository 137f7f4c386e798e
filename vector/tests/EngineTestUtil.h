// Helpers for the toolkit's tests that draw through the engine: a clean engine with the process's
// headless window and pixel access to RawTextures (reference pictures from rsvg-convert: SvgRenderCompare.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"
#include "engine/testing/TempDir.h"
#include "vector/Geometry.h"
#include "vector/RawTexture.h"
#include "vector/SceneTessellator.h"
#include "vector/SvgReader.h"

namespace vectortest {

class EngineRenderTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 64;
        settings.height = 64;
        settings.headless = true;
        std::string error;
        ASSERT_NE(engine::Window::Create(settings, &error), nullptr) << "no headless GL context: " << error;
        engine::RenderTexture::SetActive(nullptr);
    }
    void TearDown() override {
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }
};

inline VumoVectorGraphics::Color32 PixelAt(const VumoVectorGraphics::VectorUtils::RawTexture& t, int x, int y) {
    return t.At(x, y);
}

inline bool Near(VumoVectorGraphics::Color32 a, VumoVectorGraphics::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
           std::abs(a.a - b.a) <= tolerance;
}

inline std::string Str(VumoVectorGraphics::Color32 c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

// The SVG text read and tessellated with fine options; empty (with a failure) when it does not read.
inline VumoVectorGraphics::VectorUtils::GeometryList TessellateSvg(const std::string& svg) {
    auto read = VumoVectorGraphics::SvgReader::ReadString(svg, "test.svg");
    EXPECT_TRUE(read.Ok()) << read.Error;
    if (!read.Ok()) return {};
    VumoVectorGraphics::VectorUtils::TessellationOptions options;
    options.SetStepDistance(1000.0f);
    options.SetMaxCordDeviation(0.05f);
    options.SetMaxTanAngleDeviation(0.05f);
    options.SetSamplingStepSize(0.01f);
    return VumoVectorGraphics::VectorUtils::TessellateScene(*read.Document->Scene, options,
                                                            &read.Document->NodeOpacities);
}

} // namespace vectortest
