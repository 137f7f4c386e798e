// Music without track changes (the menu's): one audio source played while the music preference
// is on and stopped while it is off, checked when the component is enabled and when the app
// resumes.
#pragma once

#include "games/inventions/Export.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

namespace Tinkra::Scripts::StartScene {

class GAMES_INVENTIONS_API MusicPlayer : public engine::Component {
public:
    // The menu's music clip: "Audio/Music/MenuMusic.tune".
    static constexpr const char* kMenuMusicPath = "Audio/Music/MenuMusic.tune";

    engine::Ref<engine::AudioSource> audioSource;

    static bool MusicEnabled();
    // Plays audioSource (when it is not already playing) with the music on; stops it with it off.
    void UpdateState();

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
};

} // namespace Tinkra::Scripts::StartScene
