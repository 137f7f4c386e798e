// CongratulationsController: the scene after an element was made for the first time. It records
// the element as made at once (so leaving early keeps it), switches the room's ambience off, plays
// the fanfare after 0.3 s, lets the creature say its name after 1.5 s, pulls the chart down after
// 4 s (which carries the child to the periodic table), and plays the confetti sounds at the
// scene's times (at most one a frame). Each timed action runs once.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace Zintra {

class PulldownChart;

class GAMES_ELEMENTS_LAB_API CongratulationsController : public engine::Component {
public:
    static constexpr const char* kFanfare = "fanfare";
    static constexpr const char* kConfetti = "confetti";

    engine::Ref<Zintra::PulldownChart> PulldownChart;
    float WaitForPulldownDuration = 4.0f;
    float WaitForAudioClipDuration = 1.5f;
    float WaitForFanfare = 0.3f;
    float pulldownTime = 0.0f, playAudioClipTime = 0.0f, playFanfareTime = 0.0f;
    engine::Ref<engine::AudioSource> VoiceAudioSource;
    std::vector<float> confettiSoundTimes;
    float confettiSoundTimer = 0.0f;
    int confettiSoundIndex = 0;

    void Start() override;
    void Update() override;

    // What ran (tests and the session read them).
    int recordedElement() const { return m_Recorded; }

private:
    int m_Recorded = -1;
};

} // namespace Zintra
