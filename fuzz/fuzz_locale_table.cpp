// Fuzz target: a language's string table (LocalizedStringDictionary::Parse, the JSON
// {"localizedStrings": [...]}) and what lookups do with its texts: single and plural forms under
// each supported language's rules, and the right-to-left reordering Arabic texts go through.
//
// The only exception the reader may raise is std::invalid_argument (its callers catch that and
// fall back to an empty table); anything else escapes and counts as a crash.
#include "FuzzSupport.h"

#include "framework/core/Localization/Language.h"
#include "framework/core/Localization/LocalizedStringDictionary.h"

#include "engine/text/BidiReorderer.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pipkin::fuzz::Prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace VumoLocalization;
    const std::string text(pipkin::fuzz::Bytes(data, size));
    LocalizedStringDictionary table;
    try {
        table = LocalizedStringDictionary::Parse(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    // The keys, read the same way as the table, to look each one up.
    std::vector<std::string> keys;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (auto list = root.find("localizedStrings"); list != root.end() && list->is_array())
        for (const auto& item : *list)
            if (auto k = item.find("key"); k != item.end() && k->is_string()) keys.push_back(k->get<std::string>());

    static const std::vector<Language>& languages = Language::DefaultLanguages();
    for (const std::string& key : keys) {
        const LocalizedString* s = table.Find(key);
        if (!key.empty() && !s) pipkin::fuzz::Fail("a key of the table is not found");
        if (!s) continue;
        if (auto single = s->GetString()) engine::BidiReorderer::LogicalToVisual(*single);
        for (const Language& language : languages) {
            const auto rule = LocalizedString::GetPluralizationRule(language);
            for (int count : {0, 1, 2, 3, 5, 11, 21, 22, 101, -1}) s->GetPluralString(count, rule);
            LocalizedString::GetPluralizationEmptyOrNotApplicableRule(language)(s->Values, 1);
        }
    }
    return 0;
}
