// JsonText: the string a serialized asset holds under a key, for the screen layer's asset readers;
// a member that is missing or not a string reads as empty.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace VumoStore::internal {

inline std::string JsonText(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace VumoStore::internal
