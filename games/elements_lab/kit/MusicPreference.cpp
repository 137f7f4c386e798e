// Reads the music choice from the preferences store.
#include "games/elements_lab/kit/MusicPreference.h"

#include "engine/io/PlayerPrefs.h"

namespace Zintra {

bool MusicPreferenceOn() {
    if (!engine::PlayerPrefs::HasKey(kMusicPreferenceKey)) return true;
    return engine::PlayerPrefs::GetInt(kMusicPreferenceKey, 1) != 0;
}

} // namespace Zintra
