// LocalizationUtil and the string tables: table priority, default texts, plural lookups per
// language, the extern tag, duplicate records, broken table files, the optional plural forms of
// Japanese, and Arabic shaped after formatting.
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Localization/PluralizationRulesUtil.h"

#include "BuiltInResources.h"

#include "engine/testing/EngineFixture.h"
#include "engine/text/BidiReorderer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace VumoLocalization;
using localization_tests::Table;

namespace {

// Runs string tables through the whole path, from text assets in a resources file to the text
// LocalizationUtil returns. MakeTable collects assets in the fixture, writes them to a bundle and
// returns a table that refers to them by GUID. Tests then register the table themselves, or add a
// settings asset and let Initialize find the tables. Registration must come before the lookup, and
// a changed asset list must be written out again before anything reads it. The final test uses the
// app's built package instead and is skipped when there is none.
std::string Guid(int n) {
    std::string g = std::to_string(n);
    // Pads on the left to 32 characters: 7 becomes 31 letters "a" and a 7, and 99 becomes 30
    // letters and 99.
    return std::string(32 - g.size(), 'a') + g;
}

class LocalizationUtilTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Fixes the current locale, so lookups that name none try en-US and then en whatever the
        // machine's settings are.
        Locale::SetCurrent(Locale("en-US"));
    }
    // Tables of (language, file text), each a text asset of the built-in resources.
    engine::Ref<LocalizedStringReference> MakeTable(const std::string& name,
                                                    const std::vector<std::pair<std::string, std::string>>& files) {
        auto table = engine::MakeRef<LocalizedStringReference>();
        table->SetName(name);
        std::vector<std::string> ids, guids;
        for (const auto& [language, text] : files) {
            // The list only grows, so its size is a fresh number for each file. Some tests take 98
            // and 99 for their own assets, so a test must stay below 98 files.
            const std::string guid = Guid(static_cast<int>(resources.size()));
            resources.push_back({name + "/" + language, guid, text});
            ids.push_back(language);
            guids.push_back(guid);
        }
        table->SetRows(ids, guids);
        // Every asset so far is written again, because the new file becomes the built-in one and
        // tables made earlier load their text only at first lookup. The count in the name gives
        // each call that adds files a bundle of its own.
        localization_tests::WriteBuiltIn(home() / ("Resources" + std::to_string(resources.size()) + ".bundle"),
                                         resources);
        return table;
    }
    // Order matters: tests pick assets by position, such as resources[0] for the first file passed
    // to MakeTable.
    std::vector<localization_tests::TextResource> resources;
};

TEST_F(LocalizationUtilTest, WithoutTablesTheDefaultTextAnswers) {
    EXPECT_EQ(LocalizationUtil::GetString("k", "Default"), "Default");
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "No LocalizedStringReference loaded."), 1);
    // Arguments are filled into the default text too, even with no table registered.
    EXPECT_EQ(LocalizationUtil::GetStringFormat("k", "{0} of {1}", {"3", "5"}), "3 of 5");
}

TEST_F(LocalizationUtilTest, TheLowerPriorityAnswersAndAnEmptyStringDoesNotCount) {
    auto project = MakeTable("Project", {{"en", Table({{"k", {"project"}}, {"empty", {"from project"}}})}});
    auto base = MakeTable("Base", {{"en", Table({{"k", {"base"}}, {"empty", {""}}})}});
    // Project is registered first and Base second, yet Base answers for "k": the priority decides,
    // not the order of the calls.
    LocalizationUtil::AddLocalizedStringReference(project, LocalizationUtil::LocalizedStringReferencePriority::Project);
    LocalizationUtil::AddLocalizedStringReference(base, LocalizationUtil::LocalizedStringReferencePriority::Default);
    EXPECT_EQ(LocalizationUtil::GetString("k", "x"), "base");
    // Base has this key with an empty string, so the search goes on to Project.
    EXPECT_EQ(LocalizationUtil::GetString("empty", "x"), "from project");
    EXPECT_EQ(LocalizationUtil::GetString("missing", "x"), "x");
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[LocalizationUtil] Could not get string for key: missing"), 1);
    // A table already registered is refused with a warning, even under another priority.
    LocalizationUtil::AddLocalizedStringReference(base, 7);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "[LocalizationUtil] Base has already been loaded."), 1);
}

TEST_F(LocalizationUtilTest, PluralFormsFollowEachLanguagesRule) {
    auto table = MakeTable("Plurals", {{"en", Table({{"games", {"one game", "many games"}}})},
                                       {"fr", Table({{"games", {"un jeu", "des jeux"}}})},
                                       {"ru", Table({{"games", {"игра", "игры", "игр"}}})},
                                       {"ar", Table({{"games", {"a", "b", "c"}}})},
                                       {"pl", Table({{"games", {"gra", "gry"}}})}});
    LocalizationUtil::AddLocalizedStringReference(table, 0);
    struct Case {
        const char* language;
        int count;
        std::string expected;
    };
    // Each count selects a position in the language's list. French puts 0 with 1. Russian goes by
    // the last digits: 21 takes the first form and 22 the second, but 111 and 112 end in 11 and 12
    // and take the third, as 5 does. Arabic results are compared in shaped form because the table
    // returns them that way.
    const Case cases[] = {
        {"en", 1, "one game"},
        {"en", 0, "many games"},
        {"en", 2, "many games"},
        {"fr", 0, "un jeu"},
        {"fr", 1, "un jeu"},
        {"fr", 2, "des jeux"},
        {"ru", 1, "игра"},
        {"ru", 21, "игра"},
        {"ru", 22, "игры"},
        {"ru", 111, "игр"},
        {"ru", 112, "игр"},
        {"ru", 5, "игр"},
        {"ar", 2, engine::BidiReorderer::LogicalToVisual("b")},
        {"pl", 1, "one game"}, // no rule for Polish: the next preferred language answers
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizationUtil::GetPluralString("games", "none", c.count, Locale(c.language)), c.expected)
            << c.language << " " << c.count;
    // A Language, unlike a Locale, brings no fallback languages. The table has no German file, so
    // the default text is formatted; reaching English would have given "many games".
    EXPECT_EQ(LocalizationUtil::GetPluralStringFormat("games", "{0} games", 4, Language("de"), {"4"}), "4 games");
}

TEST_F(LocalizationUtilTest, TheExternTagIsDroppedAndLaterRecordsWin) {
    // The records with an empty or absent key sit between the two "title" records, so the test
    // also shows that they do not stop the reading of what follows.
    const std::string file = R"({"localizedStrings": [
        {"key": "title", "values": ["first"]}, {"key": "", "values": ["nameless"]},
        {"values": ["no key"]}, {"key": "title", "values": ["second"]}]})";
    auto table = MakeTable("Extern", {{"en", file}});
    LocalizationUtil::AddLocalizedStringReference(table, 0);
    EXPECT_EQ(LocalizationUtil::GetString("[extern].title", "x"), "second");
    // The tag is matched without regard to case.
    EXPECT_EQ(LocalizationUtil::GetString("[EXTERN].title", "x"), "second");
    // Nothing is left of the key once the tag is removed, so the lookup warns and gives the
    // default text.
    EXPECT_EQ(table->GetString("[extern].", "fallback", Language("en")), "fallback");
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Improperly formatted key ([extern].)"), 1);
}

TEST_F(LocalizationUtilTest, ABrokenTableFileCountsAsEmptyWithALogLine) {
    auto table = MakeTable(
        "Broken", {{"de", R"({"localizedStrings": [{"key": "k", "values": )"}, {"en", Table({{"k", {"english"}}})}});
    LocalizationUtil::AddLocalizedStringReference(table, 0);
    // The locale tries de-DE, which has no file, then de, whose JSON is cut off, and then en,
    // which answers.
    EXPECT_EQ(LocalizationUtil::GetString("k", "x", Locale("de-DE")), "english");
    EXPECT_EQ(LocalizationUtil::GetString("k", "x", Locale("de-DE")), "english");
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Could not read the de table of Broken"), 1)
        << "read once, then cached";
}

TEST_F(LocalizationUtilTest, JapanesePluralsTakeTwoFormsOnlyWhenTheSettingsAskForIt) {
    auto table = MakeTable("Ja", {{"ja", Table({{"n", {"ひとつ", "たくさん"}}})}});
    LocalizationUtil::AddLocalizedStringReference(table, 0);
    // Holds only while the two-form rule is not yet registered: with it, a count of 3 would
    // already take the second form.
    EXPECT_EQ(LocalizationUtil::GetPluralString("n", "x", 3, Language("ja")), "ひとつ");
    PluralizationRulesUtil::EnablePluralizationForNonPluralizedLanguages();
    // The table was read before the rule changed, so this also shows that a new rule reaches
    // strings already loaded, without a Clear.
    EXPECT_EQ(LocalizationUtil::GetPluralString("n", "x", 3, Language("ja")), "たくさん");
    EXPECT_EQ(LocalizationUtil::GetPluralString("n", "x", 1, Language("ja")), "ひとつ");
}

TEST_F(LocalizationUtilTest, ArabicIsShapedAfterFormattingAndOtherLanguagesAreNot) {
    auto table = MakeTable("Hello", {{"ar", Table({{"hi", {"مرحبا {0}"}}})}, {"de", Table({{"hi", {"Hallo {0}"}}})}});
    LocalizationUtil::AddLocalizedStringReference(table, 0);
    const std::string ar = LocalizationUtil::GetStringFormat("hi", "x", Language("ar"), {"سامي"});
    // The expected text is shaped as one whole sentence. Shaping the pattern first and inserting
    // the name afterwards would leave the name in its plain letter forms.
    EXPECT_EQ(ar, engine::BidiReorderer::LogicalToVisual("مرحبا سامي"));
    // Guards the comparison above, which would also pass if shaping did nothing on both sides.
    EXPECT_NE(ar, "مرحبا سامي");
    EXPECT_EQ(LocalizationUtil::GetStringFormat("hi", "x", Language("de"), {"Sami"}), "Hallo Sami");
}

TEST_F(LocalizationUtilTest, InitializeAddsTheSettingsTables) {
    // Called for the text asset it writes. The returned table is not registered, so "Hello!" must
    // come through the table described in the settings.
    auto table = MakeTable("Unused", {{"en", Table({{"greeting", {"Hello!"}}})}});
    nlohmann::json settings = {{"$type", "VumoLocalization.LocalizationSettings"},
                               {"m_LocalizedStringReferences",
                                {{{"name", "Inline"}, {"m_Identifiers", {"en"}}, {"m_Guids", {resources[0].guid}}}}}};
    resources.push_back({"VumoLocalization/LocalizationSettings", Guid(99), settings.dump(), "object"});
    // The settings asset joined the list after MakeTable wrote its bundle, so the file has to be
    // written again before Initialize looks for it.
    localization_tests::WriteBuiltIn(home() / "ResourcesSettings.bundle", resources);
    LocalizationUtil::Initialize();
    EXPECT_EQ(LocalizationUtil::GetString("greeting", "x"), "Hello!");
}

TEST_F(LocalizationUtilTest, SettingsTablesNamedByGuidKeepTheirPlaceInTheList) {
    // Two languages are used only to get two assets with different paths. Both tables below list
    // their asset as "en", so the language comes from m_Identifiers and not from the asset's path.
    MakeTable("Files", {{"en", Table({{"greeting", {"From the first table"}}})},
                        {"en-GB", Table({{"greeting", {"From the second table"}}})}});
    const nlohmann::json byGuid = {{"$type", "VumoLocalization.LocalizedStringReference"},
                                   {"name", "First"},
                                   {"m_Identifiers", {"en"}},
                                   {"m_Guids", {resources[0].guid}}};
    resources.push_back({"Tables/First", Guid(98), byGuid.dump(), "object"});
    // The list mixes both ways to name a table: a GUID that points to an asset of its own, then a
    // table written in place.
    const nlohmann::json settings = {
        {"$type", "VumoLocalization.LocalizationSettings"},
        {"m_LocalizedStringReferences",
         {Guid(98), {{"name", "Second"}, {"m_Identifiers", {"en"}}, {"m_Guids", {resources[1].guid}}}}}};
    resources.push_back({"VumoLocalization/LocalizationSettings", Guid(99), settings.dump(), "object"});
    localization_tests::WriteBuiltIn(home() / "ResourcesSettings.bundle", resources);

    const auto& tables = LocalizationSettings::Instance()->LocalizedStringReferences();
    ASSERT_EQ(tables.size(), 2u);
    // The table named by GUID has to be loaded from elsewhere, yet it must keep position 0 and not
    // land behind the one written in place.
    EXPECT_EQ(tables[0]->name(), "First");
    EXPECT_EQ(tables[1]->name(), "Second");
    LocalizationUtil::Initialize();
    // Both tables hold the key in English, so the earlier place in the settings list decides.
    EXPECT_EQ(LocalizationUtil::GetString("greeting", "x"), "From the first table");
}

} // namespace

namespace {

// The app's own content: the title greeting follows the desktop's language settings.
class BuiltContentTest : public engine::testing::EngineFixture {
protected:
};

TEST_F(BuiltContentTest, TheTitleGreetingFollowsTheDesktopsLanguage) {
    const auto resources = engine::testing::PackageDir() / "Resources.bundle";
    // The package exists only after a build, so its absence skips the test and does not fail it.
    if (!std::filesystem::exists(resources)) GTEST_SKIP() << "no built package at " << resources;
    engine::Resources::SetBuiltinFile(resources);
    LocaleProvider::Init();
    LocalizationUtil::Initialize();
    struct Case {
        const char* language;
        std::string expected;
    };
    // The English table text is longer than the default "Hello!" passed below, so the Polish row
    // proves that a table answered. In "xx:fr:en" the first language has no text and French is
    // next. The French text has no-break spaces before its punctuation.
    const Case cases[] = {
        {"de", "Hallo! Lass uns spielen!"}, {"ar", engine::BidiReorderer::LogicalToVisual("مرحبًا! هيا نلعب!")},
        {"pt_BR", "Olá! Vamos brincar!"},   {"zh_TW", "你好！我們一起玩吧！"},
        {"pl", "Hello! Let's play!"},       {"xx:fr:en", "Bonjour\u00a0! On joue\u00a0?"},
    };
    for (const Case& c : cases) {
        // With LC_ALL empty and LANG set to C, LANGUAGE alone decides the result. The variables
        // must stay set until GetLocale has read them.
        engine::testing::ScopedEnv language("LANGUAGE", c.language), lcAll("LC_ALL", ""), lang("LANG", "C.UTF-8");
        Locale::SetCurrent(LocaleProvider::GetLocale());
        EXPECT_EQ(LocalizationUtil::GetString("pipkin.title.greeting", "Hello!"), c.expected) << c.language;
    }
    // The locale is passed in, so the one left by the last case has no effect. Five takes the
    // third Russian form; the default text would have given "5 games".
    EXPECT_EQ(LocalizationUtil::GetPluralStringFormat("pipkin.menu.games", "{0} games", 5, Locale("ru"), {"5"}),
              "5 игр");
}

} // namespace
