// Content size fitters: a text that grows its rectangle, a group sized to its children, and
// minimum-size fitting.
#include "UITestSupport.h"

#include "engine/text/Font.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks that a fitter resizes its rectangle to the minimum or preferred size reported by the
// components on the same object. Each rectangle starts at only 10 units along the fitted axis, so
// a larger result has to come from the fitter. Sizes are read after a frame, because fitting
// happens in the update and not when a property is set.
class ContentSizeFitterTest : public engine::testing::UIFixture {};

TEST_F(ContentSizeFitterTest, FitterGrowsWithItsText) {
    auto canvas = MakeCanvas();
    auto go = MakeRect("label", canvas, Vector2(0), Vector2(10, 10));
    auto text = go->AddComponent<Text>();
    text->SetFont(Text::GetDefaultFont());
    text->SetFontSize(30);
    text->SetText("Hi");
    auto fitter = go->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(1);
    float shortWidth = RT(go)->rect().width;
    float lineHeight = RT(go)->rect().height;
    EXPECT_GT(shortWidth, 10);
    EXPECT_NEAR(shortWidth, text->preferredWidth(), 1e-3f);
    // The exact line height depends on the font, so only a lower bound is set for size 30.
    EXPECT_GT(lineHeight, 20);

    text->SetText("Hello there, little one");
    Frames(1);
    // 23 characters against 2; the factor is kept loose because glyph widths differ.
    EXPECT_GT(RT(go)->rect().width, shortWidth * 4);
    EXPECT_NEAR(RT(go)->rect().width, text->preferredWidth(), 1e-3f);
    // The width grows along with the text, so it must not wrap and the height stays at one line.
    EXPECT_NEAR(RT(go)->rect().height, lineHeight, 1e-3f);

    text->SetText("two\nlines");
    Frames(1);
    // The wider tolerance allows for two lines not measuring exactly twice one line.
    EXPECT_NEAR(RT(go)->rect().height, 2 * lineHeight, 2.0f);
}

TEST_F(ContentSizeFitterTest, ColumnWithFitterTakesItsChildrensHeight) {
    auto canvas = MakeCanvas();
    auto col = MakeRect("col", canvas, Vector2(0), Vector2(200, 10));
    auto vg = col->AddComponent<VerticalLayoutGroup>();
    vg->SetSpacing(10);
    vg->SetPadding(RectOffset(0, 0, 8, 8));
    // Only the height is fitted; the column's width is left to its rectangle.
    col->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (float h : {40.0f, 60.0f}) {
        auto c = MakeRect("c", col);
        c->AddComponent<LayoutElement>()->SetPreferredHeight(h);
    }
    Frames(1);
    // Padding, child, spacing, child, padding: 126 in all.
    EXPECT_NEAR(RT(col)->rect().height, 8 + 40 + 10 + 60 + 8, 1e-3f);
    // Another child: the column grows in the next update.
    MakeRect("c", col)->AddComponent<LayoutElement>()->SetPreferredHeight(30);
    Frames(1);
    // The third child adds its height and one more spacing: 126 + 10 + 30 = 166.
    EXPECT_NEAR(RT(col)->rect().height, 8 + 40 + 10 + 60 + 10 + 30 + 8, 1e-3f);
}

TEST_F(ContentSizeFitterTest, MinSizeFitAndPriorities) {
    auto canvas = MakeCanvas();
    auto go = MakeRect("box", canvas, Vector2(0), Vector2(10, 10));
    auto low = go->AddComponent<LayoutElement>();
    low->SetMinWidth(80);
    low->SetPreferredWidth(150);
    auto high = go->AddComponent<LayoutElement>();
    high->SetLayoutPriority(5);
    // Smaller than the other element's 80 on purpose: priority has to win, where taking the larger
    // value would give 80.
    high->SetMinWidth(40);
    go->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    Frames(1);
    // The higher priority answers the minimum; it has no preferred width, so the lower one does.
    EXPECT_NEAR(RT(go)->rect().width, 40, 1e-3f);
    // Asked directly, because the fitter uses the minimum width and the preferred one never
    // reaches the rectangle.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(RT(go).get()), 150, 1e-3f);
}

} // namespace
