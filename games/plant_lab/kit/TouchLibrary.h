// The plant lab's touch library: the shared touch core (games/kit: DedozaZazad, STTouch,
// STColliderButton) as this game names it, and the game's policy for it. Records are pooled and
// kept for as long as a claimant follows the finger (a pan state holds its record), the pool grows
// rather than refuse a finger, a finger's ending record is in its last frame's list, fingers still
// down read Cancel when everything is released (a selected UI object, a pause, Deactivate), and
// the desktop plays through the same touch records (the mouse as one finger).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/DedozaZazad.h"
#include "games/kit/STColliderButton.h"
#include "games/kit/STTouch.h"
#include "games/kit/ZuduzePolicy.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Gruvio {

using GamesKit::Zuduze::DedozaZazad;
using GamesKit::Zuduze::STColliderButton;
using GamesKit::Zuduze::STTouch;
using GamesKit::Zuduze::STTouchList;
using GamesKit::Zuduze::STTouchRef;
using GamesKit::Zuduze::STTouchState;

// Twenty records to begin with; see the header comment for the rest.
GAMES_PLANT_LAB_API GamesKit::Zuduze::ZuduzePolicy PlantLabTouchPolicy();

// Puts the touch library on `host` with the game's policy, forced onto the touch-screen adapter
// (the desktop included), converting through `mainCamera`. The host should be inactive while the
// scene is assembled: the dispatcher starts two frames after it is first active.
GAMES_PLANT_LAB_API engine::Ref<DedozaZazad> AddTouchLibrary(engine::GameObject& host,
                                                             engine::Ref<engine::Camera> mainCamera);

// The screen point at depth (camera z - z) through `camera`, or the dispatcher's MainCamera when
// it is null (the zero vector without either).
GAMES_PLANT_LAB_API engine::Vector3 PositionAtZOrthographic(const engine::Vector3& touchPos, float z,
                                                            const engine::Camera* camera);
// Where the camera's ray through the screen point meets the plane z = z.
GAMES_PLANT_LAB_API engine::Vector3 PositionAtZPerspective(const engine::Vector3& touchPos, float z,
                                                           const engine::Camera* camera);

} // namespace Gruvio
