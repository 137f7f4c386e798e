// LocalizedString: one string of a table, Values[0], or its plural forms by plural index; and
// the per-language plural rules (which form a count takes), plural counts and the rule that
// fills empty or "N/A" forms. A language's rule is chosen from its identifier on first query
// (sets replace it); a language without a known rule selects no form, so plural lookups fall
// through to the next preferred language.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Localization/Language.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VumoLocalization {

class FRAMEWORK_CORE_API LocalizedString {
public:
    // A count to a plural index; -1 selects no form.
    using PluralizationRule = std::function<int(float count)>;
    using PluralizationEmptyOrNotApplicableRule =
        std::function<std::vector<std::string>(std::vector<std::string> values, int index)>;

    // Set by the developer tools; lookups do not read it.
    static inline bool LocalizeToKeys = false;

    std::string Key;
    std::vector<std::string> Values;

    // Values[0] when it is non-empty.
    std::optional<std::string> GetString() const;
    // The non-empty form the rule picks for the count, if any.
    std::optional<std::string> GetPluralString(int count, const PluralizationRule& rule) const;

    static PluralizationRule GetPluralizationRule(const Language& language);
    static void SetPluralizationRule(const Language& language, PluralizationRule rule);
    static int GetPluralCount(const Language& language);
    static void SetPluralCount(const Language& language, int count);
    static PluralizationEmptyOrNotApplicableRule GetPluralizationEmptyOrNotApplicableRule(const Language& language);
    static void SetPluralizationEmptyOrNotApplicableRule(const Language& language,
                                                         PluralizationEmptyOrNotApplicableRule rule);
    // The rule a language's identifier calls for; logs and selects no form for unknown ones.
    static PluralizationRule GetDefaultPluralizationRule(const Language& language);
    // 3 for Russian, 2 for every other language.
    static int GetDefaultPluralCount(const Language& language);
    static PluralizationEmptyOrNotApplicableRule GetDefaultPluralizationEmptyOrNotApplicableRule(
        const Language& language);

    // Some value lies within 0.001 of the count.
    static bool CountEquals(float count, const std::vector<float>& values);
    // The last character of the count in decimal is a digit equal to one of the values.
    static bool CountEndsWith(float count, const std::vector<float>& values);

    // Forgets every rule and count chosen or set (tests).
    static void ResetForTesting();
};

} // namespace VumoLocalization
