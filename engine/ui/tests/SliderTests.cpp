// Sliders and scrollbars: values from the pointer, stepping, whole numbers, and the fill and
// handle placement that shows the value.
#include "UITestSupport.h"

#include "engine/ui/DefaultControls.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Puts stock controls at known screen positions, then compares their values with the anchors of
// the parts that display them. The slider is driven by touches as well as setters, the scrollbar
// by setters alone. Both express handle placement as anchor fractions of the surrounding area, so
// the expected numbers do not depend on its size in pixels.
class SliderTest : public engine::testing::UIFixture {
protected:
    Ref<GameObject> canvas;
    void SetUp() override {
        UIFixture::SetUp();
        EventSystem::current();
        canvas = MakeCanvas();
    }
    // Anchors and pivot all go to the lower left, so pos is where the control's lower-left corner
    // lands on screen. Expects the canvas to exist already.
    Ref<GameObject> Place(const Ref<GameObject>& go, Vector2 pos) {
        auto rt = RT(go);
        rt->SetParent(canvas->transform(), false);
        rt->SetAnchors(Vector2(0), Vector2(0));
        rt->SetPivot(Vector2(0));
        rt->SetAnchoredPosition(pos);
        return go;
    }
};

TEST_F(SliderTest, PressAndDragSetTheValueUnderThePointer) {
    auto go = Place(DefaultControls::CreateSlider(DefaultControls::GetStandardResources()), Vector2(100, 100));
    auto slider = go->GetComponent<Slider>();
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
    Frames(1);
    // The handle area runs from 124 to 396 (24 in from both ends of the 320-wide slider).
    TouchDown(Vector2(124 + 272 * 0.25f, 120));
    EXPECT_NEAR(slider->value(), 2.5f, 0.05f);
    TouchMove(Vector2(124 + 272 * 0.75f, 120));
    TouchUp(Vector2(124 + 272 * 0.75f, 120));
    EXPECT_NEAR(slider->value(), 7.5f, 0.05f);
    // One event for the press at x = 192 and one for the move to x = 328; the release at the same
    // point changes nothing.
    EXPECT_EQ(seen.size(), 2u);
    slider->SetWholeNumbers(true);
    EXPECT_EQ(slider->value(), 8);
    // Whole numbers turn the value near 7.5 into 8, and 8 of 10 puts both the handle and the end
    // of the fill at 0.8.
    EXPECT_NEAR(RT(slider->handleRect()->gameObject())->anchorMin().x, 0.8f, 1e-5f);
    EXPECT_NEAR(RT(slider->fillRect()->gameObject())->anchorMax().x, 0.8f, 1e-5f);
    slider->SetValue(99);
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(SliderTest, ScrollbarStepsAndPlacesItsHandle) {
    auto go = Place(DefaultControls::CreateScrollbar(DefaultControls::GetStandardResources()), Vector2(0));
    auto bar = go->GetComponent<Scrollbar>();
    bar->SetSize(0.25f);
    bar->SetValue(0.5f);
    auto handle = bar->handleRect();
    // The handle travels over what its size leaves free: it starts at 0.5 * (1 - 0.25) = 0.375 and
    // ends 0.25 further on.
    EXPECT_NEAR(handle->anchorMin().x, 0.375f, 1e-5f);
    EXPECT_NEAR(handle->anchorMax().x, 0.625f, 1e-5f);
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.6f);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, and 0.6 is nearest to 0.5.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    bar->SetDirection(Scrollbar::Direction::RightToLeft);
    bar->SetValue(1.0f);
    // Mirrored, the full value puts the handle against the left end.
    EXPECT_NEAR(handle->anchorMin().x, 0.0f, 1e-5f);
}

} // namespace
