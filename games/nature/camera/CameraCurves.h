// CameraCurves: the shapes of the game's scripted moves, kept as tables of keys over 0..1 in
// CameraCurves.cpp: the flights of both world cameras, the screen fade and the interface buttons'
// slide in and out. Every curve starts at 0 and ends at 1, so each move ends exactly in its end
// pose; the scene hands them to the components with Apply.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/AnimationCurve.h"

#include <string_view>
#include <vector>

namespace Feldra::Runtime::Camera {

class CameraFade;
class OverViewCameraController;
class ZoomViewCameraController;

struct GAMES_NATURE_API CameraCurves {
    // The curve of that name; a straight line (logged) for a name the table does not hold.
    static engine::AnimationCurve Find(std::string_view name);
    // Every name the table holds.
    static std::vector<std::string_view> Names();
    // Gives each component its flight or fade curves.
    static void Apply(OverViewCameraController& overview);
    static void Apply(ZoomViewCameraController& zoom);
    static void Apply(CameraFade& fade);
};

} // namespace Feldra::Runtime::Camera
