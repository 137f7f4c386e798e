// The elements lab's scene "Lab" (the content description's main scene), built in code, and the
// registration of the scenes floor's types.
#pragma once

#include "games/elements_lab/Export.h"

#include <string>
#include <string_view>

namespace Zintra {

namespace LabScenes {
inline constexpr const char* kLab = "Lab";
// Where the game's scenes are registered: folder + name + extension.
inline constexpr const char* kSceneFolder = "Assets/Games/Zintra/Content/_Scenes_/";
inline constexpr const char* kSceneExtension = ".scene";

// The room, in world units of the creature's plane (z = 0; the camera looks along +z): the
// floor's top, the walls' inner faces and the roof's underside, each a static physics body a
// unit thick.
inline constexpr float kFloorY = -3.2f;
inline constexpr float kRoofY = 4.6f;
inline constexpr float kWallX = 17.0f;
inline constexpr float kThickness = 1.0f;
// How far the drawn floor, walls and roof run on outside the room.
inline constexpr float kDrawnThickness = 8.0f;
// The room's depth as drawn: the floor runs from the front edge to the back wall.
inline constexpr float kFrontZ = -1.5f;
inline constexpr float kBackZ = 3.0f;
// The shelf of jars on the back wall, left of the middle.
inline constexpr float kShelfY = 1.6f;
inline constexpr float kShelfZ = 2.5f;
inline constexpr float kJarXs[] = {-6.2f, -5.1f, -4.0f, -2.9f};
// Where the creature comes in: above the floor's middle.
inline constexpr float kSpawnX = 0.0f, kSpawnY = 0.0f;
// The camera's wall markers (it never shows beyond them): the walls' inner faces, a little below
// the floor's top (its front edge shows) and a little above the roof's underside.
inline constexpr float kMarkerBottomY = kFloorY - 0.8f;
inline constexpr float kMarkerTopY = kRoofY + 1.2f;

// The names the scene's objects go by (tests and scripted sessions find them).
inline constexpr const char* kCreature = "Blob";
inline constexpr const char* kCreatureTag = "Blob";
inline constexpr const char* kHomeButton = "HomeButton";
inline constexpr const char* kHomeButtonTag = "HomeButton";
inline constexpr const char* kWallMarkers[] = {"LeftWall", "RightWall", "TopWall", "BottomWall"};
} // namespace LabScenes

// The registered path of a scene of the game.
GAMES_ELEMENTS_LAB_API std::string ScenePath(std::string_view name);

// Builds "Lab" into the scene being loaded: its root at once, and the rest as soon as the game's
// content can be reached (the shell loads a game's main scene before it opens the content):
//   Lab                        the scene root the navigator shows and hides, holding:
//     Main Camera              the perspective camera on the room (the lab camera following the
//                              creature inside the wall markers, its shake, the scene switch's
//                              veil, the physics lines)
//     LeftWall ... BottomWall  the camera's wall markers
//     Sun                      a light from above left
//     Room                     Floor (Ground), WallLeft and WallRight (Wall), Roof (Roof): drawn
//                              boxes that are static physics bodies with the collision values,
//                              the shadows' surfaces; the back wall behind
//     Shelf                    the plank and its jars, which jump when a heavy element lands
//     Blob                     the creature (tagged "Blob")
//     GuiCamera > HomeButton   the interface camera and the back button home (IsHomeButton), top left
//     LabController            the scene's controller (the tools, the ways home), the developer
//                              page, the erase-request check
//     LabDrag                  the background drag
//     then the parts placed by the others and the hub (scenes/LabParts.h): tool buttons and the
//     moving shelf, toys, gauges, the chart, and last the first-start introduction
GAMES_ELEMENTS_LAB_API void BuildLabScene();

// Registers the scenes floor's types and the scene "Lab".
GAMES_ELEMENTS_LAB_API void RegisterLabScenes();

} // namespace Zintra
