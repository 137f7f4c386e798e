// UITweener: the base of the interface toolkit's tweens. A tween plays while it is enabled: its
// factor runs from 0 to 1 over `duration` seconds of game time after `delay` (backwards from 1 to
// 0 when played in reverse), eased by its method, and each frame the subclass applies the eased
// value. Played once, it applies the end value, disables itself and then calls `callWhenFinished`
// by name on `eventReceiver` (SendMessage, no receiver required) and `onFinished`; looping and
// ping-pong tweens never finish.
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <ostream>
#include <string>

namespace GamesKit {

enum class UITweenMethod { Linear, EaseIn, EaseOut, EaseInOut };
GAMES_KIT_SPRITE_UI_API const char* ToString(UITweenMethod method);
inline void PrintTo(UITweenMethod v, std::ostream* os) { *os << ToString(v); }
enum class UITweenStyle { Once, Loop, PingPong };

class GAMES_KIT_SPRITE_UI_API UITweener : public engine::Component {
public:
    // The eased value of a linear factor t in 0..1.
    static float Ease(UITweenMethod method, float t);

    UITweenMethod method = UITweenMethod::Linear;
    UITweenStyle style = UITweenStyle::Once;
    float duration = 1.0f;
    float delay = 0.0f;
    engine::WeakRef<engine::GameObject> eventReceiver;
    std::string callWhenFinished;
    std::function<void(UITweener&)> onFinished;

    // The linear factor, 0 at the start pose and 1 at the end.
    float tweenFactor() const { return m_Factor; }
    // +1 playing forward, -1 in reverse.
    int direction() const { return m_Direction; }

    // Plays towards the end (forward) or the start (reverse) from where the factor is: enables the
    // tween and starts its delay.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Reverses the direction and plays.
    void Toggle() { Play(m_Direction < 0); }
    // Puts the factor back at the start of the current direction and applies it.
    void Reset();
    // Applies the value at a linear factor (clamped to 0..1) now.
    void Sample(float factor, bool isFinished);

protected:
    // Applies the eased value (0 at the start pose, 1 at the end; ease-backs may leave 0..1).
    virtual void OnUpdate(float eased, bool isFinished) = 0;
    void OnEnable() override;
    void Update() override;

private:
    float m_Factor = 0.0f;
    int m_Direction = 1;
    float m_DelayLeft = 0.0f;
};

} // namespace GamesKit
