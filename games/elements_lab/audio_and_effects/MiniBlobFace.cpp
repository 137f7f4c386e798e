// The mini face's lean, blinks and final blink.
#include "games/elements_lab/audio_and_effects/MiniBlobFace.h"

#include "games/elements_lab/audio_and_effects/EffectCreature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Zintra {

// Leans a mini's face toward touches, blinks it on a random timer and plays the closing shake.
// Touch points arrive through an EffectCreature subscription that Awake makes, holding the face
// only weakly, and OnDestroy ends; they set the state that Update eases toward. Once FinalBlink
// has set m_FinalBlinking, Update returns at once and the routine alone moves the face.
void MiniBlobFace::Awake() {
    engine::WeakRef<MiniBlobFace> weak(SelfRef<MiniBlobFace>());
    m_Subscription = EffectCreature::OnHeldTouches([weak](const std::vector<engine::Vector3>& points) {
        if (auto face = weak.Lock()) face->OnHeldTouches(points);
    });
    m_OrgPos = transform()->localPosition();
    if (Eyes) m_EyesOrgPos = Eyes->localPosition();
    m_CountDown = 9999;
    ResetBlink();
}

void MiniBlobFace::OnDestroy() {
    EffectCreature::Unsubscribe(m_Subscription);
    m_Subscription = 0;
}

// With several touches the last point wins; an empty list changes nothing, so the lean runs out by
// itself.
void MiniBlobFace::OnHeldTouches(const std::vector<engine::Vector3>& points) {
    for (const auto& p : points) {
        m_TouchPos = p;
        m_CountDown = 0;
    }
}

void MiniBlobFace::SetBlinkSize(float amount) {
    auto t = transform();
    auto s = t->localScale();
    // The height is taken from the width, not from the present height, so repeated calls do not
    // add up and an amount of 1 opens the face fully even after Grow has shrunk it.
    t->SetLocalScale(engine::Vector3(s.x, s.x * amount, s.z));
}

void MiniBlobFace::ResetBlink() { m_BlinkTime = engine::Random::Range(2.0f, 10.0f); }

engine::Routine MiniBlobFace::Blink() {
    SetBlinkSize(0.2f);
    co_await engine::WaitForSeconds(0.12f);
    SetBlinkSize(1.0f);
}

void MiniBlobFace::Update() {
    if (m_FinalBlinking) return;
    const float dt = engine::Time::deltaTime();
    m_BlinkTime -= dt;
    if (m_BlinkTime < 0.0f) {
        StartCoroutine(Blink());
        ResetBlink();
    }
    // Counts updates since the last held touch. The start value of 9999 keeps the face at rest
    // until the first one.
    ++m_CountDown;
    auto t = transform();
    engine::Vector3 away = t->position() - m_TouchPos;
    engine::Vector3 v(0.0f);
    // A touch right at the face gives no direction; normalising a zero vector would put NaN into
    // the position.
    if (glm::length(away) >= 1e-5f) v = t->TransformDirection(glm::normalize(away));
    engine::Vector3 faceTarget = m_OrgPos, eyesTarget = m_EyesOrgPos;
    if (m_CountDown < 120) {
        // v points away from the touch, so subtracting it leans toward the touch, the eyes by half
        // as much.
        faceTarget -= 0.1f * engine::Vector3(v.x, v.y, 0.0f);
        eyesTarget -= 0.05f * engine::Vector3(v.x, v.y, 0.0f);
    }
    t->SetLocalPosition(t->localPosition() + (faceTarget - t->localPosition()) * 0.1f);
    if (Eyes) Eyes->SetLocalPosition(Eyes->localPosition() + (eyesTarget - Eyes->localPosition()) * 0.1f);
}

void MiniBlobFace::StartFinalBlink() {
    if (m_FinalBlinking) return;
    // Stops a Blink still waiting, which would open the eyes again after the final blink has
    // closed them.
    StopAllCoroutines();
    StartCoroutine(FinalBlink());
}

engine::Routine MiniBlobFace::FinalBlink() {
    m_FinalBlinking = true;
    float t = 0.0f, side = 1.0f, interval = 0.15f;
    bool eyesOpen = true;
    while (t < 3.0f) {
        t += engine::Time::deltaTime();
        transform()->SetLocalPosition(m_OrgPos + engine::Vector3(0.07f * side, -0.3f * t, 0.0f));
        side = -side;
        // Falls from 0.15 by 0.01 per pass: 0.09 at the sixth, and 0.04 from the eleventh on.
        interval = std::max(interval - 0.01f, 0.04f);
        if (eyesOpen && interval <= 0.09f + 1e-4f) { // the sixth step, whatever the rounding
            eyesOpen = false;
            SetBlinkSize(0.15f);
        }
        co_await engine::WaitForSeconds(interval);
    }
}

void MiniBlobFace::RemoveEyes() {
    SetBlinkSize(0.15f);
    StartCoroutine(HideEyes());
}

// The short wait shows the squashed face before the whole object, not just the eyes, is
// deactivated.
engine::Routine MiniBlobFace::HideEyes() {
    co_await engine::WaitForSeconds(0.05f);
    gameObject()->SetActive(false);
}

} // namespace Zintra
