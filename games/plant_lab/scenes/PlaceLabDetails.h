// The lab's small living details on its walls: the wall clock ("LabClock", on the back wall
// between the shelf units, its hands "LabClockHourHand", "LabClockMinuteHand" and
// "LabClockSecondHand" showing the device's local time).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Gruvio {

class Clock;

// root is the lab's scene root; returns the clock (its object "LabClock").
GAMES_PLANT_LAB_API engine::Ref<Clock> PlaceLabDetails(const engine::Ref<engine::GameObject>& root);

} // namespace Gruvio
