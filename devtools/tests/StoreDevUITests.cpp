// The store's developer styles, their framed textures and rich-text lines, and the mocking
// marker component.
#include "DevToolsFixture.h"

#include "devtools/StoreDevUIHelpers.h"
#include "devtools/StoreMockingDevUI.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

using namespace VumoStore;

namespace {

// Checks the store's developer look by its results: pixels read back from generated textures, the
// sizes and colours the styles hold, and the exact rich-text strings. Colours are compared through
// Same, which forgives small rounding. The last test makes the marker component by its registered
// name and compares the overlay's page count before and after.
class StoreDevUITest : public devtools_testing::DevToolsFixture {};

bool Same(const engine::Color& a, const engine::Color& b) {
    // A channel kept in 8 bits is off by at most about 0.002, well within 0.01, while alphas as
    // close as 0.8 and 0.9 still count as different.
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

TEST_F(StoreDevUITest, AFramedTextureHasATwoPixelFrameAroundItsFill) {
    const engine::Color fill(0.4f, 0.6f, 0.4f, 0.5f), frame(0, 0, 0, 1);
    auto texture = StoreDevUIHelpers::CreateTexture2D(12, 12, fill, frame);
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->width(), 12);
    int filled = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            // Two pixels of frame on each side leave columns and rows 2 to 9 for the fill, 8 x 8 =
            // 64 pixels.
            bool inside = x >= 2 && x < 10 && y >= 2 && y < 10;
            engine::Color pixel = texture->GetPixel(x, y);
            EXPECT_TRUE(Same(pixel, inside ? fill : frame)) << x << "," << y;
            filled += Same(pixel, fill) ? 1 : 0;
        }
    }
    // Counted by colour alone, so this also fails if Same took frame pixels for fill.
    EXPECT_EQ(filled, 64);
}

TEST_F(StoreDevUITest, TheStylesAndLinesAreThoseOfTheStorePages) {
    EXPECT_EQ(StoreDevUIHelpers::LabelStyle().FixedWidth, 300);
    EXPECT_EQ(StoreDevUIHelpers::TitleStyle().TextAlignment, StoreDevUIStyle::Alignment::MiddleCenter);
    EXPECT_EQ(StoreDevUIHelpers::ButtonStyle().FixedHeight, 50);
    const StoreDevUIStyle& list = StoreDevUIHelpers::PopupListStyle();
    EXPECT_EQ(list.FixedHeight, 50);
    EXPECT_EQ(list.MarginLeft + list.MarginRight + list.MarginTop + list.MarginBottom, 0);
    struct Case {
        const StoreDevUIStyle& style;
        engine::Color fill, frame;
    } boxes[] = {
        {StoreDevUIHelpers::OpaqueBoxStyle(), engine::Color(0, 0, 0, 0.8f), engine::Color(0, 0, 0, 0.9f)},
        {StoreDevUIHelpers::UpdatedBoxStyle(), engine::Color(0.4f, 0.6f, 0.4f, 0.5f), engine::Color(0, 0, 0, 1)},
    };
    for (const Case& c : boxes) {
        ASSERT_TRUE(c.style.Background);
        // Pixel (5, 5) lies inside a two-pixel frame and (0, 5) on its left edge. The style also
        // keeps both colours as values, and these have to agree with what its texture shows.
        EXPECT_TRUE(Same(c.style.Background->GetPixel(5, 5), c.fill));
        EXPECT_TRUE(Same(c.style.Background->GetPixel(0, 5), c.frame));
        EXPECT_TRUE(Same(c.style.BackgroundFill, c.fill) && Same(c.style.BackgroundFrame, c.frame));
    }
    // The same blue as the #1DA0DF tag that TitleText writes.
    EXPECT_TRUE(Same(StoreDevUIHelpers::EditColor(), engine::Color(0x1D / 255.0f, 0xA0 / 255.0f, 0xDF / 255.0f, 1)));
    EXPECT_EQ(StoreDevUIHelpers::TitleText("Web Configuration"),
              "<color=#1DA0DF><size=16>Web Configuration</size></color>");
    // The text brings a colour tag of its own, which has to come through unchanged inside the
    // subtitle's tags.
    EXPECT_EQ(StoreDevUIHelpers::SubtitleText("Define Flow: <color=green>OK</color>"),
              "<color=#CD83C4><size=14>Define Flow: <color=green>OK</color></size></color>");
}

TEST_F(StoreDevUITest, TheMockingMarkerIsATemplateComponentThatAddsNoPage) {
    // Asserted first because the result is dereferenced below to make the component.
    ASSERT_TRUE(ViewTemplate::FindComponentMaker("VumoStore.StoreMockingDevUI"));
    VumoDebug::DevUI& overlay = Overlay();
    std::size_t pages = overlay.pageNames().size();
    auto go = engine::GameObject::Create("Mocking");
    auto marker = (*ViewTemplate::FindComponentMaker("VumoStore.StoreMockingDevUI"))(*go);
    EXPECT_TRUE(marker.As<StoreMockingDevUI>());
    // Two frames give the new component the chance to add a page, if it were to, before the pages
    // are counted again.
    Frames(2);
    EXPECT_EQ(overlay.pageNames().size(), pages);
}

} // namespace
