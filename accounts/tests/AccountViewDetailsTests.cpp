// Two details of account views on the real templates: the consent screen's statements are set by
// their line count (one line: middle left at the step's default height; more: top left, as tall
// as the text, the width kept), and the contact view's preview pages for the developer tools'
// captures (the subjects, the first and the last subject's form, the two sent pages; a page
// outside them logs its error and changes nothing).
#include "AccountFlowsTestSupport.h"

#include "accounts/flows/AccountContactUsCoordinator.h"
#include "accounts/flows/AccountDataCollectionCoordinator.h"

#include "screens/text/LocalizedTextComponent.h"

#include "engine/text/TextGenerationSettings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace VumoStore;
using namespace VumoStore::Accounts;
using accounts_test::FlowsFixture;

namespace {

// Opens account views through the shared runner and factory, so the tests act on the instance the
// runner shows, with its template's layout and texts. One test repaints a consent statement at
// several lengths and measures its box. The other steps the contact view through its preview
// pages.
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
    // Measured before any statement is set, this width is both the wrapping width for the line
    // counts and the value each repaint must leave alone.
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
    // Carries each case's height to the next, so the cases must stay ordered from short to long:
    // two lines must exceed the 40 of one line, and three must exceed two.
    float previous = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        step.LocalizedText->SetDefinition("test.consent.statement", c.statement);
        consent->Repaint();
        auto& generator = text->cachedTextGeneratorForLayout();
        // The height of 10000 leaves room for every line, so the count depends on wrapping at the
        // kept width and not on the box's present height.
        generator.Populate(text->text(), text->GetGenerationSettings({width, 10000.0f}));
        if (c.lines == 1) {
            ASSERT_EQ(generator.lineCount(), 1) << "the case is what it says";
        } else {
            // A lower bound is enough, because any count above one gets the same treatment; text
            // that wraps into one line more is still a valid case.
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
    // Follows the tallest case, so an alignment or height left over from a long statement would
    // show here.
    consent->Repaint();
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleLeft);
    EXPECT_FLOAT_EQ(box->rect().height, 40.0f);
}

TEST_F(ViewDetailsTest, TheContactViewsPreviewPagesShowEachPageAndRefuseOthers) {
    auto view = Open<AccountContactUsView>();
    ASSERT_TRUE(view);
    // With fewer than two subjects, the first and the last would be the same entry and pages 1 and
    // 2 could not be told apart.
    ASSERT_GE(view->Subjects.size(), 2u);
    EXPECT_EQ(view->NumberOfPages(), 0) << "no pages before the dummy values";
    // Planted so that the empty address afterwards proves it was cleared, not merely never filled.
    view->PrefilledSenderEmail = "left.over@example.org";
    view->InitializeDummyValues();
    EXPECT_TRUE(view->PrefilledSenderEmail.empty());
    ASSERT_TRUE(view->CloseAction);
    ASSERT_EQ(view->SendEmailEvent.size(), 1u);
    ASSERT_EQ(view->NumberOfPages(), 5);

    // ShowPage runs as a coroutine, so two frames pass before the page is checked.
    auto show = [&](int page) {
        view->StartCoroutine(view->ShowPage(page));
        Frames(2);
    };
    // The index in this table is the page number. Pages 1 and 2 share FormRoot and differ only in
    // their subject.
    const struct {
        engine::Ref<engine::GameObject> page;
        const AccountContactUsView::SubjectButtonData* subject;
    } pages[] = {{view->SubjectRoot, nullptr},
                 {view->FormRoot, &view->Subjects.front()},
                 {view->FormRoot, &view->Subjects.back()},
                 {view->FormSubmittedProblemRoot, nullptr},
                 {view->FormSubmittedQuestionRoot, nullptr}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        show(i);
        EXPECT_EQ(view->TopPage(), pages[i].page);
        EXPECT_TRUE(pages[i].page->activeSelf());
        if (pages[i].subject) {
            // Compares pointers: the active subject must be the entry in the view's own list, not
            // an equal copy.
            EXPECT_EQ(view->ActiveSubject(), pages[i].subject);
        }
        for (const auto& other :
             {view->SubjectRoot, view->FormRoot, view->FormSubmittedProblemRoot, view->FormSubmittedQuestionRoot}) {
            if (other != pages[i].page) {
                EXPECT_FALSE(other->activeSelf()) << "one page at a time";
            }
        }
    }
    // The last valid index is 4, and the loop ended there, so the question page must still be on
    // top after the refusal.
    show(7);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "The page index is out of bounds 7"), 1);
    EXPECT_EQ(view->TopPage(), view->FormSubmittedQuestionRoot) << "nothing changed";

    // The dummy actions only log.
    Press(view->CloseButtonRef);
    Press(view->SendButton);
    EXPECT_TRUE(tracker->Named("Account Contact Us Result").empty());
    EXPECT_EQ(CountRequests("POST /account/support/contactus"), 0);
}
