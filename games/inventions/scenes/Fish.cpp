// The fish's leap cycle: wait, leap outside the world, splash on landing, rest, wait again.
#include "games/inventions/scenes/Fish.h"

#include "games/inventions/kit/AudioManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace Tinkra::Scripts {

// An animation assigned beforehand wins; otherwise the search repeats on each call until it finds
// one, which is then kept as a plain pointer.
engine::Animation* Fish::Clip() {
    if (!animation) animation = GetComponentInChildren<engine::Animation>(true).get();
    return animation;
}

void Fish::AddSplash(engine::Vector3 landing) {
    auto splash = engine::GameObject::Create("Splash");
    splash->transform()->SetParent(transform(), false);
    auto droplets = splash->AddComponent<engine::ParticleSystem>();
    auto& main = droplets->main();
    main.duration = 0.5f;
    main.loop = false;
    main.playOnAwake = false;
    main.startLifetime = engine::MinMaxCurve(0.45f, 0.8f);
    main.startSpeed = engine::MinMaxCurve(2.5f, 4.5f);
    main.startSize = engine::MinMaxCurve(0.14f, 0.3f);
    main.startColor = engine::MinMaxGradient(engine::Color(0.86f, 0.96f, 1.0f, 1.0f), engine::Color::white());
    main.gravityModifier = engine::MinMaxCurve(0.9f);
    // The droplets stay where the water was broken while the fish flies on.
    main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    main.maxParticles = 64;
    // With no steady rate and no looping, droplets come from the burst alone, so each Play gives
    // one splash.
    droplets->emission().rateOverTime = engine::MinMaxCurve(0.0f);
    droplets->emission().bursts = {engine::ParticleBurst{0.0f, 22, 1, 1.0f, 30}};
    droplets->shape().shapeType = engine::ParticleSystemShapeType::Cone;
    droplets->shape().angle = 28.0f;
    droplets->shape().radius = 0.35f;
    droplets->lifetime().endColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    droplets->lifetime().endSize = 0.5f;
    particleSystems.push_back(droplets.get());
    // Update passes this offset to PlayEffects for the landing; Leap uses zero for the take-off.
    effectOffset = landing;
    splashSound = "ballSplash";
}

void Fish::JumpOver() {
    deathTimer = 0.0f;
    // A random head start varies the wait: with the defaults, 0.4 leaves 2.6 s of the 3 s. Keep
    // randomizationTime below repeatInterval, because Leap fires only when Update carries the
    // timer across the interval.
    repeatTimer = engine::Random::Range(0.0f, randomizationTime);
    hasLanded = false;
}

void Fish::Update() {
    // The timer doubles as the state: below the interval the fish waits, at or above it a leap is
    // under way or resting until JumpOver resets it.
    if (repeatTimer < repeatInterval) {
        repeatTimer += engine::Time::deltaTime();
        if (repeatTimer >= repeatInterval) Leap();
        return;
    }
    auto* clip = Clip();
    // This rest also brings the cycle round when no clip exists or its event never arrives.
    if (!clip || !clip->isPlaying()) {
        deathTimer += engine::Time::deltaTime();
        if (deathTimer >= timeBeforeDeath) {
            JumpOver();
            return;
        }
    }
    if (!clip || hasLanded) return;
    auto* jump = clip->GetState("Jump");
    // Landing is taken at four fifths of the clip, so a 2 s clip splashes after 1.6 s. The
    // condition stays true for the remaining fifth, and hasLanded keeps it to one splash per leap.
    if (jump && jump->length() > 0.0f && jump->time() > 0.8f * jump->length()) {
        hasLanded = true;
        PlayEffects(effectOffset);
    }
}

void Fish::Leap() {
    const engine::Vector2 place = LeapPlace([](float a, float b) { return engine::Random::Range(a, b); });
    // The place's y is the world's z. The fish must move before PlayEffects, as the splash is
    // placed relative to it and would otherwise burst at the previous spot.
    transform()->SetPosition({place.x, -0.7f, place.y});
    transform()->SetRotation(engine::Quat::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f));
    PlayEffects({0, 0, 0});
    if (fishRenderer) fishRenderer->SetEnabled(true);
    if (auto* clip = Clip()) clip->Play("Jump");
}

void Fish::PlayEffects(engine::Vector3 offset) {
    engine::GameObject* at = nullptr;
    for (auto* system : particleSystems) {
        if (!system) continue;
        system->transform()->SetLocalPosition(offset);
        system->Play();
        // The sound plays once however many systems burst, from the first one that is not null;
        // without such a system it stays silent.
        if (!at) at = system->gameObjectPtr();
    }
    if (!splashSound.empty() && at) AudioManager::Play3D(splashSound, at->self());
}

} // namespace Tinkra::Scripts
