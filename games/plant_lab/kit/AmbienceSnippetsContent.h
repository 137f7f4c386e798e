// AmbienceSnippetsContent: the lab's short pieces of ambient music for one edition (the scene's
// content selector picks the entry of the running edition). A snippet plays only while the music
// preference "gruvio_music_enabled" is on (an absent preference counts as on); PlayNext plays the
// snippets in a shuffled round, centred, through the sound front. The snippets come from the
// game's content as the sound sets "ambienceSnippet1", "ambienceSnippet2", ... (LoadSnippets).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API AmbienceSnippetsContent : public engine::Component {
public:
    static constexpr const char* kMusicEnabledKey = "gruvio_music_enabled";
    static constexpr const char* kSnippetSetPrefix = "ambienceSnippet";

    std::vector<engine::Ref<SAEffect>> effects;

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

private:
    std::vector<size_t> m_Round; // the snippets not yet played in this round
};

} // namespace Gruvio
