// How the game's scenes fit an upright screen (the game turns the device upright as it comes in):
//   FitViewAcross   a perspective camera's vertical field of view, wider the narrower the screen
//                   (between a tall phone's 9 x 19.5 and a tablet's 3 x 4; a wide window gets the
//                   tablet's), so that about as much of the scene shows across each
//   InterfaceHalfHeight  an interface camera's half height, so that its buttons are the same share
//                   of the screen's short side upright as they are of a wide screen's height
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace Gruvio::UprightLayout {

// The tall phone's and the tablet's width over height.
inline constexpr float kNarrowestAspect = 9.0f / 19.5f;
inline constexpr float kWidestUprightAspect = 3.0f / 4.0f;

// Fits `camera` to the screen's shape from its first frame on: narrowestFov on the tall phone,
// widestFov on the tablet.
GAMES_PLANT_LAB_API void FitViewAcross(const engine::Ref<engine::Camera>& camera, float narrowestFov, float widestFov);
// `halfHeight` on a screen at least as wide as it is tall; as much more as the screen is taller than
// it is wide (a screen of no size keeps `halfHeight`).
GAMES_PLANT_LAB_API float InterfaceHalfHeight(float halfHeight, float width, float height);
// The same for the screen now.
GAMES_PLANT_LAB_API float InterfaceHalfHeight(float halfHeight);

} // namespace Gruvio::UprightLayout
