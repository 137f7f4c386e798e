// Identifier grammar: what parses, what is refused and how, building from parts, parents and keys.
#include "framework/core/Localization/ArgumentException.h"
#include "framework/core/Localization/Data.h"
#include "framework/core/Localization/Language.h"

#include <gtest/gtest.h>

using namespace VumoLocalization;

// Checks identifiers as plain values, through Data's static functions and Language's constructors.
// The tests use no engine fixture and share no state, so they can run in any order.
TEST(Data, IdentifierGrammar) {
    for (const char* ok : {"en", "en-US", "zh-Hans", "zh-Hans-CN", "enUS", "fil"}) EXPECT_TRUE(Data::IsValid(ok)) << ok;
    // One refused shape per entry: an underscore separator, a capital language code, a whole word,
    // a numeric region, an empty text and a single letter.
    for (const char* bad : {"en_US", "EN", "english", "es-419", "", "e"}) EXPECT_FALSE(Data::IsValid(bad)) << bad;
    const Data d = Data::Parse("zh-Hans-CN");
    EXPECT_EQ(d.LanguageCode, "zh");
    EXPECT_EQ(d.ScriptCode, "Hans");
    EXPECT_EQ(d.CountryCode, "CN");
    EXPECT_EQ(d.Identifier, "zh-Hans-CN");
    EXPECT_EQ(Data::Parse("enUS").CountryCode, "US");
    EXPECT_THROW(Data::Parse(""), ArgumentNullException);
    try {
        Data::Parse("en_US");
        // Ends the test as failed when Parse accepts the text; without it, a missing exception
        // would pass unnoticed.
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "identifier");
        EXPECT_NE(std::string(e.what()).find("Invalid format"), std::string::npos);
    }
}

TEST(Data, BuildingFromPartsAndParents) {
    EXPECT_EQ(Language("zh", "Hans", "").Identifier(), "zh-Hans");
    EXPECT_EQ(Language("pt", "", "BR").Identifier(), "pt-BR");
    EXPECT_THROW(Language("", "Hans", "CN"), ArgumentNullException);
    // Separate parts are checked more loosely than a joined identifier, so passing here does not
    // prove that a language code has the usual two or three letters.
    EXPECT_TRUE(Data::IsValid("xx-weird", "", ""));
    EXPECT_EQ(Data::GetParentIdentifier("zh-Hans-CN"), "zh-Hans");
    // The chain stops at the script: zh-Hans has no parent "zh", whereas en-US, which has no
    // script, falls back to en.
    EXPECT_EQ(Data::GetParentIdentifier("zh-Hans"), "");
    EXPECT_EQ(Data::GetParentIdentifier("en-US"), "en");
    EXPECT_EQ(Data::GetParentIdentifier("en"), "");
}

TEST(Data, LanguageKeys) {
    struct Case {
        const char* id;
        LanguageKey key;
    };
    // Without a script, the country decides for Chinese: TW gives Traditional and CN Simplified.
    // Arabic and European Portuguese have no key of their own here and get English.
    for (Case c : {Case{"de-AT", LanguageKey::German}, Case{"fr", LanguageKey::French},
                   Case{"ja", LanguageKey::Japanese}, Case{"ru", LanguageKey::Russian},
                   Case{"es-MX", LanguageKey::Spanish}, Case{"zh-Hans", LanguageKey::ChineseSimplified},
                   Case{"zh-Hant", LanguageKey::ChineseTraditional}, Case{"zh-TW", LanguageKey::ChineseTraditional},
                   Case{"zh-CN", LanguageKey::ChineseSimplified}, Case{"pt-BR", LanguageKey::BrazilianPortuguese},
                   Case{"pt-PT", LanguageKey::English}, Case{"ar", LanguageKey::English}})
        EXPECT_EQ(Language(c.id).LanguageKey(), c.key) << c.id;
    ASSERT_EQ(Language::DefaultLanguages().size(), 9u);
    EXPECT_EQ(Language::DefaultLanguages()[5].Identifier(), "zh-Hans");
}
