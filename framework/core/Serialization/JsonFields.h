// Lenient field reads for the framework's authored tables: a missing or null field reads as its
// empty value; a field of the wrong kind raises (the engine reports the object as unreadable).
#pragma once

#include "framework/core/Export.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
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

// A number within [min, max] (a fraction is cut to its whole part). One outside raises instead of
// turning into some other value: the wrapped or truncated number would read as authored.
inline std::int64_t IntField(const nlohmann::json& j, const char* name, std::int64_t fallback = 0,
                             std::int64_t min = std::numeric_limits<std::int64_t>::min(),
                             std::int64_t max = std::numeric_limits<std::int64_t>::max()) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return fallback;
    const auto outOfRange = [&] { return std::out_of_range(std::string("\"") + name + "\" is out of range"); };
    std::int64_t value = 0;
    if (it->is_number_unsigned()) {
        const std::uint64_t u = it->get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) throw outOfRange();
        value = static_cast<std::int64_t>(u);
    } else if (it->is_number_float()) {
        const double d = it->get<double>();
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) throw outOfRange();
        value = static_cast<std::int64_t>(d);
    } else {
        value = it->get<std::int64_t>();
    }
    if (value < min || value > max) throw outOfRange();
    return value;
}

// IntField for a 32-bit field.
inline std::int32_t Int32Field(const nlohmann::json& j, const char* name, std::int32_t fallback = 0) {
    return static_cast<std::int32_t>(IntField(j, name, fallback, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()));
}

// The array under name; an empty array when missing or null, a raise when it is another kind.
FRAMEWORK_CORE_API inline const nlohmann::json& ArrayField(const nlohmann::json& j, const char* name) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + name + "\" must be an array");
    return *it;
}

} // namespace VumoCore::internal
