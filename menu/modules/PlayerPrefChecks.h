// The preference checks of the eligibility rules: presence of a key, order or equality of its
// value. The store is read on every evaluation; a missing key reads as the rule's default.
#pragma once

#include "menu/Export.h"

#include <string>

namespace PipkinBundle::Menu::EligibilityRules {

enum class IntCheck {
    HasKey = 0,
    GreaterThan = 1,
    GreaterThanOrEqualTo = 2,
    EqualTo = 3,
    LessThanOrEqualTo = 4,
    LessThan = 5
};
using FloatCheck = IntCheck;
enum class StringCheck { HasKey = 0, EqualToValue = 1 };

struct MENU_API PlayerPrefChecks {
    // False for HasKey and for values outside the enumeration.
    static bool Compare(int prefValue, IntCheck check, int value);
    static bool Compare(float prefValue, FloatCheck check, float value);
    static bool Compare(const std::string& prefValue, StringCheck check, const std::string& value);

    static bool IsEligible(const std::string& key, IntCheck check, int value, int defaultValue);
    static bool IsEligible(const std::string& key, FloatCheck check, float value, float defaultValue);
    static bool IsEligible(const std::string& key, StringCheck check, const std::string& value,
                           const std::string& defaultValue);
};

// The date window: inclusive at `after`, exclusive at `before`, both UTC; an empty or unreadable
// side passes.
MENU_API bool IsInDateWindow(const std::string& after, const std::string& before);

} // namespace PipkinBundle::Menu::EligibilityRules
