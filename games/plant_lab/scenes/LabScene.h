// The plant lab's scene "Lab" (the content description's main scene), built in code, and the
// registration of the scenes floor's types.
#pragma once

#include "games/plant_lab/Export.h"

#include <string>
#include <string_view>

namespace Gruvio {

namespace LabScenes {
inline constexpr const char* kLab = "Lab";
// Where the game's scenes are registered: folder + name + extension.
inline constexpr const char* kSceneFolder = "Assets/Games/Gruvio/Content/_Scenes_/";
inline constexpr const char* kSceneExtension = ".scene";

// Where the lab's objects stand (world units; the room's floor is y = 0, the camera looks along +z).
// The shelf units stand across the z = 0 plane a lifted plant is carried in, so a child can fly the
// plant over a board and let it down there; the plant walks round them on the floor.
inline constexpr float kShelfX = -2.2f, kShelfZ = 0.2f, kShelfTop = 1.0f;
inline constexpr float kPotXs[] = {-3.3f, -2.2f, -1.1f};
inline constexpr float kPlantX = 0.4f;
// The station places along the back wall, each with the scene of its station, and the can.
inline constexpr int kStationPlaces = 5;
inline constexpr float kStationXs[] = {-5.8f, -0.55f, 1.25f, 2.95f, 5.9f};
inline constexpr float kStationTurns[] = {25.0f, 8.0f, -4.0f, -12.0f, -25.0f};
inline constexpr float kStationZ = 2.5f;
inline constexpr const char* kStationScenes[] = {"CloningStation", "CrossBreedStation", "GrowLightStation",
                                                 "NutritionStation", "WaterTankStation"};
inline constexpr float kCanX = -4.4f, kCanZ = -0.7f;
} // namespace LabScenes

// The registered path of a scene of the game.
GAMES_PLANT_LAB_API std::string ScenePath(std::string_view name);

// Builds "Lab" into the scene being loaded: its root at once, and the rest as soon as the game's
// content can be reached (the shell loads a game's main scene before it opens the content):
//   GameManager                     the game's root object (kept from an earlier scene of the visit)
//   Lab                             the scene root the navigator shows and hides, holding:
//     FrameServices                 the update manager, the touch library, the touch system and
//                                   the sound player (first in the scene's frame)
//     SceneManagers                 the camera and curve managers
//     AudioHubs                     the general and the lab's sound hubs
//     Main Camera                   the lab's perspective camera, fitted to the screen's shape,
//                                   its cover (FadeQuad) and its rig (LabCamera.h): following
//                                   the plant, panning with a free finger
//     Sun                           a warm light from above left
//     LabRoom, LabShelf, Pot0..2    the greenhouse room, its shelf and three empty pots
//     LabShelfRight                 a second shelf on the right
//     CollisionManager              the floor, the six shelf boards and the walls (LabCollisions.h)
//     StationPlace0..4, LabWateringCan the station places (shut) and the can the tour visits
//     PottedPlantManager, PottedPlant0..2, Seedlings, PotMeter
//                                   the pots' plants grown from the save, the seedlings the cloning
//                                   station left and the growth meter (PlacePots.h)
//     PlantSpot                     where the current plant stands
//     GuiCamera > BackButton        the interface camera and the back button, top left
//     LabController                 the scene's controller and its ambience snippets
GAMES_PLANT_LAB_API void BuildLabScene();

// Registers the scenes floor's types (scene controllers, the lab's pieces) and the scene "Lab".
GAMES_PLANT_LAB_API void RegisterLabScenes();

} // namespace Gruvio
