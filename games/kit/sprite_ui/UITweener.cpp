// Interface tweens: the factor's run, easing, and the finishing call by name.
#include "games/kit/sprite_ui/UITweener.h"

#include "engine/core/MessageTable.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GamesKit {

// Runs a factor between 0 and 1 and hands its eased value to OnUpdate. Each Update spends the
// delay, moves m_Factor by m_Direction and lets the style decide what happens at the ends, then
// Sample clamps and eases. Play leaves the factor where it is, so a tween turned round runs back
// from its current point; Reset moves it to the start of the current direction, so call it after
// Play to run from the beginning.
const char* ToString(UITweenMethod method) {
    switch (method) {
    case UITweenMethod::Linear: return "Linear";
    case UITweenMethod::EaseIn: return "EaseIn";
    case UITweenMethod::EaseOut: return "EaseOut";
    case UITweenMethod::EaseInOut: return "EaseInOut";
    }
    return "?";
}

float UITweener::Ease(UITweenMethod method, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (method) {
    case UITweenMethod::Linear: return t;
    // Halfway through, this gives about 0.29 and EaseOut about 0.71.
    case UITweenMethod::EaseIn: return 1.0f - std::sin(0.5f * pi * (1.0f - t));
    case UITweenMethod::EaseOut: return std::sin(0.5f * pi * t);
    case UITweenMethod::EaseInOut: return t - std::sin(2.0f * pi * t) / (2.0f * pi);
    }
    return t;
}

void UITweener::Play(bool forward) {
    m_Direction = forward ? 1 : -1;
    m_DelayLeft = delay;
    SetEnabled(true);
}

void UITweener::Reset() {
    m_Factor = m_Direction > 0 ? 0.0f : 1.0f;
    Sample(m_Factor, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    OnUpdate(Ease(method, t), isFinished);
}

void UITweener::OnEnable() { m_DelayLeft = delay; }

void UITweener::Update() {
    float dt = engine::Time::deltaTime();
    if (m_DelayLeft > 0.0f) {
        m_DelayLeft -= dt;
        if (m_DelayLeft > 0.0f) return;
        // With 0.1 s of delay left and a frame of 0.25 s, the tween advances by 0.15 s.
        dt = -m_DelayLeft; // what the delay left of this frame
        m_DelayLeft = 0.0f;
    }
    // Without a duration one update covers the whole run.
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    m_Factor += static_cast<float>(m_Direction) * step;
    switch (style) {
    case UITweenStyle::Loop:
        // Keeps the part past the end in either direction: 1.25 becomes 0.25 and -0.25 becomes
        // 0.75.
        if (m_Factor > 1.0f || m_Factor < 0.0f) m_Factor -= std::floor(m_Factor);
        break;
    case UITweenStyle::PingPong:
        if (m_Factor > 1.0f) {
            // Reflects the overshoot, so 1.2 becomes 0.8; the limit catches a step longer than a
            // whole run, where 2.5 would become -0.5.
            m_Factor = std::max(0.0f, 2.0f - m_Factor);
            m_Direction = -1;
        } else if (m_Factor < 0.0f) {
            m_Factor = std::min(1.0f, -m_Factor);
            m_Direction = 1;
        }
        break;
    case UITweenStyle::Once:
        // Finished at the end it runs to: a forward tween standing at 0 (a delay that ended on a
        // frame's edge) has not.
        if (m_Direction > 0 ? m_Factor >= 1.0f : m_Factor <= 0.0f) {
            m_Factor = m_Direction > 0 ? 1.0f : 0.0f;
            Sample(m_Factor, true);
            // Disabled before the receiver and onFinished are called, so that either can call Play
            // again without being switched off afterwards.
            SetEnabled(false);
            if (auto receiver = eventReceiver.Lock(); receiver && !callWhenFinished.empty())
                engine::SendMessage(*receiver, callWhenFinished, engine::SendMessageOptions::DontRequireReceiver);
            if (onFinished) onFinished(*this);
            return;
        }
        break;
    }
    Sample(m_Factor, false);
}

} // namespace GamesKit
