// Clock: the restaurant's wall clock. Its hands show the device's local time of day: the hour hand
// moves on continuously, the minute and second hands tick with a short authored animation that
// may overshoot. A plain component the engine runs each frame (not stepped by the game's root).
#pragma once

#include "games/sushi/Export.h"

#include "games/kit/scene/ClockHands.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Maroki {

class GAMES_SUSHI_API Clock : public engine::Component {
public:
    static constexpr float hoursToDegrees = 30.0f;
    static constexpr float minutesToDegrees = 6.0f;
    static constexpr float secondsToDegrees = 6.0f;

    Clock() = default;
    Clock(const Clock& o)
        : engine::Component(o), secondsCurve(o.secondsCurve), minutesCurve(o.minutesCurve),
          axisRotation(o.axisRotation), hoursTrans(o.hoursTrans), minutesTrans(o.minutesTrans),
          secondsTrans(o.secondsTrans) {}

    // A tick from the old angle (0) to the new (1), by seconds since the tick.
    engine::AnimationCurve secondsCurve, minutesCurve;
    // The hands' axis: a hand at angle a has the local rotation Euler(axisRotation x a).
    engine::Vector3 axisRotation{0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Transform> hoursTrans, minutesTrans, secondsTrans;
    // Where the time comes from (tests give a fixed one); empty: the device's local time.
    std::function<GamesKit::ClockTime()> localTime;

    void Update() override;
    // One frame at that local time and engine time.
    void ShowTime(const GamesKit::ClockTime& now, float engineTime);
    engine::Quaternion HandRotation(float angle) const;

private:
    float _secondsAnimationTime = 0.0f;
    engine::Quaternion _secondsStartRotation{1, 0, 0, 0}, _secondsEndRotation{1, 0, 0, 0};
    int _secondsAmount = -1;
    float _minutesAnimationTime = 0.0f;
    engine::Quaternion _minutesStartRotation{1, 0, 0, 0}, _minutesEndRotation{1, 0, 0, 0};
    int _minutesAmount = -1;
};

} // namespace Maroki
