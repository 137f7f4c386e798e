// The workshop's preference keys, read and written through the engine's key-value store.
#include "games/inventions/kit/GamePreferences.h"

#include "engine/io/PlayerPrefs.h"

namespace Tinkra::Scripts {

bool GamePreferences::MusicEnabled() { return engine::PlayerPrefs::GetInt(kMusicEnabled, 1) > 0; }

bool GamePreferences::SoundEnabled() { return engine::PlayerPrefs::GetInt(kSoundEnabled, 1) >= 1; }

bool GamePreferences::InterfaceSoundsEnabled() { return engine::PlayerPrefs::GetInt(kSoundEnabled, 1) == 1; }

int GamePreferences::NewLevelsStarted() { return engine::PlayerPrefs::GetInt(kNewLevelsStarted, 0); }

int GamePreferences::CountNewLevel() {
    // A stored value outside the count's range (a damaged store) counts on from 0.
    const int stored = NewLevelsStarted();
    const int next = stored < 0 || stored >= kNewLevelsModulus ? 0 : (stored + 1) % kNewLevelsModulus;
    engine::PlayerPrefs::SetInt(kNewLevelsStarted, next);
    engine::PlayerPrefs::Save();
    return next;
}

bool GamePreferences::HasPlayedTutorial() { return engine::PlayerPrefs::GetInt(kHasPlayedTutorial, 0) != 0; }

void GamePreferences::SetHasPlayedTutorial() {
    engine::PlayerPrefs::SetInt(kHasPlayedTutorial, 1);
    engine::PlayerPrefs::Save();
}

} // namespace Tinkra::Scripts
