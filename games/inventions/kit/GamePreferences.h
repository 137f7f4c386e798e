// The workshop's preferences: integer keys in the persistent key-value store, and how each is
// read. Music plays while "tinkra_music_enabled" is above 0; effects and all audio while
// "tinkra_sound_enabled" is at least 1 (the interface's own sounds only when it is exactly 1).
// The level start counts new levels in "tinkra_newLevelsStarted" (modulo 10000) and records in
// "tinkra_hasPlayedTutorial" that the tutorial was decided on.
#pragma once

#include "games/inventions/Export.h"

namespace Tinkra::Scripts {

struct GAMES_INVENTIONS_API GamePreferences {
    static constexpr const char* kMusicEnabled = "tinkra_music_enabled";
    static constexpr const char* kSoundEnabled = "tinkra_sound_enabled";
    static constexpr const char* kNewLevelsStarted = "tinkra_newLevelsStarted";
    static constexpr const char* kHasPlayedTutorial = "tinkra_hasPlayedTutorial";
    static constexpr int kNewLevelsModulus = 10000;

    static bool MusicEnabled();
    // All audio may sound (the menu pauses the listener below 1).
    static bool SoundEnabled();
    // The interface's click sounds.
    static bool InterfaceSoundsEnabled();
    static int NewLevelsStarted();
    // Adds one new level (modulo 10000), stores it and saves the preferences now; returns it.
    static int CountNewLevel();
    static bool HasPlayedTutorial();
    // Stores 1.
    static void SetHasPlayedTutorial();
};

} // namespace Tinkra::Scripts
