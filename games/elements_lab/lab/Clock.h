// Clock: the lab's wall clock, showing the device's local time. As it starts, and then once a second
// (UpdateAngles starts Tick, which waits a second and calls it again), it turns its hours arm about
// its z axis by the hour of a 12-hour dial (12:30 gives 15 degrees, 13:00 30 degrees) and its minutes
// arm by the whole minutes (12:30 gives 180 degrees); the arms' x and y angles stay as they are.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API Clock : public engine::Component {
public:
    engine::Ref<engine::Transform> hoursArm, minutesArm;
    // Seconds since local midnight at the last update.
    float seconds = 0.0f;

    Clock() = default;
    Clock(const Clock& o) : engine::Component(o), hoursArm(o.hoursArm), minutesArm(o.minutesArm) {}

    // The hours and minutes arms' z angles (degrees) at `seconds` since midnight.
    static engine::Vector2 ArmAngles(float seconds);
    // Seconds since the device's local midnight (whole seconds).
    static float LocalSeconds();
    // Where the clock reads the time; LocalSeconds unless a test puts another in (empty: put back).
    static void SetTimeSource(std::function<float()> source);

    void UpdateAngles();
    void Start() override;

private:
    engine::Routine Tick();
};

} // namespace Zintra
