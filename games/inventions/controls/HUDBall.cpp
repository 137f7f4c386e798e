// The rolling ball: finger movement into the character's drive, the drive dying away each frame,
// the ball model turning with it and the rolling sound following its speed.
#include "games/inventions/controls/HUDBall.h"

#include "games/inventions/characters/Character.h"
#include "games/inventions/controls/internal/ControlMath.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Tinkra::Scripts::HUDModules {

// The press position is stored so that the finger's first move has something to be measured from;
// pressing alone leaves the drive as it is.
void HUDBall::FingerDown(int fingerIndex, const engine::Vector2& fingerPos) { m_LastPositions[fingerIndex] = fingerPos; }

void HUDBall::FingerMove(int fingerIndex, const engine::Vector2& fingerPos) {
    auto last = m_LastPositions.find(fingerIndex);
    engine::Vector2 delta = last == m_LastPositions.end() ? engine::Vector2(0.0f) : fingerPos - last->second;
    // Stored before the hidden check, so a control that comes back under a held finger measures
    // from the latest place and not across all the movement made meanwhile.
    m_LastPositions[fingerIndex] = fingerPos;
    if (isDisabled || !_targetCharacter) return;
    // With a frame of 0.02 s the factor is 0.4: a drive of 0 and a delta of 10 give 4, then 6.4 on
    // the next equal move. A resting finger's zero delta brakes the ball in the same way.
    _targetCharacter->ballRotationSpeed =
        internal::LerpClamped(_targetCharacter->ballRotationSpeed, delta, 20.0f * engine::Time::deltaTime());
}

void HUDBall::FingerUp(int fingerIndex, const engine::Vector2&, float) { m_LastPositions.erase(fingerIndex); }

void HUDBall::Update() {
    if (!_targetCharacter) return;
    float dt = engine::Time::deltaTime();
    engine::Vector2& speed = _targetCharacter->ballRotationSpeed;
    speed = internal::LerpClamped(speed, engine::Vector2(0.0f), 2.0f * dt);
    // Slow drives get a second, stronger pull to zero: at 0.02 s a length of 2 becomes 1.92, then
    // about 1.77.
    if (glm::length(speed) < 2.5f) speed = internal::LerpClamped(speed, engine::Vector2(0.0f), 4.0f * dt);
    if (ball) {
        engine::Transform& model = *ball->transform();
        float smooth = engine::Time::smoothDeltaTime();
        model.RotateAround(model.position(), engine::Vec3::right, speed.y * smooth);
        model.RotateAround(model.position(), engine::Vec3::down, speed.x * smooth);
    }
    auto source = GetComponent<engine::AudioSource>();
    if (!source) return;
    float s = glm::length(speed);
    if (s > 1.0f) {
        if (!source->isPlaying()) source->Play();
        // Volume is 0 at the threshold of 1, so the sound fades in without a jump, and reaches 0.4
        // at 11; pitch stops rising at 1.0, from a length of 40 on.
        source->SetPitch(0.6f + std::min(0.01f * s, 0.4f));
        source->SetVolume(0.4f * engine::Mathf::Clamp((s - 1.0f) * 0.1f, 0.0f, 1.0f));
    } else if (source->isPlaying()) {
        source->Stop();
    }
}

void HUDBall::OnEnable() {
    if (_targetCharacter) _targetCharacter->isIdling = false;
}

void HUDBall::OnDisable() {
    if (_targetCharacter) _targetCharacter->isIdling = true;
    if (auto source = GetComponent<engine::AudioSource>(); source && source->isPlaying()) source->Stop();
}

} // namespace Tinkra::Scripts::HUDModules
