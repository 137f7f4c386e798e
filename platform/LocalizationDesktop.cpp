// Desktop Localization: the locale and preferred languages from the desktop's locale settings.
// The preferred languages are LANGUAGE's colon-separated list, followed by the locale itself;
// the locale is LC_ALL, else LC_MESSAGES, else LANG (empty when none names a language). POSIX names become identifiers:
// "de_DE.UTF-8" gives "de-DE", "pt_BR" "pt-BR"; Chinese regions get their script, as the device
// reports them ("zh_TW" gives "zh-Hant-TW", "zh_CN" "zh-Hans-CN"). "C" and "POSIX" name no
// language. Variables are read on every call, so a change shows at the next call.
#include "platform/Localization.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace platform::VumoLocalization {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// "de_DE.UTF-8@euro" -> "de-DE"; empty for C, POSIX and names without a language.
std::string ToIdentifier(std::string_view posix) {
    std::string name(posix.substr(0, posix.find_first_of(".@")));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    std::replace(name.begin(), name.end(), '_', '-');
    const size_t dash = name.find('-');
    std::string language = name.substr(0, dash);
    std::string region = dash == std::string::npos ? std::string() : name.substr(dash + 1);
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (language.size() < 2 || language.size() > 3 ||
        !std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return {};
    if (region.size() == 2)
        for (char& c : region) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (language == "zh" && region.size() == 2) {
        const bool traditional = region == "TW" || region == "HK" || region == "MO";
        return "zh-" + std::string(traditional ? "Hant" : "Hans") + "-" + region;
    }
    return region.empty() ? language : language + "-" + region;
}

class LocalizationDesktop final : public ILocalization {
public:
    std::string _VumoLocalization_currentLocaleJson() override {
        std::string locale;
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            locale = ToIdentifier(Env(var));
            if (!locale.empty()) break;
        }
        std::vector<std::string> preferred;
        auto add = [&](const std::string& id) {
            if (!id.empty() && std::find(preferred.begin(), preferred.end(), id) == preferred.end())
                preferred.push_back(id);
        };
        // Unlike the C library, LANGUAGE counts even when no locale is set: it is the one
        // setting that names an order of languages.
        const std::string list = Env("LANGUAGE");
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            add(ToIdentifier(std::string_view(list).substr(start, end - start)));
            start = end + 1;
        }
        add(locale);
        nlohmann::json record = {{"localeIdentifier", locale}, {"preferredLanguageIdentifiers", preferred}};
        return record.dump();
    }
};

} // namespace

std::shared_ptr<ILocalization> MakePlatformLocalization() { return std::make_shared<LocalizationDesktop>(); }

} // namespace platform::VumoLocalization
