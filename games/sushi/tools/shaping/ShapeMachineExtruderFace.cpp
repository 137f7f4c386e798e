// The shape machine extruder's eyes and lights (see the header).
#include "games/sushi/tools/shaping/ShapeMachineExtruderFace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using namespace ExtruderMood;

namespace {
// Animates the extruder's eyes and lights from its mood. SetState reacts to a change of mood by
// choosing looks and starting timers, which are negative while stopped; the per-frame calls
// advance them. Waking from sleep to a mood with food is staged: the lights play their wake-up and
// return steps at set points, while each eye holds its new mood back until OpenEyes has shown the
// blink look for kOpenTime. Each class needs its Setup first, for the pupil's rest place, the
// buttons' index and the curve lengths.
float FaceFinite(float v) { return std::isfinite(v) ? v : 0.0f; }
float FaceClamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
float FacePositive(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
// An index outside the list counts as 0, so promptDurations may be shorter than promptIntervals.
float FaceEntry(const std::vector<float>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? FacePositive(list[i]) : 0.0f;
}
} // namespace

// [SECTION] Eye ---------------------------------------------------------------------------------

void ShapeMachineExtruderEye::Setup() {
    if (!eyePupil) return;
    _pupilStart = eyePupil->localPosition();
    // Show hides only the look it put up last, so all looks must start hidden.
    for (int i = 0; i < eyePupil->childCount(); ++i)
        if (auto child = eyePupil->GetChild(i)) child->gameObject()->SetActive(false);
    _shown = kNone;
}

// Moods count from 1 and children from 0, so mood 3 shows child 2. A mood with no child hides the
// old look and shows nothing. _shown is kept even without a pupil, because Tick tests it to time
// the opening.
void ShapeMachineExtruderEye::Show(int mood) {
    if (!eyePupil) {
        _shown = mood;
        return;
    }
    const int count = eyePupil->childCount();
    if (_shown >= 1 && _shown <= count)
        if (auto old = eyePupil->GetChild(_shown - 1)) old->gameObject()->SetActive(false);
    _shown = mood;
    if (mood >= 1 && mood <= count)
        if (auto look = eyePupil->GetChild(mood - 1)) look->gameObject()->SetActive(true);
}

void ShapeMachineExtruderEye::SetEyeState(int mood, bool blink) {
    if (blink && mood != kBlink) {
        // A change during a blink only replaces the look that follows it; the timer is not
        // restarted, so quick changes cannot keep the eye shut.
        _afterBlink = mood;
        if (_blinkTimer >= 0.0f) return;
        _blinkTimer = kBlinkTime;
        Show(kBlink);
        return;
    }
    Show(mood);
}

void ShapeMachineExtruderEye::SetState(int prevMood, int mood) {
    const bool blink = prevMood != kNoFood && !(prevMood == kSleeping && mood == kNoFood);
    // From here until the eye has opened, later moods only replace _pending. Waking to kNoFood
    // skips this and shows its look at once, without a blink.
    if (prevMood == kSleeping && mood != kNoFood) _openTimer = 0.0f;
    if (_openTimer >= 0.0f) _pending = mood;
    else SetEyeState(mood, blink);
}

bool ShapeMachineExtruderEye::Tick(float deltaTime, const engine::Vector2* lookAtOffset) {
    const float dt = FacePositive(deltaTime);
    bool opened = false;
    // The timer stands at zero until the blink look is up, so the eye keeps its sleeping look
    // until then.
    if (_openTimer >= 0.0f && _shown == kBlink) {
        _openTimer += dt;
        if (_openTimer > kOpenTime) {
            _openTimer = -1.0f;
            opened = true;
            SetEyeState(_pending, false);
        }
    }
    if (_blinkTimer >= 0.0f) {
        _blinkTimer -= dt;
        if (_blinkTimer < 0.0f) Show(_afterBlink);
    }
    if (eyePupil) {
        // A prompt looks at the buttons; else the pupil goes back to its place.
        engine::Vector3 target = _pupilStart;
        if (lookAtOffset) target += engine::Vector3(FaceFinite(lookAtOffset->x), FaceFinite(lookAtOffset->y), 0.0f);
        const engine::Vector3 at = eyePupil->localPosition();
        // Covers a share of the remaining gap: a 0.02 s frame moves 20% of it, and frames of 0.1 s
        // or more land on the target without overshooting.
        eyePupil->SetLocalPosition(at + (target - at) * FaceClamp01(dt * 10.0f));
    }
    return opened;
}

// [SECTION] Eyes --------------------------------------------------------------------------------

void ShapeMachineExtruderEyes::Setup() {
    for (auto& eye : eyes) eye.Setup();
    // Falls back to the first point when none has pressButton, and to -1 when the list is empty.
    // The index is not checked again, so a changed list needs another Setup.
    _buttons = pointsOfInterest.empty() ? -1 : 0;
    for (int i = 0; i < static_cast<int>(pointsOfInterest.size()); ++i)
        if (pointsOfInterest[i].pressButton) {
            _buttons = i;
            break;
        }
}

const ShapeMachineExtruderEyes::PointOfInterest* ShapeMachineExtruderEyes::buttonsPointOfInterest() const {
    return _buttons >= 0 ? &pointsOfInterest[_buttons] : nullptr;
}

void ShapeMachineExtruderEyes::OnStationStart() {
    for (auto& p : pointsOfInterest) p.promptCount = 0;
}

void ShapeMachineExtruderEyes::Blink() {
    for (auto& eye : eyes) eye.SetEyeState(eye.currentLook(), true);
}

void ShapeMachineExtruderEyes::OpenEyes() {
    for (auto& eye : eyes) eye.SetEyeState(kBlink, false);
}

void ShapeMachineExtruderEyes::SetState(int prevMood, int mood) {
    for (auto& eye : eyes) eye.SetState(prevMood, mood);
}

bool ShapeMachineExtruderEyes::Tick(float deltaTime) {
    const PointOfInterest* poi = buttonsPointOfInterest();
    const engine::Vector2* look = prompting() && poi ? &poi->lookAtOffset : nullptr;
    bool opened = false;
    // The call stands left of the ||, otherwise the first eye to open would stop the others from
    // ticking in that frame.
    for (auto& eye : eyes) opened = eye.Tick(deltaTime, look) || opened;
    return opened;
}

void ShapeMachineExtruderEyes::OnStationUpdate(int mood, float now, float deltaTime, float lastInteractionTime) {
    if (mood == kSleeping) {
        // Holds prompts back after waking: if the last sleeping frame is at 100 and the first
        // interval is 5, the first prompt comes after 108.
        _lastPromptTime = now + 3.0f;
        return;
    }
    PointOfInterest* poi = _buttons >= 0 ? &pointsOfInterest[_buttons] : nullptr;
    // A step this frame (or in the last one, when the tool stepped after this face looked).
    if (std::isfinite(lastInteractionTime) && now - lastInteractionTime <= FacePositive(deltaTime) * 1.01f + 1.0e-6f) {
        // An interaction ends a running prompt at once, without the closing blink, and takes the
        // waits back to the first interval.
        if (poi) poi->promptCount = 0;
        _promptTimer = -1.0f;
    } else if (_promptTimer >= 0.0f) {
        _promptTimer -= FacePositive(deltaTime);
        if (_promptTimer < 0.0f) Blink();
        return;
    }
    if (!poi || poi->promptIntervals.empty()) return;
    const int last = static_cast<int>(poi->promptIntervals.size()) - 1;
    poi->promptCount = std::clamp(poi->promptCount, 0, last);
    if (now - std::max(lastInteractionTime, _lastPromptTime) > FaceEntry(poi->promptIntervals, poi->promptCount)) {
        Blink();
        _promptTimer = FaceEntry(poi->promptDurations, poi->promptCount);
        // Set to the prompt's end, so the next wait starts there: a 2 s prompt at 20 followed by
        // an interval of 6 allows the next one after 28.
        _lastPromptTime = now + _promptTimer;
        ++_prompts;
        // The last interval repeats: with 5, 10 and 20 the waits are 5, 10, 20, 20 until an
        // interaction.
        if (poi->promptCount < last) ++poi->promptCount;
    }
}

// [SECTION] Lights ------------------------------------------------------------------------------

void ShapeMachineExtruderLights::Setup() {
    _wakeUpDuration = FacePositive(wakeUpTimeCurve.length());
    _foodAddedDuration = FacePositive(foodAddedTimeCurve.length());
    _noFoodDuration = FacePositive(noFoodTimeCurve.length());
}

void ShapeMachineExtruderLights::SetAll(const char* property, float value) {
    for (const auto& m : materials)
        if (m) m->SetFloat(property, value);
}

void ShapeMachineExtruderLights::EndNoFood() {
    if (!_isDoingNoFood) return;
    _isDoingNoFood = false;
    // Folds the elapsed time into one duration, as the fade-out weight is worked out from it. With
    // a duration of 4, a time of 9 becomes 1, so the weight starts at 0.75 and reaches zero 3 s
    // later.
    _noFoodAnimationTime =
        _noFoodDuration > 0.0f ? std::fmod(FacePositive(_noFoodAnimationTime), _noFoodDuration) : 0.0f;
}

void ShapeMachineExtruderLights::SetState(int prevMood, int mood) {
    if (mood == kSleeping) {
        _idleAnimationTime = _wakeUpAnimationTime = -1.0f;
        // The wake-up sets these two properties back to 0 when it swaps the texture.
        SetAll("_UVTimeAsScrollFactor", 1.0f);
        SetAll("_HackSplitUV", 1.0f);
        EndNoFood();
    } else if (prevMood == kSleeping && mood == kNoFood) {
        _noFoodAnimationTime = 0.0f;
        _isDoingNoFood = true;
    } else if (prevMood == kSleeping) {
        _wakeUpAnimationTime = 0.0f;
        EndNoFood();
    } else if (mood == kNoFood) {
        _noFoodAnimationTime = 0.0f;
        _isDoingNoFood = true;
    }
}

void ShapeMachineExtruderLights::OnFoodCountChanged() {
    // _idleAnimationTime serves as a flag here: it becomes zero when the wake-up ends and negative
    // on falling asleep. Food added during a flash does not restart it.
    if (_idleAnimationTime >= 0.0f && _foodAddedAnimationTime < 0.0f) _foodAddedAnimationTime = 0.0f;
}

ShapeMachineExtruderLights::WakeSteps ShapeMachineExtruderLights::OnStationUpdate(int mood, float stateTime,
                                                                                  float deltaTime) {
    const float dt = FacePositive(deltaTime);
    // The overlays blend into this copy, so _currentColor stays free of them and they leave no
    // trace once they end.
    engine::Color shown = _currentColor;
    if (_foodAddedAnimationTime >= 0.0f) {
        _foodAddedAnimationTime += dt;
        const engine::Color f = foodAddedGradient.Evaluate(_foodAddedAnimationTime);
        shown = engine::Color::Lerp(shown, f, FaceClamp01(f.a));
        if (_foodAddedAnimationTime > _foodAddedDuration) _foodAddedAnimationTime = -1.0f;
    }
    if (_noFoodAnimationTime >= 0.0f) {
        _noFoodAnimationTime += dt;
        const engine::Color n = noFoodIndicationGradient.Evaluate(noFoodTimeCurve.Evaluate(_noFoodAnimationTime));
        const float weight = FaceClamp01(
            _isDoingNoFood ? _noFoodAnimationTime / kNoFoodFadeIn
                           : (_noFoodDuration > 0.0f ? 1.0f - _noFoodAnimationTime / _noFoodDuration : 0.0f));
        shown = engine::Color::Lerp(shown, n, weight);
        _uvTime += weight * dt;
        if (!_isDoingNoFood && _noFoodAnimationTime > _noFoodDuration) _noFoodAnimationTime = -1.0f;
    }
    // The materials get the base colours worked out in the previous call; the wake-up and sleeping
    // steps below prepare those for the next one.
    for (const auto& m : materials) {
        if (!m) continue;
        m->SetColor("_Color", shown);
        m->SetColor("_SecondColor", _secondColor);
        m->SetFloat("_UVTime", _uvTime);
    }
    WakeSteps steps;
    if (_wakeUpAnimationTime >= 0.0f) {
        const float before = _wakeUpAnimationTime;
        _wakeUpAnimationTime += dt;
        const float t = _wakeUpAnimationTime;
        if (t <= kBeforeWakeUpTime) {
            const float k = FaceClamp01(t / kBeforeWakeUpTime);
            // Blends from the colour already reached, so the change builds up: k of 0.25 and then
            // 0.5 covers 0.625 of the way, and k = 1 lands exactly on the target.
            _currentColor = engine::Color::Lerp(_currentColor, beforeWakeUpColor, k);
            _secondColor = engine::Color::Lerp(_secondColor, beforeWakeUpBlackColor, k);
        } else {
            // True only in the first frame past the lead-in, so the texture and scroll settings
            // are swapped once.
            if (before <= kBeforeWakeUpTime) {
                SetAll("_UVTimeAsScrollFactor", 0.0f);
                for (const auto& m : materials)
                    if (m) m->SetTexture("_MainTex", wakeUpTexture);
                SetAll("_HackSplitUV", 0.0f);
            }
            const float w = t - kBeforeWakeUpTime, wBefore = before - kBeforeWakeUpTime;
            const float c = wakeUpTimeCurve.Evaluate(w);
            _currentColor = wakeUpGradient.Evaluate(c);
            _secondColor = wakeUpBlackGradient.Evaluate(c);
            _uvTime = FaceFinite(wakeUpUVTimeCurve.Evaluate(c));
            // True only in the frame that passes the share. With a duration of 2 s, 0.85 lies at
            // 1.7 s, so a frame from 1.69 to 1.71 reports it and the next does not. One long frame
            // can report several steps.
            const auto crossed = [&](float share) {
                return (before <= kBeforeWakeUpTime || wBefore < share * _wakeUpDuration) &&
                       w >= share * _wakeUpDuration;
            };
            if (crossed(0.85f)) steps.openEyes = steps.secondButton = true;
            if (crossed(0.98f)) steps.allButtons = true;
            if (w > _wakeUpDuration) {
                _wakeUpAnimationTime = -1.0f;
                _idleAnimationTime = 0.0f;
            }
        }
    } else if (mood == kSleeping) {
        // Sleeping colours follow stateTime directly and need no timer. In other moods, with no
        // wake-up running, the base colours keep their last values.
        const float c = sleepingTimeCurve.Evaluate(FaceFinite(stateTime));
        _currentColor = sleepingGradient.Evaluate(c);
        _secondColor = sleepingBlackGradient.Evaluate(c);
        _uvTime = FaceFinite(sleepingUVTimeCurve.Evaluate(FaceFinite(stateTime)));
    }
    return steps;
}

} // namespace Maroki
