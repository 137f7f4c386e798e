// The fish's leap cycle: wait, leap outside the world, splash on landing, rest, wait again.
#include "games/inventions/scenes/Fish.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Tinkra::Scripts {

engine::Animation* Fish::Clip() {
    if (!animation) animation = GetComponentInChildren<engine::Animation>(true).get();
    return animation;
}

void Fish::JumpOver() {
    deathTimer = 0.0f;
    repeatTimer = engine::Random::Range(0.0f, randomizationTime);
    hasLanded = false;
}

void Fish::Update() {
    if (repeatTimer < repeatInterval) {
        repeatTimer += engine::Time::deltaTime();
        if (repeatTimer >= repeatInterval) Leap();
        return;
    }
    auto* clip = Clip();
    if (!clip || !clip->isPlaying()) {
        deathTimer += engine::Time::deltaTime();
        if (deathTimer >= timeBeforeDeath) {
            JumpOver();
            return;
        }
    }
    if (!clip || hasLanded) return;
    auto* jump = clip->GetState("Jump");
    if (jump && jump->length() > 0.0f && jump->time() > 0.8f * jump->length()) {
        hasLanded = true;
        PlayEffects(effectOffset);
    }
}

void Fish::Leap() {
    const engine::Vector2 place = LeapPlace([](float a, float b) { return engine::Random::Range(a, b); });
    transform()->SetPosition({place.x, -0.7f, place.y});
    transform()->SetRotation(engine::Quat::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f));
    PlayEffects({0, 0, 0});
    if (fishRenderer) fishRenderer->SetEnabled(true);
    if (auto* clip = Clip()) clip->Play("Jump");
}

void Fish::PlayEffects(engine::Vector3 offset) {
    for (auto* system : particleSystems) {
        if (!system) continue;
        system->transform()->SetLocalPosition(offset);
        system->Play();
    }
}

} // namespace Tinkra::Scripts
