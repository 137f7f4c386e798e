// Reading authored settings from JSON objects field by field: a missing key keeps the field as it
// is, a key of the wrong kind or out of its bounds keeps it too and appends one problem naming the
// key, so a reader never takes NaN, infinity or a number outside what its user can bear.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Feldra::JsonFields {

using Problems = std::vector<std::string>;

inline bool IsFinite(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// A finite number within [minimum, maximum].
inline void ReadFloat(const nlohmann::json& j, const char* key, float& out, float minimum, float maximum,
                      Problems& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (IsFinite(*it) && it->get<double>() >= minimum && it->get<double>() <= maximum) out = it->get<float>();
    else problems.push_back(std::string(key) + " is not a number within its bounds");
}

// A whole number within [minimum, maximum].
inline void ReadInt(const nlohmann::json& j, const char* key, int& out, int minimum, int maximum, Problems& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer() && it->get<long long>() >= minimum && it->get<long long>() <= maximum)
        out = static_cast<int>(it->get<long long>());
    else problems.push_back(std::string(key) + " is not a whole number within its bounds");
}

inline void ReadBool(const nlohmann::json& j, const char* key, bool& out, Problems& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else problems.push_back(std::string(key) + " is not true or false");
}

inline void ReadString(const nlohmann::json& j, const char* key, std::string& out, Problems& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else problems.push_back(std::string(key) + " is not a text");
}

// A [lo, hi] pair of finite numbers, lo <= hi, both within [minimum, maximum].
inline void ReadRange(const nlohmann::json& j, const char* key, engine::Vector2& out, float minimum, float maximum,
                      Problems& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    const bool ok = it->is_array() && it->size() == 2 && IsFinite((*it)[0]) && IsFinite((*it)[1]) &&
                    (*it)[0].get<double>() >= minimum && (*it)[1].get<double>() <= maximum &&
                    (*it)[0].get<double>() <= (*it)[1].get<double>();
    if (ok) out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    else problems.push_back(std::string(key) + " is not a range within its bounds");
}

// A list of texts; entries that are not texts are left out, each a problem.
inline void ReadStringList(const nlohmann::json& j, const char* key, std::vector<std::string>& out,
                           Problems& problems) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) {
        problems.push_back(std::string(key) + " is not a list");
        return;
    }
    out.clear();
    for (const auto& entry : *it) {
        if (entry.is_string()) out.push_back(entry.get<std::string>());
        else problems.push_back(std::string(key) + " holds an entry that is not a text");
    }
}

} // namespace Feldra::JsonFields
