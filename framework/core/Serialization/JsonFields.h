// Lenient field reads for the framework's authored tables: a missing or null field reads as its
// empty value; a field of the wrong kind raises (the engine reports the object as unreadable).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace VumoCore::internal {

inline std::string StringField(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return {};
    return it->get<std::string>();
}

inline bool BoolField(const nlohmann::json& j, const char* name, bool fallback = false) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return fallback;
    return it->get<bool>();
}

inline std::int64_t IntField(const nlohmann::json& j, const char* name, std::int64_t fallback = 0) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return fallback;
    return it->get<std::int64_t>();
}

// The array under name; an empty array when missing or null, a raise when it is another kind.
inline const nlohmann::json& ArrayField(const nlohmann::json& j, const char* name) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + name + "\" must be an array");
    return *it;
}

} // namespace VumoCore::internal
