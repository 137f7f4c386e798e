// The game's sound operations over the sound player.
#include "games/sushi/interface/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Maroki {

namespace {

// Fetched anew by each play call rather than kept, so nothing here holds on to a player from an
// earlier scene. It can be null, and the callers test it before use.
engine::Ref<VovadiDudov> Player() { return VovadiDudov::Instance(); }

// With a width of 1000, x = 750 gives (0.75 - 0.5) * 0.8 = 0.2. The result is not clamped: a
// position off the screen goes past the edge values, so x = 1500 gives 0.8.
float PanOfPixel(float x) {
    const int width = engine::Screen::width();
    // Without a screen size the division has no meaning, so the sound is centred.
    if (width <= 0) return 0.0f;
    return (x / static_cast<float>(width) - 0.5f) * 0.8f;
}

} // namespace

bool AudioManager::IsLoadingScene() { return !VovadiDudov::HasInstance(); }

float AudioManager::GetPan(float horizontalPixel) { return PanOfPixel(horizontalPixel); }

float AudioManager::GetPan(const STTouch* touch) { return touch ? PanOfPixel(touch->Position.x) : 0.0f; }

float AudioManager::GetPan(const engine::Vector3& worldPosition, const engine::Camera& camera) {
    return PanOfPixel(camera.WorldToScreenPoint(worldPosition).x);
}

// A null camera gives the centre, which lets the main-camera forms pass camera.get() on without a
// test of their own.
float AudioManager::ScreenPan(const engine::Vector3& worldPosition, const engine::Camera* camera) {
    if (!camera) return 0.0f;
    const engine::Vector3 p = camera->WorldToScreenPoint(worldPosition);
    return PanOfPixel(p.z < 0.0f ? -p.x : p.x);
}

// The base is close to the twelfth root of two, so a note counts semitones from the unchanged
// pitch: 0 gives 1, 12 gives about 2 and -12 about 0.5. Fractions of a semitone work too.
float AudioManager::GetPitchFromNote(float note) { return std::pow(1.05946f, note); }

// Since 0 selects the base volume, an effect cannot be muted by passing 0. With a base of 0.5, a
// volume of 0 resolves to 0.5 and 0.3 stays 0.3.
float AudioManager::ResolveVolume(const SABase& set, float volume) { return volume > 0.0f ? volume : set.BaseVolume; }

// The exact float comparison works because kOwnPitch is passed along untouched, never computed.
// Every other value, 0 and negatives included, is used as given. An offset of 0.2 resolves to 1.2.
float AudioManager::ResolvePitch(const SALoop& loop, float pitch) {
    return pitch == kOwnPitch ? loop.PitchOffset + 1.0f : pitch;
}

engine::Ref<SASource> AudioManager::PlayEffect(const engine::Ref<SAEffect>& effect, float pan, float volume,
                                               float pitch) {
    auto player = Player();
    if (!effect || !player) return nullptr;
    // The player takes volume before pan, the reverse of this method's order. Both are floats, so
    // a swap would still compile.
    return player->PlayEffectSetPan(effect, ResolveVolume(*effect, volume), pan, pitch);
}

engine::Ref<SASource> AudioManager::PlayEffect(const engine::Ref<SAEffect>& effect, const STTouch* touch, float volume,
                                               float pitch) {
    return PlayEffect(effect, GetPan(touch), volume, pitch);
}

engine::Ref<SASource> AudioManager::PlayEffect(const engine::Ref<SAEffect>& effect,
                                               const engine::Vector3& worldPosition, float volume, float pitch) {
    auto camera = engine::Camera::main();
    // The pan is worked out once, at the start; a sound that must move with its object needs the
    // transform form.
    return PlayEffect(effect, ScreenPan(worldPosition, camera.get()), volume, pitch);
}

engine::Ref<SASource> AudioManager::PlayEffect(const engine::Ref<SAEffect>& effect,
                                               const engine::Vector3& worldPosition, const engine::Camera& camera,
                                               float volume, float pitch) {
    return PlayEffect(effect, ScreenPan(worldPosition, &camera), volume, pitch);
}

engine::Ref<SASource> AudioManager::PlayEffect(const engine::Ref<SAEffect>& effect,
                                               const engine::Ref<engine::Transform>& follow, float volume,
                                               float pitch) {
    auto player = Player();
    if (!effect || !player) return nullptr;
    return player->PlayEffectSetTrackingTransform(effect, follow, ResolveVolume(*effect, volume), pitch);
}

engine::Ref<SASource> AudioManager::PlayEffectDelayed(const engine::Ref<SAEffect>& effect, float pan, float volume,
                                                      float pitch, float delay) {
    auto player = Player();
    if (!effect || !player) return nullptr;
    return player->PlayEffectDelayed(effect, ResolveVolume(*effect, volume), pan, pitch, delay);
}

engine::Ref<SASource> AudioManager::PlayEffectDelayed(const engine::Ref<SAEffect>& effect,
                                                      const engine::Ref<engine::Transform>& follow, float volume,
                                                      float pitch, float delay) {
    auto player = Player();
    if (!effect || !player) return nullptr;
    return player->PlayEffectDelayedSetTrackingTransform(effect, follow, ResolveVolume(*effect, volume), pitch, delay);
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                             float pan) {
    auto player = Player();
    if (!loop || !player) return nullptr;
    auto result = player->PlayLoop(loop, source);
    // The player's result may lack a source, so both levels are tested before the pan and volume
    // are set.
    if (result && result->Source) {
        result->Source->SetPanStereo(pan);
        result->Source->SetVolume(result->Source->volume() * levelLoadingVolume);
    }
    return result;
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                             float pan, float volumeMultiplier, float pitch) {
    auto player = Player();
    if (!loop || !player) return nullptr;
    // Unlike an effect's volume, the multiplier skips ResolveVolume, so 0 is handed on as 0 and
    // can fade a loop out fully.
    auto result = player->PlayLoop(loop, source, levelLoadingVolume * volumeMultiplier, ResolvePitch(*loop, pitch));
    // Applied on every call, so a caller that repeats the call each frame with a new pan moves the
    // loop across the stereo field.
    if (result && result->Source) result->Source->SetPanStereo(pan);
    return result;
}

engine::Ref<SASource> AudioManager::PlayLoopAtScreen(const engine::Ref<SALoop>& loop,
                                                     const engine::Ref<SASource>& source,
                                                     const engine::Vector2& screenPosition) {
    return PlayLoop(loop, source, PanOfPixel(screenPosition.x));
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                             const STTouch& touch, float volumeMultiplier, float pitch) {
    return PlayLoop(loop, source, GetPan(&touch), volumeMultiplier, pitch);
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                             const engine::Vector3& worldPosition, float volumeMultiplier,
                                             float pitch) {
    auto camera = engine::Camera::main();
    return PlayLoop(loop, source, ScreenPan(worldPosition, camera.get()), volumeMultiplier, pitch);
}

engine::Ref<SASource> AudioManager::PlayLoop(const engine::Ref<SALoop>& loop, const engine::Ref<SASource>& source,
                                             const engine::Ref<engine::Transform>& follow, float volumeMultiplier,
                                             float pitch) {
    auto player = Player();
    if (!loop || !player) return nullptr;
    // No pan is set on the result, because the player derives it from the followed object.
    return player->PlayLoop(loop, source, follow, levelLoadingVolume * volumeMultiplier, ResolvePitch(*loop, pitch));
}

} // namespace Maroki
