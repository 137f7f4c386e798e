// The sound front's pan, its refusal during a scene load and its one volume rule, over the scene's
// player (VovadiDudov::Instance()).
#include "games/plant_lab/kit/AudioManager.h"

#include "games/plant_lab/base/Statics.h"

#include "games/kit/touch/STTouch.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/io/ProcessState.h"
#include "engine/render/Camera.h"

namespace Gruvio {

namespace {

// Turns a screen x, a touch or a world position into a stereo pan and asks the scene's player for
// the sound. The touch and position overloads reduce their input to a pan and end in the float
// overloads, which fetch the player. One-shots pass the loading gate and the volume rule first;
// loops skip both and get their pan written to the returned source afterwards. The hook is the one
// piece of state here, a function-local static built on first use, so code running during static
// initialisation still finds it constructed.
std::function<bool()>& SceneLoadingHook() {
    static std::function<bool()> hook;
    return hook;
}

// Registers through this constant's initialiser; the callback empties the hook, after which
// IsLoadingScene answers false until a new one is installed.
const bool kSceneLoadingHookReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "sound front: the scene-loading hook", [] { SceneLoadingHook() = nullptr; });

// The volume multiplier a one-shot asks the player for; false for a silent one.
bool OneShotVolume(float volume, float& multiplier) {
    // An exact test: -0.0 is silent too, while 0.001 still plays. multiplier is left untouched on
    // false.
    if (volume == 0.0f) return false;
    multiplier = volume > 0.0f ? volume : 1.0f; // -1, any negative and NaN: the set's own volume
    return true;
}

engine::Ref<SASource> PanSource(engine::Ref<SASource> source, float pan) {
    // Both the reference and its inner Source may be null; the source goes back either way, so the
    // caller keeps its handle even when no pan could be set.
    if (source && source->Source) source->Source->SetPanStereo(pan);
    return source;
}

} // namespace

void AudioManager::SetSceneLoadingHook(std::function<bool()> isLoading) { SceneLoadingHook() = std::move(isLoading); }

float AudioManager::GetPan(float horizontalPixelValue) {
    const int width = engine::Screen::width();
    if (width <= 0) return 0.0f;
    // At width 1000, x = 750 gives (0.75 - 0.5) * 0.8 = 0.2. Nothing is clamped: an off-screen x =
    // 1500 gives 0.8.
    return (horizontalPixelValue / float(width) - 0.5f) * 0.8f;
}

bool AudioManager::IsLoadingScene() {
    const auto& hook = SceneLoadingHook();
    // Calling an empty std::function throws, hence the test before the call.
    return hook && hook();
}

bool AudioManager::PanOf(const engine::Vector3& pos, float& pan) {
    auto camera = engine::Camera::main();
    if (!camera) return false;
    // pan is written only on success, so a caller's starting value survives a missing camera.
    pan = GetPan(camera->WorldToScreenPoint(pos).x);
    return true;
}

engine::Ref<SASource> AudioManager::PlayEffect(const engine::Ref<SAEffect>& effect, float pan, float volume,
                                               float pitch) {
    if (!effect || IsLoadingScene()) return nullptr;
    float multiplier = 1.0f;
    if (!OneShotVolume(volume, multiplier)) return nullptr;
    auto player = VovadiDudov::Instance();
    if (!player) return nullptr;
    return player->PlayEffectSetPan(effect, multiplier, pan, pitch);
}

engine::Ref<SASource> AudioManager::PlayEffect(const engine::Ref<SAEffect>& effect,
                                               const GamesKit::Zuduze::STTouch& touch, float volume, float pitch) {
    // The float overload tests both again, so the hook runs twice for a sound that gets through
    // and must give a stable answer without side effects.
    if (!effect || IsLoadingScene()) return nullptr;
    return PlayEffect(effect, GetPan(touch.Position.x), volume, pitch);
}

engine::Ref<SASource> AudioManager::PlayEffect(const engine::Ref<SAEffect>& effect, const engine::Vector3& pos,
                                               float volume, float pitch) {
    if (!effect || IsLoadingScene() || !VovadiDudov::HasInstance()) return nullptr;
    float pan = 0.0f;
    // The result is dropped on purpose: without a camera pan keeps its 0 and the one-shot still
    // plays, where a loop would answer null.
    PanOf(pos, pan);
    return PlayEffect(effect, pan, volume, pitch);
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                             float pan) {
    auto player = VovadiDudov::Instance();
    if (!effect || !player) return nullptr;
    return PanSource(player->PlayLoop(effect, source), pan);
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                             const GamesKit::Zuduze::STTouch& touch) {
    return PlayLoop(effect, source, GetPan(touch.Position.x));
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                             const engine::Vector3& pos) {
    float pan = 0.0f;
    if (!PanOf(pos, pan)) return nullptr;
    return PlayLoop(effect, source, pan);
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                             float pan, float volumeMultiplier, float pitch) {
    auto player = VovadiDudov::Instance();
    if (!effect || !player) return nullptr;
    // The multiplier goes to the player as given, bypassing OneShotVolume, so a 0 here does not
    // stop the request.
    return PanSource(player->PlayLoop(effect, source, volumeMultiplier, pitch), pan);
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& effect, const engine::Ref<SASource>& source,
                                             const engine::Vector3& pos, float volumeMultiplier, float pitch) {
    float pan = 0.0f;
    if (!PanOf(pos, pan)) return nullptr;
    return PlayLoop(effect, source, pan, volumeMultiplier, pitch);
}

} // namespace Gruvio
