// The restaurant's screen buttons (see the header).
#include "games/sushi/interface/ScreenButtons.h"

#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/kit/ScreenAdaptation.h"

namespace Maroki {

float ButtonAspectRangeValue() { return AspectManager::RootAspectRangeValue(); }

// [SECTION] UiButton ----------------------------------------------------------------------------

void UiButton::Awake() {
    FindParts();
    ApplyTabletScaling(ButtonAspectRangeValue());
}

void UiButton::Setup() { SetupVisibility(); }

// [SECTION] UiAnimationCurveButton --------------------------------------------------------------

void UiAnimationCurveButton::Awake() {
    FindCurveParts();
    ApplyTabletScaling(ButtonAspectRangeValue());
}

void UiAnimationCurveButton::Setup() { SetupCurve(); }

void UiAnimationCurveButton::StopInOutSounds() {
    // Goes through pointers to the members so that setting null clears the real handles and a
    // stopped source is not stopped again.
    for (auto* s : {&_inSource, &_outSource})
        if (*s) {
            (*s)->Stop();
            *s = nullptr;
        }
}

void UiAnimationCurveButton::PlayButtonSound(GamesKit::UiButtonSound which) {
    using S = GamesKit::UiButtonSound;
    switch (which) {
    case S::In:
        // Checked before stopping: a button without an in sound leaves a running out sound alone.
        if (!inSound) return;
        StopInOutSounds();
        // The source is kept so that the next in, out or press sound can cut it. The first -1 asks
        // for the effect's base volume.
        _inSource = AudioManager::PlayEffect(inSound, pan, -1.0f, -1.0f);
        return;
    case S::Out:
        if (!outSound) return;
        StopInOutSounds();
        _outSource = AudioManager::PlayEffect(outSound, pan, -1.0f, -1.0f);
        return;
    case S::Press:
        // A press cuts the in and out sounds even when there is no press sound. Its own source is
        // not kept, so nothing here cuts it short.
        StopInOutSounds();
        if (pressSound) AudioManager::PlayEffect(pressSound, pan, -1.0f, -1.0f);
        return;
    case S::Appear:
        if (appearSound) AudioManager::PlayEffect(appearSound, pan, -1.0f, -1.0f);
        return;
    // Hints make no sound on these buttons.
    case S::Hint: return;
    }
}

} // namespace Maroki
