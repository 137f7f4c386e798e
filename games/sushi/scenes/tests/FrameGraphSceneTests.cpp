// The frame-rate graph of a developer run, on the built restaurant: it rides on the main camera
// with the frame-rate counter, hidden until the counter is switched on; then every fifth frame it
// hands the frame rate to its own shader, which draws the samples as bars in the top of the view
// (green at this test's steady frame rate).
#include "games/sushi/developer/DeveloperOverlay.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/DeveloperGui.h"

#include <gtest/gtest.h>

namespace Maroki {
namespace {

class FrameGraphSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        engine::DeveloperGui::SetEnabled(true);
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
    }
    void TearDown() override {
        engine::DeveloperGui::ResetForTesting();
        DebugManager::ResetStatics();
        RestaurantSceneTest::TearDown();
    }
};

TEST_F(FrameGraphSceneTest, TheCountersGraphDrawsTheFrameRateWithItsShaderOnceSwitchedOn) {
    auto camera = engine::Camera::main();
    ASSERT_TRUE(camera);
    auto graphTransform = camera->transform()->Find("FPSCounter/FrameGraph");
    ASSERT_TRUE(graphTransform) << "on the main camera, under the counter";
    auto graphObject = graphTransform->gameObject();
    EXPECT_FALSE(graphObject->activeInHierarchy()) << "hidden until the counter is switched on";
    auto* manager = DebugManager::Instance();
    ASSERT_TRUE(manager);
    manager->ToggleFPSCounter();
    Frames(30);
    ASSERT_TRUE(graphObject->activeInHierarchy());
    auto graph = graphObject->GetComponent<VertGraphUpdater>();
    ASSERT_TRUE(graph && graph->mat) << "it took its renderer's material";
    EXPECT_EQ(graph->mat, graphObject->GetComponent<engine::Renderer>()->material());
    EXPECT_EQ(graph->mat->shader()->name(), "Maroki/Developer/Frame Graph");
    ASSERT_GE(graph->graphIndex, 4) << "a sample every fifth frame";
    EXPECT_GT(graph->mat->GetFloat("_GraphArray[0]"), 0.0f) << "the first sample handed over";
    EXPECT_FLOAT_EQ(graph->mat->GetFloat("_GraphArray[0]"), graph->arrayValues[0]);

    // Drawn: the bottom of the strip's first sample is green, its unsampled right end dark.
    const engine::Vector3 lowLeft = camera->WorldToScreenPoint(graphTransform->TransformPoint({-0.49f, -0.45f, 0.0f}));
    const engine::Vector3 lowRight = camera->WorldToScreenPoint(graphTransform->TransformPoint({0.45f, -0.45f, 0.0f}));
    Shot("frame-graph");
    // The drawn frame may be smaller than the screen's points.
    auto frame = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(frame);
    const float k = static_cast<float>(frame->width()) / static_cast<float>(engine::Screen::width());
    const auto at = [k](const engine::Vector3& p) {
        return PixelAt(static_cast<int>(p.x * k), static_cast<int>(p.y * k));
    };
    const auto sampled = at(lowLeft);
    EXPECT_GT(sampled.g, 200) << "a green bar: " << int(sampled.r) << "," << int(sampled.g) << "," << int(sampled.b);
    EXPECT_GT(sampled.g, sampled.r + 100);
    const auto empty = at(lowRight);
    EXPECT_LT(empty.g, 200) << "no bar yet at the right";
}

} // namespace
} // namespace Maroki
