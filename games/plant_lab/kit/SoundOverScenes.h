// SoundOverScenes: a sound that goes on while the next scene loads. Its object survives scene
// loads; once played it counts its `duration` of game time and then destroys its object. Until it
// is played it does no per-frame work.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace Gruvio {

class GAMES_PLANT_LAB_API SoundOverScenes : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source; // set on the scene object
    float duration = 0.0f;                   // seconds
    float timer = 0.0f;

    void Start() override;
    // Plays `source` and starts counting.
    void Play();
    void Update() override;

private:
    bool m_Played = false; // a play before the start keeps it counting
};

} // namespace Gruvio
