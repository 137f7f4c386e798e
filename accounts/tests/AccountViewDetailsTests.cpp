// Details of account views on the real templates: the consent screen's statements are set by
// their line count (one line: middle left at the step's default height; more: top left, as tall
// as the text, the width kept).
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountDataCollectionCoordinator.h"

#include "screens/text/LocalizedTextComponent.h"

#include "engine/text/TextGenerationSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

class ViewDetailsTest : public FlowsFixture {
protected:
    template <class View>
    engine::Ref<View> Open() {
        runner->OpenView(storeFactory->CreateViewLoader<View>(), false, false);
        Settle();
        return Shown<View>();
    }
};

} // namespace

TEST_F(ViewDetailsTest, AConsentStatementIsAlignedAndSizedByItsLineCount) {
    auto consent = Open<AccountDataCollectionView>();
    ASSERT_TRUE(consent);
    auto& step = consent->ImproveAppToggleStep;
    ASSERT_TRUE(step.LocalizedText) << "the statement's text component";
    ASSERT_TRUE(step.LocalizedText->UIText());
    EXPECT_FLOAT_EQ(step.DefaultTextHeight, 40.0f);
    auto text = step.LocalizedText->UIText();
    auto box = text->transform().As<engine::RectTransform>();
    const float width = box->rect().width;
    const struct {
        const char* statement;
        int lines;
    } cases[] = {
        {"I agree.", 1},
        {"I agree that my data may be used to make the app better, and that it is kept safely.", 2},
        {"I agree that my data may be used to make the app better for every child who plays it, that it is "
         "kept safely, and that I can ask for it to be removed at any time.",
         3},
    };
    float previous = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        step.LocalizedText->SetDefinition("test.consent.statement", c.statement);
        consent->Repaint();
        auto& generator = text->cachedTextGeneratorForLayout();
        generator.Populate(text->text(), text->GetGenerationSettings({width, 10000.0f}));
        if (c.lines == 1) {
            ASSERT_EQ(generator.lineCount(), 1) << "the case is what it says";
        } else {
            ASSERT_GE(generator.lineCount(), c.lines) << "the case is what it says";
        }
        EXPECT_FLOAT_EQ(box->rect().width, width) << "the width is kept";
        if (c.lines == 1) {
            EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleLeft);
            EXPECT_FLOAT_EQ(box->rect().height, 40.0f);
        } else {
            EXPECT_EQ(text->alignment(), engine::TextAnchor::UpperLeft);
            EXPECT_NEAR(box->rect().height, text->preferredHeight(), 0.01f);
            EXPECT_GT(box->rect().height, previous) << "a longer statement, a taller box";
        }
        previous = box->rect().height;
    }
    // Back to one line: back to the middle and the default height.
    step.LocalizedText->SetDefinition("test.consent.statement", "Yes.");
    consent->Repaint();
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleLeft);
    EXPECT_FLOAT_EQ(box->rect().height, 40.0f);
}
