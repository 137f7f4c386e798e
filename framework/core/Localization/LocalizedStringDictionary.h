// LocalizedStringDictionary: one language's parsed string table, key to string. The table file
// is the JSON object {"localizedStrings": [{"reference", "comment", "key", "plural", "values"}]};
// records without a key are skipped and a later record with the same key wins.
#pragma once

#include "framework/core/Export.h"
#include "framework/core/Localization/LocalizedString.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocalizedStringDictionary {
public:
    // One record of the table file.
    struct Json {
        std::string reference;
        std::string comment;
        std::string key;
        bool plural = false;
        std::vector<std::string> values;
    };

    LocalizedStringDictionary() = default;
    explicit LocalizedStringDictionary(const std::vector<Json>& records);
    explicit LocalizedStringDictionary(const std::vector<LocalizedString>& strings);

    // Parses a table file; throws std::invalid_argument with the reason for text that is not one.
    static LocalizedStringDictionary Parse(const std::string& text);

    const LocalizedString* Find(const std::string& key) const;
    size_t size() const { return m_Strings.size(); }

private:
    std::map<std::string, LocalizedString> m_Strings;
};

} // namespace VumoLocalization
