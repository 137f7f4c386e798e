// Touch areas fitted to interface rectangles: centre and half size carried across spaces, and
// the missing rectangle.
#include "framework/presentation/Touch/FitTouchAreaToRectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace VumoTouch;

namespace {

class FitTouchAreaToRectTransformTest : public engine::testing::EngineFixture {};

TEST_F(FitTouchAreaToRectTransformTest, TheAreaTakesTheRectanglesCentreAndHalfSize) {
    auto panel = GameObject::Create("Panel");
    auto rect = panel->AddComponent<RectTransform>();
    rect->SetSizeDelta({200, 100});
    rect->SetPivot({0, 0}); // the rectangle runs from the object's origin up and right
    rect->SetPosition({10, 20, 0});
    rect->SetLocalScale({0.01f, 0.01f, 1});

    auto areaObject = GameObject::Create("Area");
    areaObject->transform()->SetPosition({10, 20, 0});
    areaObject->transform()->SetLocalScale({2, 2, 1});
    auto area = areaObject->AddComponent<TouchArea>();
    auto fit = areaObject->AddComponent<FitTouchAreaToRectTransform>();
    fit->SetTouchArea(area);
    fit->SetRectTransform(rect);
    Frames(1); // fitted when it starts

    EXPECT_NEAR(area->Center.x, 0.5f, 1e-5f); // world (11, 20.5) in the area's space
    EXPECT_NEAR(area->Center.y, 0.25f, 1e-5f);
    EXPECT_NEAR(area->Extents.x, 0.5f, 1e-5f); // world half size (1, 0.5) at scale 2
    EXPECT_NEAR(area->Extents.y, 0.25f, 1e-5f);

    fit->SetRectTransform(nullptr);
    fit->UpdateTouchAreaBounds();
    EXPECT_NEAR(area->Center.x, 0.5f, 1e-5f) << "the centre stays";
    EXPECT_EQ(area->Extents, (Vector2{0, 0}));

    fit->SetTouchArea(nullptr);
    fit->UpdateTouchAreaBounds(); // nothing to fit: nothing happens
}

} // namespace
