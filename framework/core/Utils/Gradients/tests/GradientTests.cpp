// Gradient and SkyGradient: the quad's vertex colours per orientation, the default ramp of a sky
// without gradients, and empty renderer bounds placed at the object.
#include "framework/core/Utils/Gradients/ColorGradient.h"
#include "framework/core/Utils/Gradients/Gradient.h"
#include "framework/core/Utils/Gradients/SkyGradient.h"
#include "framework/core/Utils/Objects/InspectorAttributes.h"
#include "framework/core/Utils/Objects/RendererExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace VumoUtils;

namespace {

// Most cases build an object, add components, step a frame and read back what the components
// produced. The frame step matters, because the mesh and the ramp are made in Update and Start
// rather than when the component is added. The last case needs no scene and checks plain value
// classes directly.
class GradientTest : public engine::testing::EngineFixture {};

TEST_F(GradientTest, TheQuadsColoursFollowTheOrientation) {
    auto go = GameObject::Create("Backdrop");
    // The filter must exist by the gradient's first Update, since the mesh is assigned to it only
    // at the moment the mesh is created.
    auto filter = go->AddComponent<MeshFilter>();
    auto g = go->AddComponent<VumoUtils::Gradient>();
    g->From = Color::red();
    g->To = Color::blue();
    Frames(1);
    ASSERT_TRUE(filter->sharedMesh());
    EXPECT_EQ(filter->sharedMesh()->name(), "Gradient");
    EXPECT_EQ(filter->sharedMesh()->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    const Color32 red(Color::red()), blue(Color::blue());
    // Corners run top left, top right, bottom right, bottom left, so a vertical gradient has From
    // on the first two.
    EXPECT_EQ(filter->sharedMesh()->colors32(), (std::vector<Color32>{red, red, blue, blue}));
    g->Orientation = GradientOrientation::Horizontal;
    Frames(1);
    // Horizontally the left corners are the first and the last, so From moves to those two.
    EXPECT_EQ(filter->sharedMesh()->colors32(), (std::vector<Color32>{red, blue, blue, red}));
}

TEST_F(GradientTest, ASkyWithoutGradientsShowsOneBlackToWhiteColumn) {
    auto go = GameObject::Create("Sky");
    // Without a renderer CreateColorRamp returns before it fills in the default gradient.
    go->AddComponent<MeshRenderer>();
    auto sky = go->AddComponent<SkyGradient>();
    Frames(1);
    // After Start the list holds one gradient, which matches the ramp's width, so this returns the
    // baked texture and not a new one.
    auto ramp = sky->ColorRamp();
    EXPECT_EQ(ramp->width(), 1);
    EXPECT_EQ(ramp->height(), SkyGradient::GRADIENT_MAX_COLORS);
    EXPECT_EQ(Color32(ramp->GetPixel(0, 0)), Color32(Color::black()));
    // Row 127 is the last of 128 and samples time 1, the white key.
    EXPECT_EQ(Color32(ramp->GetPixel(0, 127)), Color32(Color::white()));
    // 3 lies above the range and clamps to exactly 1, so plain equality is enough.
    sky->SetProgress(3.0f);
    EXPECT_EQ(sky->Progress(), 1.0f);
}

TEST_F(GradientTest, EmptyRendererBoundsSitAtTheObject) {
    auto go = GameObject::Create("Empty");
    // A position away from the origin tells bounds placed at the object from bounds left at zero.
    go->transform()->SetPosition(Vector3(3, 4, 5));
    auto renderer = go->AddComponent<MeshRenderer>();
    const Bounds b = RendererExtensions::GetBounds(*renderer);
    EXPECT_EQ(b.center, Vector3(3, 4, 5));
    EXPECT_EQ(b.size(), Vector3(0));
}

TEST(InspectorAttributes, RangesAndBitDepthsAreNormalised) {
    // Reversed limits are swapped, and bit depths are held to 1..32: 40 becomes 32 and 0 becomes
    // 1.
    EXPECT_EQ(MinMaxAttribute(5.0f, 2.0f).Min, 2.0f);
    EXPECT_EQ(MinMaxAttribute(5, 2).Range(), std::make_pair(2.0f, 5.0f));
    EXPECT_TRUE(MinMaxAttribute(5, 2).IsInteger);
    EXPECT_EQ(BitMaskAttribute(40).BitDepth, 32);
    EXPECT_EQ(BitMaskAttribute(0).BitDepth, 1);
    EXPECT_EQ(Hints::HintAttribute("hint", 2, 3).TotalPadding(), 5.0f);
    ColorGradient g({{Color::black(), 0.0f}, {Color::white(), 1.0f}}, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_FLOAT_EQ(g.Evaluate(0.5f).r, 0.5f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.25f).a, 0.25f);
}

} // namespace
