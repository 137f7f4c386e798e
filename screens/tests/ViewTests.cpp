// The view base: the back key and back buttons (switched off, busy), listeners' pages for screen
// capture, and the per-language font fix that swaps the zero-glyph font in and out on repaint.
#include "screens/core/View.h"
#include "screens/core/ViewListener.h"
#include "screens/core/internal/ZeroGlyphFont.h"

#include "ScreensTestSupport.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace VumoStore;

namespace {

// Works on a bare View on its own game object, not one loaded from a template. The helpers hang
// texts and listeners under it, since the view finds both among its children.
class ViewTest : public screens_test::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        auto go = engine::GameObject::Create("View");
        go->AddComponent<engine::RectTransform>();
        view = go->AddComponent<View>();
    }
    // Gives the text a font and a style of its own, so that there is something definite to return
    // to when the zero-glyph font is taken out again.
    engine::Ref<engine::Text> AddText(const std::string& name, engine::FontStyle style) {
        auto go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>()->SetParent(view->transform(), false);
        auto text = go->AddComponent<engine::Text>();
        text->SetFont(engine::Text::GetDefaultFont());
        text->SetFontStyle(style);
        return text;
    }
    // The listener keeps the pointer to the list, not a copy, so the list must outlive each
    // ShowPage call. The page recorded is the listener's own index, counted from 0.
    engine::Ref<ViewListener> AddListener(int pages, std::vector<std::string>* shown, const std::string& name) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(view->transform(), false);
        auto listener = go->AddComponent<ViewListener>();
        listener->GetNumberOfPagesImpl = [pages] { return pages; };
        listener->ShowPageImpl = [shown, name](const engine::Ref<View>&, int page) {
            shown->push_back(name + " " + std::to_string(page));
        };
        return listener;
    }
    engine::Ref<View> view;
};

TEST_F(ViewTest, TheBackKeyAndBackButtonsRunTheBackActionOnlyWhenAllowed) {
    struct Case {
        bool escapeCallsBack, busy;
        int byKey, byButton;
    };
    // Switching off the escape key blocks the key but not the buttons, while a busy view blocks
    // both.
    for (const auto& c : std::vector<Case>{{true, false, 1, 1}, {false, false, 0, 1}, {true, true, 0, 0}}) {
        int calls = 0;
        view->BackAction = [&] { ++calls; };
        view->EscapeButtonCallsBackAction = c.escapeCallsBack;
        view->IsBusy = c.busy;
        view->OnEscapeButtonPressed();
        EXPECT_EQ(calls, c.byKey) << c.escapeCallsBack << c.busy;
        // The counter is not reset after the key press, so this check expects the sum of both.
        view->DispatchBackAction();
        EXPECT_EQ(calls, c.byKey + c.byButton) << c.escapeCallsBack << c.busy;
    }
    view->IsBusy = false;
    int blocks = 0;
    view->InvokeIfNotBusy([&] { ++blocks; });
    view->IsBusy = true;
    // Dropped while the view is busy: the count stays at 1.
    view->InvokeIfNotBusy([&] { ++blocks; });
    EXPECT_EQ(blocks, 1);
}

TEST_F(ViewTest, PagesCountFromTheViewThenEachListenerInHierarchyOrder) {
    std::vector<std::string> shown;
    EXPECT_EQ(view->NumberOfPages(), 1);
    view->StartCoroutine(view->ShowPage(0));
    EXPECT_TRUE(shown.empty()) << "a view without listeners has no pages to show";

    AddListener(2, &shown, "first");
    AddListener(3, &shown, "second");
    // The view itself counts as one page, so 1 + 2 + 3 = 6.
    EXPECT_EQ(view->NumberOfPages(), 6);
    struct Case {
        int page;
        std::vector<std::string> shown;
    };
    // Page 0 is the view's own and reaches every listener as page 0. Later pages lose that one and
    // the pages of earlier listeners: page 2 is 2 - 1 = 1 in the first, page 5 is 5 - 1 - 2 = 2 in
    // the second. Page 6 is past the end and shows nothing.
    for (const auto& c : std::vector<Case>{
             {0, {"first 0", "second 0"}}, {2, {"first 1"}}, {3, {"second 0"}}, {5, {"second 2"}}, {6, {}}}) {
        shown.clear();
        view->StartCoroutine(view->ShowPage(c.page));
        EXPECT_EQ(shown, c.shown) << c.page;
    }
}

TEST_F(ViewTest, TheFontFixFollowsTheFirstRecognisedLanguage) {
    auto title = AddText("Title", engine::FontStyle::Bold);
    auto body = AddText("Body", engine::FontStyle::Normal);
    // An inactive text must be swapped too, or it would appear in the wrong font when activated
    // later.
    body->gameObject()->SetActive(false);
    const auto ownFont = title->font();
    const auto zeroGlyph = ZeroGlyphFont::Instance();
    ASSERT_TRUE(zeroGlyph) << "the zero-glyph font is in the built-in resources";

    struct Case {
        std::vector<std::string> languages;
        bool zeroGlyphFont;
    };
    // Italian is not recognised, so the search moves on to Japanese and swaps the font. French is
    // recognised and ends the search before Arabic. The en and de rows each follow a swapped one,
    // so they check the way back as well.
    for (const auto& c : std::vector<Case>{{{"it", "ja"}, true},
                                           {{"en", "ja"}, false},
                                           {{"ar"}, true},
                                           {{"ru"}, true},
                                           {{"zh-Hans"}, true},
                                           {{"de"}, false},
                                           {{"fr", "ar"}, false}}) {
        SetLanguages(c.languages);
        // The font follows the language on repaint, so it is called after the languages are set.
        view->Repaint();
        for (const auto& text : {title, body}) {
            EXPECT_EQ(text->font() == zeroGlyph, c.zeroGlyphFont)
                << c.languages.front() << " " << text->gameObject()->name();
            if (c.zeroGlyphFont) {
                EXPECT_EQ(text->fontStyle(), engine::FontStyle::Normal);
            }
        }
        if (!c.zeroGlyphFont) {
            // The title is the text to check here: its style was bold, so a style left at normal
            // by the swap would show, which it would not on the body.
            EXPECT_EQ(title->font(), ownFont);
            EXPECT_EQ(title->fontStyle(), engine::FontStyle::Bold) << "the remembered style comes back";
            // Once the fonts are back the view must hold no remembered styles, or a later swap
            // could start from stale ones.
            EXPECT_EQ(view->StyledTextCount(), 0u);
        }
    }
}

} // namespace
