// The wall clock (see the header).
#include "games/cooking/kitchen/Clock.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <chrono>
#include <cmath>

namespace Brasko {

float Clock::LocalSecondsOfDay() {
    const auto now = engine::Clock::UtcNow();
    const long long utc = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
    // The remainder keeps the sign of the sum, so a negative one, say -3600, has a day added below
    // and becomes 82800.
    long long local = utc + engine::Clock::LocalOffsetSeconds(now);
    local %= 86400;
    if (local < 0) local += 86400;
    return static_cast<float>(local);
}

float Clock::HourAngle(float secondsOfDay) {
    float H = secondsOfDay / 3600.0f;
    // Afternoon hours fold back onto the dial: 13:30 is 48600 s, so 13.5 becomes 1.5 and the hand
    // stands at 45 degrees.
    if (H > 12.0f) H -= 12.0f;
    return H / 12.0f * 360.0f;
}

float Clock::MinuteAngle(float secondsOfDay) {
    return std::floor(std::fmod(secondsOfDay / 60.0f, 60.0f)) / 60.0f * 360.0f;
}

void Clock::Start() {
    seconds = LocalSecondsOfDay();
    UpdateAngles();
}

void Clock::UpdateAngles() {
    seconds = LocalSecondsOfDay();
    const auto turn = [](const engine::Ref<engine::Transform>& arm, float z) {
        if (!arm) return;
        const engine::Vector3 e = arm->localEulerAngles();
        arm->SetLocalEulerAngles({e.x, e.y, z});
    };
    turn(hoursArm, HourAngle(seconds));
    turn(minutesArm, MinuteAngle(seconds));
    // Each refresh starts the wait for the next, and Tick calls back here when it ends, so the one
    // call from Start sets the chain going.
    StartCoroutine(Tick());
}

engine::Routine Clock::Tick() {
    co_await engine::WaitForSeconds(1.0f);
    UpdateAngles();
}

} // namespace Brasko
