// The promotion scenes reached from the title's promotion button, built in code: the family of
// apps, with a back button that returns to the title, the page's tune, a greeting in the child's
// language (its language's picture, else the next preferred language's, else English) with a
// sparkle pinned to it, two sound buttons sharing one player, and the family's web page behind
// the grown-up gate when the build configures that page.
#pragma once

namespace VumoProductPromo {

inline constexpr const char* kFamilyAppsPromotionScene = "Assets/Pipkin/Promotion/FamilyApps.scene";

void RegisterPromotionScenes();

} // namespace VumoProductPromo
