// The developer overlay's page of screens: every dialog and indicator opens from its real
// template over the scene, in every one of the app's languages, with its texts translated
// (Arabic shaped right to left, the scripts of the font fix in the zero-glyph font), and closes
// with its own close button.
#include "app/startup/ScreensDeveloperPage.h"

#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IViewLoader.h"
#include "screens/core/StoreServices.h"
#include "screens/core/internal/ZeroGlyphFont.h"
#include "screens/views/ActionView.h"
#include "screens/views/ActivityIndicator.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocalizationUtil.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"
#include "engine/text/BidiReorderer.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace PipkinApp;

namespace {

// Opens the developer page's screens one after another through the real coordinator runner, in a
// nested loop over languages and view types. A pass opens a view by its type name, waits until the
// runner settles, checks the view's texts, closes it and waits until nothing is open, because the
// next pass needs an idle runner. SetUp readies input and localization before the loop starts, and
// TearDown puts that process-wide state back. A dialog with a close button is closed by Tap, a
// simulated touch, so the input path is tested along with the view.
class ScreensDeveloperPageTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::ResetForTesting();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        VumoLocalization::LocalizationUtil::ResetForTesting();
        VumoLocalization::LocalizationUtil::Initialize();
        engine::EventSystem::current();
    }
    void TearDown() override {
        // The test ends in whatever language came last, so the locale is put back before the
        // fixture goes down; input and screen follow once it has.
        VumoLocalization::Locale::ResetCurrentForTesting();
        VumoLocalization::LocalizationUtil::ResetForTesting();
        EngineFixture::TearDown();
        engine::Input::ResetForTesting();
        engine::Screen::ResetForTesting();
    }
    std::shared_ptr<VumoStore::CoordinatorRunner> Runner() {
        // The service is registered by interface, but the test needs the concrete runner's IsBusy
        // and ViewLoaders; the cast gives null if another implementation is registered.
        return std::dynamic_pointer_cast<VumoStore::CoordinatorRunner>(
            VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>().shared());
    }
    void Tap(const engine::Ref<engine::Component>& c) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and
        // (300, 260) give (200, 230). The result is used directly as a touch position, which needs
        // a canvas whose world units are screen pixels.
        auto corners = c->transform().As<engine::RectTransform>()->GetWorldCorners();
        engine::Vector2 p{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, p);
        // A frame has to pass between the two phases, so that the press is handled before the
        // release arrives.
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, p);
        Frames(1);
    }
};

TEST_F(ScreensDeveloperPageTest, EveryScreenOpensInEveryLanguageWithItsTextsAndClosesAgain) {
    const auto zeroGlyph = VumoStore::ZeroGlyphFont::Instance();
    ASSERT_TRUE(zeroGlyph);
    for (const auto& language : ScreensDeveloperPage::Languages()) {
        ScreensDeveloperPage::SetLanguage(language);
        // rfind with position 0 can match only at the start, so this is a prefix test that takes
        // in "zh-Hans" and "zh-Hant" alike.
        const bool zeroGlyphLanguage =
            language == "ja" || language == "ru" || language == "ar" || language.rfind("zh", 0) == 0;
        for (const auto& type : ScreensDeveloperPage::ViewTypeNames()) {
            SCOPED_TRACE(type + " in " + language);
            // A failed ASSERT ends the whole run over all languages, while a failed EXPECT lets
            // the remaining screens be checked.
            ASSERT_TRUE(ScreensDeveloperPage::Open(type, false));
            auto runner = Runner();
            ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 5.0));
            ASSERT_TRUE(runner->IsOpen()) << "its template loaded";
            engine::Ref<VumoStore::View> view = runner->ViewLoaders().back()->ViewBase();
            EXPECT_EQ(view->TypeName(), type);
            EXPECT_TRUE(view->gameObject()->activeInHierarchy());

            std::vector<engine::Ref<engine::Text>> texts;
            // A view that is neither a dialog nor an indicator with a title leaves the list empty,
            // and the text checks below are then skipped.
            if (auto dialog = view.template As<VumoStore::ActionView>())
                texts = {dialog->TitleText(), dialog->BodyText()};
            else if (auto indicator = view.template As<VumoStore::ActivityIndicatorView>();
                     indicator && indicator->GetTitleText())
                texts = {indicator->TitleText()};
            for (const auto& text : texts) {
                ASSERT_TRUE(text);
                EXPECT_FALSE(text->text().empty());
                // Comparing two booleans checks both directions: the listed languages must use the
                // zero-glyph font and the others must not.
                EXPECT_EQ(text->font() == zeroGlyph, zeroGlyphLanguage);
                if (language == "ar") {
                    EXPECT_TRUE(engine::BidiReorderer::HasRightToLeft(text->text())) << text->text();
                    // Right-to-left text comes in display order; where the layout wraps it, the
                    // lines still follow the reading order: read word by word, a text never
                    // goes back to an earlier line.
                    engine::Canvas::ForceUpdateCanvases();
                    const auto& layout = text->cachedTextGenerator();
                    // A text with one '\n' has two paragraphs and needs at least two lines;
                    // wrapping may add more, hence the GE.
                    auto paragraphs = std::count(text->text().begin(), text->text().end(), '\n') + 1;
                    EXPECT_GE(layout.lineCount(), paragraphs);
                    std::map<int, int> lineOf;
                    // Characters without a glyph get no entry here, which is why the loop below
                    // has to allow for a missing index.
                    for (const auto& glyph : layout.glyphs()) lineOf[glyph.charIndex] = glyph.line;
                    std::vector<int> visualIndex;
                    // Walking visualIndex from front to back visits the displayed characters in
                    // reading order. The text is decoded first so that indexes count code points,
                    // not the several bytes an Arabic letter takes in UTF-8.
                    engine::BidiReorderer::VisualToLogical(engine::DecodeUtf8(text->text()), &visualIndex);
                    int line = 0;
                    for (int v : visualIndex) {
                        auto it = lineOf.find(v);
                        if (it == lineOf.end()) continue;
                        // Line numbers may repeat or grow along the reading order: 0, 0, 1 passes,
                        // while 1, 0 means that the end of the text was laid out above its
                        // beginning.
                        EXPECT_GE(it->second, line) << text->text();
                        line = it->second;
                    }
                }
            }
            // The logs are emptied at the end of each pass, so a missing key is reported against
            // the screen that asked for it.
            EXPECT_EQ(CountLogs(engine::LogType::Warning, "Could not get string for key"), 0)
                << "every text of the screen is translated";

            auto dialog = view.template As<VumoStore::ActionView>();
            if (dialog && dialog->CloseButton()) {
                // Tap reads the button's corners, so the layout is brought up to date first.
                engine::Canvas::ForceUpdateCanvases();
                Tap(dialog->CloseButton());
            } else {
                ScreensDeveloperPage::CloseAll();
            }
            // Waiting for idle alone would not do, since a screen that stays open is idle too.
            ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0));
            logs.clear();
        }
    }
}

} // namespace
