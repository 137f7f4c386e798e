// The restaurant's touch library: the shared touch core (games/kit: DedozaZazad, STTouch,
// STColliderButton) as this game puts it up. A hundred pooled records that never grow (fingers
// beyond them are ignored until records come back), a finger's ending record is in the list of
// the frame it ends in, everything is released (fingers still down read Release and are ignored
// until lifted) while the interface holds a selected element, on a pause and on Deactivate, and
// the touch proxy takes the screen's touches and the left mouse button as one more finger on every
// platform, so a desktop plays through the same records (the mouse proxy is never used: it would
// deliver nothing). Taps and slides are judged in density-independent units (pixels over dpi/160):
// a tap is younger than 0.2 s and moved less than 30, a slide younger and moved more than 60.
#pragma once

#include "games/sushi/Export.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STColliderButton.h"
#include "games/kit/touch/STTouch.h"
#include "games/kit/touch/ZuduzePolicy.h"

#include "engine/core/Ref.h"

#include <climits>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Maroki {

using GamesKit::Zuduze::DedozaZazad;
using GamesKit::Zuduze::STColliderButton;
using GamesKit::Zuduze::STTouch;
using GamesKit::Zuduze::STTouchList;
using GamesKit::Zuduze::STTouchRef;
using GamesKit::Zuduze::STTouchState;

// The levels the game registers its touch handlers at, highest first.
struct STTouchPriority {
    static constexpr int MAX = INT_MAX;
    static constexpr int GUI = MAX - 1;
    static constexpr int ACCESSORY = 3;
    static constexpr int SUPER_STATION = 2;
    static constexpr int FOOD = 1;
    static constexpr int STATION = 0;
    static constexpr int TOOL = -2;
    static constexpr int MIN = INT_MIN;
};

inline constexpr int kTouchRecords = 100;

// See the header comment.
GAMES_SUSHI_API GamesKit::Zuduze::ZuduzePolicy MarokiTouchPolicy();

// Puts the touch manager on `host`, converting through `mainCamera`. The host should be inactive
// while the scene is assembled: the manager starts two frames after it is first active.
GAMES_SUSHI_API engine::Ref<DedozaZazad> AddTouchLibrary(engine::GameObject& host,
                                                         engine::Ref<engine::Camera> mainCamera);

} // namespace Maroki
