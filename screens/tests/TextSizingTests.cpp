// Text sizing after layout on a canvas at scale 1: the last line's width, one common best-fit
// size for a fitter's texts, the equal-size resizer with its offsets and maximum width, ellipsis
// truncation by width and by height, underline and strikeout placement, the text-box table, and
// the boxes that take their width from their text.
#include "screens/text/FigmaTextfieldComponent.h"
#include "screens/text/TextSizeFitter.h"
#include "screens/text/TextSizeUtil.h"
#include "screens/text/TextUnderline.h"
#include "screens/text/TextWidthComponents.h"
#include "screens/text/TruncateTextWithEllipsis.h"
#include "screens/text/ViewEqualTextResizerComponent.h"

#include "ScreensTestSupport.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace VumoStore;

namespace {

// Builds texts in boxes of known size under one canvas, lets frames pass and compares the sizes
// and positions that the text components leave behind. Expected widths are measured from the same
// text and not written as pixel numbers, because they depend on the font. Several components work
// only during a frame or after a repaint, so a test has to add the component and run the frames
// before it reads a result.
class TextSizingTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->UpdateRootRect();
    }
    engine::Ref<engine::Text> MakeText(const std::string& s, engine::Vector2 size, int fontSize = 30,
                                       engine::TextAnchor anchor = engine::TextAnchor::UpperLeft) {
        auto go = engine::GameObject::Create("Text");
        auto rect = go->AddComponent<engine::RectTransform>();
        rect->SetParent(canvas->transform(), false);
        rect->SetSizeDelta(size);
        auto text = go->AddComponent<engine::Text>();
        text->SetFont(engine::Text::GetDefaultFont());
        text->SetFontSize(fontSize);
        text->SetAlignment(anchor);
        text->SetText(s);
        return text;
    }
    // Measures in a box far wider than the test strings, so that no wrapping shortens the result.
    static float Width(const engine::Ref<engine::Text>& t, const std::string& s) {
        return TextSizeUtil::GetTextWidth(s, t, {10000, 1000});
    }
    engine::Ref<engine::GameObject> canvas;
};

TEST_F(TextSizingTest, TheWidthIsThatOfTheLastLine) {
    auto text = MakeText("Pip\nPumpkin", {400, 200});
    EXPECT_NEAR(TextSizeUtil::GetTextWidth(text), Width(text, "Pumpkin"), 0.01f);
    // Makes the check above meaningful: the two lines differ by more than 20, so measuring the
    // first line by mistake could not pass.
    EXPECT_GT(Width(text, "Pumpkin"), Width(text, "Pip") + 20);
    EXPECT_FLOAT_EQ(TextSizeUtil::GetTextWidth(MakeText("", {400, 200})), 0.0f);
    // Two lines must be clearly higher than one. The factor of 1.5 leaves room for line spacing,
    // since the height need not double exactly.
    EXPECT_GT(TextSizeUtil::GetTextHeight("a\nb", text, {400, 200}),
              1.5f * TextSizeUtil::GetTextHeight("a", text, {400, 200}));
}

TEST_F(TextSizingTest, AFitterGivesItsTextsTheSmallestBestFitSizeWithinTheirRanges) {
    // The same string length would not matter here; what does is that this long text sits in a
    // narrow box with the range 10 to 20, while the short one has ample room and the range 14 to
    // 30. The tighter box decides the common size.
    auto narrow = MakeText("Something long to fit", {120, 40});
    narrow->SetResizeTextMinSize(10);
    narrow->SetResizeTextMaxSize(20);
    auto wide = MakeText("Hi", {600, 200});
    wide->SetResizeTextMinSize(14);
    wide->SetResizeTextMaxSize(30);
    auto fitter = canvas->AddComponent<TextSizeFitter>();
    fitter->Add(narrow);
    fitter->Add(wide);
    Frames(2);
    EXPECT_EQ(narrow->fontSize(), wide->fontSize());
    EXPECT_LT(narrow->fontSize(), 20) << "the narrow box needs a smaller size than both maxima";
    EXPECT_GE(narrow->fontSize(), 10);
    // Best fit is switched off afterwards, because otherwise the text would go on choosing its own
    // size and ignore the common one.
    EXPECT_FALSE(narrow->resizeTextForBestFit());
}

TEST_F(TextSizingTest, TheResizerGivesEveryTextTheSmallestSizeWithItsOffset) {
    auto holder = engine::GameObject::Create("Resizer");
    auto rect = holder->AddComponent<engine::RectTransform>();
    rect->SetParent(canvas->transform(), false);
    rect->SetSizeDelta({500, 100});
    auto element = holder->AddComponent<engine::LayoutElement>();
    // These two are the authored widths. The resizer overwrites them while the holder is too wide
    // and has to remember them for later.
    element->SetPreferredWidth(300);
    element->SetFlexibleWidth(1);
    auto resizer = holder->AddComponent<ViewEqualTextResizerComponent>();
    resizer->m_HasMaxWidth = true;
    resizer->m_MaxWidth = 400;
    TextElement group;
    // The second entry carries an offset of 2, so its final size is the common smallest size plus
    // 2.
    group.m_TextElementData = {TextElementData(MakeText("A long label that must shrink", {160, 30})),
                               TextElementData(MakeText("Short", {300, 60}), 2)};
    resizer->m_TextElements = {group};
    Frames(4);
    // Read back from the resizer, because the list holds a copy of the group and the local one
    // does not change.
    const auto& data = resizer->m_TextElements[0].m_TextElementData;
    EXPECT_EQ(data[1].FontSize(), data[0].FontSize() + 2);
    EXPECT_LT(data[0].FontSize(), 26);
    // The holder is 500 wide and the maximum is 400, so the preferred width becomes 400 and the
    // flexible width 0, which stops the layout from stretching it again.
    EXPECT_FLOAT_EQ(element->preferredWidth(), 400.0f) << "wider than the maximum";
    EXPECT_FLOAT_EQ(element->flexibleWidth(), 0.0f);
    rect->SetSizeDelta({350, 100});
    // The new width of 350 is taken up through a repaint. The test adds no listener itself, so
    // this call relies on the resizer having brought one.
    holder->GetComponent<ViewListener>()->OnViewRepaint(nullptr);
    Frames(4);
    EXPECT_FLOAT_EQ(element->preferredWidth(), 300.0f) << "narrower again: the authored widths come back";
    EXPECT_FLOAT_EQ(element->flexibleWidth(), 1.0f);
}

TEST_F(TextSizingTest, AnOverflowingTextIsCutToTheLongestPrefixThatFitsWithTheDots) {
    struct Case {
        std::string text;
        engine::Vector2 box;
        bool wraps;
        bool cut;
    };
    // The first text is too wide for its single line, the second wraps and is too high for its
    // box, and the third fits and must stay untouched.
    for (const auto& c : std::vector<Case>{{"Hello there, little friend", {180, 40}, false, true},
                                           {"One two three four five six seven eight nine ten", {200, 80}, true, true},
                                           {"Fits", {300, 40}, false, false}}) {
        auto text = MakeText(c.text, c.box);
        text->SetHorizontalOverflow(c.wraps ? engine::HorizontalWrapMode::Wrap : engine::HorizontalWrapMode::Overflow);
        text->gameObject()->AddComponent<TruncateTextWithEllipsis>();
        Frames(2);
        const std::string& shown = text->text();
        if (!c.cut) {
            EXPECT_EQ(shown, c.text);
            continue;
        }
        // The dots need at least one character before them. The assertion also protects the
        // subtraction of 3 below from wrapping around.
        ASSERT_GE(shown.size(), 4u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        const std::string prefix = shown.substr(0, shown.size() - 3);
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(c.text.rfind(prefix, 0), 0u) << shown;
        // For wrapping text only the width is a limit. The height is passed as 0 because it is the
        // value being measured.
        auto s = text->GetGenerationSettings(c.wraps ? engine::Vector2(c.box.x, 0) : c.box);
        auto& layout = text->cachedTextGeneratorForLayout();
        // The same cut with one more character, which must not fit any more. If "Hello th..." were
        // shown, this would be "Hello the...".
        auto longer = c.text.substr(0, prefix.size() + 1) + "...";
        if (c.wraps) {
            EXPECT_LE(layout.GetPreferredHeight(shown, s), c.box.y);
            EXPECT_GT(layout.GetPreferredHeight(longer, s), c.box.y) << "the longest prefix that fits";
        } else {
            EXPECT_LE(layout.GetPreferredWidth(shown, s), c.box.x);
            EXPECT_GT(layout.GetPreferredWidth(longer, s), c.box.x) << "the longest prefix that fits";
        }
    }
}

TEST_F(TextSizingTest, AnUnderlineIsAsWideAsTheLastLineAndFollowsTheAlignment) {
    struct Case {
        engine::TextAnchor anchor;
        float anchorX;
    };
    for (const auto& c : std::vector<Case>{{engine::TextAnchor::MiddleCenter, 0.5f},
                                           {engine::TextAnchor::UpperRight, 1.0f},
                                           {engine::TextAnchor::LowerLeft, 0.0f}}) {
        auto text = MakeText("Underlined", {400, 60}, 30, c.anchor);
        auto underline = text->gameObject()->AddComponent<TextUnderline>();
        Frames(1);
        auto line = underline->UnderlineTransform();
        ASSERT_TRUE(line);
        const float w = TextSizeUtil::GetTextWidth(text);
        EXPECT_NEAR(line->sizeDelta().x, w, 0.01f);
        EXPECT_FLOAT_EQ(line->anchorMin().x, c.anchorX);
        // The line's horizontal extent in the text's rectangle (left edge at 0).
        float left = c.anchorX * 400 + line->anchoredPosition().x - 0.5f * w;
        float expectedLeft = c.anchorX == 0 ? 0.0f : (c.anchorX == 0.5f ? (400 - w) / 2 : 400 - w);
        EXPECT_NEAR(left, expectedLeft, 0.01f);
        // The offset is the box height plus the padding, downwards. A positive padding moves the
        // line further below the text, and a negative one lifts it into the text.
        EXPECT_FLOAT_EQ(line->anchoredPosition().y, -(60 + underline->Padding()));
        text->SetText("");
        Frames(1);
        // An empty text keeps its line object but shrinks it to nothing.
        EXPECT_EQ(line->sizeDelta(), engine::Vector2(0, 0));
    }

    auto struck = MakeText("Was 3", {200, 40});
    auto strike = struck->gameObject()->AddComponent<TextUnderline>();
    Frames(1);
    TextElement element;
    // The third argument ties the text to the component that draws its line, which is how the
    // element finds the strikeout to adjust.
    element.m_TextElementData = {TextElementData(struck, 0, strike)};
    strike->transform().As<engine::RectTransform>()->SetSizeDelta({200, 40});
    element.AdjustStrikeoutLines();
    // Minus half of the height of 40. The offset becomes -(40 - 20) = -20, halfway down the box.
    EXPECT_FLOAT_EQ(strike->Padding(), -20.0f);
}

TEST_F(TextSizingTest, TheTextBoxTableTakesTheNearestSize) {
    FigmaTextfieldComponent table;
    struct Case {
        int size, entry, padding;
        float spacing;
    };
    // Size 44 takes the entry for 46 and 33 the one for 36. A size far from the table, such as 10,
    // still gets an entry, here 20, and not null.
    for (const auto& c :
         std::vector<Case>{{44, 46, 5, 1.0f}, {33, 36, 6, 1.1f}, {10, 20, 3, 1.1f}, {24, 26, 4, 1.1f}}) {
        const auto* e = table.EntryFor(c.size);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->fontSize, c.entry) << c.size;
        EXPECT_EQ(e->textboxPadding, c.padding);
        EXPECT_FLOAT_EQ(e->lineSpacing, c.spacing);
    }
    auto text = MakeText("Box", {300, 40}, 46);
    auto element = text->gameObject()->AddComponent<engine::LayoutElement>();
    text->gameObject()->AddComponent<FigmaTextfieldComponent>();
    Frames(2);
    // The entry for size 46 has a padding of 5, which counts above and below the text: 2 * 5 = 10.
    EXPECT_FLOAT_EQ(element->preferredHeight(), text->preferredHeight() + 10.0f);
}

TEST_F(TextSizingTest, BoxesTakeTheirWidthFromTheirText) {
    auto text = MakeText("Pumpkin", {400, 60});
    auto rect = text->transform().As<engine::RectTransform>();
    const float preferred = text->preferredWidth();
    // The last row below uses the preferred width minus 30 as its maximum, so the text must be
    // wide enough to leave a sensible box.
    ASSERT_GT(preferred, 60.0f);

    // Clamped between a minimum and a maximum each time it is enabled; the height stays.
    auto constraint = text->gameObject()->AddComponent<TextMinMaxConstraint>();
    struct Case {
        float min, max, width;
    };
    // With wide limits the text's own width stands. A minimum of 50 more widens the box, and a
    // maximum of 30 less narrows it.
    for (const auto& c : std::vector<Case>{
             {0, 10000, preferred}, {preferred + 50, 10000, preferred + 50}, {0, preferred - 30, preferred - 30}}) {
        constraint->m_MinWidth = c.min;
        constraint->m_MaxWidth = c.max;
        // Switched off first, because enabling a component that is already enabled would change
        // nothing and the new limits would not be applied.
        constraint->SetEnabled(false);
        constraint->SetEnabled(true);
        EXPECT_FLOAT_EQ(rect->rect().width, c.width) << c.min << ".." << c.max;
        EXPECT_FLOAT_EQ(rect->rect().height, 60.0f);
    }

    // A layout element matched to the text a frame after each repaint of the view.
    auto holder = engine::GameObject::Create("Holder");
    holder->AddComponent<engine::RectTransform>()->SetParent(canvas->transform(), false);
    auto element = holder->AddComponent<engine::LayoutElement>();
    auto match = holder->AddComponent<MatchLayoutElementWidthToTextWidthComponent>();
    match->m_Text = text;
    holder->GetComponent<ViewListener>()->OnViewRepaint(nullptr);
    EXPECT_NE(element->preferredWidth(), preferred) << "not before the text's layout has run";
    Frames(1);
    // The box was last left 30 narrower than the text's preferred width, so this shows that the
    // element follows the text and not its box.
    EXPECT_FLOAT_EQ(element->preferredWidth(), preferred);

    // A minimum width that follows the preferred width every frame.
    auto label = MakeText("Pip", {400, 60});
    auto minimum = label->gameObject()->AddComponent<engine::LayoutElement>();
    label->gameObject()->AddComponent<SetMinWidthToPreferredWidth>();
    Frames(1);
    EXPECT_FLOAT_EQ(minimum->minWidth(), label->preferredWidth());
    // Only the text changes, with no repaint call, so the new minimum must come from the update in
    // the next frame.
    label->SetText("Pip the pumpkin");
    Frames(1);
    EXPECT_FLOAT_EQ(minimum->minWidth(), label->preferredWidth());
    // The longer label needs more room than "Pumpkin" did, which rules out a minimum left over
    // from the short one.
    EXPECT_GT(minimum->minWidth(), preferred);
}

} // namespace
