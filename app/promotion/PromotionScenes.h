// The promotion scenes reached from the title's promotion button, built in code: the family of
// apps, with a back button that returns to the title.
#pragma once

namespace VumoProductPromo {

inline constexpr const char* kFamilyAppsPromotionScene = "Assets/Pipkin/Promotion/FamilyApps.scene";

void RegisterPromotionScenes();

} // namespace VumoProductPromo
