// The scene controllers of the menu and main scenes: each scene's root, registered with the scene
// navigator, so that everything the scene makes at run time is removed with it.
#pragma once

#include "games/inventions/Export.h"

#include "framework/presentation/Navigation/SceneController.h"

namespace Tinkra::Scripts {

class GAMES_INVENTIONS_API MenuSceneController : public VumoNavigation::SceneController {};
class GAMES_INVENTIONS_API MainSceneController : public VumoNavigation::SceneController {};

} // namespace Tinkra::Scripts
