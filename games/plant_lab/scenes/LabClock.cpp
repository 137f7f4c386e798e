// The lab's wall clock.
#include "games/plant_lab/scenes/LabClock.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Gruvio {

namespace {

engine::Quaternion LabClockTurn(float degrees) { return engine::Quat::Euler(0.0f, 0.0f, degrees); }

} // namespace

void Clock::TickHand(Hand& hand, const engine::Ref<engine::Transform>& trans, int amount, float degreesPerStep,
                     const engine::AnimationCurve& curve, float now) {
    if (!trans) return;
    if (amount != hand.shown) {
        hand.shown = amount;
        hand.startTime = _forceTimeSet ? now - kForcedSweepAge : now;
        hand.from = trans->localRotation();
        hand.to = LabClockTurn(-degreesPerStep * static_cast<float>(amount));
    } else if (_forceTimeSet) {
        // Back in the app on the value it already shows: a sweep still under way jumps to its end too.
        hand.startTime = now - kForcedSweepAge;
    }
    float t = curve.Evaluate(now - hand.startTime);
    if (!std::isfinite(t)) t = 1.0f;
    // Unclamped: a sweep that overshoots its place settles back onto it.
    trans->SetLocalRotation(glm::normalize(glm::slerp(hand.from, hand.to, t)));
}

void Clock::Update() {
    const GamesKit::ClockTime time = readTime ? readTime() : GamesKit::LocalClockTime();
    const float now = engine::Time::time();
    TickHand(_seconds, secondsTrans, time.second, secondsToDegrees, secondsCurve, now);
    TickHand(_minutes, minutesTrans, time.minute, minutesToDegrees, minutesCurve, now);
    if (hoursTrans) hoursTrans->SetLocalRotation(LabClockTurn(GamesKit::ClockHandAngles::Hour(time.SecondsOfDay())));
    _forceTimeSet = false;
}

void Clock::OnApplicationFocus(bool focused) {
    if (focused) _forceTimeSet = true;
}

} // namespace Gruvio
