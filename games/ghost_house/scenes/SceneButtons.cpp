/*
 * Fades and switches the game's music, and turns button presses into scene loads. Both music
 * components read the stored preference in Start and again when the pause handler calls back; the
 * title's one also obeys broadcast start and stop messages, with fades that run as coroutines on
 * the audio source's volume. The start button's load broadcasts the black fade and the music stop
 * before it changes the scene, so it needs no pointer to the music component.
 */
#include "games/ghost_house/scenes/SceneButtons.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/house/VictimRoster.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/scenes/GameFlow.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"

#include <algorithm>

namespace Wispen {

namespace {

// A device with no stored value counts as 1, so music is on until it is switched off.
bool MusicEnabled() { return engine::PlayerPrefs::GetInt(kMusicPreference, 1) == 1; }

} // namespace

// [SECTION] Title music ---------------------------------------------------------------------------

engine::AudioSource* MenuMusicContainer::Source() const { return GetComponent<engine::AudioSource>().get(); }

void MenuMusicContainer::OnEnable() {
    // The callback captures `this`, so the id is kept for OnDisable to unregister it.
    m_PauseCallback = PauseHandler::AddPauseEventCallback([this] { UpdateShouldMusic(); });
    AddListener<float>(Events::MusicStart, [this](float t) { StartMusic(t); });
    AddListener<float>(Events::MusicStop, [this](float t) { StopMusic(t); });
}

void MenuMusicContainer::OnDisable() {
    PauseHandler::RemovePauseEventCallback(m_PauseCallback);
    m_PauseCallback = 0;
    RemoveListener(Events::MusicStart);
    RemoveListener(Events::MusicStop);
}

void MenuMusicContainer::UpdateShouldMusic() {
    shouldMusic = MusicEnabled();
    if (shouldMusic) StartMusic(0.25f);
    else if (auto* source = Source()) source->Stop();
}

// With music switched off a start message is ignored. A source that is already playing is not
// restarted: the fade goes up from its present volume, so a start during a fade-out turns back
// smoothly.
void MenuMusicContainer::StartMusic(float fadeTime) {
    if (!shouldMusic) return;
    // A fade still running would write the volume each frame as well and pull against the new one.
    StopAllCoroutines();
    auto* source = Source();
    if (!source) return;
    if (!source->isPlaying()) {
        source->SetVolume(0.0f);
        source->Play();
    }
    StartCoroutine(FadeMusic(fadeTime, 1.0f));
}

void MenuMusicContainer::StopMusic(float fadeTime) {
    if (!shouldMusic) return;
    StopAllCoroutines();
    auto* source = Source();
    if (source && source->isPlaying()) StartCoroutine(FadeMusic(fadeTime, 0.0f));
}

// Works from elapsed time, not frame counts, so a fade lasts as long at any frame rate. Half way
// through, u is -0.5 and progress 0.875: a fade from 0 to 1 is then at volume 0.875. A `fadeTime`
// of 0 or less sets the target at once, without waiting a frame.
engine::Routine MenuMusicContainer::FadeMusic(float fadeTime, float target) {
    auto* source = Source();
    if (!source) co_return;
    const float startVolume = source->volume();
    const float startTime = engine::Time::time();
    float progress = 0;
    while (progress < 1) {
        const float t = fadeTime > 0 ? (engine::Time::time() - startTime) / fadeTime : 1.0f;
        const float u = std::min(t, 1.0f) - 1.0f; // cubic ease-out, reaching 1 at the fade's end
        progress = std::min(u * u * u + 1.0f, 1.0f);
        source->SetVolume(startVolume + std::clamp(progress, 0.0f, 1.0f) * (target - startVolume));
        if (progress < 1) co_await engine::NextFrame();
    }
    // The last step lands on exactly 0 when the target is 0, so the equality test holds. Stopping
    // here makes the next StartMusic take its Play branch, from silence.
    if (source->volume() == 0.0f) source->Stop();
}

// [SECTION] Game music ----------------------------------------------------------------------------

void RegularMusicContainer::OnEnable() {
    m_PauseCallback = PauseHandler::AddPauseEventCallback([this] { UpdateShouldMusic(); });
}

void RegularMusicContainer::OnDisable() {
    PauseHandler::RemovePauseEventCallback(m_PauseCallback);
    m_PauseCallback = 0;
}

void RegularMusicContainer::UpdateShouldMusic() {
    shouldMusic = MusicEnabled();
    auto source = GetComponent<engine::AudioSource>();
    if (!source) return;
    if (shouldMusic) source->Play();
    else source->Stop();
}

// [SECTION] Start and reset buttons ---------------------------------------------------------------

void StartButtonContainer::Awake() {
    PreAnimationDelegate = [this] { return test(); };
}

bool StartButtonContainer::test() {
    Messenger::Broadcast(Events::StartButtonPressed);
    return true;
}

bool StartButtonContainer::PostAnimation() {
    StartCoroutine(Load(1.0f));
    return true;
}

// Starts the same load as a press but without broadcasting StartButtonPressed; the title's opening
// uses it when nobody has pressed.
void StartButtonContainer::LoadLevel() { StartCoroutine(Load(1.0f)); }

engine::Routine StartButtonContainer::Load(float waitTime) {
    // Counted before the first wait, because the title's opening reads it to tell whether a load
    // is already under way.
    ++loadsStarted;
    co_await engine::WaitForSeconds(0.75f);
    Messenger::Broadcast<float>(Events::FadeToBlack, waitTime);
    Messenger::Broadcast<float>(Events::MusicStop, waitTime);
    // The black fade and the music fade both get `waitTime`; the extra 0.1 s lets them end before
    // the scene goes. With 1.0 the load begins about 0.75 + 1.1 = 1.85 s after the call.
    co_await engine::WaitForSeconds(waitTime + 0.1f);
    engine::SceneManager::LoadSceneAsync(LevelToLoad, engine::LoadSceneMode::Single);
}

bool ResetButtonContainer::PostAnimation() {
    StartAgain(startRoom);
    LoadLevel();
    // LoadLevel only starts a coroutine that waits 1.1 s, so the flag is set well before the scene
    // changes.
    if (resetButton) RoomsHandler::wasReset = true;
    return true;
}

void ResetButtonContainer::LoadLevel() {
    Messenger::Broadcast<float>(Events::FadeToBlack, 1.0f);
    // 0.1 s longer than the fade to black above, so the screen is dark when the load begins.
    StartCoroutine(Load(1.1f));
}

engine::Routine ResetButtonContainer::Load(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    engine::SceneManager::LoadSceneAsync(levelToLoad, engine::LoadSceneMode::Single);
}

// [SECTION] Restart holder ------------------------------------------------------------------------

void RestartHolderContainer::OnEnable() {
    AddListener<>(Events::GhostAsleep, [this] { Animate(); });
}

void RestartHolderContainer::OnDisable() { RemoveListener(Events::GhostAsleep); }

void RestartHolderContainer::Animate() {
    if (auto animation = GetComponent<engine::Animation>()) animation->Play();
}

} // namespace Wispen
