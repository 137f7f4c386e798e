// The wall clock of the character view: its hour and minute hands show the device's local time
// (the wall clock's UTC time plus the local offset), refreshed once a second. The hour hand turns
// smoothly with the minutes (12:30 stands at 15 degrees, 12:00 at 360), the minute hand in whole
// minutes; both turn about z, their x and y angles kept.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace Brasko {

class GAMES_COOKING_API Clock : public engine::Component {
public:
    engine::Ref<engine::Transform> hoursArm, minutesArm;
    float seconds = 0.0f; // local time of day at the last refresh

    void Start() override;
    void UpdateAngles();
    // The local time of day now, in seconds (0 .. 86399).
    static float LocalSecondsOfDay();
    static float HourAngle(float secondsOfDay);
    static float MinuteAngle(float secondsOfDay);

private:
    engine::Routine Tick();
};

} // namespace Brasko
