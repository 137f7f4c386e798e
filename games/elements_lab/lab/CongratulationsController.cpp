// CongratulationsController: the record, the fanfare, the name, the chart and the confetti
// (CongratulationsController.h).
#include "games/elements_lab/lab/CongratulationsController.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/AudioManager.h"
#include "games/elements_lab/kit/RoomAmbience.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/progress/EvolutionTracker.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <cmath>
#include <limits>

namespace Zintra {
namespace {
// Runs a short timeline from Start: the element is recorded at once, and three deadlines in
// absolute game time are set for Update to compare with the clock. The confetti sounds run on a
// separate timer that adds up frame times and walks through a list by index. An action that has
// run gets this infinite deadline, which no later time reaches, so no extra flags are needed.
constexpr float kCongratulationsNever = std::numeric_limits<float>::infinity();
}

void CongratulationsController::Start() {
    const float now = engine::Time::time();
    pulldownTime = now + WaitForPulldownDuration;
    playAudioClipTime = now + WaitForAudioClipDuration;
    playFanfareTime = now + WaitForFanfare;
    AudioManager::PreLoad(kConfetti);
    // The scene's confetti times are its own authoring: a time that is no number or lies before
    // the start is left out (and said), so the sounds that remain still play in their order.
    std::vector<float> times;
    for (float t : confettiSoundTimes) {
        // Update waits on one entry at a time, and a comparison with NaN or infinity would not
        // come true, so a single such entry would hold back all the sounds after it.
        if (std::isfinite(t) && t >= 0.0f) times.push_back(t);
        else engine::Debug::LogWarning("[Congratulations] A confetti sound time is misauthored; it is left out");
    }
    confettiSoundTimes = std::move(times);
    confettiSoundIndex = 0;
    confettiSoundTimer = 0.0f;
    auto blob = BlobController::Instance();
    if (blob && blob->MainDescription) {
        // Without a creature m_Recorded keeps its -1, which tells readers that nothing was
        // recorded.
        m_Recorded = blob->MainDescription->AtomicNumber;
        EvolutionTracker::EvolveElement(m_Recorded);
    } else {
        engine::Debug::LogWarning("[Congratulations] No creature to record");
    }
    RoomAmbience::SetPlaying(false);
}

void CongratulationsController::Update() {
    const float now = engine::Time::time();
    if (now >= playFanfareTime) {
        // Cleared before the sound is played, so the next frame's test fails.
        playFanfareTime = kCongratulationsNever;
        AudioManager::Play(kFanfare, false);
    }
    if (now >= playAudioClipTime) {
        playAudioClipTime = kCongratulationsNever;
        if (auto face = BlobFaceController::Instance()) face->SayMyName(VoiceAudioSource);
    }
    if (now >= pulldownTime) {
        pulldownTime = kCongratulationsNever;
        if (PulldownChart) PulldownChart->DragDown();
        else engine::Debug::LogWarning("[Congratulations] No chart to pull down");
    }
    if (confettiSoundIndex < static_cast<int>(confettiSoundTimes.size())) {
        confettiSoundTimer += engine::Time::deltaTime();
        // The times count from the start, not from the sound before, as the timer is not reset.
        // With 0.5 and 0.5 the second sound plays one frame after the first; an entry smaller than
        // the one before it waits for that one.
        if (confettiSoundTimer >= confettiSoundTimes[static_cast<size_t>(confettiSoundIndex)]) {
            AudioManager::Play(kConfetti, engine::Random::Range(0.9f, 1.1f), 0.5f);
            ++confettiSoundIndex;
        }
    }
}

} // namespace Zintra
