// MenuHelperUtility: how deep links and the title and onboarding scenes tell the next menu start
// which module to select. The first menu start that sees ForceNavigateTo consumes it.
#pragma once

#include "menu/Export.h"

#include <string>

namespace Project::Scripts::Menu {

struct MENU_API MenuHelperUtility {
    static inline bool ForceNavigateTo = false;
    static inline std::string ContentIdentifier;

    static void ResetForTesting() {
        ForceNavigateTo = false;
        ContentIdentifier.clear();
    }
};

} // namespace Project::Scripts::Menu
