// The static view of the current scene's sound hubs, and its way back to empty.
#include "games/plant_lab/kit/AudioHub.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/io/ProcessState.h"

namespace Gruvio {

// Publishes one scene hub through eight static references, so that code can reach the current
// scene's sounds without holding the scene controller. SetRefs takes the hub from its caller or
// from the installed hook and rewrites all eight; UnsetRefs clears them. Two registered resets
// drop the views and the hook at separate stages of the game's statics reset.
engine::Ref<AudioHub> AudioHub::general;
engine::Ref<LabAudioHub> AudioHub::lab;
engine::Ref<CloningMachineAudioHub> AudioHub::cloningMachine;
engine::Ref<CrossBreedAudioHub> AudioHub::crossBreed;
engine::Ref<GrowLightAudioHub> AudioHub::growLight;
engine::Ref<NutritionAudioHub> AudioHub::nutrition;
engine::Ref<WaterTankAudioHub> AudioHub::waterTank;
engine::Ref<ChartAudioHub> AudioHub::chart;

namespace {

std::function<engine::Ref<SceneAudioHub>()>& CurrentSceneHubHook() {
    // A function-local static is built on first use, so the hook can be installed even from
    // another file's static initialisation.
    static std::function<engine::Ref<SceneAudioHub>()> hook;
    return hook;
}

// The views hold the scene's components: they go with the live objects, the hook with the services.
const bool kAudioHubViewsReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Objects,
                                   "sound hubs: the current scene's views", [] { AudioHub::UnsetRefs(); });
const bool kAudioHubHookReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "sound hubs: the current scene's hub hook", [] { CurrentSceneHubHook() = nullptr; });

} // namespace

void AudioHub::SetCurrentSceneHubHook(std::function<engine::Ref<SceneAudioHub>()> hook) {
    CurrentSceneHubHook() = std::move(hook);
}

void AudioHub::SetRefs() {
    const auto& hook = CurrentSceneHubHook();
    // Without a hook this passes null, which clears the views instead of keeping those of the
    // previous scene.
    SetRefs(hook ? hook() : nullptr);
}

void AudioHub::SetRefs(const engine::Ref<SceneAudioHub>& sceneHub) {
    if (!sceneHub) {
        UnsetRefs();
        return;
    }
    // Each cast gives null for a hub of another kind, so assigning all seven also removes what an
    // earlier scene published.
    lab = sceneHub.As<LabAudioHub>();
    cloningMachine = sceneHub.As<CloningMachineAudioHub>();
    crossBreed = sceneHub.As<CrossBreedAudioHub>();
    growLight = sceneHub.As<GrowLightAudioHub>();
    nutrition = sceneHub.As<NutritionAudioHub>();
    waterTank = sceneHub.As<WaterTankAudioHub>();
    chart = sceneHub.As<ChartAudioHub>();
    // Read from the hub's own field, not cast, so it is null when the scene's hub has no general
    // hub set.
    general = sceneHub->SceneAudioHub::general;
}

void AudioHub::UnsetRefs() {
    general = nullptr;
    lab = nullptr;
    cloningMachine = nullptr;
    crossBreed = nullptr;
    growLight = nullptr;
    nutrition = nullptr;
    waterTank = nullptr;
    chart = nullptr;
}

} // namespace Gruvio
