// The restaurant's scenes, built in code:
//   the entry scene (the content description's main scene): the MainSceneController the shell's
//                   scene navigator shows; it begins the visit and brings the loader in.
//   "MarokiLoader": the loader character turning (RotateObjects) in the colour of the last fade,
//                   fading to black, then the restaurant.
//   "Restaurant":   the root (Game), the touch dispatcher, the stations (ten: five main ones in the
//                   row the view slides along, five sub-stations of the bench), the view's pivot
//                   with the main camera and its fade, the home button.
// The game's scenes stand beside the entry scene (added, the one before unloaded), so the scene
// the navigator knows stays until the navigator takes the game away.
#pragma once

#include "games/sushi/Export.h"

#include "framework/presentation/Navigation/SceneController.h"

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Maroki {

namespace Scenes {
inline constexpr const char* kEntry = "MarokiStart";
inline constexpr const char* kLoader = "MarokiLoader";
inline constexpr const char* kRestaurant = "Restaurant";
inline constexpr const char* kFolder = "Assets/Games/Maroki/Content/_Scenes_/";
// The row's stations stand this far apart along x.
inline constexpr float kStationSpacing = 6.0f;
} // namespace Scenes

GAMES_SUSHI_API std::string ScenePath(std::string_view name);

// Brings the named scene of the game in beside the entry scene and unloads the scene of `from`.
GAMES_SUSHI_API void SwitchGameScene(engine::GameObject& from, const std::string& sceneName);

class GAMES_SUSHI_API MainSceneController : public VumoNavigation::SceneController {
public:
    MainSceneController() = default;
    MainSceneController(const MainSceneController& o) : VumoNavigation::SceneController(o) {}

    void OnSceneDidTransitionIn(const engine::Ref<VumoNavigation::SceneController>& sceneController,
                                const engine::Ref<VumoNavigation::SceneTransition>& transition) override;
    void Update() override;
    bool loaderAsked() const { return _loaderAsked; }

private:
    void BringLoaderIn();
    bool _transitionedIn = false;
    bool _loaderAsked = false;
};

GAMES_SUSHI_API void BuildEntryScene();
GAMES_SUSHI_API void BuildLoaderScene();
GAMES_SUSHI_API void BuildRestaurantScene();

// Registers the scenes floor's types and the three scenes.
GAMES_SUSHI_API void RegisterSushiScenes();

} // namespace Maroki
