// The lab's wall clock: three hands showing the device's local time. The second and minute hands
// tick: each new second or minute starts a short sweep from where the hand is to its new place,
// shaped by its curve (a curve past 1 overshoots and settles back); the hour hand moves on
// continuously. Coming back to the app, the hands jump to the time instead of sweeping there.
// The hands turn about their local z (the face's normal), clockwise seen from the front.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/kit/scene/ClockHands.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Transform;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API Clock : public engine::Component {
public:
    static constexpr float hoursToDegrees = 30.0f;
    static constexpr float minutesToDegrees = 6.0f;
    static constexpr float secondsToDegrees = 6.0f;
    // A forced set counts the sweeps as started this long ago (long finished).
    static constexpr float kForcedSweepAge = 10.0f;

    // The sweep of a ticking hand over its time: 0 where it was, 1 at its new place.
    engine::AnimationCurve secondsCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.15f, 1.0f);
    engine::AnimationCurve minutesCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.4f, 1.0f);
    engine::Ref<engine::Transform> hoursTrans, minutesTrans, secondsTrans;
    // The local time of day read each frame (the device's by default).
    std::function<GamesKit::ClockTime()> readTime = [] { return GamesKit::LocalClockTime(); };

    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // The amounts the hands show now (-1 before the first frame).
    int shownSecond() const { return _seconds.shown; }
    int shownMinute() const { return _minutes.shown; }
    bool forceTimeSet() const { return _forceTimeSet; }

private:
    struct Hand {
        float startTime = 0.0f;
        engine::Quaternion from{1.0f, 0.0f, 0.0f, 0.0f}, to{1.0f, 0.0f, 0.0f, 0.0f};
        int shown = -1;
    };
    void TickHand(Hand& hand, const engine::Ref<engine::Transform>& trans, int amount, float degreesPerStep,
                  const engine::AnimationCurve& curve, float now);

    Hand _seconds, _minutes;
    bool _forceTimeSet = true;
};

} // namespace Gruvio
