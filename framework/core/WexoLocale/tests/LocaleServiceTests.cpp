// LocaleService: the binary table and its damage checks, the service language from the device's
// preferred languages, lookups with the English fallback, right-to-left texts, wrapping and best
// fit, and the table the content build writes.
#include "framework/core/WexoLocale/Locale.h"
#include "framework/core/WexoLocale/LocaleService.h"

#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/tests/BuiltInResources.h"

#include "platform/Localization.h"

#include "engine/core/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "engine/text/BidiReorderer.h"
#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <filesystem>

using Wexo::Locale::LocaleService;

namespace {

// Builds locale tables byte by byte and checks how the service parses them, picks a language,
// looks up texts and fits them to a space. The helpers at the top write the little-endian format,
// and the service fixture puts such a table into a resource bundle, scripts the device's languages
// and then sets the service up. Because the service is a single shared instance, the fixture makes
// it forget itself before and after each test. The text fitting tests need no table and measure
// everything in advances of one monospaced letter.
void Int32(std::string& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
}
// Writes the length seven bits at a time, lowest first, with the high bit set while more follow:
// 300 becomes AC 02. The loop tests at its end so that an empty string still writes its one zero
// byte.
void Str(std::string& out, const std::string& s) {
    uint32_t n = static_cast<uint32_t>(s.size());
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        out += static_cast<char>(b | (n ? 0x80 : 0));
    } while (n);
    out += s;
}
using Blocks = std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>;
// Blocks are vectors of pairs and not maps, so a test can repeat a language or a key and fix the
// order in which the parser meets them.
std::string TableBytes(const Blocks& blocks) {
    std::string out;
    Int32(out, static_cast<int32_t>(blocks.size()));
    for (const auto& [code, entries] : blocks) {
        Str(out, code);
        Int32(out, static_cast<int32_t>(entries.size()));
        for (const auto& [k, v] : entries) {
            Str(out, k);
            Str(out, v);
        }
    }
    return out;
}

TEST(LocaleTable, ParsesBlocksAndLetLaterOnesWin) {
    std::string error;
    // The counts alone decide where the table ends, so the bytes after the last counted block do
    // no harm.
    auto table = LocaleService::ParseBinaryLocalization(
        TableBytes({{"en", {{"a", "1"}, {"a", "2"}}}, {"de", {{"x", "old"}}}, {"de", {{"y", "new"}}}}) + "trailing",
        error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->at("en").at("a"), "2");
    EXPECT_EQ(table->at("de").count("x"), 0u) << "a later block replaces the earlier whole";
    EXPECT_EQ(table->at("de").at("y"), "new");
}

TEST(LocaleTable, EveryTruncationAndDamageIsRefusedWithAReason) {
    const std::string good =
        TableBytes({{"en", {{"plant.rose", "Rose"}, {"plant.daisy", "Daisy"}}}, {"latin", {{"k", "v"}}}});
    std::string error;
    // Tries each proper prefix, from no bytes at all to one byte short of the whole. Clearing the
    // error first proves that this very call gave the reason.
    for (size_t length = 0; length < good.size(); ++length) {
        error.clear();
        EXPECT_FALSE(LocaleService::ParseBinaryLocalization(std::string_view(good).substr(0, length), error)) << length;
        EXPECT_FALSE(error.empty()) << length;
    }
    std::string negative;
    Int32(negative, -1);
    std::string sixByteLength;
    Int32(sixByteLength, 1);
    // This length decodes to 1 but takes six bytes, one over the limit. The explicit size 6 is
    // needed because the literal ends in a zero byte of its own.
    sixByteLength += std::string("\x81\x80\x80\x80\x80\x00", 6);
    std::string huge;
    Int32(huge, 1);
    // Five valid length bytes that announce 4294967295 bytes of text, with only two behind them.
    huge += std::string("\xFF\xFF\xFF\xFF\x0F", 5) + "en";
    std::string manyEntries;
    Int32(manyEntries, 1);
    Str(manyEntries, "en");
    // Announces 2147483647 entries and supplies none, so the parser has to refuse when the bytes
    // run out.
    Int32(manyEntries, 0x7FFFFFFF);
    for (const std::string& bad : {negative, sixByteLength, huge, manyEntries})
        EXPECT_FALSE(LocaleService::ParseBinaryLocalization(bad, error));
}

class ScriptedLanguages : public platform::VumoLocalization::ILocalization {
public:
    std::vector<std::string> languages;
    // Built from the languages at the time of the call, so a test can fill them after the plugin
    // is installed. With no languages the locale identifier is empty.
    std::string _VumoLocalization_currentLocaleJson() override {
        return nlohmann::json{{"localeIdentifier", languages.empty() ? "" : languages[0]},
                              {"preferredLanguageIdentifiers", languages}}
            .dump();
    }
};

class LocaleServiceTest : public engine::testing::EngineFixture {
protected:
    // The scripted plugin has to be in place before the provider's Init, and forgetting the
    // instance last makes the test's first Instance call create a new service.
    void SetUp() override {
        EngineFixture::SetUp();
        plugin = std::make_shared<ScriptedLanguages>();
        platform::VumoLocalization::Localization::SetImplementation(plugin);
        VumoLocalization::LocaleProvider::Init();
        LocaleService::RuntimeInitialization();
    }
    void TearDown() override {
        LocaleService::RuntimeInitialization();
        EngineFixture::TearDown();
    }
    // Order matters: the bundle and the device languages must be ready before Setup, which reads
    // the table and picks the language. The reference returned is to the shared instance, not to a
    // copy owned by the test.
    LocaleService& Start(const Blocks& blocks, std::vector<std::string> deviceLanguages) {
        localization_tests::WriteBuiltIn(home() / "Resources.bundle",
                                         {{"WexoLocale/LocaleTable", LocaleService::TableGuid, TableBytes(blocks)}});
        plugin->languages = std::move(deviceLanguages);
        LocaleService& service = LocaleService::Instance();
        service.Setup();
        return service;
    }
    std::shared_ptr<ScriptedLanguages> plugin;
};

TEST_F(LocaleServiceTest, TheServiceLanguageIsTheFirstDeviceLanguageTheTableHas) {
    struct Case {
        Blocks blocks;
        std::vector<std::string> device;
        const char* language;
    };
    // "de-AT" loses its last part and finds "de". Cutting parts off "zh-TW" could never give
    // "zh-Hant", and "in" is not "id", so those two rows also need the platform names translated
    // first. The last row shows that "en" is the answer even when the table has no such block.
    const Case cases[] = {
        {{{"en", {}}, {"de", {}}}, {"de-AT", "de", "en"}, "de"},
        {{{"en", {}}, {"pt", {}}}, {"pt-BR"}, "pt"},
        {{{"en", {}}, {"zh-Hant", {}}}, {"zh-TW"}, "zh-Hant"},
        {{{"en", {}}, {"id", {}}}, {"in-ID"}, "id"},
        {{{"de", {}}}, {"fr-FR"}, "en"},
    };
    for (const Case& c : cases) {
        // The cases share one SetUp, so each must drop the instance that the previous one
        // configured.
        LocaleService::RuntimeInitialization();
        EXPECT_EQ(Start(c.blocks, c.device).GetCurrentLanguage(), c.language) << c.device[0];
    }
}

TEST_F(LocaleServiceTest, LookupsFallBackToEnglishThenToTheDefault) {
    LocaleService& s = Start({{"en", {{"both", "english"}, {"enOnly", "only english"}}},
                              {"de", {{"both", "deutsch"}, {"empty", ""}, {"deOnly", "nur deutsch"}}},
                              {"latin", {{"plant.rose", "Rosa canina"}}}},
                             {"de-DE"});
    EXPECT_EQ(s.GetLocalizedString("both", "d"), "deutsch");
    EXPECT_EQ(s.GetLocalizedString("enOnly", "d"), "only english");
    // An empty text counts as missing. English has no such key either, so the default answers.
    EXPECT_EQ(s.GetLocalizedString("empty", "d"), "d");
    EXPECT_EQ(s.GetLocalizedString("nowhere", "d"), "d");
    EXPECT_EQ(Wexo::Locale::Locale::GetLocalizedString("nowhere"), "nowhere") << "the key is the facade's default";
    EXPECT_EQ(s.GetLocalizedString("plant.rose", "No name", "latin"), "Rosa canina");
    EXPECT_EQ(s.GetLocalizedString("both", "d", "xx-YY"), "english") << "a language the table lacks falls back";

    // The override is matched against the table like a device language: "en-GB" is shortened to
    // "en".
    s.SetOverrideLanguage("en-GB");
    EXPECT_EQ(s.GetCurrentLanguage(), "en");
    EXPECT_EQ(s.GetLocalizedString("deOnly", "d"), "d") << "in English the default answers, not another block";
    // An empty override clears it, and the device's "de-DE" decides again.
    s.SetOverrideLanguage("");
    EXPECT_EQ(s.GetCurrentLanguage(), "de");
}

TEST_F(LocaleServiceTest, RightToLeftTextsComeInVisualOrderButTheEnglishFallbackDoesNot) {
    LocaleService& s = Start({{"en", {{"missing", "plain english"}}}, {"ar", {{"hello", "مرحبا بك"}}}}, {"ar-EG"});
    EXPECT_TRUE(s.IsCurrentLanguageRTL());
    // The expected text comes from the reorderer itself, since the block stores logical order and
    // the lookup returns visual order.
    EXPECT_EQ(s.GetLocalizedString("hello", "d"), engine::BidiReorderer::LogicalToVisual("مرحبا بك"));
    EXPECT_EQ(s.GetLocalizedString("missing", "d"), "plain english");
    // No block has the key "n", so the default serves as the format and its order stays as
    // written, even with Arabic current.
    EXPECT_EQ(s.GetLocalizedStringWithFormat("n", "{0} + {1}", {"1", "2"}), "1 + 2");
}

TEST_F(LocaleServiceTest, ADamagedTableMeansEmptyLookupsAndALogLine) {
    // One byte cannot hold the 32-bit language count, so the whole table is refused.
    localization_tests::WriteBuiltIn(home() / "Resources.bundle",
                                     {{"WexoLocale/LocaleTable", LocaleService::TableGuid, "\x05"}});
    plugin->languages = {"de"};
    LocaleService& s = LocaleService::Instance();
    s.Setup();
    EXPECT_EQ(CountLogs(engine::LogType::Error, "The locale table is damaged"), 1);
    EXPECT_EQ(s.GetCurrentLanguage(), "en");
    EXPECT_EQ(s.GetLocalizedString("k", "default"), "default");
    s.Cleanup();
    // Lookups must still answer with their default once Cleanup has run.
    EXPECT_EQ(s.GetLocalizedString("k", "after cleanup"), "after cleanup");
}

TEST_F(LocaleServiceTest, PlatformLanguageNames) {
    EXPECT_EQ(LocaleService::WexoLanguageFromAndroidLanguage("zh-HK"), "zh-Hant-HK");
    EXPECT_EQ(LocaleService::WexoLanguageFromAndroidLanguage("in-ID"), "id-ID");
    // The change from "in" to "id" belongs to Android names only; the iOS mapping leaves the code
    // alone.
    EXPECT_EQ(LocaleService::WexoLanguageFromiOSLanguage("in-ID"), "in-ID");
    EXPECT_EQ(LocaleService::getPlatformLocaleCode("zh-TW"), "zh-rTW");
    EXPECT_EQ(LocaleService::getPlatformLocaleCode("xx-XX"), "xx-XX");
    EXPECT_EQ(LocaleService::FindFallbackLanguageForLanguage("zh-Hant-TW"), "zh-Hant");
    EXPECT_EQ(LocaleService::FindFallbackLanguageForLanguage("zh"), "");
    EXPECT_EQ(LocaleService::GetLanguagePartFromDialect("ar-EG"), "ar");
}

class TextFitTest : public engine::testing::EngineFixture {
protected:
    // In a monospaced font the advance of one letter stands for that of any character used here,
    // so widths can be written as multiples of it. It is taken at the font's own size, 20.
    void SetUp() override {
        EngineFixture::SetUp();
        font = engine::Font::CreateDynamicFontFromOSFont("DejaVu Sans Mono", 20);
        ASSERT_TRUE(font);
        font->RequestCharactersInTexture("a");
        engine::CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(U'a', info, 0));
        advance = static_cast<float>(info.advance);
    }
    std::shared_ptr<engine::Font> font;
    float advance = 0;
};

TEST_F(TextFitTest, WrappingBreaksAtSpacesAndDropsThem) {
    const float width = advance * 4.5f; // holds "ab c", not "ab cd"
    EXPECT_EQ(LocaleService::LineBrokenTextWithFontSizeAndWidth("ab cd", *font, 20, width, false), "ab\ncd");
    EXPECT_EQ(LocaleService::LineBrokenTextWithFontSizeAndWidth("abcdef", *font, 20, advance * 3.5f, false), "abc\ndef")
        << "a word wider than the width breaks where it overflows";
    EXPECT_EQ(LocaleService::LineBrokenTextWithFontSizeAndWidth("ab cd\nef", *font, 20, width, false), "ab\ncd\nef");
    // Cutting from the end puts "cd" on the first line and leaves "ab" for the second.
    EXPECT_EQ(LocaleService::LineBrokenTextWithFontSizeAndWidth("ab cd", *font, 20, width, true), "cd\nab")
        << "right to left, lines are cut from the end";
    // Each character is half as wide at size 10, so five of them take 2.5 advances of the 4.5
    // available.
    EXPECT_EQ(LocaleService::LineBrokenTextWithFontSizeAndWidth("ab cd", *font, 10, width, false), "ab cd")
        << "at half the size it fits";
}

TEST_F(TextFitTest, BestFitSettlesOnTheLargestSizeThatFits) {
    const auto [text, size] =
        LocaleService::LineBrokenTextConstrainedToAutoresizedRect("ab", *font, {1000, 1000}, {10, 40}, false);
    EXPECT_EQ(size, 40);
    EXPECT_EQ(text, "ab");
    // The font's own size (20) lies above these limits: the search still ends within them.
    EXPECT_EQ(
        LocaleService::LineBrokenTextConstrainedToAutoresizedRect("ab", *font, {1000, 1000}, {10, 15}, false).second,
        15);
    const int height = LocaleService::HeightOfTextWithFontSize("ab cd\nef", *font, 20);
    // Two lines, each with its height rounded up, and one pixel more. Size 20 is the font's own,
    // so no scaling enters.
    EXPECT_EQ(height, 2 * static_cast<int>(std::ceil(font->lineHeight())) + 1);
    // At 40 a letter is two advances wide, so a line holds three and the text needs four lines,
    // far more than 60 pixels. At 10 all eleven characters take 5.5 advances and fit on one line.
    const int small =
        LocaleService::Instance().BestFitFontSizeForText("ab cd ef gh", *font, {10, 40}, {advance * 6, 60.0f}, "en");
    EXPECT_GE(small, 10);
    EXPECT_LT(small, 40);
    const auto dims = LocaleService::CalculateTextDimensions("abc\nab", *font, 40);
    // Size 40 doubles the metrics: the widest line has three letters of two advances each, and
    // both lines count double in height.
    EXPECT_FLOAT_EQ(dims.x, 6 * advance);
    EXPECT_FLOAT_EQ(dims.y, 2 * 2 * static_cast<float>(font->lineHeight()));
}

class BuiltTableTest : public engine::testing::EngineFixture {};

TEST_F(BuiltTableTest, TheContentBuildsTableHasALatinBlock) {
    const auto resources = engine::testing::PackageDir() / "Resources.bundle";
    // The table comes from a content build, so without a built package the test is skipped and
    // does not fail.
    if (!std::filesystem::exists(resources)) GTEST_SKIP() << "no built package at " << resources;
    engine::Resources::SetBuiltinFile(resources);
    const auto table = LocaleService::ReadBinaryLocalizationFromAssetBundle();
    ASSERT_TRUE(table.count("latin"));
    EXPECT_EQ(table.at("latin").at("plant.sunflower"), "Helianthus annuus");
    EXPECT_TRUE(table.count("ar"));
}

} // namespace
