// ContinuousMusicPlayer: a scene's background music that goes on from where the previous scene's
// music was last heard. Each scene with music carries one, with the scene's clip on the player of
// its object; only the position (lastTime) passes between scenes. A new scene's music starts half
// a second before that position (at 0 below half a second) and fades in at 0.5 volume units a
// second up to maxVolume; FadeOut lowers it at 1 unit a second. With the music preference off the
// player is stopped at start. Once the periodic table reports every element evolved, the
// celebration music replaces the scene's clip.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class AudioSource;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API ContinuousMusicPlayer : public SingleBehaviour<ContinuousMusicPlayer> {
public:
    static constexpr float kRepeat = 0.5f; // seconds heard again after a scene change
    static constexpr float kFadeInRate = 0.5f;
    static constexpr float kFadeOutRate = 1.0f;

    std::string celebrationMusic = "Audio/music/titleMusic"; // key stem; the extension is added
    float maxVolume = 0.6f;
    bool isFadingOut = false;
    bool playMusic = true;
    engine::Ref<engine::AudioSource> mAudio;

    // The playback position last seen, in seconds; kept across scenes, put back by the game's reset.
    static float lastTime();
    static void SetLastTime(float seconds);
    // Whether the periodic table exists and reports every element evolved; the table installs it
    // (empty: no table). Put back by the game's statics reset.
    static void SetEveryElementEvolvedHook(std::function<bool()> hook);

    void FadeOut() { isFadingOut = true; }

    void Start() override;
    void Update() override;
};

} // namespace Zintra
