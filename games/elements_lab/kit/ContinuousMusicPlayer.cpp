// The music across scenes: the start from the kept position, the fades and the celebration clip.
#include "games/elements_lab/kit/ContinuousMusicPlayer.h"

#include "games/elements_lab/base/Statics.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/MusicPreference.h"

#include "games/kit/sound/NamedClipCache.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace Zintra {

namespace {

// Carries the music's position from one scene to the next and fades the volume. Start chooses the
// clip and seeks to a point shortly before the shared position, and Update stores the playback
// time there and moves the volume. The hook for the celebration has to be installed before Start
// runs, as it is asked only then.
struct MusicStatics {
    float lastTime = 0.0f;
    std::function<bool()> everyElementEvolved;
};

MusicStatics& Music() {
    static MusicStatics s;
    return s;
}

const bool kMusicReset =
    engine::ProcessState::Register(kStaticsScope, engine::ProcessState::Stage::Services,
                                   "audio: the music's position across scenes", [] { Music() = {}; });

} // namespace

float ContinuousMusicPlayer::lastTime() { return Music().lastTime; }
void ContinuousMusicPlayer::SetLastTime(float seconds) { Music().lastTime = seconds; }
void ContinuousMusicPlayer::SetEveryElementEvolvedHook(std::function<bool()> hook) {
    Music().everyElementEvolved = std::move(hook);
}

void ContinuousMusicPlayer::Start() {
    mAudio = GetComponent<engine::AudioSource>();
    playMusic = MusicPreferenceOn();
    if (!mAudio) return;
    if (Music().everyElementEvolved && Music().everyElementEvolved()) {
        // celebrationMusic already names its folder, so AudioManager::Naming(), which puts the
        // folder in front, would not fit. If no clip is found, the scene's own stays.
        const GamesKit::Zuduze::ClipNaming naming{"", {".aiff", ".aif", ".wav"}};
        if (auto clip = GamesKit::Zuduze::NamedClipCache::Find(naming, AudioManager::ClipLookup(), celebrationMusic))
            mAudio->SetClip(clip);
    }
    if (!playMusic) {
        mAudio->Stop();
        return;
    }
    // A kept position of 12.3 starts at 11.8, and one of 0.2 starts at 0.
    mAudio->SetTime(std::max(Music().lastTime - kRepeat, 0.0f));
    mAudio->SetVolume(0.0f);
    mAudio->Play();
}

void ContinuousMusicPlayer::Update() {
    if (!mAudio) return;
    Music().lastTime = mAudio->time();
    if (!mAudio->isPlaying()) return;
    const float dt = engine::Time::deltaTime();
    // From silence to 0.6 takes 1.2 seconds, and back down 0.6 seconds. Fading out does not stop
    // the player, so its position is still recorded at volume 0.
    if (isFadingOut) mAudio->SetVolume(std::max(mAudio->volume() - kFadeOutRate * dt, 0.0f));
    else if (mAudio->volume() < maxVolume) mAudio->SetVolume(std::min(mAudio->volume() + kFadeInRate * dt, maxVolume));
}

} // namespace Zintra
