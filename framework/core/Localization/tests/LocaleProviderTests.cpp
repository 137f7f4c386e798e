// LocaleProvider: the merge of the stored and the device record, the language menu's change,
// broken records, and the desktop plug-in reading the desktop's locale settings.
#include "framework/core/Localization/LocaleProvider.h"

#include "platform/Localization.h"

#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace VumoLocalization;

namespace {

// Feeds LocaleProvider a controlled device record and checks the locale and the order of languages
// that come out. One fixture installs a scripted plug-in and stores language choices in the player
// prefs; the other sets environment variables instead. Both call LocaleProvider::Init in SetUp,
// and GetLocale is asked again after each change because it reads its sources anew.
class ScriptedLocaleJson : public platform::VumoLocalization::ILocalization {
public:
    std::string answer;
    // Makes the call throw before it looks at the answer, which stands for a plug-in that cannot
    // be reached.
    bool fail = false;
    std::string _VumoLocalization_currentLocaleJson() override {
        if (fail) throw std::runtime_error("bridge is gone");
        return answer;
    }
};

// Keeps the list's order, so the comparisons below check which language is asked first as well as
// which are present.
std::vector<std::string> ProvidedIds(const Locale& l) {
    std::vector<std::string> out;
    for (const Language& lang : l.PreferredLanguages()) out.push_back(lang.Identifier());
    return out;
}

class LocaleProviderTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fixture keeps its own pointer so that a test can change the answer or make the call
        // fail after installation.
        plugin = std::make_shared<ScriptedLocaleJson>();
        platform::VumoLocalization::Localization::SetImplementation(plugin);
        LocaleProvider::Init();
    }
    // What the parents area's language menu does.
    void ChooseLanguage(const std::string& id) {
        // The old record is read first so that its locale identifier survives the write; its
        // language list is replaced by the one chosen.
        LocaleProvider::Json stored = LocaleProvider::ReadFromPlayerPrefs();
        LocaleProvider::WriteToPlayerPrefs({stored.localeIdentifier, {id}});
    }
    std::shared_ptr<ScriptedLocaleJson> plugin;
};

TEST_F(LocaleProviderTest, TheDeviceRecordGivesLocaleAndLanguagesAndAChosenLanguageLeads) {
    plugin->answer = R"({"localeIdentifier":"en-US","preferredLanguageIdentifiers":["en-US","fr-FR"]})";
    Locale l = LocaleProvider::GetLocale();
    EXPECT_EQ(l.Identifier(), "en-US");
    EXPECT_EQ(ProvidedIds(l), (std::vector<std::string>{"en-US", "en", "fr-FR", "fr"}));

    ChooseLanguage("de");
    l = LocaleProvider::GetLocale();
    EXPECT_EQ(l.Identifier(), "en-US") << "the stored record has no locale of its own";
    EXPECT_EQ(ProvidedIds(l), (std::vector<std::string>{"de", "en-US", "en", "fr-FR", "fr"}));
    // Only the choice is stored. The merged list is not written back, so a later change on the
    // device can still show up behind it.
    const auto stored = nlohmann::json::parse(engine::PlayerPrefs::GetString(LocaleProvider::PlayerPrefsKey));
    EXPECT_EQ(stored["preferredLanguageIdentifiers"], nlohmann::json::array({"de"}));
}

TEST_F(LocaleProviderTest, BrokenOrEmptyRecordsGiveEnUsAndEnglishOnly) {
    struct Case {
        const char* native;
        const char* stored; // null: nothing stored
        int warnings;
    };
    // Row two warns twice, once for text that is not JSON and once for a number where the locale
    // should be text. In row three the device record is readable and its malformed identifiers are
    // dropped without this warning, so only the stored array is counted.
    const Case cases[] = {
        {R"({"localeIdentifier":"","preferredLanguageIdentifiers":[]})", nullptr, 0},
        {"not json", "{\"localeIdentifier\": 5}", 2},
        {R"({"localeIdentifier":"en_US","preferredLanguageIdentifiers":["es-419","EN"]})", "[1,2]", 1},
    };
    for (const Case& c : cases) {
        // Counts start afresh for each row; otherwise warnings from earlier rows would add up.
        logs.clear();
        plugin->answer = c.native;
        if (c.stored) engine::PlayerPrefs::SetString(LocaleProvider::PlayerPrefsKey, c.stored);
        else LocaleProvider::ClearPlayerPrefs();
        Locale l = LocaleProvider::GetLocale();
        EXPECT_EQ(l.Identifier(), "en-US") << c.native;
        // The fallback locale en-US does not put itself in the list: only the closing "en"
        // remains.
        EXPECT_EQ(ProvidedIds(l), (std::vector<std::string>{"en"})) << c.native;
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "could not be read"), c.warnings) << c.native;
    }
}

TEST_F(LocaleProviderTest, AFailingPlugInIsLoggedAndCountsAsEmpty) {
    plugin->fail = true;
    EXPECT_EQ(LocaleProvider::ReadFromNativePrefs(), LocaleProvider::Json{});
    // Counted before GetLocale is called, so the figure covers this single read.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Reason: bridge is gone"), 1);
    EXPECT_EQ(LocaleProvider::GetLocale().Identifier(), "en-US");
}

class DesktopLocaleTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LocaleProvider::Init();
    }
};

TEST_F(DesktopLocaleTest, TheDesktopsLocaleSettingsBecomeTheDeviceRecord) {
    struct Case {
        const char *language, *lcAll, *lang;
        const char* locale;
        std::vector<std::string> preferred;
    };
    // LANGUAGE is split at colons and leads the list, while the locale comes from LC_ALL, then
    // LANG. For "de" with en_US.UTF-8 the encoding is cut off, the locale is en-US, and the list
    // becomes de, en-US, en. An empty or "C" setting names no locale, so en-US is used but not
    // listed. A Taiwanese setting gains the Hant script.
    const Case cases[] = {
        {"", "", "de_DE.UTF-8", "de-DE", {"de-DE", "de", "en"}},
        {"de", "", "en_US.UTF-8", "en-US", {"de", "en-US", "en"}},
        {"ar", "", "", "en-US", {"ar", "en"}},
        {"pt_BR:pt:en", "", "C.UTF-8", "en-US", {"pt-BR", "pt", "en"}},
        {"", "fr_CA.UTF-8", "de_DE.UTF-8", "fr-CA", {"fr-CA", "fr", "en"}},
        {"zh_TW", "", "zh_TW.UTF-8", "zh-Hant-TW", {"zh-Hant-TW", "zh-Hant", "en"}},
    };
    for (const Case& c : cases) {
        // All four variables are set in every case, LC_MESSAGES to empty, so that values from the
        // machine running the tests cannot take part.
        engine::testing::ScopedEnv language("LANGUAGE", c.language), lcAll("LC_ALL", c.lcAll),
            lcMessages("LC_MESSAGES", ""), lang("LANG", c.lang);
        Locale l = LocaleProvider::GetLocale();
        EXPECT_EQ(l.Identifier(), c.locale) << c.language << "|" << c.lang;
        EXPECT_EQ(ProvidedIds(l), c.preferred) << c.language << "|" << c.lang;
    }
}

} // namespace
