// The serving chair, the chopstick holder and the daruma (CounterFurniture.h).
#include "games/sushi/counter/CounterFurniture.h"

#include "games/sushi/kit/Materials.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

// [SECTION] The serving chair ----------------------------------------------------------------------

engine::Ref<engine::Transform> ServingChair::GetRig(CounterCharacterId id) const {
    switch (id) {
    case CounterCharacterId::Character_A:
        return chairCharachter_a;
    case CounterCharacterId::Character_B:
        return chairCharachter_b;
    case CounterCharacterId::Character_C:
        return chairCharachter_c;
    case CounterCharacterId::None:
        break;
    }
    return nullptr;
}

engine::Ref<engine::Animator> ServingChair::GetAnimator(CounterCharacterId id) const {
    auto rig = GetRig(id);
    return rig ? rig->gameObject()->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

// Only prepares the change; Step moves the rendered joints. The transition starts at 0 for a blend
// and at 1 for an immediate switch. With a null character Step returns early and the joints hold
// their last pose.
void ServingChair::SwitchChair(const CounterCustomer* character, bool crossFade) {
    _oldChair = _activeChair;
    _transition = crossFade ? 0.0f : 1.0f;
    // A customer without a rig leaves the active rig in place; old and active rig are then the
    // same, so a blend changes nothing.
    if (character)
        if (auto rig = GetRig(character->GetCounterCharacterId())) _activeChair = rig;
    _usingCharacter = character;
}

// A late call for an earlier customer changes nothing. Dropping the active rig also means the next
// SwitchChair has no old rig to blend from, so the new pose applies at once.
void ServingChair::RemoveFromChair(const CounterCustomer* character) {
    if (character != _usingCharacter) return;
    _activeChair = nullptr;
    _usingCharacter = nullptr;
}

void ServingChair::LateTick() { Step(engine::Time::deltaTime()); }

void ServingChair::Step(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    _transition = _transition + dt >= 1.0f ? 1.0f : _transition + dt;
    if (!_activeChair || !_usingCharacter || !renderedChair) return;
    for (const char* name : kSyncingTransforms) {
        auto active = TransformExtensions::FindRecursively(_activeChair, name, true);
        auto target = TransformExtensions::FindRecursively(renderedChair, name, true);
        if (!active || !target) continue;
        engine::Vector3 position = active->position();
        engine::Quaternion rotation = active->rotation();
        if (_transition < 1.0f && _oldChair) {
            if (auto old = TransformExtensions::FindRecursively(_oldChair, name, true)) {
                // The transition counts seconds: 0.25 s after the switch a joint stands a quarter
                // of the way from the old rig's current pose to the new one's.
                const float k = std::clamp(_transition, 0.0f, 1.0f);
                position = old->position() + (position - old->position()) * k;
                rotation = engine::Quat::Slerp(old->rotation(), rotation, k);
            }
        }
        target->SetPositionAndRotation(position, rotation);
    }
}

// [SECTION] The chopstick holder -------------------------------------------------------------------

void ChopStickHolder::Setup() { _animation = GetComponentInChildren<engine::Animation>(true); }

void ChopStickHolder::Rattle() {
    ++_rattles;
    if (_animation) _animation->Play();
}

// [SECTION] The daruma -----------------------------------------------------------------------------

void Daruma::Start() {
    // The index takes two steps per eye, and index / 2 is the eye shown: a startingEye at position
    // 2 gives index 4. Without a match it stays 0; among duplicates the last one wins.
    _selectedEyeIndex = 0;
    for (size_t i = 0; i < eyes.size(); ++i)
        if (startingEye && eyes[i] == startingEye) _selectedEyeIndex = 2 * static_cast<int>(i);
    _wait = 0.2f;
    _started = true;
    _firstShown = false;
}

void Daruma::Update() { Step(engine::Time::deltaTime()); }

bool Daruma::IsOutOfView() const {
    if (outOfView) return outOfView();
    auto camera = engine::Camera::main();
    if (!camera || !transform()) return false;
    // Only the sideways position counts, with a margin of 0.1 on either side: x = 1.05 is still in
    // view, 1.2 is out.
    const float x = camera->WorldToViewportPoint(transform()->position()).x;
    return x > 1.1f || x < -0.1f;
}

void Daruma::ShowEyes() {
    const int shown = _selectedEyeIndex / 2;
    for (size_t i = 0; i < eyes.size(); ++i)
        if (eyes[i]) eyes[i]->SetActive(static_cast<int>(i) == shown);
}

void Daruma::Step(float dt) {
    if (!_started) Start();
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    _wait -= dt;
    if (_wait > 0.0f) return;
    if (!_firstShown) {
        _firstShown = true;
        ShowEyes();
        _wait += std::max(frequency, 0.01f);
        return;
    }
    // Adding keeps the overshoot: with frequency 0.5 and a wait of -0.1 the next look comes after
    // 0.4 s. At -0.7 the sum is still negative and the next line restarts a full 0.5.
    _wait += std::max(frequency, 0.01f);
    if (_wait <= 0.0f) _wait = std::max(frequency, 0.01f); // a long frame checks once
    const bool out = IsOutOfView();
    // Leaving the view swaps the objects; coming back only advances the index, so the change waits
    // for the next time out of view. With two eyes the index runs 0, 1, 2, 3, 0 and shows eyes 0,
    // 0, 1, 1, 0.
    if (out && !_prevOutOfView) ShowEyes();
    if (!out && _prevOutOfView && !eyes.empty())
        _selectedEyeIndex = (_selectedEyeIndex + 1) % (2 * static_cast<int>(eyes.size()));
    _prevOutOfView = out;
}

} // namespace Maroki
