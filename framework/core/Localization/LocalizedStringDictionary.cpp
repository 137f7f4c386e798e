// LocalizedStringDictionary: building from records and reading the table file.
#include "framework/core/Localization/LocalizedStringDictionary.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace VumoLocalization {

// Carries over only the key and the values; the other record fields are not kept. A repeated key
// replaces the whole earlier entry, so its values are not merged.
LocalizedStringDictionary::LocalizedStringDictionary(const std::vector<Json>& records) {
    for (const Json& r : records)
        if (!r.key.empty()) m_Strings[r.key] = LocalizedString{r.key, r.values};
}

LocalizedStringDictionary::LocalizedStringDictionary(const std::vector<LocalizedString>& strings) {
    for (const LocalizedString& s : strings)
        if (!s.Key.empty()) m_Strings[s.Key] = s;
}

// Parsing runs without exceptions from the JSON library, and a discarded result is turned into
// this method's own error. A missing or null list is a valid empty table, but one malformed record
// rejects the whole text.
LocalizedStringDictionary LocalizedStringDictionary::Parse(const std::string& text) {
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) throw std::invalid_argument("not JSON");
    if (!root.is_object()) throw std::invalid_argument("not a JSON object");
    auto list = root.find("localizedStrings");
    if (list == root.end() || list->is_null()) return {};
    if (!list->is_array()) throw std::invalid_argument("\"localizedStrings\" is not an array");
    std::vector<Json> records;
    for (const auto& item : *list) {
        if (!item.is_object()) throw std::invalid_argument("a string record is not an object");
        Json r;
        if (auto k = item.find("key"); k != item.end() && k->is_string()) r.key = k->get<std::string>();
        if (auto v = item.find("values"); v != item.end()) {
            if (v->is_array()) {
                // An element that is not a string is kept as an empty one, because position is the
                // plural index: ["a", 3, "c"] becomes {"a", "", "c"}, and "c" stays at index 2.
                for (const auto& s : *v) r.values.push_back(s.is_string() ? s.get<std::string>() : std::string());
            } else if (!v->is_null()) {
                // The key is read before the values so that this message can name the record.
                throw std::invalid_argument("\"values\" of \"" + r.key + "\" is not an array");
            }
        }
        if (auto p = item.find("plural"); p != item.end() && p->is_boolean()) r.plural = p->get<bool>();
        if (auto c = item.find("comment"); c != item.end() && c->is_string()) r.comment = c->get<std::string>();
        if (auto f = item.find("reference"); f != item.end() && f->is_string()) r.reference = f->get<std::string>();
        records.push_back(std::move(r));
    }
    return LocalizedStringDictionary(records);
}

// The pointer refers to an entry inside this dictionary and must not outlive it.
const LocalizedString* LocalizedStringDictionary::Find(const std::string& key) const {
    auto it = m_Strings.find(key);
    return it == m_Strings.end() ? nullptr : &it->second;
}

} // namespace VumoLocalization
