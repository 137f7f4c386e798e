// Every text the account screens' templates name has a translation in every language of the app.
#include "AccountFlowsTestSupport.h"

#include "framework/core/Localization/LocalizationUtil.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

// The localized text keys of the account screens' templates (the views of this library).
std::set<std::string> AccountTemplateKeys() {
    const auto views =
        std::filesystem::path(PIPKIN_SOURCE_DIR) / "content/Assets/Framework/VumoStore/Resources/VumoStore/Views";
    std::set<std::string> keys;
    const std::regex key(R"re("m_Key"\s*:\s*"([^"]+)")re");
    for (const auto& entry : std::filesystem::directory_iterator(views)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.find("\"VumoStore.Accounts.") == std::string::npos) continue;
        for (std::sregex_iterator it(text.begin(), text.end(), key), end; it != end; ++it) keys.insert((*it)[1]);
    }
    return keys;
}

class AccountTextsTest : public accounts_test::FlowsFixture {};

} // namespace

TEST_F(AccountTextsTest, EveryAccountScreenTextIsTranslatedIntoEveryLanguage) {
    using VumoLocalization::Language;
    using VumoLocalization::LocalizationUtil;
    const auto keys = AccountTemplateKeys();
    ASSERT_GT(keys.size(), 100u);
    for (const char* language : {"de", "fr", "es", "pt-BR", "ja", "ru", "zh-Hans", "zh-Hant", "ar"})
        for (const auto& key : keys)
            EXPECT_FALSE(LocalizationUtil::GetString(key, "", Language(language)).empty()) << key << " in " << language;
}
