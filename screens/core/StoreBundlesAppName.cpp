/*
 * Converts app values to text and back through one constant table, so both directions agree on the
 * spelling. The abbreviations come from a separate switch, so a new app has to be added in both
 * places.
 */
#include "screens/core/StoreBundlesAppName.h"

#include <array>
#include <utility>

namespace VumoStore {

namespace {
constexpr std::array<std::pair<StoreBundlesAppName, const char*>, 6> kNames{{
    {StoreBundlesAppName::Unknown, "Unknown"},
    {StoreBundlesAppName::Orlanda, "Orlanda"},
    {StoreBundlesAppName::Bramble, "Bramble"},
    {StoreBundlesAppName::Chatterby, "Chatterby"},
    {StoreBundlesAppName::Pipkin, "Pipkin"},
    {StoreBundlesAppName::Curlix, "Curlix"},
}};
} // namespace

// A value cast from 9, which has no row in the table, gives "9".
std::string ToString(StoreBundlesAppName name) {
    for (const auto& [value, text] : kNames)
        if (value == name) return text;
    return std::to_string(static_cast<std::int32_t>(name));
}

// The match is exact and case-sensitive. The text "Unknown" counts as a successful parse, and on
// false the caller's variable is left untouched.
bool TryParseStoreBundlesAppName(std::string_view text, StoreBundlesAppName& name) {
    for (const auto& [value, n] : kNames) {
        if (text == n) {
            name = value;
            return true;
        }
    }
    return false;
}

std::string StoreBundlesAppNameHelper::GetAbbreviatedAnalyticAppName(StoreBundlesAppName name) {
    switch (name) {
    case StoreBundlesAppName::Orlanda: return "Orlanda";
    case StoreBundlesAppName::Bramble: return "Bramble";
    case StoreBundlesAppName::Chatterby: return "CHB";
    case StoreBundlesAppName::Pipkin: return "Pipkin";
    case StoreBundlesAppName::Curlix: return "CRX";
    default: return "";
    }
}

} // namespace VumoStore
