// LocalizeUIText and CaseModifierExtensions: the text a key gives, its case and its words.
#include "framework/core/WexoLocale/CaseModifierExtensions.h"
#include "framework/core/WexoLocale/LocaleService.h"
#include "framework/core/WexoLocale/LocalizeUIText.h"

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using Wexo::Locale::CaseModifierExtensions;
using Wexo::Locale::LocalizeUIText;

namespace {

// Checks the text built from a key, its letter case and its words, then the hand-off to a text
// component through the installed setter. The fixture forgets the locale service around each test,
// so no language or table carries over from another one.
class LocalizeUITextTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Wexo::Locale::LocaleService::RuntimeInitialization();
    }
    void TearDown() override {
        Wexo::Locale::LocaleService::RuntimeInitialization();
        EngineFixture::TearDown();
    }
};

TEST_F(LocalizeUITextTest, EmptyKeysAreShownAndWordsKeepTheirCase) {
    EXPECT_EQ(LocalizeUIText::BuildText("", LocalizeUIText::CaseModifier::ToUpper, {}),
              "Could not find localization key");
    // The empty word leaves its token "{1}" visible, while "pip" replaces both places of "{0}" and
    // stays in lower case.
    EXPECT_EQ(LocalizeUIText::BuildText("hello {0}, {1} {0}", LocalizeUIText::CaseModifier::ToUpper, {"pip", ""}),
              "HELLO pip, {1} pip");
}

TEST_F(LocalizeUITextTest, StartHandsTheTextToTheTextComponent) {
    auto go = engine::GameObject::Create("Label");
    auto label = go->AddComponent<LocalizeUIText>();
    label->localizationKey = "title";
    label->caseModifier = LocalizeUIText::CaseModifier::ToLower;
    // The setter takes a plain component, so the transform can serve as the target; Start skips
    // the setter when no target is set.
    label->textView = go->transform();
    std::string shown;
    LocalizeUIText::SetTextFunc() = [&](engine::Component&, const std::string& text) { shown = text; };
    // Start runs during the frame below, so it sees this later key. No text exists for it, so the
    // key itself comes back, in lower case.
    label->localizationKey = "Big Title";
    Frames(1);
    EXPECT_EQ(shown, "big title");
    EXPECT_EQ(label->Text(), "big title");
}

TEST(CaseModifierExtensions, CasesAndRefusal) {
    EXPECT_EQ(CaseModifierExtensions::Apply(LocalizeUIText::CaseModifier::Normal, "Grüße"), "Grüße");
    // Upper case can lengthen a text: "ß" becomes "SS".
    EXPECT_EQ(CaseModifierExtensions::Apply(LocalizeUIText::CaseModifier::ToUpper, "Grüße"), "GRÜSSE");
    EXPECT_EQ(CaseModifierExtensions::Apply(LocalizeUIText::CaseModifier::ToLower, "ÉTÉ"), "été");
    // The cast makes a value outside the enum, which must throw and not pass the text through.
    EXPECT_THROW(CaseModifierExtensions::Apply(static_cast<LocalizeUIText::CaseModifier>(7), "x"), std::out_of_range);
}

} // namespace
