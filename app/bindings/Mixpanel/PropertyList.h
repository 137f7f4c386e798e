// PropertyList: analytics properties in the order they were first set (the super properties are
// logged and sent in that order); setting a name again replaces its value in place.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace VumoMixpanelBinding {

using PropertyList = std::vector<std::pair<std::string, nlohmann::json>>;

inline void SetProperty(PropertyList& list, const std::string& key, nlohmann::json value) {
    for (auto& entry : list)
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    list.emplace_back(key, std::move(value));
}

inline bool HasProperty(const PropertyList& list, const std::string& key) {
    for (const auto& entry : list)
        if (entry.first == key) return true;
    return false;
}

} // namespace VumoMixpanelBinding
