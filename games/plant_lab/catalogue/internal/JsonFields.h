// Reading the authored hubs' fields: a field that is present and of the right kind replaces the
// value, anything else leaves it (and is logged once per field by the caller's context name).
// Enumeration fields take a member's name ("FlowerLily") or its number (32).
#pragma once

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Gruvio::CatalogueJson {

inline void Refuse(std::string_view key, std::string_view what) {
    engine::Debug::LogWarning("[Catalogue] The field \"" + std::string(key) + "\" is not " + std::string(what) +
                              "; it keeps its value");
}

inline void Read(const nlohmann::json& j, std::string_view key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number()) out = it->get<float>();
    else Refuse(key, "a number");
}

inline void Read(const nlohmann::json& j, std::string_view key, std::int32_t& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN && it->get<std::int64_t>() <= INT32_MAX)
        out = static_cast<std::int32_t>(it->get<std::int64_t>());
    else Refuse(key, "a whole number");
}

inline void Read(const nlohmann::json& j, std::string_view key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else Refuse(key, "true or false");
}

inline void Read(const nlohmann::json& j, std::string_view key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else Refuse(key, "a text");
}

// One enumeration value from a name or a number.
template <class E, class FromName, class IsMember>
std::optional<E> EnumValue(const nlohmann::json& v, FromName fromName, IsMember isMember) {
    if (v.is_string()) return fromName(v.get<std::string>());
    if (v.is_number_integer() && isMember(v.get<std::int64_t>())) return static_cast<E>(v.get<std::int64_t>());
    return std::nullopt;
}

#define GRUVIO_CATALOGUE_ENUM_READER(E)                                                                                \
    inline void Read(const nlohmann::json& j, std::string_view key, E& out) {                                          \
        auto it = j.find(key);                                                                                         \
        if (it == j.end()) return;                                                                                     \
        if (auto v = EnumValue<E>(*it, E##FromName, Is##E)) out = *v;                                                  \
        else Refuse(key, "a member of " #E);                                                                           \
    }                                                                                                                  \
    inline void Read(const nlohmann::json& j, std::string_view key, std::vector<E>& out) {                             \
        auto it = j.find(key);                                                                                         \
        if (it == j.end()) return;                                                                                     \
        if (!it->is_array()) return Refuse(key, "a list");                                                             \
        std::vector<E> values;                                                                                         \
        for (const auto& item : *it) {                                                                                 \
            if (auto v = EnumValue<E>(item, E##FromName, Is##E)) values.push_back(*v);                                 \
            else return Refuse(key, "a list of members of " #E);                                                       \
        }                                                                                                              \
        out = std::move(values);                                                                                       \
    }

GRUVIO_CATALOGUE_ENUM_READER(PlantTypeID)
GRUVIO_CATALOGUE_ENUM_READER(AccessoryID)
GRUVIO_CATALOGUE_ENUM_READER(AttachmentPointType)
GRUVIO_CATALOGUE_ENUM_READER(PersonalityType)
GRUVIO_CATALOGUE_ENUM_READER(PlantGroupID)
GRUVIO_CATALOGUE_ENUM_READER(NutrientType)
GRUVIO_CATALOGUE_ENUM_READER(NurtureEffectType)
GRUVIO_CATALOGUE_ENUM_READER(EyePlaybacksMode)
GRUVIO_CATALOGUE_ENUM_READER(SeedType)

#undef GRUVIO_CATALOGUE_ENUM_READER

} // namespace Gruvio::CatalogueJson
