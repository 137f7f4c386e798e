// The moving visual of a button: the staggered slide in and out with its bar, the dip while
// pressed (0.1 below in 0.1 s, back in 0.375 s with an overshoot), the lift while selected and the
// squash of its scale. Positions are local; the button is found on the parent's side.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Feldra::Runtime::Gui {

class Button;

class GAMES_NATURE_API ButtonView : public engine::Component {
public:
    float PressedAnimationDuration = 0.5f;
    float animationDuration = 1.0f;
    const engine::AnimationCurve* currentCurve = nullptr;
    float animationTime = 0.0f;
    engine::Vector3 normalPosition{0};
    engine::Vector3 hidePosition{0};
    float HidePosition = 1.0f;
    float ShowPosition = 0.0f;
    engine::Vector3 pressedPosition{0};
    engine::Vector3 selectedPosition{0};
    engine::Vector3 targetPosition{0};
    engine::Vector3 originalPosition{0};
    Button* button = nullptr;
    engine::Ref<engine::Transform> trans;
    float pressedLerp = 0.0f;
    bool IgnoreAnimations = false;
    float PressedDisplacement = -0.1f;
    float SelectedDisplacement = 0.1f;
    float PressedScale = 1.0f;
    float normalScale = 1.0f;
    bool pressed = false;
    bool released = false;
    bool introOutroFlag = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show(float duration);
    void Hide(float duration);
    bool FinishedAnimating() const;
    // The set-up, once (at start or on the first Show or Hide).
    void SetUp();
    void Step(float deltaTime);

private:
    void MoveTo(const engine::Vector3& target, float duration);
    engine::Vector3 RestPosition() const;
    bool m_SetUp = false;
    float m_MoveElapsed = 0.0f;
};

} // namespace Feldra::Runtime::Gui
