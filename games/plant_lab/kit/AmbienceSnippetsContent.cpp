// The lab's ambient music snippets: read from the content, played in shuffled rounds while the
// music preference is on.
#include "games/plant_lab/kit/AmbienceSnippetsContent.h"

#include "games/plant_lab/kit/AudioManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"

#include <cstddef>

namespace Gruvio {

// Draws the numbered snippets at random from a bag and leaves a pause between them. LoadSnippets
// fills effects, PlayNext takes indices into effects out of m_Round, and PlayWhenQuiet decides on
// each call whether PlayNext may run. While effects is empty, nothing plays.
bool AmbienceSnippetsContent::MusicEnabled() { return engine::PlayerPrefs::GetInt(kMusicEnabledKey, 1) != 0; }

std::string AmbienceSnippetsContent::SnippetSetName(int number) {
    return std::string(kSnippetSetPrefix) + std::to_string(number);
}

int AmbienceSnippetsContent::LoadSnippets() {
    effects.clear();
    m_Round.clear();
    // A set that exists but does not load as an effect is skipped without ending the count, so the
    // result can be lower than the last number found.
    for (int n = 1; HasSoundSet(SnippetSetName(n)); ++n)
        if (auto effect = LoadSoundEffect(SnippetSetName(n))) effects.push_back(std::move(effect));
    return int(effects.size());
}

engine::Ref<SASource> AmbienceSnippetsContent::PlayNext() {
    if (!MusicEnabled() || effects.empty()) return nullptr;
    if (m_Round.empty() || m_Round.size() > effects.size()) {
        m_Round.clear();
        for (size_t i = 0; i < effects.size(); ++i) m_Round.push_back(i);
    }
    const size_t pick = size_t(engine::Random::Range(0, int(m_Round.size())));
    const size_t index = m_Round[pick];
    // The index leaves the round before playing, so a snippet that yields no source waits for the
    // next round.
    m_Round.erase(m_Round.begin() + std::ptrdiff_t(pick));
    if (index >= effects.size()) return nullptr;
    return AudioManager::PlayEffect(effects[index], 0.0f, -1.0f, -1.0f);
}

} // namespace Gruvio

namespace Gruvio {

engine::Ref<SASource> AmbienceSnippetsContent::PlayWhenQuiet() {
    const float now = engine::Time::time();
    if (m_Current) {
        // A changed PlayID means another play has taken the source, so the snippet counts as
        // ended.
        if (m_Current->PlayID == m_CurrentPlayID && !m_Current->IsDone()) return nullptr;
        m_Current = nullptr;
        m_Waiting = true;
        m_QuietSince = now;
    }
    // With a gap of 4, an end noticed at 10.0 s holds the next snippet until 14.0 s.
    if (m_Waiting && now - m_QuietSince < gap) return nullptr;
    auto s = PlayNext();
    if (!s) return nullptr;
    m_Waiting = false;
    m_Current = s;
    m_CurrentPlayID = s->PlayID;
    return s;
}

} // namespace Gruvio
