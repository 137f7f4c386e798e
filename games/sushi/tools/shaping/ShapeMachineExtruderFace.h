// The shape machine extruder's eyes and lights, run by the extruder as its mood changes and every
// frame it stands at its station. Moods are the extruder's state numbers (Idle 1 .. Wink 8; 7 is
// the closed-eye blink, a look only).
//
// Each eye shows one look at a time, a child of its pupil in mood order (Idle first). A change of
// mood blinks (the closed look for 0.1 s, then the newest look asked for), except out of asking
// for food or from sleep into asking. Waking from sleep keeps the sleepy look until the lights
// open the eyes: the closed look, and 0.1 s later the mood asked for meanwhile. Left alone a while
// (the intervals of the buttons' point of interest, the last one repeating), the eyes blink and
// look at the buttons for the prompt's time; any step of the machine starts the intervals anew.
//
// The lights set "_Color", "_SecondColor" and "_UVTime" on their materials every frame. Asleep
// they breathe along their sleeping gradients with the split, scrolling look ("_HackSplitUV" and
// "_UVTimeAsScrollFactor" 1). Waking, they first go to the before-wake colours for 0.1 s, then
// take the wake-up texture unsplit and run the wake-up gradients: at 85 % of it the eyes open and
// the second button lights, at 98 % all buttons light. A food more in the box flashes them once
// awake; asking for food glows them with the no-food gradient, fading from its phase as it stops.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Material;
class Texture;
class Transform;
} // namespace engine

namespace Maroki {

namespace ExtruderMood {
constexpr int kNone = 0, kIdle = 1, kSleeping = 2, kHappy = 3, kExtruding = 4, kExtruded = 5, kNoFood = 6, kBlink = 7,
              kWink = 8;
}

class GAMES_SUSHI_API ShapeMachineExtruderEye {
public:
    static constexpr float kBlinkTime = 0.1f;
    static constexpr float kOpenTime = 0.1f;

    // Its looks are the pupil's children, in mood order (child i shows mood i + 1).
    engine::Ref<engine::Transform> eyePupil;

    void Setup();
    // Shows a look, through a blink when asked (a blink running already only changes what follows).
    void SetEyeState(int mood, bool blink);
    // The extruder's mood changed.
    void SetState(int prevMood, int mood);
    // True on the frame the eye opens after waking.
    bool Tick(float deltaTime, const engine::Vector2* lookAtOffset);

    int shownLook() const { return _shown; }
    // The look it shows or will show once a blink ends.
    int currentLook() const { return _blinkTimer >= 0.0f ? _afterBlink : _shown; }
    bool opening() const { return _openTimer >= 0.0f; }

private:
    void Show(int mood);

    int _shown = ExtruderMood::kNone, _afterBlink = ExtruderMood::kNone, _pending = ExtruderMood::kNone;
    float _blinkTimer = -1.0f, _openTimer = -1.0f;
    engine::Vector3 _pupilStart{0.0f};
};

class GAMES_SUSHI_API ShapeMachineExtruderEyes {
public:
    struct PointOfInterest {
        bool pressButton = false;
        engine::Vector2 lookAtOffset{0.0f};
        std::vector<float> promptIntervals, promptDurations;
        int promptCount = 0;
    };
    std::vector<ShapeMachineExtruderEye> eyes;
    std::vector<PointOfInterest> pointsOfInterest;

    void Setup();
    void OnStationStart();
    // Every frame at the station: the prompts, with the machine body's last step time.
    void OnStationUpdate(int mood, float now, float deltaTime, float lastInteractionTime);
    void SetState(int prevMood, int mood);
    // Every frame; true when an eye opened after waking this frame.
    bool Tick(float deltaTime);
    void Blink();
    void OpenEyes();

    bool prompting() const { return _promptTimer >= 0.0f; }
    int prompts() const { return _prompts; }
    const PointOfInterest* buttonsPointOfInterest() const;

private:
    int _buttons = -1;
    float _promptTimer = -1.0f, _lastPromptTime = -1.0e9f;
    int _prompts = 0;
};

class GAMES_SUSHI_API ShapeMachineExtruderLights {
public:
    static constexpr float kBeforeWakeUpTime = 0.1f;
    static constexpr float kNoFoodFadeIn = 0.15f;

    // The lights' materials (each renderer's own).
    std::vector<engine::Ref<engine::Material>> materials;
    engine::Gradient sleepingGradient, sleepingBlackGradient, wakeUpGradient, wakeUpBlackGradient, foodAddedGradient,
        noFoodIndicationGradient;
    engine::AnimationCurve sleepingTimeCurve, sleepingUVTimeCurve, wakeUpTimeCurve, wakeUpUVTimeCurve,
        foodAddedTimeCurve, noFoodTimeCurve;
    engine::Color beforeWakeUpColor{1.0f, 1.0f, 1.0f, 1.0f}, beforeWakeUpBlackColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Ref<engine::Texture> wakeUpTexture;

    // What the wake-up asks of the others this frame.
    struct WakeSteps {
        bool openEyes = false, secondButton = false, allButtons = false;
    };

    void Setup();
    void SetState(int prevMood, int mood);
    void OnFoodCountChanged();
    WakeSteps OnStationUpdate(int mood, float stateTime, float deltaTime);

    bool wakingUp() const { return _wakeUpAnimationTime >= 0.0f; }
    bool idlePhase() const { return _idleAnimationTime >= 0.0f; }
    bool flashing() const { return _foodAddedAnimationTime >= 0.0f; }
    bool showingNoFood() const { return _noFoodAnimationTime >= 0.0f; }
    const engine::Color& currentColor() const { return _currentColor; }
    float uvTime() const { return _uvTime; }

private:
    void SetAll(const char* property, float value);
    void EndNoFood();

    float _wakeUpAnimationTime = -1.0f, _idleAnimationTime = -1.0f, _foodAddedAnimationTime = -1.0f,
          _noFoodAnimationTime = -1.0f;
    float _wakeUpDuration = 0.0f, _foodAddedDuration = 0.0f, _noFoodDuration = 0.0f;
    bool _isDoingNoFood = false;
    engine::Color _currentColor{0.0f, 0.0f, 0.0f, 1.0f}, _secondColor{0.0f, 0.0f, 0.0f, 1.0f};
    float _uvTime = 0.0f;
};

} // namespace Maroki
