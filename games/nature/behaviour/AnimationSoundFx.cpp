// The clips' named events turned into sounds: footsteps by gait and ground, swim strokes, breaths.
#include "games/nature/behaviour/AnimationSoundFx.h"

#include "games/nature/behaviour/AnimalBehaviour.h"
#include "games/nature/behaviour/BeaverBehaviour.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/AnimalSettings.h"
#include "games/nature/world/AudioHub.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/effects/Effects.h"

#include "games/kit/sound/VovadiDudov.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <nlohmann/json.hpp>

namespace Feldra::Runtime::Nature {

namespace {

// Turns events that an animal's clips send by name into sounds and water effects. RegisterEvents
// ties the names to methods here; a step or stroke method then checks the behaviour's blend
// weights, picks an effect from the audio hub and hands it to PlayAt, while breaths are passed on
// to the behaviour. Strokes also share currentPaw, which walks through SwimPawOrder to choose the
// paw that splashes. Start finds the behaviour and the animal object among the parents; without a
// behaviour the events do nothing but advance that index.
void PlayAt(const engine::Ref<GamesKit::Zuduze::SAEffect>& effect, engine::Vector3 at) {
    if (!effect) return;
    if (auto player = GamesKit::Zuduze::VovadiDudov::Instance()) player->PlayEffect(effect, at);
}

engine::Ref<AudioHub> Hub() { return AudioHub::Instance(); }

} // namespace

// All or nothing: the names are gathered in a local list and moved into SwimPawOrder only after
// the last one has resolved, so one bad name among four leaves the whole earlier order in place.
void AnimationSoundFx::ReadSettings(const nlohmann::json& section, std::vector<std::string>& problems) {
    if (!section.is_object()) {
        if (!section.is_null()) problems.push_back("soundFx: not an object; the defaults are kept");
        return;
    }
    std::vector<std::string> names;
    if (!AnimalSettings::ReadStrings(section, "SwimPawOrder", names, problems)) return;
    std::vector<PawBones> order;
    for (const std::string& name : names) {
        PawBones paw;
        if (!PawBonesFromName(name, paw)) {
            problems.push_back("SwimPawOrder: \"" + name + "\" names no paw; the default is kept");
            return;
        }
        order.push_back(paw);
    }
    SwimPawOrder = std::move(order);
}

void AnimationSoundFx::Start() {
    natureController = NatureController::Instance();
    if (!animalGameObject) animalGameObject = GetComponentInParent<AnimalGameObject>(true);
    if (!behaviour) behaviour = GetComponentInParent<AnimalBehaviour>(true);
}

void AnimationSoundFx::OnDestroy() { ReleaseLinks(); }

// Callable apart from OnDestroy, which a template never gets. natureController is a plain pointer
// that owns nothing, so it needs no release.
void AnimationSoundFx::ReleaseLinks() {
    behaviour.reset();
    animalGameObject.reset();
}

// Turns the links from the original's parts to the copy's own. Start looks up only links that are
// null, so without this step a copy would follow the gait of the animal it was made from.
void AnimationSoundFx::OnAfterInstantiate(const engine::CloneMap& map) {
    map.Remap(behaviour);
    map.Remap(animalGameObject);
}

bool AnimationSoundFx::AboveMountains() const {
    return natureController && transform()->position().y > natureController->MountainLevel;
}

// Blend weights decide which step is heard: at walk 0.9 and run 0.1 this one is dropped and the
// light one plays, at 0.5 each both can play.
void AnimationSoundFx::HeavyFootStep() {
    if (!behaviour || !(behaviour->runBlend > 0 && behaviour->walkBlend < 0.8f)) return;
    auto hub = Hub();
    if (hub) PlayAt(AboveMountains() ? hub->FootStepSnow : hub->FootStepHeavy, transform()->position());
}

void AnimationSoundFx::LightFootStep() {
    if (!behaviour || !(behaviour->walkBlend > 0 && behaviour->runBlend < 0.8f)) return;
    auto hub = Hub();
    if (hub) PlayAt(AboveMountains() ? hub->FootStepSnow : hub->FootStepLight, transform()->position());
}

void AnimationSoundFx::WaterFootStep() {
    if (behaviour && behaviour->swimingBlend > 0 && !Diving()) {
        if (auto hub = Hub()) PlayAt(hub->AnimalSwim, transform()->position());
        if (animalGameObject && animalGameObject->AnimateFx) StrokeEffects();
    }
    // The index moves on after the splash, and also for strokes that stay silent, so it keeps pace
    // with the clip: with four paws it runs 0, 1, 2, 3, 0.
    if (!SwimPawOrder.empty()) currentPaw = (currentPaw + 1) % static_cast<int>(SwimPawOrder.size());
    else ++currentPaw;
}

void AnimationSoundFx::StrokeEffects() {
    const AnimalGameObject& animal = *animalGameObject;
    const engine::Ref<engine::Transform> body = animal.transform();
    if (!body) return;
    const float radius = animal.Radius;
    const float level = natureController ? natureController->WaterLevel : 0.0f;
    const engine::Vector3 at = body->position();
    const Movement* steering = behaviour ? behaviour->movement.get() : nullptr;
    const float depthUnder = steering ? level - steering->depth : 0.0f;
    // steering->depth is a height, not a distance: with the water at 10 and the ground at 6 the
    // water is 4 deep, which passes, and the animal must then be at 8.5 or higher. Without
    // steering the depth counts as 0 and only the paw splash can follow.
    if (depthUnder > kRippleMinDepth && at.y >= level - kRippleMaxBelow) {
        engine::Vector3 forward = body->forward();
        forward.y = 0;
        const float flat = glm::length(forward);
        // A body pointing straight up or down has no flat direction left; the fixed one avoids
        // dividing by nearly zero.
        forward = flat > 1e-5f ? forward / flat : engine::Vector3(0, 0, 1);
        const float yaw = body->eulerAngles().y;
        const float size = kStrokeSize * radius;
        const engine::Vector3 surface{at.x, level, at.z};
        if (auto ripple = AnimalSwimRipple::Instance()) ripple->Fire(surface - forward * (0.25f * radius), size, yaw);
        if (auto foam = AnimalSwimFoam::Instance()) foam->Fire(surface + forward * radius, size, yaw);
    }
    // The paw of this stroke splashes.
    const auto& bones = animal.ActiveBones;
    if (!bones || SwimPawOrder.empty()) return;
    if (currentPaw < 0 || currentPaw >= static_cast<int>(SwimPawOrder.size())) return;
    const size_t paw = static_cast<size_t>(SwimPawOrder[static_cast<size_t>(currentPaw)]);
    if (paw >= bones->Paws.size() || !bones->Paws[paw]) return;
    if (auto paddle = WaterPaddlingEffect::Instance()) paddle->Fire(bones->Paws[paw]->position());
}

bool AnimationSoundFx::Diving() const {
    const auto* beaver = behaviour ? dynamic_cast<const BeaverBehaviour*>(behaviour.get()) : nullptr;
    return beaver && beaver->IsDiving();
}

void AnimationSoundFx::BreathIn() {
    if (behaviour) behaviour->OnBreathIn();
}

void AnimationSoundFx::BreathOut() {
    if (behaviour) behaviour->OnBreathOut();
}

void AnimationSoundFx::RegisterEvents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::AnimationEventHandlers;
    AnimationEventHandlers::Register<AnimationSoundFx>("HeavyFootStep", &AnimationSoundFx::HeavyFootStep);
    AnimationEventHandlers::Register<AnimationSoundFx>("LightFootStep", &AnimationSoundFx::LightFootStep);
    AnimationEventHandlers::Register<AnimationSoundFx>("WaterFootStep", &AnimationSoundFx::WaterFootStep);
    AnimationEventHandlers::Register<AnimationSoundFx>("BreathIn", &AnimationSoundFx::BreathIn);
    AnimationEventHandlers::Register<AnimationSoundFx>("BreathOut", &AnimationSoundFx::BreathOut);
}

} // namespace Feldra::Runtime::Nature
