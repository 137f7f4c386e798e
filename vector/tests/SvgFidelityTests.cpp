// Art drawn as the content build draws its meshes looks as librsvg draws it: each small fixture
// in data/fidelity shows one rule of SVG drawing (gradients, opacity, caps, dashes, nested
// documents, clip paths, colours, units, style sheets, error recovery); it is read, tessellated,
// turned into a vertex-colour mesh, drawn headless by the engine and compared with rsvg-convert's
// picture of the same file (SvgRenderCompare.h). Where librsvg does not know a feature, the
// reference is its picture of an equivalent file written without it (<name>.expected.svg).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineTestUtil.h"
#include "SvgRenderCompare.h"
#include "TestUtil.h"
#include "vector/SvgReader.h"

using namespace VumoVectorGraphics;

namespace {

struct Fixture {
    const char* name;   // data/fidelity/<name>.svg
    bool expectedFile;  // the reference is drawn from <name>.expected.svg
    bool warns = false; // the file breaks SVG's rules on purpose, and the reader says so
    friend std::ostream& operator<<(std::ostream& os, const Fixture& f) { return os << f.name; }
};

const Fixture kFixtures[] = {
    {"gradient_stops", false},   // stops inside the box; pad, reflect and repeat; linear and radial
    {"stroke_gradient", false},  // a stroke's gradient over the shape's box
    {"stop_colors", false},      // currentColor and inherit in stops
    {"group_opacity", false},    // group and element opacity as one layer
    {"dots", true},              // zero-length subpaths with round and square caps
    {"dashes", false},           // dashes start where circles and ellipses start
    {"nested_svg", false},       // nested documents: place, size, viewBox, aspect, clip
    {"clip_paths", false, true}, // box units, even-odd, hidden and invalid children
    {"clip_circle", true},       // the circle() shorthand
    {"units", false},            // em, ex and auto radii
    {"css_units", true},         // viewport units and Q
    {"style_sheet", false},      // !important and transforms in style sheets
    {"errors", false, true},     // invalid elements, values and path tails
};

class SvgFidelityTest : public vectortest::EngineRenderTest, public ::testing::WithParamInterface<Fixture> {};

} // namespace

TEST_P(SvgFidelityTest, DrawsAsLibrsvgDraws) {
    const Fixture& f = GetParam();
    const std::filesystem::path dir = vectortest::DataDir() / "fidelity";
    const std::filesystem::path svg = dir / (std::string(f.name) + ".svg");
    const std::filesystem::path reference = f.expectedFile ? dir / (std::string(f.name) + ".expected.svg") : svg;

    SvgReadResult read = SvgReader::ReadFile(svg);
    ASSERT_TRUE(read.Ok()) << read.Error;
    const SvgDocument& doc = *read.Document;
    EXPECT_EQ(!doc.Warnings.empty(), f.warns) << (doc.Warnings.empty() ? "" : doc.Warnings.front());

    const int width = static_cast<int>(doc.Width), height = static_cast<int>(doc.Height);
    vectortest::Image expected, actual;
    std::string error;
    ASSERT_TRUE(vectortest::RsvgReference(reference, width, height, expected, error)) << error;
    ASSERT_TRUE(vectortest::DrawAsMesh(doc, actual, error)) << error;
    const vectortest::Difference d = vectortest::MeasureBlurred(actual, expected, 16);
    if (d.sharePixelsOff > 0.01)
        engine::testing::SavePng(engine::testing::FailureDir() / (std::string(f.name) + ".mesh-vs-rsvg.png"),
                                 vectortest::SideBySide(actual, expected));
    EXPECT_LE(d.sharePixelsOff, 0.01) << "share of pixels off by more than 16 after a 3x3 blur";
    EXPECT_LT(d.meanDifference, 2.0) << "mean channel difference";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SvgFidelityTest, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<Fixture>& info) { return std::string(info.param.name); });
