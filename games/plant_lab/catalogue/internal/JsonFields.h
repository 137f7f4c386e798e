// Reading the authored hubs' fields: a field that is present and of the right kind replaces the
// value, anything else leaves it (and is logged once per field by the caller's context name).
// Enumeration fields take a member's name ("FlowerLily") or its number (32).
#pragma once

#include "games/plant_lab/catalogue/CatalogueEnums.h"

#include "engine/core/Debug.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Gruvio::CatalogueJson {

// Reads single fields out of a JSON object into variables that already hold a value. Each reader
// looks its key up, returns silently when it is absent, checks the kind and range, and only then
// assigns; a failed check goes to Refuse, which logs and changes nothing. Callers can therefore
// set defaults first and read over them. Enumerations get their readers from one macro, and lists
// of records hand each object to the record's own ReadJson.
inline void Refuse(std::string_view key, std::string_view what) {
    engine::Debug::LogWarning("[Catalogue] The field \"" + std::string(key) + "\" is not " + std::string(what) +
                              "; it keeps its value");
}

// Takes whole numbers as well as fractions, since is_number covers both.
inline void Read(const nlohmann::json& j, std::string_view key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number()) out = it->get<float>();
    else Refuse(key, "a number");
}

inline void Read(const nlohmann::json& j, std::string_view key, std::int32_t& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The range is checked at 64 bits before narrowing, so 3000000000 is refused instead of
    // wrapping to a negative number. A value written 2.0 is stored as a floating-point number and
    // is refused too.
    if (it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN && it->get<std::int64_t>() <= INT32_MAX)
        out = static_cast<std::int32_t>(it->get<std::int64_t>());
    else Refuse(key, "a whole number");
}

inline void Read(const nlohmann::json& j, std::string_view key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Only true and false count; 0 and 1 are refused.
    if (it->is_boolean()) out = it->get<bool>();
    else Refuse(key, "true or false");
}

inline void Read(const nlohmann::json& j, std::string_view key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else Refuse(key, "a text");
}

// Both ends are included, so 0 passes for a range from 0 to 1. NaN and the infinities fail
// whatever the range.
inline bool IsWithin(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// A finite number in [lo, hi]; anything else refused.
inline void ReadInRange(const nlohmann::json& j, std::string_view key, float& out, float lo, float hi) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number() && IsWithin(it->get<float>(), lo, hi)) out = it->get<float>();
    else Refuse(key, "a number from " + std::to_string(lo) + " to " + std::to_string(hi));
}

// Three finite numbers, each in [lo, hi]; anything else refused whole.
inline void ReadInRange(const nlohmann::json& j, std::string_view key, engine::Vector3& out, float lo, float hi) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // The length must be exactly three, so a list of two or four numbers is refused before any
    // element is read.
    if (it->is_array() && it->size() == 3) {
        // Collected in a local so that a bad element cannot leave the caller with a half-read
        // vector. With the range 0 to 10, [1, 30, 1] stops at the second element and out keeps all
        // three old components.
        engine::Vector3 v{0.0f};
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i) {
            const auto& n = (*it)[static_cast<std::size_t>(i)];
            ok = n.is_number() && IsWithin(n.get<float>(), lo, hi);
            if (ok) v[i] = n.get<float>();
        }
        if (ok) {
            out = v;
            return;
        }
    }
    Refuse(key, "three numbers from " + std::to_string(lo) + " to " + std::to_string(hi));
}

// A list of objects, each read by T::ReadJson into a new T; an entry that is not an object is
// left out (logged).
template <class T>
void ReadObjectList(const nlohmann::json& j, std::string_view key, std::vector<T>& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Checked before the clear, so a value of the wrong kind keeps the old list, while an empty
    // list empties it.
    if (!it->is_array()) return Refuse(key, "a list");
    out.clear();
    for (const auto& entry : *it) {
        if (!entry.is_object()) {
            // Logged once for each bad entry; the good ones around it are still read, so later
            // items move up a place.
            Refuse(key, "a list of objects");
            continue;
        }
        // A new item for each entry, so a field left out falls back to T's default and not to the
        // previous entry's value.
        T item;
        item.ReadJson(entry);
        out.push_back(std::move(item));
    }
}

// One enumeration value from a name or a number.
template <class E, class FromName, class IsMember>
std::optional<E> EnumValue(const nlohmann::json& v, FromName fromName, IsMember isMember) {
    if (v.is_string()) return fromName(v.get<std::string>());
    // Membership is tested on the 64-bit number before the cast, so a number that names no member
    // never becomes an E. Other kinds, fractions included, give no value.
    if (v.is_number_integer() && isMember(v.get<std::int64_t>())) return static_cast<E>(v.get<std::int64_t>());
    return std::nullopt;
}

// Defines two Read overloads for an enumeration E, and relies on functions named EFromName and IsE
// being visible. The list overload gathers into a local and gives up at the first bad item, so one
// unknown name keeps the whole old list, unlike ReadObjectList, which drops just the bad entry.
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

// An enumeration field can be read only if its type is listed here. A new one needs its line and
// its two helpers, as PlantTypeID has PlantTypeIDFromName and IsPlantTypeID.
GRUVIO_CATALOGUE_ENUM_READER(PlantTypeID)
GRUVIO_CATALOGUE_ENUM_READER(AccessoryID)
GRUVIO_CATALOGUE_ENUM_READER(AttachmentPointType)
GRUVIO_CATALOGUE_ENUM_READER(PersonalityType)
GRUVIO_CATALOGUE_ENUM_READER(PlantGroupID)
GRUVIO_CATALOGUE_ENUM_READER(NutrientType)
GRUVIO_CATALOGUE_ENUM_READER(NurtureEffectType)
GRUVIO_CATALOGUE_ENUM_READER(EyePlaybacksMode)
GRUVIO_CATALOGUE_ENUM_READER(SeedType)
GRUVIO_CATALOGUE_ENUM_READER(InfluenceType)

#undef GRUVIO_CATALOGUE_ENUM_READER

} // namespace Gruvio::CatalogueJson
