// The wall clock's hands (Clock.h).
#include "games/sushi/counter/Clock.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

// Unclamped spherical interpolation: a tick curve above 1 swings the hand past its mark.
engine::Quaternion SlerpUnclamped(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    // A non-finite progress counts as 1, the end angle, so it puts no NaN into the hand's
    // rotation.
    if (!std::isfinite(t)) t = 1.0f;
    engine::Quaternion to = b;
    float d = glm::dot(a, b);
    // b and -b are the same rotation; the sign that gives a dot product of at least 0 takes the
    // shorter way round.
    if (d < 0.0f) {
        to = -b;
        d = -d;
    }
    // Nearly equal rotations make sin(theta) close to 0, so they are blended linearly instead of
    // divided by it. A turn of 6 degrees has d = cos(3 degrees), about 0.9986, and still takes the
    // spherical path.
    if (d > 0.9995f) return glm::normalize(a + (to - a) * t);
    const float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
    const float s = std::sin(theta);
    return glm::normalize(a * (std::sin((1.0f - t) * theta) / s) + to * (std::sin(t * theta) / s));
}

// A curve without keys shows the new angle at once.
float TickProgress(const engine::AnimationCurve& curve, float since) {
    return curve.keyCount() == 0 ? 1.0f : curve.Evaluate(since);
}

} // namespace

engine::Quaternion Clock::HandRotation(float angle) const { return engine::Quat::Euler(axisRotation * angle); }

void Clock::Update() { ShowTime(localTime ? localTime() : GamesKit::LocalClockTime(), engine::Time::time()); }

void Clock::ShowTime(const GamesKit::ClockTime& now, float engineTime) {
    if (secondsTrans) {
        // The amount starts at -1, so the first frame ticks too. A tick starts from the rotation
        // the hand has now, so one that cuts into an unfinished swing goes on without a jump.
        if (now.second != _secondsAmount) {
            _secondsAnimationTime = engineTime;
            _secondsStartRotation = secondsTrans->localRotation();
            _secondsEndRotation = HandRotation(GamesKit::ClockHandAngles::Step(now.second));
            _secondsAmount = now.second;
        }
        secondsTrans->SetLocalRotation(SlerpUnclamped(_secondsStartRotation, _secondsEndRotation,
                                                      TickProgress(secondsCurve, engineTime - _secondsAnimationTime)));
    }
    if (minutesTrans) {
        if (now.minute != _minutesAmount) {
            _minutesAnimationTime = engineTime;
            _minutesStartRotation = minutesTrans->localRotation();
            _minutesEndRotation = HandRotation(GamesKit::ClockHandAngles::Step(now.minute));
            _minutesAmount = now.minute;
        }
        minutesTrans->SetLocalRotation(SlerpUnclamped(_minutesStartRotation, _minutesEndRotation,
                                                      TickProgress(minutesCurve, engineTime - _minutesAnimationTime)));
    }
    // No stored start and no curve: the angle follows directly from the seconds of the day.
    if (hoursTrans) hoursTrans->SetLocalRotation(HandRotation(GamesKit::ClockHandAngles::Hour(now.SecondsOfDay())));
}

} // namespace Maroki
