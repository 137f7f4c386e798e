// RoomAmbience: the two ambience loops of the lab and its tool rooms, kept across the game's scene
// loads from the lab on. The scene that starts says which loop is wanted (SetVolumeLevel: the
// tool loop or the lab loop) and whether it should sound (SetPlaying, and the music preference);
// the wanted loop starts silent and fades in at fadeSpeed volume units a second up to maxVolume,
// the lab loop at a random point of its clip and the tool loop 2 s in, while the other fades out
// at the same rate and stops. The newest ambience wins: making one destroys the object of the one
// before. The game's statics reset (on leaving the game) destroys it and its object.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace Zintra {

class GAMES_ELEMENTS_LAB_API RoomAmbience : public engine::Component {
public:
    static constexpr const char* kNoAmbienceWarning = "Room ambience was null. Did you start from lab scene?";
    static constexpr float kToolStart = 2.0f; // seconds into the tool loop where it starts

    bool play = false;
    float maxVolume = 1.0f;
    float fadeSpeed = 1.0f; // volume units a second
    engine::Ref<engine::AudioSource> labAmbience, toolAmbience;
    engine::Ref<engine::AudioSource> onSource;  // unset until SetVolumeLevel
    engine::Ref<engine::AudioSource> offSource; // the one fading out

    // The current ambience; null when none is alive.
    static engine::Ref<RoomAmbience> instance();
    static void SetPlaying(bool isPlaying);
    static void SetVolumeLevel(bool isTool);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace Zintra
