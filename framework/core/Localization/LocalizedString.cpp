// LocalizedString: plural forms and the default plural rules by language.
#include "framework/core/Localization/LocalizedString.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <charconv>
#include <cmath>
#include <map>
#include <regex>

namespace VumoLocalization {

namespace {

// Holds the rules and counts in use, keyed by language identifier. An entry appears on the first
// query, from the defaults, or through a setter.
struct Tables {
    std::map<std::string, int> PluralCounts;
    std::map<std::string, LocalizedString::PluralizationRule> PluralizationRules;
    std::map<std::string, LocalizedString::PluralizationEmptyOrNotApplicableRule>
        PluralizationEmptyOrNotApplicableRules;
};

// The tables are built on the first call, so they are ready even for code that runs during static
// initialization.
Tables& SharedTables() {
    static Tables tables;
    return tables;
}

// The search may match anywhere in the identifier, so the patterns carry a leading ^ to test
// prefixes: "^(en)" accepts both "en" and "en-GB". Matching is case-sensitive.
bool Matches(const std::string& id, const char* pattern) { return std::regex_search(id, std::regex(pattern)); }

} // namespace

// An empty first value counts as missing, which lets a locale lookup go on to the next preferred
// language.
std::optional<std::string> LocalizedString::GetString() const {
    if (Values.empty() || Values[0].empty()) return std::nullopt;
    return Values[0];
}

// An empty rule is refused first, because calling an empty std::function throws. The index is then
// checked for being negative before its cast to size_t, which would turn -1 into a huge number.
std::optional<std::string> LocalizedString::GetPluralString(int count, const PluralizationRule& rule) const {
    if (!rule || Values.empty()) return std::nullopt;
    const int index = rule(static_cast<float>(count));
    if (index < 0 || static_cast<size_t>(index) >= Values.size() || Values[static_cast<size_t>(index)].empty())
        return std::nullopt;
    return Values[static_cast<size_t>(index)];
}

bool LocalizedString::CountEquals(float count, const std::vector<float>& values) {
    for (float v : values)
        if (std::fabs(count - v) < 0.001f) return true;
    return false;
}

bool LocalizedString::CountEndsWith(float count, const std::vector<float>& values) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, count);
    if (ec != std::errc() || end == buf) return false;
    const char last = *(end - 1);
    if (last < '0' || last > '9') return false;
    return CountEquals(static_cast<float>(last - '0'), values);
}

// Tests identifier prefixes in turn and returns the rule of the first match. Portuguese is split
// by region: "pt-PT" gives 0 its second form, "pt-BR" its first, and a bare "pt" matches neither
// pattern.
LocalizedString::PluralizationRule LocalizedString::GetDefaultPluralizationRule(const Language& language) {
    const std::string& id = language.Identifier();
    if (Matches(id, "^(zh|ja|ko|th|tr)")) return [](float) { return 0; };
    if (Matches(id, "^(en|da|de|nl|no|se|fi|it|es|pt-PT)")) return [](float n) { return CountEquals(n, {1}) ? 0 : 1; };
    if (Matches(id, "^(fr|pt-BR)")) return [](float n) { return CountEquals(n, {0, 1}) ? 0 : 1; };
    if (Matches(id, "^(ru)")) {
        // One form for 1, 21, 101 ...; another for 2-4, 22-24 ...; a third for the rest and for
        // every count whose last two digits are 11 to 14.
        return [](float n) {
            // Reduces the count to its last two digits so that 112 is treated like 12. With this
            // rule 21 gives 0, 22 gives 1, 25 gives 2, and both 11 and 12 give 2.
            const float lastTwo = std::fmod(std::fabs(n), 100.0f);
            const bool teen = CountEquals(lastTwo, {11, 12, 13, 14});
            if (CountEndsWith(n, {1}) && !teen) return 0;
            if (!CountEndsWith(n, {2, 3, 4})) return 2;
            // Reached only by counts ending in 2, 3 or 4; 12 to 14 must leave here, or they would
            // take the form of 2 to 4.
            if (teen) return 2;
            return 1;
        };
    }
    // Count 1 gives index 0, count 2 gives index 1, and other counts, such as 0 or 5, give index
    // 2.
    if (Matches(id, "^ar")) return [](float n) { return CountEquals(n, {1}) ? 0 : (CountEquals(n, {2}) ? 1 : 2); };
    // GetPluralizationRule keeps the rule returned here, so queries through it log this once per
    // identifier until the tables are reset.
    engine::Debug::LogWarning("Could not get pluralization rule for language: " + id);
    return [](float) { return -1; };
}

// The Russian count matches the three indices, 0 to 2, that its default rule returns.
int LocalizedString::GetDefaultPluralCount(const Language& language) {
    return Matches(language.Identifier(), "^(ru)") ? 3 : 2;
}

// The rule repairs only the form at the given index, by copying the one before it: {"apple",
// "N/A"} with index 1 becomes {"apple", "apple"}. Index 0 has no predecessor, so it stays as it
// is, as does an index past the end. The values are taken by copy, so the caller's list is
// unchanged.
LocalizedString::PluralizationEmptyOrNotApplicableRule LocalizedString::GetDefaultPluralizationEmptyOrNotApplicableRule(
    const Language&) {
    return [](std::vector<std::string> values, int index) {
        static const std::regex notApplicable(R"(^[Nn](\/|\\)[Aa]$)");
        if (index > 0 && static_cast<size_t>(index) < values.size()) {
            std::string& v = values[static_cast<size_t>(index)];
            if (v.empty() || std::regex_match(v, notApplicable)) v = values[static_cast<size_t>(index) - 1];
        }
        return values;
    };
}

// The default is worked out only when there is no entry, so a rule set beforehand is kept and its
// language never reaches the default selection.
LocalizedString::PluralizationRule LocalizedString::GetPluralizationRule(const Language& language) {
    auto& rules = SharedTables().PluralizationRules;
    auto it = rules.find(language.Identifier());
    if (it == rules.end()) it = rules.emplace(language.Identifier(), GetDefaultPluralizationRule(language)).first;
    return it->second;
}

void LocalizedString::SetPluralizationRule(const Language& language, PluralizationRule rule) {
    SharedTables().PluralizationRules[language.Identifier()] = std::move(rule);
}

int LocalizedString::GetPluralCount(const Language& language) {
    auto& counts = SharedTables().PluralCounts;
    auto it = counts.find(language.Identifier());
    if (it == counts.end()) it = counts.emplace(language.Identifier(), GetDefaultPluralCount(language)).first;
    return it->second;
}

void LocalizedString::SetPluralCount(const Language& language, int count) {
    SharedTables().PluralCounts[language.Identifier()] = count;
}

LocalizedString::PluralizationEmptyOrNotApplicableRule LocalizedString::GetPluralizationEmptyOrNotApplicableRule(
    const Language& language) {
    auto& rules = SharedTables().PluralizationEmptyOrNotApplicableRules;
    auto it = rules.find(language.Identifier());
    if (it == rules.end())
        it = rules.emplace(language.Identifier(), GetDefaultPluralizationEmptyOrNotApplicableRule(language)).first;
    return it->second;
}

void LocalizedString::SetPluralizationEmptyOrNotApplicableRule(const Language& language,
                                                               PluralizationEmptyOrNotApplicableRule rule) {
    SharedTables().PluralizationEmptyOrNotApplicableRules[language.Identifier()] = std::move(rule);
}

// Assigning fresh tables also removes rules set by callers; the next query for a language starts
// again from its default.
void LocalizedString::ResetForTesting() { SharedTables() = Tables{}; }

} // namespace VumoLocalization

namespace {
// The initializer does the work: while statics are initialized it registers the reset with the
// process state, so no explicit setup call is needed.
const bool kLocalizedStringReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: localized string tables",
                                   [] { VumoLocalization::LocalizedString::ResetForTesting(); });
} // namespace
