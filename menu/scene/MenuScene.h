// The home menu scene, built in code at its asset path: the menu's camera, its scene controller,
// controller and view, the icon bar with its drag area and item template, the highlight layer and
// its touch area, the parents-area button, the banner of the family's other apps, and one module
// per game of the project options with the game's icon and tile art (content/Assets/Pipkin/Menu).
// Registered by the menu's front door (RegisterMenu), with the process-wide hook that brings the
// menu back with the game just left selected.
#pragma once

namespace PipkinBundle::Menu::Scene {

inline constexpr const char* kMenuScene = "Assets/Pipkin/Menu/Menu.scene";

// The nine games' colours, by submodule name; white for a name it does not know.
struct MenuColours {
    static void Of(const char* game, float rgb[3]);
};

void RegisterMenuScene();

} // namespace PipkinBundle::Menu::Scene
