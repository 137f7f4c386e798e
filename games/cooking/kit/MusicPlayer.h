// The kitchen's music: two looping tracks kept in step, cross-faded when the kitchen moves between
// tools and faded out when a scene is left. Music plays unless the preference "brasko_music" holds
// 0 (absent or any other value: on); the game reads that key and never writes it. On and off are
// decided at start and after each pause of the app.
#pragma once

#include "games/cooking/Export.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
}

namespace Brasko {

class GAMES_COOKING_API MusicPlayer : public GamesKit::Zuduze::SingleBehaviour<MusicPlayer> {
public:
    static constexpr const char* kMusicPreference = "brasko_music";
    static constexpr float kVolumeMin = 0.001f;  // a track that keeps playing, silenced
    static constexpr float kMasterVolume = 1.0f; // the volume a resume brings back
    // Whether the preference lets music play.
    static bool MusicPreferenceOn();

    engine::Ref<engine::AudioSource> source, source2;
    engine::Ref<engine::AudioSource> currentSource;
    float orgVolume = 1.0f;
    float FadeOutTime = 1.0f;
    engine::AnimationCurve FadeOutCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float SwitchTime = 1.0f;
    bool _playMusic = true;
    int pausePos = 0;
    bool applicationPaused = true;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Cross-fades to the other track; without a second track the current one plays on.
    void SwitchTrack();
    // Fades both tracks to silence; they keep playing.
    void FadeOut();
    void UpdateMusicState();

private:
    engine::Routine SwitchCO(engine::Ref<engine::AudioSource> from, engine::Ref<engine::AudioSource> to);
    engine::Routine FadeOutCO();
    engine::Routine DelayedUpdateCO();
};

} // namespace Brasko
