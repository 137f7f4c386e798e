// PhysicsDeveloperPage: the developer page "Physics": the 3D world's colliders and bodies, the
// pairs touching after the last step with their contact points, and the last rays cast; and a
// switch that draws the colliders' outlines, the contact points and those rays over the main
// camera's picture. While the switch is off nothing is drawn or looked at each frame.
// Leans on engine/physics's PhysicsDebug.
#pragma once

#include "engine/ui/Export.h"

#include <string>

namespace engine {

class ENGINE_UI_API PhysicsDeveloperPage {
public:
    static constexpr const char* kPageName = "Physics";

    // Adds the page once (later calls do nothing) and starts keeping the last rays.
    static void Install();
    static void SetDrawOverlay(bool on);
    static bool drawsOverlay();
    // The page's lines of facts, as drawn.
    static std::string Summary();
};

} // namespace engine
