// Single-source music switched by the music preference.
#include "games/inventions/kit/MusicPlayer.h"

#include "games/inventions/kit/GamePreferences.h"

namespace Tinkra::Scripts::StartScene {

bool MusicPlayer::MusicEnabled() { return GamePreferences::MusicEnabled(); }

void MusicPlayer::UpdateState() {
    if (!audioSource) return;
    // Play would restart a source that is already sounding, so one that is playing is left alone
    // and repeated calls do not cut the music back to its start.
    if (!MusicEnabled()) audioSource->Stop();
    else if (!audioSource->isPlaying()) audioSource->Play();
}

void MusicPlayer::OnEnable() { UpdateState(); }

void MusicPlayer::OnApplicationPause(bool paused) {
    if (!paused) UpdateState();
}

} // namespace Tinkra::Scripts::StartScene
