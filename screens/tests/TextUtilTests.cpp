// The screen-text markup on PCRE2: bold passages coloured (never across another <b>), bold tags
// dropped by the first preferred language, colour codes recoloured, the family-app names put
// in; the localized text component that applies them and the per-language font size.
#include "screens/core/IStoreModel.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/text/LocalizedTextComponent.h"
#include "screens/text/TextUtil.h"

#include "ScreensTestSupport.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace VumoStore;

namespace {

// Adds nothing of its own to ScreensFixture. The tests set the current languages first and then
// call TextUtil, which takes no language argument, or step frames to let the text components act.
class TextUtilTest : public screens_test::ScreensFixture {};

// Fully opaque red, so the markup expected below is FF0000FF: each channel is 1 x 255 = FF or 0 =
// 00, with alpha as the last pair.
const engine::Color kRed{1, 0, 0, 1};

TEST_F(TextUtilTest, BoldPassagesTakeTheColourAndLoseTheirTagsWhereBoldIsNotShown) {
    struct Case {
        std::vector<std::string> languages;
        std::string text, expected;
    };
    // The first language decides alone: en before ja keeps its tags, though ja by itself drops
    // them. Tags match in either case and a passage may run over a line break. In "<b>a <b>b</b>"
    // the first tag has no closing tag before the next opening one, so it stays as plain text and
    // just "b" is coloured.
    const std::vector<Case> cases{
        {{"en"}, "No <b>internet</b>!", "No <b><color=#FF0000FF>internet</color></b>!"},
        {{"ru"}, "No <b>internet</b>!", "No <color=#FF0000FF>internet</color>!"},
        {{"ja"}, "A <B>b</B> c", "A <color=#FF0000FF>b</color> c"},
        {{"zh-Hant"}, "<b>x</b>", "<color=#FF0000FF>x</color>"},
        {{"ar"}, "<b>x</b>", "<b><color=#FF0000FF>x</color></b>"},
        {{"en", "ja"}, "<b>x</b>", "<b><color=#FF0000FF>x</color></b>"},
        {{"en"},
         "<b>one</b> and <b>two</b>",
         "<b><color=#FF0000FF>one</color></b> and <b><color=#FF0000FF>two</color></b>"},
        {{"en"}, "<b>a <b>b</b>", "<b>a <b><color=#FF0000FF>b</color></b>"},
        {{"en"}, "<b>line\nbreak</b>", "<b><color=#FF0000FF>line\nbreak</color></b>"},
        {{"en"}, "", ""},
    };
    for (const auto& c : cases) {
        SetLanguages(c.languages);
        EXPECT_EQ(TextUtil::ReplaceBoldInString(c.text, kRed, true), c.expected) << c.text << " " << c.languages[0];
    }
    // With the last argument false the tags stay even in Russian, which loses them in the table
    // above. That flag gates the removal, not the colouring.
    SetLanguages({"ru"});
    EXPECT_EQ(TextUtil::ReplaceBoldInString("<b>x</b>", kRed, false), "<b><color=#FF0000FF>x</color></b>");
}

TEST_F(TextUtilTest, BoldRemovalAndSupportFollowTheFirstLanguage) {
    struct Case {
        std::string language;
        bool removed, supported;
    };
    // Arabic is the row that tells the two answers apart: its tags are kept although bold counts
    // as unsupported. Neither result can therefore be worked out by negating the other.
    for (const auto& c : std::vector<Case>{{"en", false, true},
                                           {"ja", true, false},
                                           {"zh-Hans", true, false},
                                           {"ru", true, false},
                                           {"ar", false, false},
                                           {"de", false, true}}) {
        SetLanguages({c.language});
        EXPECT_EQ(TextUtil::RemoveBoldInString("<b>x</b>", true), c.removed ? "x" : "<b>x</b>") << c.language;
        // With false the tags go in every row, en and de included; with true the language has its
        // say.
        EXPECT_EQ(TextUtil::RemoveBoldInString("<b>x</b>", false), "x");
        EXPECT_EQ(TextUtil::IsBoldSupportedForCurrentLanguage(), c.supported) << c.language;
    }
}

TEST_F(TextUtilTest, ColourCodesAndHexRounding) {
    // Six-digit and eight-digit codes both become the full eight digits, so the 44 alpha of the
    // second is replaced too, not kept. The new alpha of 0.5 gives 80. A three-digit code is not
    // matched and passes through.
    EXPECT_EQ(TextUtil::ReplaceColorInString("#ff8800 and #11223344 and #abc", {0, 0.5f, 1, 0.5f}),
              "#0080FF80 and #0080FF80 and #abc");
    struct Case {
        // Goes into the red channel, whose two digits come first in the result. For example 0.25 x
        // 255 = 63.75 rounds to 64, which is hex 40.
        float value;
        const char* hex;
    };
    // 0.5 x 255 = 127.5 rounds to the even 128 (not 127); out of range clamps.
    for (const auto& c : std::vector<Case>{{0.5f, "80"}, {0.25f, "40"}, {1.0f, "FF"}, {2.0f, "FF"}, {-1.0f, "00"}})
        EXPECT_EQ(TextUtil::ColorToHex({c.value, 0, 0, 1}).substr(0, 2), c.hex) << c.value;
}

TEST_F(TextUtilTest, AppNameTagsNeedAStoreModelAndIgnoreCase) {
    const std::string text = "Play <APPNAME> (<AppNameShort>)";
    // This check has to come before the registration below, since the presence of a model is what
    // turns the replacement on. Without one the tags stay in the text as written.
    EXPECT_EQ(TextUtil::InsertProductLineAppNameInString(text), text) << "no store model registered";
    StoreServices::Register<IStoreModel>(engine::MakeRef<StoreModel>());
    EXPECT_EQ(TextUtil::InsertProductLineAppNameInString(text), "Play Pipkin (Pipkin)");
}

TEST_F(TextUtilTest, ALocalizedTextFillsOnRepaintAndKeepsWhatCodeSetBeforeItsFirstFrame) {
    auto go = engine::GameObject::Create("Label");
    go->AddComponent<engine::RectTransform>();
    auto text = go->AddComponent<engine::Text>();
    auto localized = go->AddComponent<LocalizedTextComponent>();
    // The key is found in the string table, so the fallback must not show up in the text checked
    // after the first frame.
    localized->SetDefinition("pipkin.title.greeting", "fallback");
    localized->SetHighlight(true, kRed);
    Frames(1);
    EXPECT_EQ(text->text(), "Hello! Let's play!") << "filled from the string table at the first frame";

    auto manual = engine::GameObject::Create("Manual");
    manual->AddComponent<engine::RectTransform>();
    auto manualText = manual->AddComponent<engine::Text>();
    auto code = manual->AddComponent<LocalizedTextComponent>();
    // Manual mode is set before SetText: setting text in the other mode logs a warning, and the
    // check below expects none so far. The first frame must then leave this text alone instead of
    // filling it from a definition.
    code->SetMode(LocalizedTextComponent::ExecutionMode::Manual);
    code->SetHighlight(true, kRed);
    code->SetText("Tap <b>here</b>");
    Frames(1);
    EXPECT_EQ(manualText->text(), "Tap <b><color=#FF0000FF>here</color></b>");
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[LocalizedTextComponent]"), 0);
    // This component was never switched to manual, so the call logs one warning, which names its
    // game object, Label.
    localized->SetText("x");
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "not set to manual, the text will likely be overriden. (Label)"), 1);
}

TEST_F(TextUtilTest, AFontSizePerLanguageTakesTheFirstMatchingOverride) {
    auto go = engine::GameObject::Create("Sized");
    go->AddComponent<engine::RectTransform>();
    auto text = go->AddComponent<engine::Text>();
    // Switched on so that the later check can show the override turning it off; a best-fit text
    // would not simply keep the size it is given.
    text->SetResizeTextForBestFit(true);
    auto sizes = go->AddComponent<LocalizedFontSize>();
    sizes->m_TextFields = {text};
    // Two entries for one language: the first, 24, wins and 20 is never reached.
    sizes->m_LanguageOverrides = {{VumoLocalization::LanguageKey::Japanese, 24},
                                  {VumoLocalization::LanguageKey::Japanese, 20}};
    SetLanguages({"ja"});
    // The component was added before its fields and the language were set. Switching it off and on
    // gives it an enabling that sees them.
    sizes->SetEnabled(false);
    sizes->SetEnabled(true);
    Frames(1);
    EXPECT_FALSE(text->resizeTextForBestFit());
    EXPECT_EQ(text->fontSize(), 24);
    // German has no entry in the overrides, so 24 must not linger. No frame is stepped before the
    // check, so the size has to change within the language change itself.
    SetLanguages({"de"});
    EXPECT_EQ(text->fontSize(), 30) << "applied again on the change of language";
}

} // namespace
