// The camera tool's frame: its half size in landscape and portrait, and the four corners placed
// around the middle mark on a real orthographic interface camera, with the preview told its target.
#include "games/nature/world/CameraToolIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Feldra {
namespace {

class FeldraCameraToolFrame : public engine::testing::EngineFixture {};

TEST_F(FeldraCameraToolFrame, TheFramesHalfSizeShrinksWithTheAspectRatioOnlyInPortrait) {
    const struct {
        float o, w, h, half;
    } cases[] = {
        {1.0f, 2048, 1536, 0.65f},   // landscape: 0.65 o
        {2.0f, 1920, 1080, 1.3f},    // wider still: the same
        {1.0f, 1536, 2048, 0.4875f}, // portrait: 0.65 o w / h
        {1.0f, 1000, 1000, 0.65f},   // square
        {1.0f, 1000, 0, 0.0f},       // no screen
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CameraToolIndicator::HalfSize(c.o, c.w, c.h), c.half);
}

TEST_F(FeldraCameraToolFrame, TheCornersStandAroundTheMiddleMarkAndThePreviewFliesThere) {
    auto cameraObject = engine::GameObject::Create("GuiCamera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(2.0f);
    auto make = [](const char* name) { return engine::GameObject::Create(name)->transform(); };
    auto go = engine::GameObject::Create("Indicator");
    auto indicator = go->AddComponent<CameraToolIndicator>();
    indicator->guiCamera = camera;
    indicator->MiddleIndicator = make("Middle");
    indicator->MiddleIndicator->SetPosition({1, 0.5f, 10});
    indicator->TopLeftFrame = make("TopLeft");
    indicator->TopRightFrame = make("TopRight");
    indicator->BottomLeftFrame = make("BottomLeft");
    indicator->BottomRightFrame = make("BottomRight");
    engine::Ref<engine::Transform> told;
    indicator->SetPhotoIndicator = [&](const engine::Ref<engine::Transform>& t) { told = t; };
    Frames(1);

    const float a = CameraToolIndicator::HalfSize(2.0f, static_cast<float>(engine::Screen::width()),
                                                  static_cast<float>(engine::Screen::height()));
    ASSERT_GT(a, 0.0f);
    EXPECT_TRUE(engine::ApproximatelyEqual(indicator->TopLeftFrame->position(), {1 - a, 0.5f + a, 10}));
    EXPECT_TRUE(engine::ApproximatelyEqual(indicator->TopRightFrame->position(), {1 + a, 0.5f + a, 10}));
    EXPECT_TRUE(engine::ApproximatelyEqual(indicator->BottomLeftFrame->position(), {1 - a, 0.5f - a, 10}));
    EXPECT_TRUE(engine::ApproximatelyEqual(indicator->BottomRightFrame->position(), {1 + a, 0.5f - a, 10}));
    EXPECT_EQ(told, indicator->MiddleIndicator);
    // At the camera's own height the mark stands in the middle of the screen; half a size up, at 3/4.
    indicator->MiddleIndicator->SetPosition({0, 0, 10});
    EXPECT_NEAR(indicator->GetYOffset(), 0.5f, 1e-4f);
    indicator->MiddleIndicator->SetPosition({0, 1, 10});
    EXPECT_NEAR(indicator->GetYOffset(), 0.75f, 1e-4f);
}

} // namespace
} // namespace Feldra
