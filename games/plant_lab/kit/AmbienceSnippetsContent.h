// AmbienceSnippetsContent: the lab's short pieces of ambient music for one edition (the scene's
// content selector picks the entry of the running edition). A snippet plays only while the music
// preference "gruvio_music_enabled" is on (an absent preference counts as on); PlayNext plays the
// snippets in a shuffled round, centred, through the sound front, and PlayWhenQuiet (called once a
// frame by the scene) plays the next once the last has ended and `gap` seconds have passed. The
// snippets come from the game's content as the sound sets "ambienceSnippet1", "ambienceSnippet2",
// ... (LoadSnippets); they are authored not to be overridden, so a burst of one-shots never cuts
// one short.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Ref.h"
#include "games/plant_lab/base/AppContent.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include <string>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API AmbienceSnippetsContent : public AppContent {
public:
    static constexpr const char* kMusicEnabledKey = "gruvio_music_enabled";
    static constexpr const char* kSnippetSetPrefix = "ambienceSnippet";

    std::vector<engine::Ref<SAEffect>> effects;
    float gap = 4.0f; // seconds of quiet between two snippets

    // The music preference, read as the game manager reads it (default on).
    static bool MusicEnabled();
    // The set name of the snippet numbered `number` (from 1).
    static std::string SnippetSetName(int number);

    // Fills effects with the content's snippets, from number 1 up to the first one missing;
    // answers how many.
    int LoadSnippets();
    // The next snippet of the round on the scene's player; null while the music is off, without
    // snippets, during a scene load or without a player.
    engine::Ref<SASource> PlayNext();
    // PlayNext once the last snippet has ended (its source done or taken by another play) and `gap`
    // seconds of game time have passed since; the first at once. Null while one plays or waits.
    engine::Ref<SASource> PlayWhenQuiet();

private:
    std::vector<size_t> m_Round; // the snippets not yet played in this round
    engine::Ref<SASource> m_Current;
    int m_CurrentPlayID = -1;
    bool m_Waiting = false; // the gap after the last snippet is running
    float m_QuietSince = 0.0f;
};

} // namespace Gruvio
