// The dialogs from their real templates: the error views' default texts with the bold words in
// the highlight colour, buttons wired to the flow's actions (a back button without an action
// hidden), taps ignored while the runner works, equal button widths, the update routine, and the
// chrome mirrored for right-to-left languages.
#include "screens/views/ActionView.h"
#include "screens/views/ErrorViews.h"
#include "screens/views/RightToLeftMirror.h"

#include "ViewsTestSupport.h"

#include "screens/text/LocalizedTextComponent.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace VumoStore;

namespace {

// Each test opens views through the shared runner and root of the base fixture; this class adds a
// way to run without translations.
class ActionViewTest : public screens_test::ViewsFixture {
protected:
    // With the localisation state reset, keys are not found and the views fall back to the default
    // texts written in their templates.
    void WithoutStringTables() { VumoLocalization::LocalizationUtil::ResetForTesting(); }
};

TEST_F(ActionViewTest, ErrorViewsShowTheirDefaultTextsWhenTheKeysAreMissing) {
    WithoutStringTables();
    struct Case {
        // A function for each case, because each view is a different type and Open needs that type
        // at compile time.
        std::function<engine::Ref<ActionView>()> open;
        std::string body, primary;
    };
    // The opening colour tag with its alpha digits. In the expected texts it stands inside the
    // bold tag, so the nesting order is checked as well.
    const std::string red = "<color=#F26B5BFF>";
    std::vector<Case> cases{
        {[&] { return Open<ErrorNoInternetView>(); }, "Oops. No <b>" + red + "internet connection</color></b>", ""},
        {[&] { return Open<ErrorNoInternetRetryView>(); }, "Oops. No <b>" + red + "internet connection</color></b>!",
         "Retry"},
        {[&] { return Open<ErrorTroubleConnectingView>(); },
         "Hmm - we're having <b>" + red + "trouble connecting</color></b>.", "Retry"},
        {[&] { return Open<ErrorGenericView>(); }, "Something went wrong. Please <b>" + red + "try again</color></b>!",
         ""},
    };
    for (auto& c : cases) {
        auto view = c.open();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->BodyText()->text(), c.body) << view->gameObject()->name();
        // An empty expected label means that the view must have no primary button at all, not one
        // without text.
        if (!c.primary.empty()) {
            EXPECT_EQ(view->PrimaryButtonText()->text(), c.primary);
        } else EXPECT_FALSE(view->PrimaryButton()) << "no button without an action to run";
        runner->CloseIfNotBusy();
        // Closing takes frames, and the next case may open only when the runner is idle again. The
        // assertion ends the test instead of letting later cases fail for the wrong reason.
        ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0));
    }
}

TEST_F(ActionViewTest, TheBoldWordsLoseTheirTagsWhereBoldIsNotShown) {
    WithoutStringTables();
    // With no tables the text stays English even in Russian; what the language changes here is
    // that the bold tags go while the colour tag stays.
    SetLanguages({"ru"});
    auto view = Open<ErrorGenericView>();
    EXPECT_EQ(view->BodyText()->text(), "Something went wrong. Please <color=#F26B5BFF>try again</color>!");
}

TEST_F(ActionViewTest, ButtonsRunTheFlowsActionsButNotWhileTheRunnerWorks) {
    std::vector<std::string> taps;
    auto view = Open<ErrorNoInternetRetryView>([&](const engine::Ref<ErrorNoInternetRetryView>& v) {
        // The actions only record their names and close nothing, so the same view can be tapped
        // again further down.
        v->PrimaryAction = [&] { taps.push_back("retry"); };
        v->CloseAction = [&] { taps.push_back("close"); };
    });
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->BackButton()->gameObject()->activeSelf()) << "no back action, no back button";
    view->BackAction = [&] { taps.push_back("back"); };
    view->Repaint();
    EXPECT_FALSE(view->BackButton()->gameObject()->activeSelf()) << "a later back action does not bring it back";
    // Taken away again, so the taps below start from the same actions as at opening.
    view->BackAction = nullptr;
    Tap(Centre(view->PrimaryButton()));
    Tap(Centre(view->CloseButton()));
    EXPECT_EQ(taps, (std::vector<std::string>{"retry", "close"}));
    // This tap must add nothing and the next one must add a close. The single check after both
    // covers them: had the panel closed too, there would be four entries.
    Tap(Centre(view->PrimaryButton()->transform()->parent()->parent()->Find("Face"))); // the panel itself
    Tap({20, 20}); // the overlay around the panel closes too
    EXPECT_EQ(taps, (std::vector<std::string>{"retry", "close", "close"}));

    // Keeps the runner at work for ten frames, long enough for the tap after the first. The lambda
    // is a temporary that is gone before the routine ends, so it must not capture anything.
    runner->RunNext([]() -> engine::Routine {
        for (int i = 0; i < 10; ++i) co_await engine::NextFrame();
    }());
    Frames(1);
    EXPECT_TRUE(view->IsBusy);
    Tap(Centre(view->PrimaryButton()));
    EXPECT_EQ(taps.size(), 3u) << "a busy view ignores taps";
}

TEST_F(ActionViewTest, PrimaryAndSecondaryButtonsGetTheWidthOfTheWiderOne) {
    // The real dialog layout with both of its buttons, a short and a long label.
    nlohmann::json params = {
        {"$template", ViewTemplate::BuilderName},
        {"extends", "Assets/Framework/VumoStore/Resources/VumoStore/Layouts/DialogLayout.json"},
        {"set",
         {{"", {{"components", {{{"type", "VumoStore.ActionView"}}}}}},
          {"Panel/Buttons/Primary/Label", {{"components", {{{"type", "Text"}, {"text", "OK"}}}}}},
          {"Panel/Buttons/Secondary/Label", {{"components", {{{"type", "Text"}, {"text", "Not now"}}}}}}}}};
    engine::AssetImportContext context;
    context.path = "equal-widths";
    context.loadDependency = [](std::string_view path, const engine::Type& type) {
        // Asset paths of the built-in resources to their resource paths.
        std::string p(path);
        // The 11 is the length of the searched folder name with both slashes. The layout above
        // becomes VumoStore/Layouts/DialogLayout once the extension is cut too. Each path must
        // contain that folder, or the cut starts at a wrong place.
        p = p.substr(p.find("/Resources/") + 11);
        return engine::Resources::Load(p.substr(0, p.rfind('.')), type);
    };
    engine::Ref<engine::GameObject> original;
    {
        // The scope covers just the building of the template; it has ended before the copy is
        // instantiated.
        engine::TemplateScope scope;
        original = ViewTemplate::Build(params, context);
    }
    ASSERT_TRUE(original) << context.error;
    auto view = engine::Object::Instantiate(original, root->CanvasRoot())->GetComponent<ActionView>();
    // Empty actions are enough: a button without one would not be shown, and then there would be
    // no pair to compare.
    view->PrimaryAction = [] {};
    view->SecondaryAction = [] {};
    // These two labels do not use the table: the test names their texts.
    for (auto& label : view->GetComponentsInChildren<LocalizedTextComponent>(true)) label->SetEnabled(false);
    auto width = [](const engine::Ref<engine::Button>& b) {
        return b->transform().As<engine::RectTransform>()->sizeDelta().x;
    };
    Frames(1);
    engine::Canvas::ForceUpdateCanvases();
    // Proves that the labels alone give clearly different widths, so the equality below must come
    // from the repaint.
    ASSERT_GT(width(view->SecondaryButton()), width(view->PrimaryButton()) + 40) << "unequal before the repaint";
    view->Repaint();
    engine::Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(width(view->PrimaryButton()), width(view->SecondaryButton()), 1.0f);
    // The narrower button grows by padding. Equal amounts left and right keep its label in the
    // middle.
    auto padding = view->PrimaryButton()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()->padding();
    EXPECT_EQ(padding.left, padding.right);
    EXPECT_EQ(view->SecondaryButton()->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()->padding().left, 0)
        << "the wider button keeps no padding of its own";
}

TEST_F(ActionViewTest, TheContactUsOverlayLeavesTheBackdropAsItWas) {
    auto contact = Open<ErrorContactUsView>();
    ASSERT_TRUE(contact);
    EXPECT_FALSE(contact->IsFullscreen());
    EXPECT_FALSE(root->Background()->GetComponent<engine::Image>()->enabled());
}

TEST_F(ActionViewTest, TheUpdateRoutineRunsOnlyWhileTheViewIsShown) {
    int steps = 0;
    auto view = Open<ErrorGenericView>([&](const engine::Ref<ErrorGenericView>& v) {
        // An endless routine that counts one step a frame, so the counter tells whether the view
        // still drives it.
        v->UpdateImpl = [&steps]() -> engine::Routine {
            for (;;) {
                ++steps;
                co_await engine::NextFrame();
            }
        };
    });
    Frames(5);
    // A lower bound, since steps may already have run while the view was opening.
    EXPECT_GE(steps, 5);
    runner->CloseIfNotBusy();
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0));
    // Taken after the close has finished; any step beyond this count would mean that the routine
    // outlived the view.
    int atClose = steps;
    Frames(5);
    EXPECT_EQ(steps, atClose);
}

TEST_F(ActionViewTest, RightToLeftLanguagesMirrorTheChromeAndOthersPutItBack) {
    // The action is given while opening, because a later one would not bring the button back.
    auto view =
        Open<ErrorNoInternetRetryView>([](const engine::Ref<ErrorNoInternetRetryView>& v) { v->BackAction = [] {}; });
    ASSERT_TRUE(view);
    auto back = view->BackButton()->transform().As<engine::RectTransform>();
    auto close = view->CloseButton()->transform().As<engine::RectTransform>();
    auto arrow = back->Find("Glyph");
    auto buttons = view->PrimaryButton()->transform()->parent();
    // The authored values, read before any mirroring; every expectation in the loop is worked out
    // from them.
    const engine::Vector2 backAnchor = back->anchorMin(), backPosition = back->anchoredPosition();
    const engine::Vector2 closeAnchor = close->anchorMin();
    const int primaryIndex = view->PrimaryButton()->transform()->GetSiblingIndex();
    // Guards the test itself: with an anchor of 0 the mirrored value is 1, whereas one of 0.5
    // would look the same both ways.
    ASSERT_EQ(backAnchor.x, 0.0f) << "authored in the top-left corner";

    struct Case {
        const char* language;
        bool mirrored;
    };
    // Arabic comes twice in a row to show that a second repaint does not flip the chrome back. The
    // later entries go back and forth, so errors that add up would show.
    for (const auto& c : std::vector<Case>{{"ar", true}, {"ar", true}, {"en", false}, {"he", true}, {"de", false}}) {
        SetLanguages({c.language});
        view->Repaint();
        EXPECT_EQ(back->anchorMin().x, c.mirrored ? 1 - backAnchor.x : backAnchor.x) << c.language;
        EXPECT_EQ(back->anchoredPosition().x, c.mirrored ? -backPosition.x : backPosition.x) << c.language;
        EXPECT_EQ(close->anchorMin().x, c.mirrored ? 1 - closeAnchor.x : closeAnchor.x) << c.language;
        EXPECT_EQ(arrow->localScale().x, c.mirrored ? -1.0f : 1.0f) << "the arrow points the way back";
        // Mirroring reverses the order of the buttons: with three children, index 0 becomes 2.
        EXPECT_EQ(view->PrimaryButton()->transform()->GetSiblingIndex(),
                  c.mirrored ? buttons->childCount() - 1 - primaryIndex : primaryIndex)
            << c.language;
    }
    // A region after the language code does not matter, but the code itself has to match as a
    // whole.
    EXPECT_TRUE(RightToLeftMirror::IsRightToLeft("ar-EG"));
    EXPECT_FALSE(RightToLeftMirror::IsRightToLeft("arn")) << "a code that only begins with ar";
}

} // namespace
