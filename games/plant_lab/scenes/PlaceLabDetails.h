// The lab's small living details: the plants' vicinity graph ("Vicinity"), the blob shadows (a ShadowManager on the
// main camera, their objects under "BlobShadows", the current plant's asked for by "PlantShadow"), the two shelf units
// giving under the plant (a LabShelf on "LabShelf" and "LabShelfRight", over their boards), and the wall clock
// ("LabClock", on the back wall between the shelf units, its hands "LabClockHourHand", "LabClockMinuteHand" and
// "LabClockSecondHand" showing the device's local time).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Gruvio {

class Clock;

// root is the lab's scene root; returns the clock (its object "LabClock").
GAMES_PLANT_LAB_API engine::Ref<Clock> PlaceLabDetails(const engine::Ref<engine::GameObject>& root,
                                                       const engine::Ref<engine::Camera>& mainCamera);

} // namespace Gruvio
